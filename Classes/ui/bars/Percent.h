#pragma once

#include <algorithm>
#include <cmath>

namespace percent {

/// Into 0 to 100; the NaN of a progress of 0 out of 0 becomes 0.
inline float clamp(float value) {
    return value > 0 ? std::min(value, 100.f) : 0;
}

/// One step from `shown` toward `target`, landing on it exactly.
inline float approach(float shown, float target, float step) {
    return target < shown ? std::max(shown - std::abs(step), target) : std::min(shown + std::abs(step), target);
}

}  // namespace percent
