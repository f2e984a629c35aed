/*
 * Draws a particle's chance values once, at birth, and from then on moves it by plain arithmetic.
 * Gravity mode adds up velocity and position step by step, while Radius mode works the position
 * out anew from angle and radius.
 */
#include "engine/particles/Particle.h"

#include <algorithm>

#include "engine/base/Random.h"

namespace {

float pick(Varied<float> quantity) {
    return quantity.variance == 0 ? quantity.value : quantity.value + quantity.variance * Random::signedUnit();
}

Particle::Ramp pickRamp(Varied<float> start, Varied<float> end) {
    const float first = pick(start);
    // The configured end is tested, not a drawn one, so its variance plays no part here: a start
    // of 40 ± 10 drawn as 46 stays 46 until death.
    return {first, end.value == ParticleConfig::kSameAsStart ? first : pick(end)};
}

Particle::Ramp pickChannel(const ParticleConfig& config, float Color4F::*channel) {
    const auto pickFrom = [&](const Varied<Color4F>& color) {
        return std::clamp(pick({color.value.*channel, color.variance.*channel}), 0.0f, 1.0f);
    };
    return {pickFrom(config.startColor), pickFrom(config.endColor)};
}

}  // namespace

Particle Particle::bear(const ParticleConfig& config, Vec2 origin) {
    Particle particle;
    particle.origin = origin;
    particle.life = std::max(pick(config.life), 0.0f);
    particle.size = pickRamp(config.startSize, config.endSize);
    // Clamping waits until the ramp is drawn, since pickRamp must still see kSameAsStart, which is
    // negative.
    particle.size = {std::max(particle.size.start, 0.0f), std::max(particle.size.end, 0.0f)};
    // Both ends are drawn separately, as -1 is an ordinary angle for a spin and not a mark.
    particle.spin = {pick(config.startSpin), pick(config.endSpin)};
    particle.red = pickChannel(config, &Color4F::r);
    particle.green = pickChannel(config, &Color4F::g);
    particle.blue = pickChannel(config, &Color4F::b);
    particle.alpha = pickChannel(config, &Color4F::a);
    particle.angle = toRadians(pick(config.angle));

    if (config.mode == ParticleConfig::Mode::Radius) {
        particle.radius = pickRamp(config.startRadius, config.endRadius);
        particle.angularSpeed = toRadians(pick(config.rotatePerSecond));
        // The position is still zero here; the first advance sets it from the angle and the
        // radius.
        return particle;
    }
    const auto& [source, spread] = config.sourcePosition;
    particle.position = Vec2{pick({source.x, spread.x}), pick({source.y, spread.y})};
    particle.velocity = Vec2::forAngle(particle.angle) * pick(config.speed);
    particle.radialAcceleration = pick(config.radialAcceleration);
    particle.tangentialAcceleration = pick(config.tangentialAcceleration);
    return particle;
}

void Particle::advance(const ParticleConfig& config, float dt) {
    age += dt;
    if (config.mode == ParticleConfig::Mode::Radius) {
        angle += angularSpeed * dt;
        position = Vec2::forAngle(angle) * radius.at(getProgress());
        return;
    }
    const Vec2 outward = position.getNormalized();
    // Outward turned a quarter anticlockwise: (1, 0) gives (0, 1).
    const Vec2 sideways(-outward.y, outward.x);
    velocity += (config.gravity + outward * radialAcceleration + sideways * tangentialAcceleration) * dt;
    // Uses the velocity just changed, so an acceleration already shows in the same step.
    position += velocity * dt;
}
