#pragma once

#include "game/play/balls/BaseBall.h"

// A ball's class in the ball table picks one of these shapes.

class CircleBall : public BaseBall {
public:
    static CircleBall* create(Vec2 position, const BallInfo* info) { return createRef<CircleBall>(position, info); }
    using BaseBall::init;
    virtual bool init(Vec2 position, const BallInfo* info);
};

/// The boom ball, whose fuse flickers.
class CircleAnimBall : public CircleBall {
public:
    static constexpr int kId = 120;

    static CircleAnimBall* create(Vec2 position, const BallInfo* info) {
        return createRef<CircleAnimBall>(position, info);
    }
    using CircleBall::init;
    bool init(Vec2 position, const BallInfo* info) override;
};

class RectBall : public BaseBall {
public:
    static RectBall* create(Vec2 position, const BallInfo* info) { return createRef<RectBall>(position, info); }
    using BaseBall::init;
    virtual bool init(Vec2 position, const BallInfo* info);
};

class TriangleBall : public BaseBall {
public:
    static TriangleBall* create(Vec2 position, const BallInfo* info) { return createRef<TriangleBall>(position, info); }
    using BaseBall::init;
    virtual bool init(Vec2 position, const BallInfo* info);
};

/// Made of convex polygons, from the row's points.
class PolyBall : public BaseBall {
public:
    static PolyBall* create(Vec2 position, const BallInfo* info) { return createRef<PolyBall>(position, info); }
    /// How far the ball's middle is above the point on which it rests.
    static int radiusOf(const BallInfo& info);
    using BaseBall::init;
    virtual bool init(Vec2 position, const BallInfo* info);
};
