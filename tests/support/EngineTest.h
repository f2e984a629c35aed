#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

/// A running, empty scene on a 640 x 1136 view without graphics, with a data folder of its own, the baked assets,
/// a virtual clock and a fixed seed. A logged error that the test has not taken fails it.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;
    static constexpr Size kScreen{640, 1136};
    static constexpr int64_t kStartTime = 1'750'000'000;

    void SetUp() override;
    void TearDown() override;
    /// The view to run on; a fixture that reads pixels supplies one with graphics.
    virtual View* createView();

    /// Destroys the scene and every singleton and starts again on the same data folder, as a new process would.
    void restart();

    Director* director() const { return Director::getInstance(); }
    Scene* scene() const { return director()->getRunningScene(); }
    View* view() const { return director()->getView(); }
    /// A folder that is removed after the test; it ends in '/'. The data folder lies in it, as "data/".
    const std::string& tempDir() const { return temporaryFolder; }

    void runFrames(int count = 1);
    void runSeconds(float seconds);
    /// Runs frames, with a millisecond of real time each for other threads, until `done`; false after `seconds` of
    /// real time.
    bool runUntil(const std::function<bool()>& done, float seconds = 20);

    /// Down, a frame, up, a frame.
    void tap(Vec2 location);
    /// Down, `frames` even moves, up, a frame.
    void drag(Vec2 from, Vec2 to, int frames = 10);
    /// Down, a frame, up, a frame.
    void pressKey(KeyCode key);

    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> takeErrors();
    /// Every line logged so far, of any level.
    std::vector<std::string> logLines();

private:
    void _launch();

    std::string temporaryFolder;
    std::mutex logMutex;
    std::vector<std::string> errors;
    std::vector<std::string> lines;
};
