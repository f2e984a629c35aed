#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"
#include "engine/render/Texture2D.h"

/// The loaded textures, each under its file's full path or under a key of the caller's choice.
/// Removing one only drops the cache's own reference: sprites and frames that use it keep it alive.
class TextureCache : public Singleton<TextureCache> {
public:
    /// The texture of a PNG, JPEG or ".pvr.ccz" file, loaded on first use. Logs an error and gives null on failure.
    Texture2D* addImage(const std::string& file);
    /// The texture under `key`, made from `image` when there is none yet.
    Texture2D* addImage(Image image, const std::string& key);

    /// By key or file name; null, silently, when it is not loaded.
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeTexture(const Texture2D* texture);
    void removeAllTextures() { textures.clear(); }

private:
    std::unordered_map<std::string, RefPtr<Texture2D>> textures;
};
