#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

/// Times frames on the real clock, in milliseconds.
class FrameTimes {
public:
    template <typename Frame>
    static double time(Frame&& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    template <typename Frame>
    void measure(Frame&& frame) {
        add(time(frame));
    }

    void add(double frameMilliseconds) { milliseconds.push_back(frameMilliseconds); }

    /// The time that this share of the frames kept within. At least one must have been measured.
    double percentile(double share) {
        const auto nth = milliseconds.begin() + static_cast<ptrdiff_t>(share * (milliseconds.size() - 1));
        std::ranges::nth_element(milliseconds, nth);
        return *nth;
    }

    double median() { return percentile(0.5); }

    /// The share of the frames that took at most this long.
    double shareWithin(double limit) const {
        if (milliseconds.empty()) return 0;
        return static_cast<double>(std::ranges::count_if(milliseconds, [=](double ms) { return ms <= limit; })) /
               static_cast<double>(milliseconds.size());
    }

private:
    std::vector<double> milliseconds;
};
