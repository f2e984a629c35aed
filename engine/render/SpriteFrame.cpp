/*
 * Makes frames through the five-argument factory, to which the shorter ones pass their defaults.
 * That one accepts a null texture, while the factory that takes just a texture needs its size and
 * so gives null instead.
 */
#include "engine/render/SpriteFrame.h"

SpriteFrame* SpriteFrame::create() {
    return createWithTexture(nullptr, Rect());
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture) {
    return texture ? createWithTexture(texture, Rect(Vec2(), texture->getContentSize())) : nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset,
                                            Size originalSize) {
    SpriteFrame* frame = makeRef<SpriteFrame>();
    frame->texture = texture;
    frame->rect = rect;
    frame->rotated = rotated;
    frame->offset = offset;
    frame->originalSize = originalSize;
    return frame;
}

// The copy shares the texture but has its own measures, so setRect or setOffset on it leaves this
// frame alone.
SpriteFrame* SpriteFrame::clone() const {
    return createWithTexture(texture.get(), rect, rotated, offset, originalSize);
}
