#pragma once

#include "engine/render/Sprite.h"

/// A sprite sliced at thirds: under any content size its corners keep their size and its edges their thickness.
class Scale9Sprite : public Sprite {
public:
    static Scale9Sprite* create();
    /// These give null, and log an error, when the file or the frame is missing.
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);

    Scale9Sprite();
};
