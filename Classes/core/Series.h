#pragma once

#include <cstdint>

/// Sets or clears one flag of a `Series` (types 0 to 3) or all of them.
struct SeriesSet {
    static constexpr uint8_t kAll = 4;

    uint8_t type = 0;
    bool value = false;
};

/// Four flags that tell when the set becomes complete, or stops being so.
class Series {
public:
    /// True when `isAllSet()` changed.
    bool set(const SeriesSet& command) {
        const bool wasAllSet = isAllSet();
        const unsigned mask = command.type < SeriesSet::kAll ? 1u << command.type : kAllFlags;
        if (command.type <= SeriesSet::kAll) flags = command.value ? flags | mask : flags & ~mask;
        return isAllSet() != wasAllSet;
    }

    bool isAllSet() const { return flags == kAllFlags; }

private:
    static constexpr uint8_t kAllFlags = 0b1111;

    uint8_t flags = 0;
};
