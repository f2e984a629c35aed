#pragma once

#include <memory>
#include <string>

#include "engine/scene/Application.h"
#include "engine/views/GraphicsView.h"

class GlContext;
struct SDL_Window;
union SDL_Event;

/// A desktop window that stands for the phone's screen. The left mouse button is the finger, minimising is going to
/// the background, and closing ends the director. Resizing scales and centres the picture.
class WindowView : public GraphicsView {
public:
    struct Options {
        std::string title;
        Size frameSize;
        /// Opens the window as large as fits the desktop, in the frame's shape, and not at the frame's size.
        bool fitDesktop = false;
        bool waitForRefresh = true;
        GlContextAttributes attributes;
    };

    /// Null when there is no display or no OpenGL ES 2; `failure` then gets the reason, in one line.
    static WindowView* create(const Options& options, std::string* failure = nullptr);

    explicit WindowView(Size frameSize);
    ~WindowView() override;

    void setIcon(const Image& icon);

    void pollEvents() override;
    void waitEvents() override;
    void swapBuffers() override;
    void setTextInputActive(bool active) override;

private:
    /// Empty, or what went wrong.
    std::string _open(const Options& options);

    void _handle(const SDL_Event& event);
    void _handleWindowEvent(int event);
    void _followWindowSize();
    void _setInBackground(bool background);
    void _cancelTouch();
    Vec2 _toDesign(int windowX, int windowY) const;

    bool videoStarted = false;
    SDL_Window* window = nullptr;
    void* sdlContext = nullptr;
    std::unique_ptr<GlContext> engineContext;

    Vec2 pointer;  // design pixels
    bool touching = false;
    bool inBackground = false;
};
