/*
 * Holds the calculations on skeleton data: placements become transforms, key curves become
 * progress, and attachments are looked up by skin.
 */
#include "engine/skeleton/SkeletonData.h"

namespace {

constexpr int kBisectionSteps = 16;

/// One coordinate of a cubic Bézier curve from 0 to 1.
float bezier(float control1, float control2, float t) {
    return 3 * (1 - t) * t * ((1 - t) * control1 + t * control2) + t * t * t;
}

}  // namespace

Affine BonePlacement::toAffine() const {
    const Vec2 axis = Vec2::forAngle(toRadians(rotation));
    // Scales first, then turns, then moves: at 90 degrees with a scale of 2 and 1, the point (1,
    // 0) goes to (0, 2) before the move.
    return {axis.x * scale.x, axis.y * scale.x, -axis.y * scale.y, axis.x * scale.y, position.x, position.y};
}

float KeyCurve::progressAt(float share) const {
    if (type == Type::Linear) return share;
    if (type == Type::Stepped) return 0;

    // The share is the curve's x, so halving the range finds the `t` that belongs to it, and y
    // there is the progress. This relies on x rising with `t`.
    float low = 0;
    float high = 1;
    for (int step = 0; step < kBisectionSteps; ++step) {
        const float middle = (low + high) / 2;
        (bezier(control1.x, control2.x, middle) < share ? low : high) = middle;
    }
    return bezier(control1.y, control2.y, low);
}

const SkeletonData::Attachment* SkeletonData::findAttachment(int skin, int slot, std::string_view name) const {
    // The chosen skin comes first, so its picture wins over the default one.
    for (const int candidate : {skin, defaultSkin}) {
        if (candidate == kNone) continue;
        const auto& attachments = skins[candidate].attachmentsBySlot[slot];
        if (const auto found = attachments.find(name); found != attachments.end()) return &found->second;
    }
    return nullptr;
}
