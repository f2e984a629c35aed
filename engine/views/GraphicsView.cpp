/*
 * Draws the scene once with drawing forced on, puts the switch back as it was, and reads the
 * surface's pixels from the current GL context.
 */
#include "engine/views/GraphicsView.h"

#include "engine/render/Renderer.h"
#include "engine/render/gl/GlContext.h"
#include "engine/scene/Director.h"

Image GraphicsView::screenshot() const {
    Director* director = Director::getInstance();
    Renderer& renderer = director->getRenderer();
    const bool wasDrawing = renderer.isDrawingEnabled();
    renderer.setDrawingEnabled(true);
    director->drawScene();
    renderer.setDrawingEnabled(wasDrawing);

    const Size size = getSurfaceSize();
    return GlContext::current()->readScreen(static_cast<int>(size.width), static_cast<int>(size.height));
}
