#include "engine/scene/Application.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

namespace {

using Seconds = std::chrono::duration<float>;
using FrameClock = std::chrono::steady_clock;

/// After a longer stall the game carries on where it was, in place of jumping ahead.
constexpr float kLongestFrame = 0.25f;

Application* current = nullptr;

}  // namespace

Application* Application::getInstance() {
    return current;
}

Application::Application() {
    current = this;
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
