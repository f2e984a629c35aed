/*
 * Tracks the current context through a global pointer, passes draw lists to the painter and reads
 * the screen back.
 */
#include "engine/render/gl/GlContext.h"

#include <GLES2/gl2.h>

#include <utility>

#include "engine/render/gl/Painter.h"

namespace {
GlContext* currentContext = nullptr;
}

GlContext* GlContext::current() {
    return currentContext;
}

// Becomes current before the painter is made, because the painter's buffers take their bin from
// the current context.
GlContext::GlContext() : previous(std::exchange(currentContext, this)), painter(std::make_unique<Painter>()) {}

GlContext::~GlContext() {
    currentContext = previous;
}

void GlContext::draw(const DrawList& list) {
    // Deletes here, where GL may be called, what was dropped since the last draw.
    GlObject::empty(*bin);
    painter->draw(list);
}

Image GlContext::readScreen(int pixelsWide, int pixelsHigh) const {
    Image bottomFirst(pixelsWide, pixelsHigh);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, pixelsWide, pixelsHigh, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.getRow(0));

    // A screen is opaque, whatever blending has left in its alpha channel.
    Image screen(pixelsWide, pixelsHigh);
    // GL returns the bottom row first: of 480 rows, row 0 comes from row 479.
    for (int y = 0; y < pixelsHigh; ++y) {
        for (int x = 0; x < pixelsWide; ++x) {
            Color4B color = bottomFirst.getPixel(x, pixelsHigh - 1 - y);
            color.a = 255;
            screen.setPixel(x, y, color);
        }
    }
    return screen;
}
