#pragma once

#include "game/play/blocks/NumberBlock.h"

/// A number block that slides along its row and turns round at walls and neighbours.
class MovedRectBlock : public NumberBlock {
public:
    static MovedRectBlock* create(Vec2 position, int count) { return createRef<MovedRectBlock>(position, count); }
    using NumberBlock::init;
    virtual bool init(Vec2 position, int count);

    void onContact(b2Fixture* ball) override;
    void moveTo(Vec2 target, float duration, Callback done) override;

    void startMoved();
    void stopMoved();
    bool isMoved() const { return moved; }
    void changeMoveDirection() { changeMoveSpeed(-moveSpeed); }
    void changeMoveSpeed(float speed);
    /// A ball's push; it wears off over the next frames.
    void hitBack(float speed);
    virtual void speedCorrect(float dt);

private:
    static constexpr float kCruiseSpeed = 50;

    void _moveStep(float dt);
    float _speed() const;
    void _setSpeed(float speed);
    bool _isBlockedTowards(float side) const;
    void _stopIfPushedIntoSomething();

    float moveSpeed = kCruiseSpeed;  // design pixels per second, positive to the right
    bool moved = false;
    bool stoppedByHit = false;
};
