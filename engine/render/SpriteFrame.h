#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

/// One picture on a sheet. All measures are in design pixels.
class SpriteFrame : public Ref {
public:
    /// An empty frame: no texture, no size.
    static SpriteFrame* create();
    /// A frame that covers the whole texture.
    static SpriteFrame* createWithTexture(Texture2D* texture);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset,
                                          Size originalSize);
    SpriteFrame* clone() const;

    Texture2D* getTexture() const { return texture.get(); }
    /// The trimmed picture: its top left corner on the texture (y down), and its size as it is shown.
    const Rect& getRect() const { return rect; }
    void setRect(const Rect& newRect) { rect = newRect; }
    /// True when the picture is stored turned 90 degrees clockwise.
    bool isRotated() const { return rotated; }
    /// From the centre of the untrimmed picture to the centre of the trimmed one, y up.
    Vec2 getOffset() const { return offset; }
    void setOffset(Vec2 newOffset) { offset = newOffset; }
    /// The size before trimming, which a sprite takes as its content size.
    Size getOriginalSize() const { return originalSize; }

private:
    RefPtr<Texture2D> texture;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};
