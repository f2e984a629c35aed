#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlProgram.h"

/// Turns draw lists into GL calls.
class Painter {
public:
    Painter();

    /// The list must be sorted.
    void draw(const DrawList& list);

private:
    void _beginSurface(const Surface& surface);
    void _applyClip(const DrawList& list, const DrawList::Clip& clip);
    void _applyBox(const Surface& surface, const std::optional<Rect>& box);
    void _fillStencilBuffer(const DrawList& list, int innermost);
    void _drawShape(const DrawList& list, int stencil);
    void _applyMaterial(const DrawList::Batch& batch);
    void _drawBatch(const DrawList::Batch& batch, const GlObject& vertices);
    /// Null when the source does not compile.
    const GlProgram* _use(const std::string& fragmentSource);

    GlObject indices{GlObject::Kind::Buffer};
    GlObject shownVertices{GlObject::Kind::Buffer};
    GlObject shapeVertices{GlObject::Kind::Buffer};
    std::unordered_map<std::string, std::optional<GlProgram>> programsBySource;

    // The state of the list being drawn.
    std::array<float, 4> projection{};
    const GlProgram* programInUse = nullptr;
    int stencilInBuffer = DrawList::kNone;
};
