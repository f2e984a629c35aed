/*
 * Turns SDL's event queue into touches, keys, wheel moves and typed text for the view. pollEvents
 * drains the queue through _handle, which passes window events on to _handleWindowEvent. Two
 * fields carry state from one event to the next: `pointer`, the last mouse place, and `touching`,
 * whether the single finger is down. Releasing the button, losing focus and minimising each clear
 * `touching` first, so a touch that began is ended or cancelled once, not twice.
 */
#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/scene/Director.h"
#include "engine/views/WindowView.h"

namespace {

constexpr int kMouseTouchId = 0;
constexpr int kWaitMilliseconds = 100;

struct KeyMapping {
    SDL_Keycode from;
    KeyCode to;
};

constexpr KeyMapping kKeys[] = {
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_AC_BACK, KeyCode::Escape},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_DELETE, KeyCode::Delete},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_RETURN, KeyCode::Enter},
    {SDLK_LCTRL, KeyCode::Ctrl},
    {SDLK_RCTRL, KeyCode::Ctrl},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_1, KeyCode::Digit1},
    {SDLK_2, KeyCode::Digit2},
    {SDLK_x, KeyCode::X},
};

// Auto-repeats are dropped, so a held key gives one press and one release. Keys missing from the
// table are ignored.
void handleKey(View& view, const SDL_KeyboardEvent& event) {
    const auto key = std::ranges::find(kKeys, event.keysym.sym, &KeyMapping::from);
    if (event.repeat || key == std::end(kKeys)) return;
    if (event.state == SDL_PRESSED) {
        view.keyPressed(key->to);
    } else {
        view.keyReleased(key->to);
    }
}

}  // namespace

void WindowView::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) _handle(event);
}

void WindowView::waitEvents() {
    // With a null event SDL leaves what arrived in the queue, so the next pollEvents still handles
    // it. The wait ends after 100 ms even without input.
    SDL_WaitEventTimeout(nullptr, kWaitMilliseconds);
}

void WindowView::_handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Director::getInstance()->end();
            break;
        case SDL_WINDOWEVENT:
            _handleWindowEvent(event.window.event);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Updated for every button and outside the picture too, because the wheel event
            // reports this position.
            pointer = _toDesign(event.button.x, event.button.y);
            // The bars beside the picture are no part of the screen.
            if (event.button.button == SDL_BUTTON_LEFT && !touching &&
                Rect(Vec2(), getDesignResolutionSize()).containsPoint(pointer)) {
                touching = true;
                touchBegan(kMouseTouchId, pointer);
            }
            break;
        case SDL_MOUSEMOTION:
            pointer = _toDesign(event.motion.x, event.motion.y);
            if (touching) touchMoved(kMouseTouchId, pointer);
            break;
        case SDL_MOUSEBUTTONUP:
            pointer = _toDesign(event.button.x, event.button.y);
            // The button is tested first: releasing another button must not clear `touching` while
            // the left one is held.
            if (event.button.button == SDL_BUTTON_LEFT && std::exchange(touching, false))
                touchEnded(kMouseTouchId, pointer);
            break;
        case SDL_MOUSEWHEEL:
            wheelScrolled(pointer, Vec2(event.wheel.preciseX, -event.wheel.preciseY));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(*this, event.key);
            break;
        case SDL_TEXTINPUT:
            textTyped(event.text.text);
            break;
    }
}

void WindowView::_handleWindowEvent(int event) {
    switch (event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            _followWindowSize();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _cancelTouch();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            _setInBackground(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            _setInBackground(false);
            break;
    }
}

void WindowView::_setInBackground(bool background) {
    Application* application = Application::getInstance();
    // The exchange comes first, so the state is kept even without an application. Repeated events,
    // such as shown after restored, stop here and notify once.
    if (std::exchange(inBackground, background) == background || !application) return;
    if (background) {
        _cancelTouch();
        application->onEnterBackground();
    } else {
        application->returnToForeground();
    }
}

void WindowView::_cancelTouch() {
    if (std::exchange(touching, false)) touchCancelled(kMouseTouchId, pointer);
}

// With a window 800 units wide on a surface of 1600 pixels, the factor is 2 and the mouse at (100,
// 50) becomes surface point (200, 100). The width's factor serves both axes, and a width of 0
// counts as 1 to avoid dividing by zero.
Vec2 WindowView::_toDesign(int windowX, int windowY) const {
    // On a dense display a window is measured in units of several pixels.
    int windowWidth = 0;
    SDL_GetWindowSize(window, &windowWidth, nullptr);
    return surfaceToDesign(Vec2(windowX, windowY) * (getSurfaceSize().width / std::max(windowWidth, 1)));
}
