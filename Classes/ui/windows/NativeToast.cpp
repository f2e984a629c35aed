#include "ui/windows/NativeToast.h"

#include <climits>

#include "core/DataCoder.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ui/text/VeltoLabel.h"
#include "ui/windows/NativeToastMap.h"
#include "ui/windows/NativeToastUnit.h"

namespace {

NativeToastMap* mapOf(Scene* scene) {
    return scene ? scene->getChildByTag<NativeToastMap>(NativeToastMap::kTag) : nullptr;
}

}  // namespace

void NativeToast::showToast(const std::string& text, Color4B color) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    NativeToastMap* map = mapOf(scene);
    if (!map) {
        map = NativeToastMap::create();
        map->setStripShown(m_showBackground);
        scene->addChild(map, INT_MAX, NativeToastMap::kTag);
    }

    auto* unit = NativeToastUnit::create();
    unit->getLabel()->setMaxLineWidth(m_maxLineLength);
    unit->getLabel()->setString(text);
    unit->getLabel()->setTextColor(color);
    unit->refreshContentSizeByLabel();
    map->pushToast(unit);
}

void NativeToast::showToastWithTextID(const std::string& id, Color4B color) {
    showToast(DataCoder::getStringByTextID(id), color);
}

void NativeToast::setShowBackground(bool show) {
    if (show == m_showBackground) return;
    m_showBackground = show;
    if (auto* map = mapOf(Director::getInstance()->getRunningScene())) map->setStripShown(show);
}
