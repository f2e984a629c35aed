/*
 * Routes submitted quads, clips and stencils to the draw list on top of a stack. `beginFrame` and
 * `beginTarget` push a list, while `endFrame` and `endTarget` sort, draw and pop it, so these
 * calls must nest, and submitting needs an open list. A target closed in mid-frame is drawn at
 * once, while the frame's list is still collecting, so its texture is filled before the frame's
 * quads use it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

namespace {

Rect onWholePixels(const Rect& rect) {
    // A side does not fall below one pixel: a width of 0.3 rounds to 0 and is raised to 1.
    return Rect(std::round(rect.origin.x), std::round(rect.origin.y), std::max(1.f, std::round(rect.size.width)),
                std::max(1.f, std::round(rect.size.height)));
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::beginFrame(View& view) {
    _openList().reset({.hasGraphics = view.hasGraphics(),
                       .viewport = onWholePixels(view.getViewport()),
                       .worldSize = view.getDesignResolutionSize(),
                       .clearColor = Color4B(0, 0, 0, 255)});
}

void Renderer::endFrame() {
    _closeList();
    // The sum includes targets closed since the last frame ended, and the next count starts at 0.
    drawCalls = std::exchange(drawCallsSoFar, 0);
}

void Renderer::addQuads(const Material& material, float globalZ, std::span<const Quad> quads) {
    _currentList().add(material, globalZ, quads);
}

void Renderer::addQuads(const Material& material, float globalZ, std::span<const Quad> quads, const Affine& toWorld) {
    // `add` returns the list's own copies, so the caller's quads stay in the node's coordinates.
    for (Quad& quad : _currentList().add(material, globalZ, quads)) quad.transform(toWorld);
}

void Renderer::addQuads(const Material& material, float globalZ, std::span<const Quad> quads, const Affine& toWorld,
                        Color4B color) {
    for (Quad& quad : _currentList().add(material, globalZ, quads)) {
        quad.transform(toWorld);
        quad.setColor(color);
    }
}

void Renderer::addRect(const Rect& rect, Color4B color, float globalZ, const Affine& toWorld) {
    // In a stencil a clear rectangle still matters, as its whole quad can be the shape.
    if (color.a == 0 && !isInStencil()) return;
    const Material material{.blend = color.a == 255 ? Blend::kDisabled : Blend::kPremultiplied};
    const Quad quad = Quad::fromRect(rect, Rect(), Material::vertexColor(color.rgb(), color.a));
    addQuads(material, globalZ, {&quad, 1}, toWorld);
}

void Renderer::pushClipRect(const Rect& rect, const Affine& toWorld) {
    _currentList().pushBox(toWorld.apply(rect));
}

void Renderer::beginStencil(float alphaThreshold, bool inverted) {
    _currentList().beginStencil(alphaThreshold, inverted);
}

void Renderer::endStencil() {
    _currentList().endStencil();
}

void Renderer::popClip() {
    _currentList().popClip();
}

bool Renderer::isInStencil() const {
    return _currentList().isInStencil();
}

void Renderer::beginTarget(RenderTarget& target, std::optional<Color4B> clearColor) {
    const View* view = Director::getInstance()->getView();
    const Size size = target.getTexture()->getContentSizeInPixels();
    // World size and pixel size are equal, so one world unit is one pixel of the target.
    _openList().reset({.target = &target,
                       .hasGraphics = view && view->hasGraphics(),
                       .viewport = Rect(Vec2(), size),
                       .worldSize = size,
                       .clearColor = clearColor});
}

void Renderer::endTarget() {
    _closeList();
}

float Renderer::getPixelScale() const {
    const Vec2 scale = _currentList().getSurface().pixelsPerUnit();
    return std::max(scale.x, scale.y);
}

Vec2 Renderer::snapToPixel(Vec2 point) const {
    const Vec2 scale = _currentList().getSurface().pixelsPerUnit();
    // At 2 pixels per unit, x = 1.3 becomes 2.6, rounds to 3 and returns as 1.5.
    return Vec2(std::round(point.x * scale.x) / scale.x, std::round(point.y * scale.y) / scale.y);
}

DrawList& Renderer::_openList() {
    // Lists are held by pointer, so references to open lists stay valid when the vector grows.
    if (openLists == lists.size()) lists.push_back(std::make_unique<DrawList>());
    return *lists[openLists++];
}

void Renderer::_closeList() {
    DrawList& list = _currentList();
    // Sorting reorders and joins batches, so it must come before both the count and the drawing.
    list.sort();
    drawCallsSoFar += static_cast<int>(list.getShown().batches.size() + list.getShapes().batches.size());
    GlContext* context = GlContext::current();
    if (context && drawingEnabled && list.getSurface().hasGraphics) context->draw(list);
    list.reset({});  // Lets go of the textures.
    --openLists;
}
