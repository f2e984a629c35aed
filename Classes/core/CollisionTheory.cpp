/*
 * Decides whether circles, rectangles, convex polygons and scene nodes overlap, and keeps no state
 * between calls. The polygon tests project both shapes onto a set of candidate axes: one axis with
 * a gap between the two ranges proves them apart, and if none has a gap they collide. Node tests
 * compare bounding boxes first and build turned outlines for the polygon test when either node is
 * rotated.
 */
#include "core/CollisionTheory.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/scene/Node.h"

namespace {

using Circle = CollisionTheory::Circle;
using Polygon = CollisionTheory::Polygon;

struct Interval {
    float min = 0;
    float max = 0;
};

Interval project(Vec2 axis, const Polygon& polygon) {
    Interval range;
    CollisionTheory::projectPolygon(axis, polygon, &range.min, &range.max);
    return range;
}

Interval project(Vec2 axis, const Circle& circle) {
    Interval range;
    CollisionTheory::projectCircle(axis, circle, &range.min, &range.max);
    return range;
}

template <class Shape>
bool separates(Vec2 axis, const Polygon& polygon, const Shape& other) {
    const Interval a = project(axis, polygon);
    const Interval b = project(axis, other);
    // Strict comparisons make touching count as overlap: ranges 0 to 2 and 2 to 5 have no gap.
    return b.min > a.max || a.min > b.max;
}

template <class Shape>
bool anEdgeSeparates(const Polygon& polygon, const Shape& other) {
    for (size_t i = 0; i < polygon.size(); ++i) {
        // The modulo closes the ring from the last vertex to the first. The normal is not scaled
        // to unit length, which is harmless because both ranges stretch alike. A repeated vertex
        // gives a zero axis, on which everything projects to 0 and nothing separates.
        const Vec2 edge = polygon[(i + 1) % polygon.size()] - polygon[i];
        if (separates(Vec2(-edge.y, edge.x), polygon, other)) return true;
    }
    return false;
}

bool isWithin(Vec2 offset, float distance) {
    return offset.dot(offset) <= distance * distance;
}

}  // namespace

bool CollisionTheory::circleCollision(const Circle& a, const Circle& b) {
    return isWithin(Vec2(a.x - b.x, a.y - b.y), a.radius + b.radius);
}

bool CollisionTheory::rectangleCircleCollision(const Rectangle& rect, const Circle& circle) {
    // The offset from the nearest point of the rectangle to the centre, 0 along an axis where the
    // centre lies within the sides. For a rectangle from 0 to 10 both ways and a circle of radius
    // 5 at (13, 14) it is (3, 4): 25 <= 25, so touching a corner collides, while at (15, 5) the
    // strict side test 15 < 15 fails.
    const Vec2 outside(std::max({rect.left - circle.x, circle.x - rect.right, 0.f}),
                       std::max({rect.bottom - circle.y, circle.y - rect.top, 0.f}));
    const float r = circle.radius;
    return rect.left - r < circle.x && circle.x < rect.right + r && rect.bottom - r < circle.y &&
           circle.y < rect.top + r && isWithin(outside, r);
}

// An empty polygon leaves the inverted range from infinity to minus infinity, which reads as
// separate from any finite range.
void CollisionTheory::projectPolygon(Vec2 axis, const Polygon& polygon, float* min, float* max) {
    *min = std::numeric_limits<float>::infinity();
    *max = -*min;
    for (const Vec2& vertex : polygon) {
        *min = std::min(*min, axis.dot(vertex));
        *max = std::max(*max, axis.dot(vertex));
    }
}

float CollisionTheory::projectCircle(Vec2 axis, const Circle& circle, float* min, float* max) {
    const float length = axis.length();
    // The dot product grows with the axis, so the radius must too: axis (0, 4) with a circle at y
    // = 3 of radius 1 gives 12 - 4 to 12 + 4.
    const float centre = axis.dot(Vec2(circle.x, circle.y));
    *min = centre - length * circle.radius;
    *max = centre + length * circle.radius;
    return length;
}

bool CollisionTheory::polygonCollision(const Polygon& a, const Polygon& b) {
    // Without the check on `a`, two empty polygons would collide, as there would be no edge to
    // separate them.
    return !a.empty() && !anEdgeSeparates(a, b) && !anEdgeSeparates(b, a);
}

bool CollisionTheory::polygonCircleCollision(const Polygon& polygon, const Circle& circle) {
    // A circle has no edges to supply axes, so the lines from the vertices to its centre are tried
    // as well. They find the gap when the circle sits diagonally off a corner.
    const auto vertexSeparates = [&](Vec2 vertex) {
        return separates(Vec2(circle.x, circle.y) - vertex, polygon, circle);
    };
    return !polygon.empty() && !anEdgeSeparates(polygon, circle) && std::ranges::none_of(polygon, vertexSeparates);
}

bool CollisionTheory::nodeCollision(const Node* a, const Node* b) {
    if (!a->getBoundingBox().intersectsRect(b->getBoundingBox())) return false;
    if (a->getRotation() == 0 && b->getRotation() == 0) return true;
    const auto outlineOf = [](const Node* node) {
        // Sizes are cut to whole units, so 77.5 becomes 77.
        const float width = std::trunc(node->getContentSize().width * node->getScaleX());
        const float height = std::trunc(node->getContentSize().height * node->getScaleY());
        const Vec2 anchor = node->getAnchorPoint();
        const Vec2 corner = node->getPosition() - Vec2(width * anchor.x, height * anchor.y);
        Polygon ring = getPolygon(Rect(corner.x, corner.y, width, height), anchor, node->getRotation());
        // Turns the corner order into a ring: bottom left, bottom right, top right, top left. Left
        // as it was, two of the edges would be diagonals and their normals the wrong axes.
        std::swap(ring[2], ring[3]);
        return ring;
    };
    return polygonCollision(outlineOf(a), outlineOf(b));
}

bool CollisionTheory::nodeContainsPoint(const Node* node, Vec2 worldPoint) {
    return Rect(Vec2(), node->getContentSize()).containsPoint(node->convertToNodeSpace(worldPoint));
}

std::vector<Vec2> CollisionTheory::getPolygon(const Rect& rect, Vec2 anchor, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    const auto pointAt = [&](Vec2 unit) {
        return rect.origin + Vec2(rect.size.width * unit.x, rect.size.height * unit.y);
    };
    const Vec2 pivot = pointAt(anchor);
    std::vector<Vec2> corners;
    for (const Vec2 unit : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 arm = pointAt(unit) - pivot;
        // Clockwise with y pointing up: at 90 degrees the arm (1, 0) becomes (0, -1).
        corners.push_back(pivot + Vec2(arm.x * cos + arm.y * sin, arm.y * cos - arm.x * sin));
    }
    return corners;
}
