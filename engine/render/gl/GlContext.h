#pragma once

#include <memory>

#include "engine/render/Image.h"
#include "engine/render/gl/GlObject.h"

class DrawList;
class Painter;

/// The engine's side of an OpenGL ES 2 context. A view makes one once the platform's context is current, and drops it
/// before that context goes. The newest one is the current one.
class GlContext {
public:
    /// Null when there are no graphics.
    static GlContext* current();

    GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    void draw(const DrawList& list);
    /// What has been drawn to the view and not yet presented.
    Image readScreen(int pixelsWide, int pixelsHigh) const;

    const std::shared_ptr<GlObject::Bin>& getBin() const { return bin; }

private:
    std::shared_ptr<GlObject::Bin> bin = std::make_shared<GlObject::Bin>();
    GlContext* previous;
    std::unique_ptr<Painter> painter;
};
