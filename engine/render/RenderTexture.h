#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

class RenderTarget;

/// A texture that nodes are drawn into, and a sprite that shows it. The texture holds the world from (0, 0) to its
/// size, upright. The sprite is this node's child, centred on its origin; it may be taken out and outlive it.
class RenderTexture : public Node {
public:
    /// Null when a side is below 1 or beyond what a texture can be.
    static RenderTexture* create(int width, int height);

    RenderTexture();
    ~RenderTexture() override;
    bool initWithSize(int width, int height);

    /// What is visited with the director's renderer between `begin` and `end` is in the texture once `end` returns.
    /// Allowed at any time, also in mid-frame.
    void begin();
    /// Components are 0..1.
    void beginWithClear(float red, float green, float blue, float alpha);
    void end();
    /// Clears the texture and draws `node` into it as though the node had no parent.
    void capture(Node& node);

    Sprite* getSprite() const { return sprite.get(); }
    /// The texture's pixels; transparent when there are no graphics.
    Image newImage() const;
    /// Writes a PNG with alpha. False when it could not be written.
    bool saveToFile(const std::string& fullPath) const;

private:
    std::unique_ptr<RenderTarget> target;
    RefPtr<Sprite> sprite;
};
