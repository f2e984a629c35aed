#pragma once

#include <span>
#include <string>

/// One of the wheel's sixteen sectors.
struct LuckyPrize {
    /// In the order of their codes.
    static std::span<const LuckyPrize> all();
    /// Null for an unknown code.
    static const LuckyPrize* find(int code);

    std::string frame() const;
    std::string textId() const { return "lucky_result_" + std::to_string(text); }
    /// How far the wheel must have turned for this sector to lie under the needle.
    float angle() const { return static_cast<float>((16 - sector) % 16) * 22.5f; }

    int code;    // a `LUCKY_ITEM_` value
    int sector;  // clockwise from the needle
    int text;
};
