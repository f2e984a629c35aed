/*
 * Builds the physical shape of each kind of ball from its table row. Each init describes its
 * fixture, lets the base create the body, and then takes on the looks and turning of the row.
 * Speed settings come last, because the base init sets a least speed of its own that the kinds
 * replace.
 */
#include "game/play/balls/BallKinds.h"

#include "engine/actions/Actions.h"
#include "game/common/Sprites.h"

namespace {

constexpr int kBubbleBall = 117;
constexpr int kThunderBall = 118;
constexpr int kSwordBall = 119;
constexpr float kRoundBallSpin = 15;
/// A ball with corners turns speed into spin, and is allowed to.
constexpr float kLeastSpeedWithCorners = 200;

b2Vec2 metres(int x, int y) {
    return BaseObject::toMetres(Vec2(static_cast<float>(x), static_cast<float>(y)));
}

void setPace(BaseBall* ball, float shotSpeed, float leastSpeed, float interval) {
    ball->setShotSpeed(shotSpeed);
    ball->setSpeedLimit(leastSpeed);
    ball->setInterval(interval);
}

}  // namespace

bool CircleBall::init(Vec2 position, const BallInfo* info) {
    b2CircleShape circle;
    // The halving is done in whole pixels, so a height of 45 gives a radius of 22.
    circle.m_radius = metres(0, info->ballHeight / 2).y;
    const b2FixtureDef fixture = ballFixture(&circle, 0);
    if (!BaseBall::init(&fixture, position)) return false;
    _takeOn(*info, info->ballHeight / 2);
    if (info->allowRotate) shotAngularSpeed = kRoundBallSpin;
    if (info->id == kBubbleBall) setToBubble();
    return true;
}

bool CircleAnimBall::init(Vec2 position, const BallInfo* info) {
    if (!CircleBall::init(position, info)) return false;
    // Needs the sprite that the circle's init has just created and given its still picture.
    graph->runAction(
        RepeatForever::create(Animate::create(publicAnimation("BOOMBALLANIM", "ball_bomb_0%d.png", 1, 2))));
    return true;
}

bool RectBall::init(Vec2 position, const BallInfo* info) {
    const b2Vec2 half = metres(info->ballWidth / 2, info->ballHeight / 2);
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    const b2FixtureDef fixture = ballFixture(&box, 1);
    if (!BaseBall::init(&fixture, position)) return false;
    _takeOn(*info, info->ballHeight / 2);
    setSpeedLimit(kLeastSpeedWithCorners);
    // Replaces the limit set on the line above, so this ball never flies on at the low speed
    // allowed to other boxes.
    if (info->id == kThunderBall) setPace(this, 1750, 1500, 0.05f);
    return true;
}

bool TriangleBall::init(Vec2 position, const BallInfo* info) {
    const int width = info->ballWidth;
    const int height = info->ballHeight;
    // The centroid lies at the body's origin: at a height of 90 the tip is 60 above it and the
    // base 30 below. That is why a third of the height is passed on as the radius.
    const b2Vec2 corners[] = {metres(0, 2 * height / 3), metres(-width / 2, -height / 3),
                              metres(width / 2, -height / 3)};
    b2PolygonShape triangle;
    triangle.Set(corners, 3);
    const b2FixtureDef fixture = ballFixture(&triangle, 1);
    if (!BaseBall::init(&fixture, position)) return false;
    _takeOn(*info, height / 3);
    setSpeedLimit(kLeastSpeedWithCorners);
    return true;
}

int PolyBall::radiusOf(const BallInfo& info) {
    // A skill of 0 means half the height, 1 means a third, and any other value is itself the
    // radius in pixels. At a height of 60 these give 30, 20 and, for a skill of 25, 25.
    if (info.ballSkill == 0) return info.ballHeight / 2;
    return info.ballSkill == 1 ? info.ballHeight / 3 : info.ballSkill;
}

bool PolyBall::init(Vec2 position, const BallInfo* info) {
    const int cornersEach = info->pointsGroupCount;
    // Box2D polygons need at least three corners and have an upper limit. The body starts without
    // a fixture, since the polygons are added one by one below.
    if (cornersEach < 3 || cornersEach > b2_maxPolygonVertices || !BaseBall::init(nullptr, position)) return false;
    std::vector<b2Vec2> corners;
    for (const Vec2 point : info->points) corners.emplace_back(point.x, point.y);
    // Points that do not fill a whole group are left out: with 4 corners each, 10 points make two
    // polygons.
    for (int first = 0; first + cornersEach <= std::ssize(corners); first += cornersEach) {
        b2PolygonShape polygon;
        polygon.Set(&corners[first], cornersEach);
        const b2FixtureDef fixture = ballFixture(&polygon, 1);
        body->CreateFixture(&fixture);
    }
    _takeOn(*info, radiusOf(*info));
    setSpeedLimit(kLeastSpeedWithCorners);
    if (info->id == kSwordBall) setPace(this, 1250, 800, 0.07f);
    return true;
}
