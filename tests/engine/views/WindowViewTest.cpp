/*
 * Opens a window on SDL's offscreen driver and pushes SDL events through it, to check how mouse,
 * window and key events reach the game. The fixture is also the application: its touch listener
 * and its background and foreground callbacks write what they hear into one list, whose order the
 * tests compare. The last test does without the fixture and checks how a window that cannot open
 * is reported.
 */
#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/views/WindowView.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

WindowView* openWindow(Size size, std::string* failure = nullptr) {
    WindowView::Options options;
    options.frameSize = size;
#if defined(__SANITIZE_ADDRESS__)
    // Mesa unloads its GL driver when the window closes, and what the driver keeps in its statics then looks leaked.
    const __lsan::ScopedDisabler driverAllocations;
#endif
    return WindowView::create(options, failure);
}

SDL_Event eventOf(Uint32 type) {
    SDL_Event event;
    // Fields that a test does not set are then zero rather than whatever was on the stack.
    SDL_zero(event);
    event.type = type;
    return event;
}

/// A window of SDL's invisible driver, fed with SDL's own events. It notes what the game hears of them.
class WindowViewTest : public EngineTest, public Application {
protected:
    View* createView() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string failure;
        // The variable that picks the driver is set just for this call and removed before the
        // failure check, so it is gone on both paths.
        View* window = openWindow(kScreen, &failure);
        unsetenv("SDL_VIDEODRIVER");
        if (!window) throw std::runtime_error(failure);
        return window;
    }

    void SetUp() override {
        EngineTest::SetUp();
        const auto noteTouch = [this](const char* what) {
            // The captures are copies, since noteTouch no longer exists when the events arrive.
            return [this, what](Touch* touch, Event*) {
                heard.push_back(fmt::format("{} {:.0f} {:.0f}", what, touch->getLocation().x, touch->getLocation().y));
                return true;
            };
        };
        TouchListener* touches = TouchListener::create();
        touches->onTouchBegan = noteTouch("down");
        touches->onTouchMoved = noteTouch("move");
        touches->onTouchEnded = noteTouch("up");
        touches->onTouchCancelled = noteTouch("cancel");
        director()->getEventDispatcher()->addListener(touches, scene());
    }

    bool onLaunchFinished() override { return true; }
    void onEnterBackground() override { heard.push_back("background"); }
    void onEnterForeground() override { heard.push_back("foreground"); }

    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        // Polling at once runs the handlers before send returns, so the test can look at heard
        // straight away.
        view()->pollEvents();
    }

    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        SDL_Event event = eventOf(type);
        event.button.button = which;
        event.button.x = x;
        event.button.y = y;
        send(event);
    }

    void moveTo(int x, int y) {
        SDL_Event event = eventOf(SDL_MOUSEMOTION);
        event.motion.x = x;
        event.motion.y = y;
        send(event);
    }

    void windowEvent(Uint8 which) {
        SDL_Event event = eventOf(SDL_WINDOWEVENT);
        event.window.event = which;
        send(event);
    }

    std::vector<std::string> heard;
};

TEST_F(WindowViewTest, TheLeftButtonIsTheFingerOnTheScaledAndCentredPicture) {
    // The 640 x 1136 picture is halved to fit the height of 568, so it is 320 wide with bars of
    // 300 at its sides. Thus (310, 548) is (310 - 300) * 2 = 20 across and (568 - 548) * 2 = 40
    // up. What comes before the press on the picture leaves no trace, nor does the release of the
    // right button during the touch.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 920, 568);
    moveTo(400, 400);
    button(SDL_MOUSEBUTTONDOWN, 400, 400, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 100, 400);  // on the bar beside the picture
    button(SDL_MOUSEBUTTONUP, 100, 400);

    button(SDL_MOUSEBUTTONDOWN, 310, 548);
    moveTo(460, 284);
    button(SDL_MOUSEBUTTONUP, 460, 284, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONUP, 610, 10);
    EXPECT_THAT(heard, ElementsAre("down 20 40", "move 320 568", "up 620 1116"));
}

TEST_F(WindowViewTest, MinimisingCancelsTheTouchAndGoesToTheBackgroundOnce) {
    // Restoring a window that was not minimised is no return to the foreground. Of the two
    // minimise events the second changes nothing, and the release at the end belongs to a touch
    // already cancelled.
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    button(SDL_MOUSEBUTTONDOWN, 10, 1126);
    for (const Uint8 event :
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) {
        windowEvent(event);
    }
    button(SDL_MOUSEBUTTONUP, 10, 1126);
    EXPECT_THAT(heard, ElementsAre("down 10 10", "cancel 10 10", "background", "foreground"));

    EXPECT_FALSE(director()->isEnding());
    send(eventOf(SDL_QUIT));
    EXPECT_TRUE(director()->isEnding());
}

TEST_F(WindowViewTest, KeysArriveWithoutTheirRepeats) {
    std::vector<KeyCode> pressed;
    KeyListener* keys = KeyListener::create();
    keys->onKeyPressed = [&](KeyCode key, Event*) { pressed.push_back(key); };
    director()->getEventDispatcher()->addListener(keys, scene());

    // The repeat of Escape and the F5 key do not reach the listener, which leaves two of the four
    // events.
    for (const auto& [key, repeat] :
         {std::pair(SDLK_ESCAPE, false), {SDLK_ESCAPE, true}, {SDLK_F5, false}, {SDLK_RETURN, false}}) {
        SDL_Event event = eventOf(SDL_KEYDOWN);
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat;
        event.key.keysym.sym = key;
        send(event);
    }
    EXPECT_THAT(pressed, ElementsAre(KeyCode::Escape, KeyCode::Enter));
}

using NoDisplayTest = EngineTest;

TEST_F(NoDisplayTest, NoWindowOpensAndTheReasonIsGiven) {
    // Without these variables SDL is pointed at no display, even on a machine with a desktop.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    std::string failure;
    EXPECT_FALSE(openWindow(kScreen, &failure));
    EXPECT_THAT(failure, testing::HasSubstr("no display"));
}

}  // namespace
