/*
 * Shares textures through one map. A lookup tries the key as given and then as a file's full path,
 * so a loaded file is found by its name as well as by its path.
 */
#include "engine/render/TextureCache.h"

#include "engine/storage/FileUtils.h"

namespace {

std::string keyOfFile(const std::string& file) {
    return FileUtils::getInstance()->fullPathForFilename(file);
}

}  // namespace

Texture2D* TextureCache::addImage(const std::string& file) {
    if (Texture2D* loaded = getTextureForKey(file)) return loaded;
    auto image = Image::load(file);
    return image ? addImage(std::move(*image), keyOfFile(file)) : nullptr;
}

Texture2D* TextureCache::addImage(Image image, const std::string& key) {
    if (const auto found = textures.find(key); found != textures.end()) return found->second.get();
    Texture2D* texture = Texture2D::create(std::move(image));
    // A failed creation leaves no entry, so a later call tries again.
    if (texture) textures.emplace(key, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = textures.find(key);
    if (found == textures.end()) found = textures.find(keyOfFile(key));
    return found == textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) {
    removeTexture(getTextureForKey(key));
}

void TextureCache::removeTexture(const Texture2D* texture) {
    // Erases each key that holds the texture. Null, as from an unknown key, matches no entry,
    // since null is not stored.
    std::erase_if(textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}
