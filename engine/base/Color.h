/*
 * Holds colours as bytes or floats and names common colours and blend modes, all usable at compile
 * time. Bytes without alpha turn into bytes with it implicitly, while the step to floats must be
 * written out.
 */
#pragma once

#include <cstdint>

struct Color3B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r, uint8_t g, uint8_t b) : r(r), g(g), b(b) {}
    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    // Alpha starts at 0, so a default colour is fully transparent, unlike one made from a Color3B
    // alone.
    uint8_t a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
    constexpr Color4B(Color3B color, uint8_t a = 255) : r(color.r), g(color.g), b(color.b), a(a) {}
    constexpr bool operator==(const Color4B&) const = default;

    constexpr Color3B rgb() const { return {r, g, b}; }
};

/// Channels from 0 to 1.
struct Color4F {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color4F() = default;
    constexpr Color4F(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    // Dividing by 255 rather than 256 lets a full channel reach exactly 1; 51 becomes 0.2.
    constexpr explicit Color4F(Color4B c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    constexpr bool operator==(const Color4F&) const = default;
};

namespace Colors {
inline constexpr Color3B kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGray{166, 166, 166};
inline constexpr Color3B kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};
}  // namespace Colors

/// Source and destination blend factors. The numbers are OpenGL's, which particle and layout files store.
struct BlendFunc {
    static constexpr unsigned kZero = 0, kOne = 1, kSrcAlpha = 0x302, kOneMinusSrcAlpha = 0x303;

    // The defaults equal Blend::kPremultiplied.
    unsigned src = kOne;
    unsigned dst = kOneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

namespace Blend {
inline constexpr BlendFunc kDisabled{BlendFunc::kOne, BlendFunc::kZero};
// Fits colours already multiplied by their alpha; scaling them by it again would darken soft
// edges.
inline constexpr BlendFunc kPremultiplied{BlendFunc::kOne, BlendFunc::kOneMinusSrcAlpha};
inline constexpr BlendFunc kStraightAlpha{BlendFunc::kSrcAlpha, BlendFunc::kOneMinusSrcAlpha};
// The destination is kept whole, so drawing can only brighten it.
inline constexpr BlendFunc kAdditive{BlendFunc::kSrcAlpha, BlendFunc::kOne};
}  // namespace Blend
