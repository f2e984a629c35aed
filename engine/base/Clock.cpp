/*
 * Answers in microseconds from the system's clocks or, in virtual time, from two atomic counters;
 * the coarser units are divided down from that. The counters move only when told to.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <cmath>
#include <ctime>

namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;

std::atomic<bool> virtualTime = false;
std::atomic<int64_t> virtualMonotonic = 0;
std::atomic<int64_t> virtualWall = 0;

int64_t read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * kMicrosPerSecond + now.tv_nsec / 1000;
}

}  // namespace

int64_t Clock::monotonicMicros() {
    // CLOCK_BOOTTIME goes on counting while the machine sleeps.
    return virtualTime ? virtualMonotonic.load() : read(CLOCK_BOOTTIME);
}

int64_t Clock::monotonicMillis() {
    return monotonicMicros() / 1000;
}

int64_t Clock::wallMicros() {
    return virtualTime ? virtualWall.load() : read(CLOCK_REALTIME);
}

int64_t Clock::wallMillis() {
    return wallMicros() / 1000;
}

int64_t Clock::wallSeconds() {
    return wallMicros() / kMicrosPerSecond;
}

void Clock::useVirtualTime(int64_t unixSeconds) {
    // The virtual machine booted at the epoch, so that two runs agree on how much time lies between them.
    virtualMonotonic = virtualWall = unixSeconds * kMicrosPerSecond;
    // Raised last, so that a reader who sees it also finds both counters set.
    virtualTime = true;
}

void Clock::useRealTime() {
    virtualTime = false;
}

bool Clock::isVirtual() {
    return virtualTime;
}

void Clock::advance(double seconds) {
    // Rounded once for both counters, so they stay in step: 1/60 s moves each by 16667.
    const int64_t micros = std::llround(seconds * kMicrosPerSecond);
    virtualMonotonic += micros;
    virtualWall += micros;
}

void Clock::setWallSeconds(int64_t unixSeconds) {
    virtualWall = unixSeconds * kMicrosPerSecond;
}
