#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

/// A texture with what GL needs to draw into it. The texture may outlive it.
class RenderTarget {
public:
    RenderTarget(int pixelsWide, int pixelsHigh);

    Texture2D* getTexture() const { return texture.get(); }

    /// Makes GL draw here.
    void bind();
    /// Transparent when nothing has been drawn.
    Image read();

private:
    RefPtr<Texture2D> texture;
    GlObject framebuffer;
    GlObject stencilBuffer;
};
