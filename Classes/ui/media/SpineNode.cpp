/*
 * Derives the skeleton, atlas and texture file names from one base name, and reads the lists of
 * skins and animations out of the skeleton's JSON only when they are asked for.
 */
#include "ui/media/SpineNode.h"

#include <rapidjson/document.h>

#include "core/DataCoder.h"
#include "core/VeltoValueMap.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

SpineNode* SpineNode::create(const std::string& name, float scale) {
    return createRef<SpineNode>(name, scale);
}

SpineNode::~SpineNode() {
    TextureCache* cache = TextureCache::peekInstance();
    // peekInstance can give null, and then there is no cache to remove the texture from.
    if (removesTexture && cache) cache->removeTextureForKey(fileName + ".png");
}

bool SpineNode::init(const std::string& baseName, float scale) {
    fileName = baseName;
    return initWithFiles(baseName + ".json", baseName + ".atlas", scale);
}

const std::vector<std::string>& SpineNode::getSkinsList() {
    // The result is kept even when a failed parse has left it empty, so the file is not read
    // again.
    if (!skins) skins = _readMemberNames("skins");
    return *skins;
}

const std::vector<std::string>& SpineNode::getAnimList() {
    if (!animations) animations = _readMemberNames("animations");
    return *animations;
}

std::vector<std::string> SpineNode::_readMemberNames(const char* section) const {
    const std::string text = FileUtils::getInstance()->getStringFromFile(fileName + ".json");
    rapidjson::Document document;
    if (!DataCoder::getJsonDocFromString(text.c_str(), document)) {
        Log::debug("{}.json parse error!", fileName);
        return {};
    }
    std::vector<std::string> names;
    VeltoValueMap(document)[section].forEach(
        [&](const std::string& name, const VeltoValueMap&) { names.push_back(name); });
    return names;
}

void SpineNode::visitForced(Renderer& renderer, const Affine& parentToWorld) {
    // A hidden node is not drawn by visit, so the flag is raised for this one call and then put
    // back as it was.
    const bool wasVisible = isVisible();
    setVisible(true);
    visit(renderer, parentToWorld);
    setVisible(wasVisible);
}
