#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonAnimation.h"

/// A skeleton loaded by its base name, from "<name>.json" and "<name>.atlas".
class SpineNode : public SkeletonAnimation {
public:
    /// Null when the files cannot be read.
    static SpineNode* create(const std::string& name, float scale = 1);
    ~SpineNode() override;

    using SkeletonAnimation::init;
    bool init(const std::string& baseName, float scale);

    const std::string& getFileName() const { return fileName; }
    /// Both in the order of the file, which is read on the first call.
    const std::vector<std::string>& getSkinsList();
    const std::vector<std::string>& getAnimList();

    /// Takes "<name>.png" out of the texture cache when this node goes.
    void enableRemoveTextureWhenDestruct(bool remove) { removesTexture = remove; }

    /// Draws the skeleton even while it is hidden.
    void visitForced(Renderer& renderer, const Affine& parentToWorld);

private:
    std::vector<std::string> _readMemberNames(const char* section) const;

    std::string fileName;
    std::optional<std::vector<std::string>> skins;
    std::optional<std::vector<std::string>> animations;
    bool removesTexture = false;
};
