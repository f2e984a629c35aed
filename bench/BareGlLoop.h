#pragma once

#include <vector>

#include "SpriteLoad.h"

/// The least that GL needs to draw a `SpriteLoad`: one buffer, one shader, two draw calls, and none of the engine.
/// Its GL objects go with the context.
class BareGlLoop {
public:
    explicit BareGlLoop(const SpriteLoad& load);

    void drawFrame(int frame);

private:
    struct Corner {
        Vec2 position;  // clip space
        Vec2 texCoord;
    };

    void _addQuad(Vec2 centre, Size size);

    SpriteLoad load;
    unsigned program;
    unsigned layerTexture;
    unsigned spriteTexture;
    unsigned buffer = 0;
    std::vector<Corner> corners;
};
