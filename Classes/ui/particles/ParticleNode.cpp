/*
 * Builds particle nodes from a count, a preset, a particle file or a data map, and records the
 * cache keys of their textures in m_alreadyUseKey. Each create gives null when its initialisation
 * fails. Built-in and embedded pictures are looked up in the texture cache before they are built,
 * and clearAllKeysTexture takes the recorded keys out of the cache again.
 */
#include "ui/particles/ParticleNode.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"
#include "ui/particles/ParticleImages.h"
#include "ui/particles/ParticlePresets.h"

namespace {

/// Up to and including the last '/'; empty when there is none.
std::string folderOf(const std::string& path) {
    // Without a '/' rfind gives npos, and npos + 1 wraps round to 0, hence the empty result.
    return path.substr(0, path.rfind('/') + 1);
}

}  // namespace

ParticleNode* ParticleNode::create(int count) {
    auto* node = makeRef<ParticleNode>();
    return node->initWithTotalParticles(count) ? node : nullptr;
}

ParticleNode* ParticleNode::create(Example example, int count) {
    auto* node = makeRef<ParticleNode>();
    return node->initWithExample(example, count) ? node : nullptr;
}

ParticleNode* ParticleNode::create(const std::string& path) {
    auto* node = makeRef<ParticleNode>();
    return node->initWithFile(path) ? node : nullptr;
}

ParticleNode* ParticleNode::create(const VeltoValueMap& map) {
    auto* node = makeRef<ParticleNode>();
    return node->initWithDataMap(map) ? node : nullptr;
}

bool ParticleNode::initWithTotalParticles(int count) {
    if (!ParticleSystem::initWithTotalParticles(count)) return false;
    _init();
    return true;
}

bool ParticleNode::initWithExample(Example preset, int count) {
    plistFileName.clear();
    const ParticlePreset* settings = ParticlePreset::find(preset);
    // A count of 0 stands for the preset's own count.
    if (!settings || !initWithTotalParticles(count != 0 ? count : settings->count)) return false;

    const Size window = Director::getInstance()->getVisibleSize();
    // The settings depend on the particle total, so they are worked out only after that total has
    // been set.
    setConfig(settings->configFor(getTotalParticles(), window));
    setPosition(settings->positionIn(window));
    if (Texture2D* picture = getExampleTexture(preset)) setTexture(picture);
    example = preset;
    return true;
}

bool ParticleNode::initWithFile(const std::string& path) {
    // The name is kept for _setTextureFromParticleFile, which reads the file again.
    plistFileName = path;
    ValueMap dictionary = plist::readFile(path);
    if (dictionary.empty()) return false;
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    const std::string folder = folderOf(path);
    const bool initialised = initWithDictionary(dictionary, folder, fullPath);

    // The engine has cached the texture under one of these two keys: the image file's, or the embedded image's.
    std::string textureName = dictionary["textureFileName"].asString();
    // The image is expected beside the particle file: with the folder "fx/", "img/a.png" becomes
    // "fx/a.png", and a bare "a.png" gets the folder put in front.
    if (!folder.empty() && !textureName.empty()) textureName.replace(0, folderOf(textureName).size(), folder);
    m_alreadyUseKey.insert({textureName, fullPath + textureName});
    return initialised;
}

bool ParticleNode::setTextureWithFile(const std::string& path) {
    Texture2D* picture = TextureCache::getInstance()->addImage(path);
    if (!picture) return false;
    m_alreadyUseKey.insert(path);
    setTexture(picture);
    return true;
}

void ParticleNode::_setTextureFromParticleFile() {
    ValueMap dictionary = plist::readFile(plistFileName);
    // The key joins the particle file's full path and the image name, so that equal image names in
    // two particle files stay apart.
    const std::string key =
        FileUtils::getInstance()->fullPathForFilename(plistFileName) + dictionary["textureFileName"].asString();
    if (Texture2D* picture = createTextureWithString(key, dictionary["textureImageData"].asString())) {
        setTexture(picture);
    }
}

Texture2D* ParticleNode::getFireTexture() {
    return getExampleTexture(Example::Fire);
}

Texture2D* ParticleNode::getExampleTexture(Example preset) {
    const ParticlePreset* settings = ParticlePreset::find(preset);
    if (!settings || !settings->image) return nullptr;

    const std::string key = settings->image->cacheKey;
    // Only a picture that is added here has its key recorded; one found in the cache is returned
    // as it is.
    if (Texture2D* cached = TextureCache::getInstance()->getTextureForKey(key)) return cached;
    m_alreadyUseKey.insert(key);
    return TextureCache::getInstance()->addImage(settings->image->paint(), key);
}

Texture2D* ParticleNode::createTextureWithString(const std::string& key, const std::string& data) {
    if (Texture2D* cached = TextureCache::getInstance()->getTextureForKey(key)) return cached;
    Texture2D* picture = textureFromPackedImage(key, data);
    // When unpacking gives null, no key is left behind.
    if (picture) m_alreadyUseKey.insert(key);
    return picture;
}

void ParticleNode::clearAllKeysTexture() {
    // Other nodes may look up the same keys; the next request for a built-in or embedded picture
    // then builds it again.
    for (const std::string& key : m_alreadyUseKey) TextureCache::getInstance()->removeTextureForKey(key);
    m_alreadyUseKey.clear();
}
