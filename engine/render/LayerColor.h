#pragma once

#include "engine/scene/Layer.h"

/// A layer filled with the node's colour and opacity. Without a size it covers the screen.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);

    /// Transparent black.
    bool init() override;
    /// Neither calls the virtual `init()`, so a subclass's `init()` may call them.
    bool initWithColor(Color4B color);
    bool initWithColor(Color4B color, float width, float height);

    void draw(Renderer& renderer, const Affine& toWorld) override;
};
