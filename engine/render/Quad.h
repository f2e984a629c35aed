#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

class ShaderState;
class Texture2D;

struct Vertex {
    Vec2 position;
    Vec2 texCoord;  // (0, 0) is the texture's top left
    Color4B color;
};

/// The one shape that the renderer draws.
struct Quad {
    Vertex bottomLeft;
    Vertex bottomRight;
    Vertex topLeft;
    Vertex topRight;

    /// An upright quad that shows the part `texCoords` (top left corner and size, in 0..1) of a texture.
    static Quad fromRect(const Rect& rect, const Rect& texCoords, Color4B color);

    void setColor(Color4B color) { bottomLeft.color = bottomRight.color = topLeft.color = topRight.color = color; }
    void transform(const Affine& by);
};

/// How quads are drawn. Neighbours in the draw order with equal materials make one draw call.
struct Material {
    Texture2D* texture = nullptr;  // none: plain colour
    BlendFunc blend = Blend::kPremultiplied;
    ShaderState* shader = nullptr;  // none: texture times vertex colour

    bool operator==(const Material&) const = default;

    /// The vertex colour that tints and fades a quad. It is premultiplied, like every texture, whatever the blend
    /// function: a source factor of "source alpha" counts as already applied.
    static Color4B vertexColor(Color3B tint, uint8_t opacity);
};
