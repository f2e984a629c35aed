/*
 * Shows a picture by turning its frame into textured quads, at most nine. Successful init calls
 * end in setSpriteFrame, which copies the frame's measures into the sprite's own fields through
 * the virtual setters. Setters that affect geometry just mark the quads dirty; draw rebuilds them
 * when needed and submits them with the colour, transform and material of the moment. Rebuilding
 * cuts each axis separately with sliceAxis, then pairs rows with columns.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

struct Span {
    float from = 0;
    float to = 0;
};

/// Along one axis, a piece of the trimmed picture and the place where it is shown.
struct Slice {
    Span inPicture;
    Span shown;
};

/// Cuts one axis of a picture into its two caps and its middle. The cuts are made on the untrimmed picture, of which
/// only `trimmed` has pixels; so a slice may be empty.
std::array<Slice, 3> sliceAxis(float untrimmedLength, Span trimmed, Span middleFraction, float shownLength) {
    // For a length of 80 with the middle from 0.25 to 0.75 the cuts are 0, 20, 60, 80. Shown at
    // 120 they land on 0, 20, 100, 120, so just the middle stretches, by 2.
    const std::array cuts = {0.f, middleFraction.from * untrimmedLength, middleFraction.to * untrimmedLength,
                             untrimmedLength};
    const float lowCap = cuts[1];
    const float highCap = untrimmedLength - cuts[2];
    // Caps that do not fit shrink together: 20 + 20 shown at 20 gives 0.5, so the cuts land on 0,
    // 10, 10, 20 and the middle vanishes. The max stops a negative length with zero caps from
    // dividing by zero.
    const float capScale = lowCap + highCap > std::max(shownLength, 0.f) ? shownLength / (lowCap + highCap) : 1;
    const std::array shownCuts = {0.f, lowCap * capScale, shownLength - highCap * capScale, shownLength};

    std::array<Slice, 3> slices;
    for (size_t i = 0; i < slices.size(); ++i) {
        // The outermost slices are open-ended: a frame's offset may push the picture out of its untrimmed box.
        const float from = cuts[i] > 0 ? std::max(cuts[i], trimmed.from) : trimmed.from;
        const float to = cuts[i + 1] < untrimmedLength ? std::min(cuts[i + 1], trimmed.to) : trimmed.to;
        // A skipped slice keeps its zero spans, which isEmpty recognises, and the division below
        // never sees a zero width. With the default centre rectangle both caps are skipped and one
        // slice takes the whole axis.
        if (cuts[i] >= cuts[i + 1] || from >= to) continue;
        const float stretch = (shownCuts[i + 1] - shownCuts[i]) / (cuts[i + 1] - cuts[i]);
        const auto shown = [&](float at) { return shownCuts[i] + (at - cuts[i]) * stretch; };
        slices[i] = {{from - trimmed.from, to - trimmed.from}, {shown(from), shown(to)}};
    }
    return slices;
}

bool isEmpty(const Slice& slice) {
    return slice.shown.from == slice.shown.to;
}

}  // namespace

Sprite* Sprite::create() {
    return createRef<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::getInstance()->addImage(file));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    Sprite* sprite = create();
    // The result can be ignored: this path makes a frame even for a null texture, so it does not
    // fail.
    sprite->initWithTexture(texture, rect, rotated);
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint(Anchor::kCentre);
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* loaded = TextureCache::getInstance()->addImage(file);
    // A null must be caught here, because initWithTexture would report success for it.
    return loaded && initWithTexture(loaded);
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture2D* newTexture) {
    return initWithTexture(newTexture, Rect(Vec2(), newTexture ? newTexture->getContentSize() : Size()));
}

bool Sprite::initWithTexture(Texture2D* newTexture, const Rect& rect, bool rotated) {
    return initWithSpriteFrame(SpriteFrame::createWithTexture(newTexture, rect, rotated, Vec2(), rect.size));
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    const RefPtr<SpriteFrame> held = frame;  // It may be the one that the setters below let go of.
    trimOffset = frame->getOffset();
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // This must come last, since both setters reset spriteFrame.
    spriteFrame = held;
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (spriteFrame) return spriteFrame.get();
    // The setters dropped the frame as out of date, so each call makes a new one from the current
    // fields and does not store it.
    return SpriteFrame::createWithTexture(texture.get(), textureRect, rectRotated, trimOffset, originalSize);
}

void Sprite::setTexture(Texture2D* newTexture) {
    texture = newTexture;
    spriteFrame = nullptr;
    quadsDirty = true;
}

void Sprite::setTexture(const std::string& file) {
    setSpriteFrame(SpriteFrame::createWithTexture(TextureCache::getInstance()->addImage(file)));
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    setTextureRectKeepingSize(rect, rotated, untrimmedSize);
    setContentSize(untrimmedSize);
}

void Sprite::setTextureRect(const Rect& rect) {
    // The three-argument overload keeps the offset, so one left from a trimmed frame would shift
    // this picture.
    trimOffset = Vec2();
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRectKeepingSize(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    textureRect = rect;
    rectRotated = rotated;
    originalSize = untrimmedSize;
    spriteFrame = nullptr;
    quadsDirty = true;
}

void Sprite::setCenterRectNormalized(const Rect& rect) {
    centerRect = rect;
    quadsDirty = true;
}

void Sprite::setStretchEnabled(bool enabled) {
    stretchEnabled = enabled;
    quadsDirty = true;
}

void Sprite::setFlippedX(bool flipped) {
    flippedX = flipped;
    quadsDirty = true;
}

void Sprite::setFlippedY(bool flipped) {
    flippedY = flipped;
    quadsDirty = true;
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!texture) {
        if (renderer.isInStencil()) renderer.addRect(Rect(Vec2(), getContentSize()), Color4B(), 0, toWorld);
        return;
    }
    if (getDisplayedOpacity() == 0 && !renderer.isInStencil()) return;
    // A plain change of content size sets no flag in this class, so the size the quads were built
    // for is compared too.
    if (quadsDirty || quadsSize != getContentSize()) _buildQuads();

    renderer.addQuads(_material(), getGlobalZOrder(), quads, toWorld,
                      Material::vertexColor(getDisplayedColor(), getDisplayedOpacity()));
}

Material Sprite::_material() const {
    // Blending is a large part of what a full-screen background costs on software GL.
    const bool coversAll = texture->isOpaque() && getDisplayedOpacity() == 255 && !shaderState &&
                           blendFunc.dst == Blend::kPremultiplied.dst;
    return {texture.get(), coversAll ? Blend::kDisabled : blendFunc, shaderState.get()};
}

void Sprite::_buildQuads() {
    quadsDirty = false;
    quadsSize = getContentSize();
    quads.clear();

    const Size picture = textureRect.size;
    // Low corner of the trimmed picture inside the untrimmed box: 60 of 100 wide with offset 10
    // starts at (100 - 60) / 2 + 10 = 30 and ends at 90.
    const Vec2 corner((originalSize.width - picture.width) / 2 + trimOffset.x,
                      (originalSize.height - picture.height) / 2 + trimOffset.y);
    const Size shown = stretchEnabled ? quadsSize : originalSize;
    const auto columns = sliceAxis(originalSize.width, {corner.x, corner.x + picture.width},
                                   {centerRect.getMinX(), centerRect.getMaxX()}, shown.width);
    // The centre rectangle counts down from the top and rows count up from the bottom, so its ends
    // swap: y from 0.25 to 0.5 becomes 0.5 to 0.75.
    const auto rows = sliceAxis(originalSize.height, {corner.y, corner.y + picture.height},
                                {1 - centerRect.getMaxY(), 1 - centerRect.getMinY()}, shown.height);

    // Zero while stretching is on; with it off, a picture 60 wide in a content width of 100 gets
    // 20 on each side.
    const Vec2 margin((quadsSize.width - shown.width) / 2, (quadsSize.height - shown.height) / 2);
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            if (isEmpty(row) || isEmpty(column)) continue;
            const auto vertex = [&](float Span::*x, float Span::*y) {
                return _vertex(margin + Vec2(column.shown.*x, row.shown.*y),
                               Vec2(column.inPicture.*x, row.inPicture.*y));
            };
            quads.push_back({vertex(&Span::from, &Span::from), vertex(&Span::to, &Span::from),
                             vertex(&Span::from, &Span::to), vertex(&Span::to, &Span::to)});
        }
    }
}

/// `inPicture` is measured from the trimmed picture's bottom left corner.
Vertex Sprite::_vertex(Vec2 position, Vec2 inPicture) const {
    // Mirroring is across the whole content size and moves positions only, so unequal caps change
    // sides with their pixels.
    if (flippedX) position.x = quadsSize.width - position.x;
    if (flippedY) position.y = quadsSize.height - position.y;
    // Texture y runs down from the rectangle's top left. A turned picture has its bottom left
    // corner there, so x and y swap: for a 40 by 20 picture, the bottom right corner (40, 0) lies
    // at (0, 40) from the origin.
    const Vec2 onTexture =
        textureRect.origin +
        (rectRotated ? Vec2(inPicture.y, inPicture.x) : Vec2(inPicture.x, textureRect.size.height - inPicture.y));
    const Size textureSize = texture->getContentSize();
    return {position, Vec2(onTexture.x / textureSize.width, onTexture.y / textureSize.height), Color4B()};
}
