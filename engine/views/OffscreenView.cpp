/*
 * Gives each view a pbuffer of its frame size and makes it current on the one shared EGL context.
 * The first create sets up that context, and this is tried once per run: if it fails, the context
 * stays empty and every later _open reports the same reason. Opening a view makes its surface the
 * current one in place of the last.
 */
#include "engine/views/OffscreenView.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <optional>

#include "engine/render/gl/GlContext.h"

namespace {

/// All off-screen views share one context that lasts for the whole run, so textures outlive the view that drew them.
struct Device {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLConfig config = nullptr;
    EGLContext context = EGL_NO_CONTEXT;
    std::optional<GlContext> engineContext;

    Device() {
        // clang-format off
        constexpr EGLint kConfig[] = {
            EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
            EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_STENCIL_SIZE, 8,
            EGL_NONE};
        // clang-format on
        constexpr EGLint kContext[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        // eglChooseConfig also succeeds when nothing matches, so the count has to be checked as
        // well.
        EGLint configCount = 0;
        if (eglInitialize(display, nullptr, nullptr) && eglChooseConfig(display, kConfig, &config, 1, &configCount) &&
            configCount > 0) {
            context = eglCreateContext(display, config, EGL_NO_CONTEXT, kContext);
        }
    }
};

Device& device() {
    static Device instance;
    return instance;
}

}  // namespace

OffscreenView* OffscreenView::create(Size frameSize, std::string* failure) {
    OffscreenView* view = makeRef<OffscreenView>(frameSize);
    const char* reason = view->_open();
    // Written on failure only; after a success the caller's string is as it was.
    if (reason && failure) *failure = reason;
    return reason ? nullptr : view;
}

OffscreenView::~OffscreenView() {
    // Asking EGL for the display keeps this safe at exit, when the device may have gone first.
    if (eglSurface) eglDestroySurface(eglGetCurrentDisplay(), eglSurface);
}

const char* OffscreenView::_open() {
    Device& egl = device();
    if (egl.context == EGL_NO_CONTEXT) return "OpenGL ES 2 is not available (is Mesa installed?)";

    // The casts drop fractions: a side of 99.6 becomes 99.
    const EGLint size[] = {EGL_WIDTH, static_cast<EGLint>(getFrameSize().width), EGL_HEIGHT,
                           static_cast<EGLint>(getFrameSize().height), EGL_NONE};
    eglSurface = eglCreatePbufferSurface(egl.display, egl.config, size);
    if (!eglSurface || !eglMakeCurrent(egl.display, eglSurface, eglSurface, egl.context)) {
        return "cannot make an off-screen surface of that size";
    }
    // GL calls need a current context, so this waits until the first surface has been bound. Later
    // views find it already made.
    if (!egl.engineContext) egl.engineContext.emplace();
    return nullptr;
}
