#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

/// Times frames on the real clock.
class FrameTimes {
public:
    template <typename Frame>
    void measure(Frame&& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    /// In milliseconds, the time that this share of the frames kept within. At least one must have been measured.
    double percentile(double share) {
        const auto nth = milliseconds.begin() + static_cast<ptrdiff_t>(share * (milliseconds.size() - 1));
        std::ranges::nth_element(milliseconds, nth);
        return *nth;
    }

    double median() { return percentile(0.5); }

private:
    std::vector<double> milliseconds;
};
