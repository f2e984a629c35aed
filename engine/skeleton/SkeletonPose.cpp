/*
 * Computes where bones stand and which attachments show at a given time. `resetToSetup` must come
 * first, as it sizes the lists that the others index; `apply` and `blendToward` then change the
 * placements, and `resolve` turns the final ones into transforms.
 */
#include "engine/skeleton/SkeletonPose.h"

namespace {

template <typename T>
using Keys = std::vector<SkeletonData::Key<T>>;

template <typename T>
auto firstKeyAfter(const Keys<T>& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &SkeletonData::Key<T>::time);
}

/// Nothing before the first key.
template <typename T>
std::optional<T> sample(const Keys<T>& keys, float time) {
    const auto next = firstKeyAfter(keys, time);
    if (next == keys.begin()) return std::nullopt;
    const auto& key = *std::prev(next);
    if (next == keys.end()) return key.value;
    // `next` is strictly later than `time` and `key` is not, so the divisor is above zero even if
    // keys share a time. From 10 to 30, a progress of 0.25 gives 15.
    return key.value + (next->value - key.value) * key.curve.progressAt((time - key.time) / (next->time - key.time));
}

}  // namespace

void SkeletonPose::resetToSetup(const SkeletonData& data) {
    bones.clear();
    for (const SkeletonData::Bone& bone : data.bones) bones.push_back(bone.setup);
    attachments.clear();
    for (const SkeletonData::Slot& slot : data.slots) attachments.push_back(slot.attachment);
}

void SkeletonPose::apply(const SkeletonData& data, const SkeletonData::Animation& animation, float time) {
    for (const SkeletonData::BoneTimelines& timelines : animation.bones) {
        // Keys are relative to the setup, not to the current pose: a setup rotation of 30 and a
        // key of 15 give 45, whatever an earlier animation left.
        const BonePlacement& setup = data.bones[timelines.bone].setup;
        BonePlacement& bone = bones[timelines.bone];
        if (const auto angle = sample(timelines.rotate, time)) bone.rotation = setup.rotation + *angle;
        if (const auto move = sample(timelines.translate, time)) bone.position = setup.position + *move;
        if (const auto factors = sample(timelines.scale, time)) {
            bone.scale = {setup.scale.x * factors->x, setup.scale.y * factors->y};
        }
    }
    for (const auto& [slot, keys] : animation.slots) {
        const auto next = firstKeyAfter(keys, time);
        if (next != keys.begin()) attachments[slot] = std::prev(next)->value;
    }
}

void SkeletonPose::blendToward(const SkeletonPose& other, float share) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        BonePlacement& bone = bones[i];
        const BonePlacement& target = other.bones[i];
        bone.position += (target.position - bone.position) * share;
        bone.scale += (target.scale - bone.scale) * share;
        // Turns the short way round: from 350 to 10 degrees the remainder of -340 is 20, so half a
        // share ends at 360 rather than 180.
        const float shortestTurn = std::remainder(target.rotation - bone.rotation, 360.0f);
        bone.rotation += shortestTurn * share;
    }
}

void SkeletonPose::resolve(const SkeletonData& data) {
    boneToRoot.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const int parent = data.bones[i].parent;
        // The parent's transform is already this pass's, because parents come earlier in the list.
        boneToRoot[i] = (parent == SkeletonData::kNone ? Affine() : boneToRoot[parent]) * bones[i].toAffine();
    }
}
