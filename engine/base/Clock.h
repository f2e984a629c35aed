#pragma once

#include <cstdint>

/// The two clocks that everything reads; any thread. Tests and the driver put them on virtual time.
namespace Clock {

/// Time since the machine booted.
int64_t monotonicMicros();
int64_t monotonicMillis();
/// Time since the Unix epoch.
int64_t wallMicros();
int64_t wallMillis();
int64_t wallSeconds();

/// Stops both clocks, the wall clock at `unixSeconds`; from now on only `advance` moves them.
void useVirtualTime(int64_t unixSeconds);
void useRealTime();
bool isVirtual();
/// Moves both virtual clocks on.
void advance(double seconds);
/// Sets the virtual wall clock alone, as a player changing the date does.
void setWallSeconds(int64_t unixSeconds);

}  // namespace Clock
