/*
 * Works out the two costlier Affine results: a bounding box and an inverse.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

Rect Affine::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin);
    const Vec2 alongWidth = Vec2(a, b) * rect.size.width;
    const Vec2 alongHeight = Vec2(c, d) * rect.size.height;
    // A quarter turn of a 10 by 20 rectangle at the origin gives edges (0, 10) and (-20, 0): the
    // box starts at (-20, 0) and measures 20 by 10.
    return {corner.x + std::min(alongWidth.x, 0.f) + std::min(alongHeight.x, 0.f),
            corner.y + std::min(alongWidth.y, 0.f) + std::min(alongHeight.y, 0.f),
            std::abs(alongWidth.x) + std::abs(alongHeight.x), std::abs(alongWidth.y) + std::abs(alongHeight.y)};
}

Affine Affine::inverse() const {
    constexpr float kNowhere = -1e7f;
    const float determinant = a * d - b * c;
    // Also catches subnormal, infinite and NaN determinants, which would spoil the divisions.
    if (!std::isnormal(determinant)) return {0, 0, 0, 0, kNowhere, kNowhere};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}
