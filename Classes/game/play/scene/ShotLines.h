#pragma once

#include <vector>

#include "engine/scene/Node.h"

class Sprite;

/// One straight, dotted stretch of the aim line.
class ShotLine : public Node {
public:
    static constexpr float kDotSpacing = 20;

    static ShotLine* create();

    /// `phase` is the distance to the first dot. Gives the next stretch's, which keeps the spacing even round a corner.
    float setStartEndPoint(Vec2 start, Vec2 end, float phase);

    float getLength() const { return length; }
    /// Radians.
    float getAngle() const { return direction.getAngle(); }
    Vec2 getDirection() const { return direction; }
    int getPointsCount() const { return static_cast<int>(dots.size()); }

private:
    void _createPoint(size_t index);

    std::vector<Sprite*> dots;
    Vec2 firstDot;
    Vec2 direction;
    float length = 0;
};

/// The dotted aim line, drawn corner by corner. Its stretches and their dots are reused while the finger moves.
class ShotLines : public Node {
public:
    /// Draws on towards `point`, for at most `maxLength`, and gives the length used: 0 for the first point.
    float addPoint(Vec2 point, float maxLength);
    void addLine(size_t index, Vec2 from, Vec2 to);
    /// Starts a new line.
    void hideLines();

    const std::vector<Vec2>& getVertices() const { return vertices; }

private:
    std::vector<Vec2> vertices;
    std::vector<ShotLine*> lines;
    float phase = 0;  // from the start of the next stretch to its first dot
};
