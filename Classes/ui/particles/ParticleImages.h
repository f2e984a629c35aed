#pragma once

#include "engine/render/Image.h"

/// A white picture that is built into the program, for the presets to tint.
struct ParticleImage {
    /// A point of the picture, from (-1, -1) at the bottom left to (1, 1), gives its brightness and its opacity.
    struct Shade {
        float brightness;
        float opacity;
    };

    const char* cacheKey;
    int side;
    Shade (*shadeAt)(float x, float y);

    Image paint() const;
};

namespace particle_images {

/// A soft glow.
extern const ParticleImage kFire;
/// A glossy tile with rounded corners.
extern const ParticleImage kFiveColor;
/// A bright core in a wide halo.
extern const ParticleImage kBallFire;
/// A drop with a bright rim and a highlight.
extern const ParticleImage kBurstPipe;

}  // namespace particle_images
