/*
 * Translates the flat keys of a particle file into a ParticleConfig. Numbers puts key names
 * together from a stem and a suffix and supplies fallbacks, so a sparse file still gives a full
 * configuration. Only the emitter type can make the reading fail.
 */
#include "engine/particles/ParticleConfig.h"

namespace {

/// Reads a particle file's numbers. A missing one is 0.
class Numbers {
public:
    // Keeps a reference, so the dictionary must outlive the reader.
    explicit Numbers(const ValueMap& dictionary) : dictionary(dictionary) {}

    float number(const std::string& key, float fallback = 0) const {
        const auto found = dictionary.find(key);
        const float value = found == dictionary.end() ? fallback : found->second.asFloat();
        // Infinity and NaN count as missing, which keeps them out of the particles' arithmetic.
        return std::isfinite(value) ? value : fallback;
    }
    int integer(const std::string& key, int fallback = 0) const {
        const auto found = dictionary.find(key);
        return found == dictionary.end() ? fallback : found->second.asInt();
    }
    Varied<float> varied(const std::string& key) const { return {number(key), number(key + "Variance")}; }
    Vec2 point(const std::string& key) const { return {number(key + "x"), number(key + "y")}; }
    Color4F color(const std::string& key) const {
        return {number(key + "Red"), number(key + "Green"), number(key + "Blue"), number(key + "Alpha")};
    }

private:
    const ValueMap& dictionary;
};

}  // namespace

std::optional<ParticleConfig> ParticleConfig::fromDictionary(const ValueMap& dictionary) {
    const Numbers read(dictionary);
    ParticleConfig config;
    config.mode = static_cast<Mode>(read.integer("emitterType"));
    // The cast accepts whatever integer the file holds, so the check has to follow it. A missing
    // type reads as 0, which is Gravity.
    if (config.mode != Mode::Gravity && config.mode != Mode::Radius) return std::nullopt;

    config.duration = read.number("duration", kForever);
    config.life = read.varied("particleLifespan");
    // Worked out from the middle life, without its variance: 100 particles that live 2 seconds
    // need 50 births a second.
    config.emissionRate = rateToSustain(read.integer("maxParticles"), config.life.value);
    config.blend.src = read.integer("blendFuncSource", config.blend.src);
    config.blend.dst = read.integer("blendFuncDestination", config.blend.dst);
    config.sourcePosition = {read.point("sourcePosition"), read.point("sourcePositionVariance")};
    config.angle = read.varied("angle");
    config.startSize = read.varied("startParticleSize");
    // An end size of -1 passes through unchanged, and Particle::bear reads it as kSameAsStart. The
    // same goes for minRadius below.
    config.endSize = read.varied("finishParticleSize");
    config.startSpin = read.varied("rotationStart");
    config.endSpin = read.varied("rotationEnd");
    config.startColor = {read.color("startColor"), read.color("startColorVariance")};
    config.endColor = {read.color("finishColor"), read.color("finishColorVariance")};

    config.gravity = read.point("gravity");
    config.speed = read.varied("speed");
    // These variance keys shorten the stem to "Accel", so varied() would look for the wrong name.
    config.radialAcceleration = {read.number("radialAcceleration"), read.number("radialAccelVariance")};
    config.tangentialAcceleration = {read.number("tangentialAcceleration"), read.number("tangentialAccelVariance")};

    // The start is the outer radius and the end the inner one, so particles normally close in on
    // the emitter.
    config.startRadius = read.varied("maxRadius");
    config.endRadius = read.varied("minRadius");
    config.rotatePerSecond = read.varied("rotatePerSecond");
    return config;
}
