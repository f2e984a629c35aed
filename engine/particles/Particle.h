#pragma once

#include "engine/particles/ParticleConfig.h"

/// One living particle, with all that was drawn by chance at its birth.
struct Particle {
    /// A quantity that goes in a straight line from birth to death.
    struct Ramp {
        float start = 0;
        float end = 0;

        float at(float progress) const { return start + (end - start) * progress; }
    };

    static Particle bear(const ParticleConfig& config, Vec2 origin);

    void advance(const ParticleConfig& config, float dt);
    bool isDead() const { return age >= life; }
    float getProgress() const { return life > 0 ? age / life : 1; }

    Vec2 origin;    // of the emitter when the particle was born
    Vec2 position;  // from there
    float age = 0;
    float life = 0;
    Ramp size, spin, red, green, blue, alpha;

    // Gravity mode
    Vec2 velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;

    // Radius mode
    Ramp radius;
    float angle = 0;  // radians
    float angularSpeed = 0;
};
