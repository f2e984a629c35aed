#include "engine/scene/Application.h"

#include <algorithm>
#include <chrono>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

namespace {

using Seconds = std::chrono::duration<float>;
using FrameClock = std::chrono::steady_clock;

/// After a longer stall the game carries on where it was, in place of jumping ahead.
constexpr float kLongestFrame = 0.25f;
/// Pictures, files and the driver's textures at least this large get pages of their own, which go back to the system
/// as soon as they are freed. Left to itself the allocator raises this bound to the largest block freed so far, after
/// which a screen's sheets come from the shared heap and leave holes in it that it does not give back.
constexpr int kOwnPagesFrom = 1 << 20;

Application* current = nullptr;

}  // namespace

Application* Application::getInstance() {
    return current;
}

Application::Application() {
    current = this;
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}

Application::~Application() {
    if (current == this) current = nullptr;
}

void Application::returnToForeground() {
    onEnterForeground();
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kForegroundEvent);
}

void Application::runMainLoop() {
    Director* director = Director::getInstance();
    View* view = director->getView();
    auto lastFrame = FrameClock::now();
    auto nextFrame = lastFrame;
    while (!director->isEnding()) {
        view->pollEvents();
        if (director->isAnimationStopped()) {
            view->waitEvents();
            lastFrame = nextFrame = FrameClock::now();
            continue;
        }
        const auto now = FrameClock::now();
        director->runFrame(std::min(Seconds(now - std::exchange(lastFrame, now)).count(), kLongestFrame));
        view->swapBuffers();

        const auto interval = std::chrono::ceil<FrameClock::duration>(Seconds(director->getAnimationInterval()));
        nextFrame = std::max(nextFrame + interval, FrameClock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Application::shutDown() {
    if (Director* director = Director::peekInstance()) director->releaseScenes();
    Singletons::destroyAll();
}
