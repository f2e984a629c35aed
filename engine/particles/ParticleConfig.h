#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

/// A quantity that each particle draws evenly from `value` - `variance` to `value` + `variance`.
template <typename T>
struct Varied {
    T value{};
    T variance{};
};

/// How an emitter gives birth to particles and moves them. Lengths are design pixels and times seconds. The angle is
/// in degrees anticlockwise from the right, spins in degrees clockwise.
struct ParticleConfig {
    enum class Mode { Gravity = 0, Radius = 1 };

    static constexpr float kForever = -1;      // as a duration
    static constexpr float kSameAsStart = -1;  // as an end size or an end radius
    static constexpr float kFillAtOnce = -1;   // as an emission rate: every free place, every frame

    /// Reads the keys of a particle file, but for the count and the texture. Nothing for an unknown emitter type.
    static std::optional<ParticleConfig> fromDictionary(const ValueMap& dictionary);
    /// The emission rate that keeps `count` particles alive; `kFillAtOnce` for a life of 0.
    static float rateToSustain(int count, float life) { return life > 0 ? count / life : kFillAtOnce; }

    Mode mode = Mode::Gravity;
    float duration = kForever;
    float emissionRate = 0;  // particles per second
    BlendFunc blend = Blend::kPremultiplied;
    Varied<float> life{};
    Varied<Vec2> sourcePosition{};  // in the emitter's own space
    Varied<float> angle{};
    Varied<float> startSize{};
    Varied<float> endSize{};
    Varied<float> startSpin{};
    Varied<float> endSpin{};
    Varied<Color4F> startColor{};
    Varied<Color4F> endColor{};

    // Gravity mode: particles fly off at the angle.
    Vec2 gravity{};
    Varied<float> speed{};
    Varied<float> radialAcceleration{};
    Varied<float> tangentialAcceleration{};

    // Radius mode: particles circle the emitter, starting at the angle.
    Varied<float> startRadius{};
    Varied<float> endRadius{};
    Varied<float> rotatePerSecond{};
};
