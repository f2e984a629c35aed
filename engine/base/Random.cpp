#include "engine/base/Random.h"

#include <random>

namespace {

// The standard fixes this generator's numbers but not those of its distributions, so the ranges are worked out here.
std::mt19937& generator() {
    static std::mt19937 instance(std::random_device{}());
    return instance;
}

}  // namespace

void Random::seed(uint32_t seed) {
    generator().seed(seed);
}

int Random::next() {
    return static_cast<int>(generator()() >> 1);
}

int Random::between(int low, int high) {
    if (high <= low) return low;
    const uint64_t span = int64_t{high} - low + 1;
    return static_cast<int>(low + static_cast<int64_t>((generator()() * span) >> 32));
}

float Random::between(float low, float high) {
    return low + (high - low) * unit();
}

float Random::unit() {
    return static_cast<float>(generator()() >> 8) / (1 << 24);
}

float Random::signedUnit() {
    return between(-1.f, 1.f);
}
