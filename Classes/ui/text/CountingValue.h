#pragma once

#include <algorithm>
#include <cstdint>

/// An integer on display that runs toward a target: quickly at first, by ones at the end.
struct CountingValue {
    int shown = 0;
    int target = 0;

    /// Each step covers the `divisor`-th part of what is left, and one more.
    void setSpeed(int divisor) { speed = std::max(divisor, 1); }
    void jumpTo(int value) { shown = target = value; }
    bool hasArrived() const { return shown == target; }

    void step() {
        if (hasArrived()) return;
        const std::int64_t left = std::int64_t{target} - shown;
        // At speed 1 the extra one would overshoot for ever.
        shown = speed == 1 ? target : static_cast<int>(shown + left / speed + (left > 0 ? 1 : -1));
    }

private:
    int speed = 5;
};
