#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

/// What the sprites benchmark draws, shared by the engine and the bare GL loop that it is measured against.
struct SpriteLoad {
    static constexpr Size kScreen{640, 1136};
    static constexpr int kSpriteSide = 32;

    int sprites = 0;
    int layers = 0;

    /// A ball with a soft edge.
    static Image spritePicture();
    /// A translucent gradient of the screen's size.
    static Image layerPicture();
    /// The centre of a sprite in a frame.
    static Vec2 spritePosition(int sprite, int frame);
};
