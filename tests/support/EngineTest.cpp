/*
 * Starts and stops the engine around each test and drives it by hand. `SetUp` prepares the folder,
 * log, clock and seed before `_launch` brings up the view and scene, and `TearDown` undoes this in
 * an order that still catches errors logged while closing. Time moves only in `runFrames`, through
 * which the input helpers and waits also go, so a test decides how many frames pass.
 */
#include "support/EngineTest.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/Application.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"

void EngineTest::SetUp() {
    // `mkdtemp` replaces the six X in place, so it needs a string it can write to.
    std::string pattern = std::filesystem::temp_directory_path() / "pumletopia-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    temporaryFolder = pattern + '/';

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::setSink([this](Log::Level level, const std::string& line) {
        // Other threads may log as well, so both lists are guarded.
        const std::lock_guard lock(logMutex);
        lines.push_back(line);
        if (level == Log::Level::Error) errors.push_back(line);
    });
    Clock::useVirtualTime(kStartTime);
    Random::seed(1);
    _launch();
}

void EngineTest::TearDown() {
    Application::shutDown();
    UserDefault::getInstance()->close();
    Audio::getInstance()->close();
    Log::setSink({});
    Clock::useRealTime();
    // Checked after the shutdown and without the lock, since the sink that fills the list is gone
    // by now.
    EXPECT_THAT(errors, testing::IsEmpty()) << "errors were logged";
    std::filesystem::remove_all(temporaryFolder);
}

View* EngineTest::createView() {
    return View::create(kScreen);
}

void EngineTest::_launch() {
    FileUtils::getInstance()->setSearchPaths({});
    ASSERT_TRUE(FileUtils::getInstance()->setWritablePath(temporaryFolder + "data"));
    director()->setView(createView());
    director()->runWithScene(Scene::create());
    runFrames();
}

// The log, the virtual clock and the random sequence carry on; an error from before the restart
// still fails the test.
void EngineTest::restart() {
    Application::shutDown();
    UserDefault::getInstance()->close();
    _launch();
}

void EngineTest::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so code in the frame sees the new time.
        Clock::advance(kFrame);
        director()->runFrame(kFrame);
    }
}

void EngineTest::runSeconds(float seconds) {
    // Rounded, as the division may fall just short of a whole number. Half a second gives 30
    // frames, and 0.008 seconds gives none.
    runFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

// A condition that already holds runs no frame. The limit is real time, while each round of at
// least a millisecond adds a sixtieth of a second of virtual time, so virtual timers run out much
// sooner.
bool EngineTest::runUntil(const std::function<bool()>& done, float seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        runFrames();
    }
    return true;
}

void EngineTest::tap(Vec2 location) {
    view()->touchBegan(0, location);
    runFrames();
    view()->touchEnded(0, location);
    runFrames();
}

void EngineTest::drag(Vec2 from, Vec2 to, int frames) {
    view()->touchBegan(0, from);
    for (int i = 1; i <= frames; ++i) {
        // From 0 to 100 in 10 frames the moves are 10, 20 and so on up to 100, so the last one
        // lies on `to`. With 0 frames there is no move and no division.
        view()->touchMoved(0, from + (to - from) * static_cast<float>(i) / static_cast<float>(frames));
        runFrames();
    }
    view()->touchEnded(0, to);
    runFrames();
}

void EngineTest::pressKey(KeyCode key) {
    view()->keyPressed(key);
    runFrames();
    view()->keyReleased(key);
    runFrames();
}

std::vector<std::string> EngineTest::takeErrors() {
    const std::lock_guard lock(logMutex);
    return std::exchange(errors, {});
}

std::vector<std::string> EngineTest::logLines() {
    const std::lock_guard lock(logMutex);
    return lines;
}
