#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"
#include "engine/render/SpriteFrame.h"

/// The frames of the loaded sheets, by name. Where two sheets have a frame of one name, the first one loaded holds.
class SpriteFrameCache : public Singleton<SpriteFrameCache> {
public:
    /// Loads a sheet; for a loaded one it does nothing. A missing or garbled sheet logs an error, adds no frame and
    /// gives false. This form takes the texture that the sheet names.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    /// Sprites and animations that use the sheet's frames keep them alive.
    void removeSpriteFramesFromFile(const std::string& plist);

    /// Replaces a frame of that name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    void removeSpriteFrames();

    /// For a frame that must be there: a missing one is logged as an error and gives null.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    /// For a frame that may be absent: null, silently.
    SpriteFrame* findSpriteFrame(const std::string& name) const;

private:
    using TextureSource = std::function<Texture2D*(const std::string& fileNamedBySheet)>;

    bool _addSheet(const std::string& plist, const TextureSource& textureSource);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames;
    std::unordered_map<std::string, std::vector<std::string>> frameNamesBySheet;  // keyed by full path
};
