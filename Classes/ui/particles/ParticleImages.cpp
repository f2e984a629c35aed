/*
 * Computes small grey pictures from shading functions instead of loading files. paint turns each
 * pixel into a point of the square from -1 to 1 and asks the picture's function for the brightness
 * and opacity there. The functions build their shapes from distances, softened by fade.
 */
#include "ui/particles/ParticleImages.h"

#include <algorithm>
#include <cmath>

namespace {

using Shade = ParticleImage::Shade;

/// 1 up to `inside`, easing to 0 at `outside`.
float fade(float distance, float inside, float outside) {
    // The two limits must differ, or this divides by zero. With limits 0 and 1, a distance of 0.25
    // gives t = 0.75 and a result of 0.5625 * 1.5 = 0.84.
    const float t = std::clamp((outside - distance) / (outside - inside), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

Shade glow(float x, float y) {
    return {1, fade(std::hypot(x, y), 0, 1)};
}

Shade tile(float x, float y) {
    constexpr float kSquareness = 6;
    // The sixth power makes the outline a rounded square: the middle of an edge, (1, 0), is at
    // distance 1, but the corner (1, 1) is at about 1.12 and so fully transparent.
    const float distance =
        std::pow(std::pow(std::abs(x), kSquareness) + std::pow(std::abs(y), kSquareness), 1 / kSquareness);
    const float bevel = 1 - fade(distance, 0.6f, 0.72f);
    return {0.85f + bevel * (y * 0.3f - 0.1f), fade(distance, 0.88f, 1)};
}

Shade halo(float x, float y) {
    const float distance = std::hypot(x, y);
    return {1, 0.45f * fade(distance, 0.1f, 0.5f) + 0.55f * fade(distance, 0, 1)};
}

Shade drop(float x, float y) {
    const float distance = std::hypot(x, y);
    const float rim = 1 - fade(distance, 0.4f, 0.8f);
    const float highlight = fade(std::hypot(x + 0.3f, y - 0.35f), 0.08f, 0.3f);
    return {1, std::max(0.5f + 0.4f * rim, highlight) * fade(distance, 0.75f, 1)};
}

uint8_t toByte(float share) {
    return static_cast<uint8_t>(std::lround(std::clamp(share, 0.f, 1.f) * 255));
}

}  // namespace

const ParticleImage particle_images::kFire{"/__firePngData", 32, glow};
const ParticleImage particle_images::kFiveColor{"__fiveColor.png", 31, tile};
const ParticleImage particle_images::kBallFire{"__ballFire.png", 64, halo};
const ParticleImage particle_images::kBurstPipe{"__burstPipe.png", 64, drop};

Image ParticleImage::paint() const {
    Image image(side, side);
    const float radius = side / 2.f;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            // Pixel centres are sampled, and y is turned over because rows run downwards: at side
            // 32, pixel (0, 0) becomes about (-0.97, 0.97).
            const Shade shade = shadeAt((column + 0.5f) / radius - 1, 1 - (row + 0.5f) / radius);
            const uint8_t grey = toByte(shade.brightness);
            image.setPixel(column, row, {grey, grey, grey, toByte(shade.opacity)});
        }
    }
    image.premultiply();
    return image;
}
