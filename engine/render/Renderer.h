#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Quad.h"

class DrawList;
class RenderTarget;
class View;

/// Collects the quads that nodes submit while they are visited, and draws them by ascending global z, in the order of
/// submission where that is equal, with as few draw calls as that order allows.
///
/// Without graphics, or with drawing switched off, it does everything but the drawing.
class Renderer {
public:
    Renderer();
    ~Renderer();

    void beginFrame(View& view);
    /// Draws the frame. The view then presents it.
    void endFrame();

    /// Submits quads in world coordinates. The material's texture and shader are kept alive until they are drawn.
    void addQuads(const Material& material, float globalZ, std::span<const Quad> quads);
    /// Submits quads in a node's own coordinates.
    void addQuads(const Material& material, float globalZ, std::span<const Quad> quads, const Affine& toWorld);
    /// The same, with `color` in place of their vertex colours.
    void addQuads(const Material& material, float globalZ, std::span<const Quad> quads, const Affine& toWorld,
                  Color4B color);
    /// Submits a rectangle of one colour, given with straight alpha.
    void addRect(const Rect& rect, Color4B color, float globalZ, const Affine& toWorld);

    /// Until the matching `popClip`, quads show only inside the upright box around `rect`. Clips nest.
    void pushClipRect(const Rect& rect, const Affine& toWorld);
    /// The quads from here to `endStencil` are not shown but make a shape. From there to the matching `popClip`, quads
    /// show only inside that shape, or only outside it when `inverted`. With a threshold below 1 the shape is the
    /// pixels whose alpha is above it; otherwise it is the whole quads.
    void beginStencil(float alphaThreshold, bool inverted);
    void endStencil();
    void popClip();
    bool isInStencil() const;

    /// The quads from here to `endTarget` go to `target`, at that call. Allowed at any time, also in mid-frame.
    void beginTarget(RenderTarget& target, std::optional<Color4B> clearColor);
    void endTarget();

    /// Pixels of the window, or of the current target, for each design pixel.
    float getPixelScale() const;
    /// The world point nearest to `point` that lies on a pixel's corner.
    Vec2 snapToPixel(Vec2 point) const;

    void setDrawingEnabled(bool enabled) { drawingEnabled = enabled; }
    bool isDrawingEnabled() const { return drawingEnabled; }
    /// The draw calls of the last frame, made or not.
    int getDrawCalls() const { return drawCalls; }

private:
    DrawList& _openList();
    DrawList& _currentList() const { return *lists[openLists - 1]; }
    void _closeList();

    // The frame's list and those of targets begun inside it. Closed lists stay, so that their memory is used again.
    std::vector<std::unique_ptr<DrawList>> lists;
    size_t openLists = 0;
    bool drawingEnabled = true;
    int drawCalls = 0;
    int drawCallsSoFar = 0;
};
