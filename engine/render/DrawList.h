#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Quad.h"
#include "engine/render/ShaderState.h"
#include "engine/render/Texture2D.h"

class RenderTarget;

/// Where a list is drawn, and how the world maps onto it.
struct Surface {
    RenderTarget* target = nullptr;  // none: the view
    bool hasGraphics = false;
    Rect viewport;  // in whole pixels, y up
    Size worldSize;
    std::optional<Color4B> clearColor;

    Vec2 pixelsPerUnit() const {
        return Vec2(viewport.size.width / worldSize.width, viewport.size.height / worldSize.height);
    }
};

/// The quads of one frame or render target, with how each is to be drawn and clipped. Plain data: it knows no GL.
///
/// A quad carries its clip with it, so global z may lift it above anything and it still stays clipped.
class DrawList {
public:
    static constexpr int kNone = -1;
    /// As many as 16-bit indices reach.
    static constexpr size_t kMaxQuadsPerBatch = 16384;

    /// Quads that make one draw call.
    struct Batch {
        RefPtr<Texture2D> texture;
        RefPtr<ShaderState> shader;
        BlendFunc blend;
        float globalZ;
        int owner;  // the clip that it is shown in, or the stencil whose shape it is part of
        size_t first;
        size_t count;
    };

    struct Batches {
        std::vector<Quad> quads;
        std::vector<Batch> batches;
    };

    struct Clip {
        std::optional<Rect> box;
        int stencil = kNone;  // the innermost that applies
        int shapeOf = kNone;  // the stencil being recorded
    };

    struct Stencil {
        int outer;
        float alphaThreshold;
        bool inverted;
    };

    /// Empties the list, but keeps its memory.
    void reset(const Surface& newSurface);

    /// Copies the quads in, and returns the copies, which are valid until the next call.
    std::span<Quad> add(const Material& material, float globalZ, std::span<const Quad> quads);

    void pushBox(const Rect& worldBox);
    void beginStencil(float alphaThreshold, bool inverted);
    void endStencil();
    void popClip() { openClips.pop_back(); }
    bool isInStencil() const { return _openClip().shapeOf != kNone; }

    /// Puts the shown quads in their draw order and joins what that makes neighbours.
    void sort();

    const Surface& getSurface() const { return surface; }
    const Batches& getShown() const { return shown; }
    const Batches& getShapes() const { return shapes; }
    const Clip& getClip(int index) const { return clips[index]; }
    const Stencil& getStencil(int index) const { return stencils[index]; }

private:
    const Clip& _openClip() const { return clips[openClips.back()]; }
    void _pushClip(const Clip& clip);

    Surface surface;
    Batches shown;
    Batches shapes;
    Batches unsorted;
    std::vector<Clip> clips;
    std::vector<Stencil> stencils;
    std::vector<int> openClips;
};
