#pragma once

#include "engine/base/Geometry.h"

class BaseBall;
class BaseBlock;
class SpineRole;
class Sprite;

/// Turns ids and block types into objects. An id that its table lacks stands for the default ball or role.
class ObjectCreater {
public:
    ObjectCreater() = delete;

    /// Null for a ball of an unknown class.
    static BaseBall* createBallByID(int id, Vec2 position);
    /// `count` is doubled for a double block and taken four times for a gems block. Null for an unknown type.
    static BaseBlock* createBlockByType(int type, Vec2 position, int count);
    /// With its voice loaded.
    static SpineRole* createRoleByID(int id);

    /// Makes a sprite the still picture of a ball, anchored at the point on which the ball rests.
    static void setShowBall(Sprite* sprite, int id);
    static Sprite* createShowBallByID(int id);
    /// Gives a sprite the ball's large picture.
    static void setHomeShowBall(Sprite* sprite, int id);
};
