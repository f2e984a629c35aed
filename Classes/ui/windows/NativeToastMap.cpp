#include "ui/windows/NativeToastMap.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "ui/text/VeltoLabel.h"
#include "ui/windows/NativeToast.h"
#include "ui/windows/NativeToastUnit.h"

namespace {

constexpr int kFadeInTag = 22;
constexpr float kFadeTime = 0.3f;

}  // namespace

NativeToastMap* NativeToastMap::create() {
    return createRef<NativeToastMap>();
}

bool NativeToastMap::init() {
    if (!Layout::init()) return false;
    setLayoutType(Type::Vertical);
    setSolidBackGround(Color4B(0, 0, 0, 128));
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    setAnchorPoint(Anchor::kBottom);
    setNormalizedPosition({0.5f, 0.16f});
    return true;
}

void NativeToastMap::setStripShown(bool shown) {
    setBackGroundColorType(shown ? BackGroundColorType::Solid : BackGroundColorType::None);
}

void NativeToastMap::pushToast(NativeToastUnit* unit) {
    if (getOpacity() != 255 && !getActionByTag(kFadeInTag)) runAction(FadeIn::create(kFadeTime), kFadeInTag);

    // Any older than this one are fading already.
    const auto maxCount = static_cast<size_t>(NativeToast::m_maxLineCount);
    if (toasts.size() >= maxCount) toasts[maxCount - 1]->startFadeOut(kFadeTime);

    unit->setOnFadeOutFinishedCallback([this](NativeToastUnit* finished) { _onToastFinished(finished); });
    addChild(unit);
    unit->startFadeInOut(kFadeTime, NativeToast::m_showTime, kFadeTime);
    toasts.push_front(unit);
    Log::debug("NativeToast: {}", unit->getLabel()->getString());

    const Size size = getContentSize();
    setContentSize(
        Size(std::max(size.width, unit->getContentSize().width), size.height + unit->getContentSize().height));
}

void NativeToastMap::removeToast(NativeToastUnit* unit) {
    if (std::erase(toasts, unit) == 0) return;
    setContentSize(Size(getContentSize().width, getContentSize().height - unit->getContentSize().height));
    unit->removeFromParent();
    if (toasts.empty()) removeFromParent();
}
