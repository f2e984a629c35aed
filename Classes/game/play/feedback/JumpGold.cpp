/*
 * Moves a coin frame by frame under gravity from startJump until its lifetime is over, then fades
 * it out and removes it.
 */
#include "game/play/feedback/JumpGold.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"

bool JumpGold::init() {
    setScale(0.6f);
    return initWithSpriteFrameName("play_brick_goldicon.png");
}

void JumpGold::startJump(Vec2 groundPoint) {
    ground = groundPoint;
    elapsed = 0;
    velocity = {static_cast<float>(Random::between(-80, 90)), 480};
    scheduleUpdate();
}

void JumpGold::update(float dt) {
    constexpr float kGravity = 1000;
    elapsed += dt;
    if (elapsed > lifeTime) return goHide();
    setPosition(getPosition() + velocity * dt);
    velocity.y -= kGravity * dt;
    if (getPositionY() >= ground.y) return;
    setPositionY(ground.y);
    // Each landing halves both speeds, so the bounces get lower and shorter.
    velocity = {velocity.x / 2, -velocity.y / 2};
}

void JumpGold::goHide() {
    // Otherwise update would start another fade in every frame.
    unscheduleUpdate();
    runAction(Sequence::create(FadeOut::create(0.5f), RemoveSelf::create()));
}
