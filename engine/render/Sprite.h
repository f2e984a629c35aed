#pragma once

#include <string>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/ShaderState.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

/// A node that shows a picture, anchored at its middle. The picture is stretched to the content size: evenly, or in
/// nine slices once it has a centre rectangle. A sprite without a texture draws nothing and keeps its size; as a
/// stencil it is a solid rectangle.
class Sprite : public Node {
public:
    static Sprite* create();
    /// These give null, and log an error, when the file or the frame is missing.
    static Sprite* create(const std::string& file);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);

    Sprite();

    /// None of these calls the virtual `init()`, so a subclass's `init()` may call them.
    bool initWithFile(const std::string& file);
    bool initWithSpriteFrameName(const std::string& name);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);

    /// Calls the virtual `setTexture`, then the virtual `setTextureRect`. Null changes nothing.
    virtual void setSpriteFrame(SpriteFrame* frame);
    /// A missing frame is logged as an error and changes nothing.
    void setSpriteFrame(const std::string& name);
    /// The frame last set, or one that describes what is shown when the texture or its rectangle has changed since.
    SpriteFrame* getSpriteFrame() const;

    /// Changes the texture only, not the rectangle or the size. Null is allowed.
    virtual void setTexture(Texture2D* texture);
    /// Shows a whole image file and takes its size.
    void setTexture(const std::string& file);
    Texture2D* getTexture() const { return texture.get(); }

    /// Shows that part of the texture (see `SpriteFrame::getRect`) and takes `untrimmedSize` as the content size.
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    /// The same for a part that is neither turned nor trimmed.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect; }
    bool isTextureRectRotated() const { return rectRotated; }
    /// The picture's own size, whatever the content size stretches it to.
    Size getOriginalSize() const { return originalSize; }

    /// The part that stretches, in fractions of the untrimmed picture from its top left; the corners keep their size.
    void setCenterRectNormalized(const Rect& rect);
    const Rect& getCenterRectNormalized() const { return centerRect; }
    /// With stretching off the picture keeps its own size, in the middle of the content size.
    void setStretchEnabled(bool enabled);
    bool isStretchEnabled() const { return stretchEnabled; }

    /// Mirrors the picture but not the children.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX; }
    bool isFlippedY() const { return flippedY; }

    void setBlendFunc(const BlendFunc& func) { blendFunc = func; }
    const BlendFunc& getBlendFunc() const { return blendFunc; }
    /// Null goes back to the plain shader.
    void setShaderState(ShaderState* state) { shaderState = state; }
    ShaderState* getShaderState() const { return shaderState.get(); }

    void draw(Renderer& renderer, const Affine& toWorld) override;

protected:
    /// `setTextureRect` without its change of the content size, for sprites that keep theirs.
    void setTextureRectKeepingSize(const Rect& rect, bool rotated, const Size& untrimmedSize);

private:
    Material _material() const;
    void _buildQuads();
    Vertex _vertex(Vec2 position, Vec2 inPicture) const;

    RefPtr<Texture2D> texture;
    RefPtr<SpriteFrame> spriteFrame;
    RefPtr<ShaderState> shaderState;
    BlendFunc blendFunc = Blend::kPremultiplied;
    Rect textureRect;
    bool rectRotated = false;
    Vec2 trimOffset;
    Size originalSize;
    Rect centerRect{0, 0, 1, 1};
    bool stretchEnabled = true;
    bool flippedX = false;
    bool flippedY = false;

    std::vector<Quad> quads;  // in the sprite's own coordinates
    Size quadsSize;           // the content size that they were built for
    bool quadsDirty = true;
};
