/*
 * Moves the application forward frame by frame and feeds touches and keys to its view. Whatever
 * takes time goes through runFrame, so the clock, the host and the check for logged errors stay in
 * step. The host has to be set before the first frame. Errors reach the driver through the log's
 * sink, and a mutex guards the first one, as lines may come from other threads.
 */
#include "Driver.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "host/DesktopHost.h"

namespace {

/// How long a finger or a key stays down.
constexpr float kPressSeconds = 0.05f;

View* view() {
    return Director::getInstance()->getView();
}

int framesIn(float seconds) {
    // Rounding keeps a quotient just below a whole number from losing a frame: 0.05 s is 3 frames.
    // Less than half a frame becomes none.
    return static_cast<int>(std::lround(seconds / Driver::kFrame));
}

}  // namespace

Driver::Driver(bool keepGoing, uint32_t seed) : keepGoing(keepGoing), dice(seed) {
    // The sink refers to this object, so the destructor has to take it out again.
    Log::setSink([this](Log::Level level, const std::string& line) {
        if (level == Log::Level::Debug) return;
        std::fprintf(stderr, "%s\n", line.c_str());
        const std::lock_guard lock(errorMutex);
        // Only the first error is kept, since later ones are often its consequences.
        if (level == Log::Level::Error && firstError.empty()) firstError = line;
    });
}

Driver::~Driver() {
    Log::setSink({});
}

void Driver::setHost(DesktopHost& launched) {
    host = &launched;
    host->getScript().page = HostScript::Ad::Skip;
}

void Driver::runFrame() {
    // Before the clock moves, so that a new loader times its round from this frame; and after, for rounds that end.
    host->settle();
    Clock::advance(kFrame);
    host->settle();
    Director::getInstance()->runFrame(kFrame);
    failOnLoggedError();
}

bool Driver::hasLoggedError() {
    const std::lock_guard lock(errorMutex);
    return !firstError.empty();
}

void Driver::failOnLoggedError() {
    const std::lock_guard lock(errorMutex);
    // The error is not cleared, so once it is there, every further frame fails too unless the
    // driver was told to keep going.
    if (!keepGoing && !firstError.empty()) throw ScriptError("an error was logged: " + firstError);
}

void Driver::runSeconds(float seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames) runFrame();
}

bool Driver::runUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before the count, so it is tried once even for 0 seconds and once
    // more after the last frame. One second means up to 60 frames and 61 tests.
    for (int frames = framesIn(seconds); !done(); --frames) {
        if (frames <= 0) return false;
        runFrame();
    }
    return true;
}

void Driver::tap(Vec2 location) {
    view()->touchBegan(0, location);
    runSeconds(kPressSeconds);
    view()->touchEnded(0, location);
    // One more frame lets the application act on the release before the next command.
    runFrame();
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    // At least one frame, as the count is also the divisor below.
    const int frames = std::max(1, framesIn(seconds));
    view()->touchBegan(0, from);
    for (int frame = 1; frame <= frames; ++frame) {
        runFrame();
        // In 0.3 s there are 18 moves, each a further eighteenth of the way, and the last lands
        // exactly on the target.
        view()->touchMoved(0, from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
    }
    runFrame();
    view()->touchEnded(0, to);
    runFrame();
}

void Driver::pressKey(KeyCode key) {
    view()->keyPressed(key);
    runSeconds(kPressSeconds);
    view()->keyReleased(key);
    runFrame();
}

float Driver::roll() {
    // The steps are 0.0001 wide and the highest is 0.9999, so a roll times a count stays below
    // that count.
    return static_cast<float>(dice() % 10'000) / 10'000;
}
