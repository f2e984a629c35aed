#pragma once

#include <vector>

#include "engine/base/Geometry.h"

class Node;

/// Overlap tests by separating axes, for shapes outside the physics world. Shapes that just touch collide.
class CollisionTheory {
public:
    struct Circle {
        float x = 0;
        float y = 0;
        float radius = 0;
    };
    struct Rectangle {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };
    /// The vertices of a convex polygon, in ring order.
    using Polygon = std::vector<Vec2>;

    static bool circleCollision(const Circle& a, const Circle& b);
    /// The exception to the rule: a circle that just touches a side does not collide.
    static bool rectangleCircleCollision(const Rectangle& rect, const Circle& circle);
    static bool polygonCollision(const Polygon& a, const Polygon& b);
    static bool polygonCircleCollision(const Polygon& polygon, const Circle& circle);
    /// For two nodes that share a parent's space.
    static bool nodeCollision(const Node* a, const Node* b);
    static bool nodeContainsPoint(const Node* node, Vec2 worldPoint);

    /// The range of dot products with `axis`, which need not be a unit vector.
    static void projectPolygon(Vec2 axis, const Polygon& polygon, float* min, float* max);
    /// Returns the length of `axis`.
    static float projectCircle(Vec2 axis, const Circle& circle, float* min, float* max);

    /// The corners of `rect` turned clockwise about its `anchor`: bottom left, bottom right, top left, top right.
    /// That is not ring order.
    static std::vector<Vec2> getPolygon(const Rect& rect, Vec2 anchor, float degrees);
};
