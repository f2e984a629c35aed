/*
 * Opens an SDL window with an OpenGL ES 2 context and keeps the surface size in step with its
 * drawable area when asked. The steps in _open depend on each other: video, attributes, window,
 * SDL context, then the engine's context. A step that fails returns its reason, and the destructor
 * copes with whatever part had been made by then.
 */
#include "engine/views/WindowView.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/gl/GlContext.h"

namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
constexpr int kMinWindowSide = 160;

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Tries only the displays that the environment names. Left to itself, SDL probes for others, which complain on
/// standard error, and at last opens a window that nobody can see.
bool startVideo() {
    // A driver named by the user is final: if it fails, no other is tried.
    if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return SDL_VideoInit(chosen) == 0;
    return (isSet("DISPLAY") && SDL_VideoInit("x11") == 0) ||
           (isSet("WAYLAND_DISPLAY") && SDL_VideoInit("wayland") == 0);
}

Size windowSizeFor(const WindowView::Options& options) {
    SDL_Rect desktop;
    if (!options.fitDesktop || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return options.frameSize;
    const Size frame = options.frameSize;
    // The smaller ratio keeps the frame's shape and fits both sides. A frame of 400 by 800 on a
    // desktop of 1600 by 1000 gives 0.92 * 1.25 = 1.15, so a window of 460 by 920.
    return frame * (kShareOfDesktop * std::min(desktop.w / frame.width, desktop.h / frame.height));
}

/// Alpha and depth are not asked for: nothing reads them, and a desktop would show through a window's alpha.
void requestContext(const GlContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
}

}  // namespace

WindowView* WindowView::create(const Options& options, std::string* failure) {
    WindowView* view = makeRef<WindowView>(options.frameSize);
    const std::string reason = view->_open(options);
    // Also written on success, when it becomes empty.
    if (failure) *failure = reason;
    return reason.empty() ? view : nullptr;
}

WindowView::WindowView(Size frameSize) : GraphicsView(frameSize) {}

WindowView::~WindowView() {
    // Goes first, while the GL context it works with still exists. The rest follows in the reverse
    // order of its making.
    engineContext.reset();
    if (sdlContext) SDL_GL_DeleteContext(sdlContext);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_VideoQuit();
}

std::string WindowView::_open(const Options& options) {
    // Lets the click that brings the window to the front also count as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    videoStarted = startVideo();
    if (!videoStarted) return "there is no display to open a window on";

    // SDL takes attributes only once video has started, and reads them when it creates the window
    // and context, so this belongs between the two.
    requestContext(options.attributes);
    const Size size = windowSizeFor(options);
    window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::lround(size.width),
                         std::lround(size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Without a window the context stays null too, so the one check below covers both failures.
    if (window) sdlContext = SDL_GL_CreateContext(window);
    if (!sdlContext) return std::string("cannot draw with OpenGL ES 2: ") + SDL_GetError();

    SDL_GL_SetSwapInterval(options.waitForRefresh ? 1 : 0);
    SDL_SetWindowMinimumSize(window, kMinWindowSide, kMinWindowSide);
    SDL_StopTextInput();
    engineContext = std::make_unique<GlContext>();
    _followWindowSize();
    return {};
}

void WindowView::setIcon(const Image& icon) {
    // The surface borrows these pixels without copying them, so they must live until it is freed.
    // SDL wants colours not multiplied by alpha.
    Image pixels = icon.withStraightAlpha();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.getRow(0), pixels.getWidth(), pixels.getHeight(), 32,
                                           pixels.getWidth() * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void WindowView::setTextInputActive(bool active) {
    (active ? SDL_StartTextInput : SDL_StopTextInput)();
}

void WindowView::swapBuffers() {
    SDL_GL_SwapWindow(window);
}

void WindowView::_followWindowSize() {
    int width = 0;
    int height = 0;
    // Measured in real pixels, which on a high-density screen are more than the window's own
    // units. A size of zero is ignored, and the last good one stays.
    SDL_GL_GetDrawableSize(window, &width, &height);
    if (width > 0 && height > 0) setSurfaceSize(Size(width, height));
}
