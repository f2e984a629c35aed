#pragma once

#include <string>

#include "engine/views/GraphicsView.h"

/// A view that draws into memory and needs no display: for the driver and for tests.
class OffscreenView : public GraphicsView {
public:
    /// Null when the machine has no OpenGL ES 2; `failure` then gets the reason.
    static OffscreenView* create(Size frameSize, std::string* failure = nullptr);

    using GraphicsView::GraphicsView;
    ~OffscreenView() override;

private:
    /// Null, or what went wrong.
    const char* _open();

    void* eglSurface = nullptr;
};
