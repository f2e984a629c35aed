#pragma once

#include "engine/render/Image.h"
#include "engine/scene/View.h"

/// A view that is really drawn on, with OpenGL ES 2.
class GraphicsView : public View {
public:
    using View::View;

    bool hasGraphics() const override { return true; }

    /// Draws the director's present state, even while drawing is switched off, and returns the whole surface.
    /// This must be the director's view.
    Image screenshot() const;
};
