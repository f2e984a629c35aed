/*
 * Slides a number block sideways by setting its body's velocity, and corrects that velocity in a
 * scheduled step. moveSpeed holds the speed and direction the block wants, while the body holds
 * the actual speed, which ball hits may change for a while. Each step brings the two closer and
 * turns the block round when its way is blocked.
 */
#include "game/play/blocks/MovedRectBlock.h"

#include "game/model/GlobalSetting.h"
#include "game/play/grid/GridMapLayer.h"

namespace {

constexpr char kMoveSchedule[] = "MoveStep";
constexpr float kPushSpeed = 25;

}  // namespace

bool MovedRectBlock::init(Vec2 position, int count) {
    if (!NumberBlock::init(position, BlockDirection::Moving, count)) return false;
    startMoved();
    return true;
}

float MovedRectBlock::_speed() const {
    return body ? toPixels(body->GetLinearVelocity()).x : 0;
}

void MovedRectBlock::_setSpeed(float speed) {
    if (body) body->SetLinearVelocity({speed / getProportion(), body->GetLinearVelocity().y});
}

void MovedRectBlock::startMoved() {
    moved = true;
    _setSpeed(moveSpeed);
    schedule([this](float dt) { _moveStep(dt); }, kMoveSchedule);
}

void MovedRectBlock::stopMoved() {
    moved = false;
    unschedule(kMoveSchedule);
    _setSpeed(0);
}

void MovedRectBlock::changeMoveSpeed(float speed) {
    moveSpeed = speed;
    if (moved) _setSpeed(speed);
}

void MovedRectBlock::moveTo(Vec2 target, float duration, Callback done) {
    const bool wasSliding = moved;
    // The slide would fight the move, so it rests meanwhile. It resumes after the caller's
    // callback, which therefore still sees a stopped block.
    if (wasSliding) stopMoved();
    NumberBlock::moveTo(target, duration, [this, done, wasSliding](BaseObject* self) {
        if (done) done(self);
        if (wasSliding) startMoved();
    });
}

void MovedRectBlock::onContact(b2Fixture* ball) {
    // A ball on the left pushes to the right, and the other way round.
    hitBack(ball->GetBody()->GetPosition().x < body->GetPosition().x ? kPushSpeed : -kPushSpeed);
    NumberBlock::onContact(ball);
}

void MovedRectBlock::hitBack(float speed) {
    if (stoppedByHit) return;
    // Pushes add up to at most twice the cruising speed: from 50, hits of 25 give 75, then 100,
    // and no more.
    const float fastest = std::abs(2 * moveSpeed);
    _setSpeed(std::clamp(_speed() + speed, -fastest, fastest));
    _stopIfPushedIntoSomething();
}

void MovedRectBlock::speedCorrect(float) {
    const float shortfall = moveSpeed - _speed();
    // Changes the speed by 1 a step, so a push from 50 to 75 wears off in 25 steps. Differences up
    // to 0.5 are left alone.
    if (moved && std::abs(shortfall) > 0.5f) _setSpeed(_speed() + std::copysign(1.f, shortfall));
}

void MovedRectBlock::_moveStep(float dt) {
    speedCorrect(dt);
    // While a push drives the block backwards, an obstacle behind it stops it but does not turn it
    // round.
    if (_speed() * moveSpeed < 0) return _stopIfPushedIntoSomething();
    if (_isBlockedTowards(moveSpeed)) {
        changeMoveDirection();
    } else {
        // Pushes count again only once the block is moving its own way with nothing ahead.
        stoppedByHit = false;
    }
}

void MovedRectBlock::_stopIfPushedIntoSomething() {
    if (_speed() * moveSpeed >= 0 || !_isBlockedTowards(_speed())) return;
    _setSpeed(0);
    stoppedByHit = true;
}

bool MovedRectBlock::_isBlockedTowards(float side) const {
    // The probe lies one pixel beyond the edge on the given side: a block 100 wide at x 200 looks
    // at 251 or 149.
    const Vec2 probe = getPosition() + Vec2(std::copysign(getContentSize().width / 2 + 1, side), 0);
    const float right = GlobalSetting::GS_DESIGN_SIZE.width - GlobalSetting::GS_GRID_LAYER_FROM_RIGHT;
    if (probe.x < GlobalSetting::GS_GRID_LAYER_FROM_LEFT || probe.x > right) return true;
    return grid && std::ranges::any_of(grid->getNumberBlocks(), [&](const NumberBlock* other) {
               return other != this && other->getRow() == getRow() && other->getBlockBox().containsPoint(probe);
           });
}
