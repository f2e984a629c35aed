#pragma once

#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

/// How a skeleton stands at one moment. Its names point into the skeleton's data.
struct SkeletonPose {
    void resetToSetup(const SkeletonData& data);
    /// Overrides whatever the animation keys.
    void apply(const SkeletonData& data, const SkeletonData::Animation& animation, float time);
    /// Moves the bones this share of the way to another pose. Attachments stay.
    void blendToward(const SkeletonPose& other, float share);
    /// Works out `boneToRoot` from the placements.
    void resolve(const SkeletonData& data);

    std::vector<BonePlacement> bones;
    std::vector<std::string_view> attachments;  // by slot
    std::vector<Affine> boneToRoot;
};
