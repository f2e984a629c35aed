#pragma once

#include "engine/render/Sprite.h"

/// A coin that is thrown up, bounces for a while and fades.
class JumpGold : public Sprite {
public:
    bool init() override;
    void update(float dt) override;

    void startJump(Vec2 groundPoint);
    void setTotalLifeTime(float seconds) { lifeTime = seconds; }
    void goHide();

private:
    Vec2 velocity{60, 480};
    Vec2 ground;
    float elapsed = 0;
    float lifeTime = 2.6f;
};
