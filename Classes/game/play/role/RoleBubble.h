#pragma once

#include "engine/render/Sprite.h"

class SpineRole;

/// A role's speech bubble. It follows the role, on the side where there is room, and is shown only once.
class RoleBubble : public Sprite {
public:
    static RoleBubble* create(SpineRole* role) { return createRef<RoleBubble>(role); }
    using Sprite::init;
    bool init(SpineRole* speaker);
    void update(float dt) override;
    void onExit() override;

    void showUp();
    void hideDown();

private:
    void _face(bool right);

    SpineRole* role = nullptr;
    bool facingRight = true;
};
