// The start as a new player sees it, and an empty window to weigh the game's memory against.
#include <GLES2/gl2.h>

#include "GameApplication.h"
#include "GameBench.h"
#include "ProbeReport.h"
#include "core/GameUtils.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/Credentials.h"
#include "engine/views/WindowView.h"
#include "game/model/GlobalSetting.h"
#include "game/model/UserInfo.h"
#include "game/screens/home/HomeScene.h"
#include "host/DesktopLaunch.h"
#include "ui/buttons/SpriteButton.h"

namespace {

// At 60 frames a second this is two seconds.
constexpr int kEmptyFrames = 120;

bool hasLiveButton(Node* node) {
    // A hidden node hides its whole subtree, so a visible button beneath it does not count.
    if (!node->isVisible()) return false;
    // The scale test leaves out a button that is still small, such as one at 0.3 while it grows
    // into place.
    if (auto* button = dynamic_cast<SpriteButton*>(node);
        button && button->isEnabled() && button->isTouchEnabled() && button->getScale() > 0.5f)
        return true;
    return std::ranges::any_of(node->getChildren(), hasLiveButton);
}

/// Once the move-in is over and a button would answer a touch.
bool homeTakesTouches() {
    const HomeScene* home = UserInfo::getInstance()->getHomeScene();
    Scene* running = Director::getInstance()->getRunningScene();
    // The home scene can exist before it is shown, so it must also hang directly under the running
    // scene, with touches enabled for the whole game.
    return home && home->getParent() == running && GameUtils::getInstance()->isGlobalTouchEnabled() &&
           hasLiveButton(running);
}

WindowView* openWindow(const GlContextAttributes& attributes) {
    std::string problem;
    WindowView* window = WindowView::create(
        {.title = GameApplication::kTitle, .frameSize = GlobalSetting::GS_MAX_DESIGN_SIZE, .attributes = attributes},
        &problem);
    // Only the message matters here; both callers return the exit code 1 themselves.
    if (!window) ProbeReport::fail(problem);
    return window;
}

}  // namespace

int runStartProbe(const std::string& dataFolder) {
    // As the game's own entry does it, on the real main loop.
    GameApplication application;
    DesktopLaunch launch(dataFolder);
    // Checked before a window opens, so a data folder that cannot be used ends the probe early.
    if (!launch.getProblem().empty()) return ProbeReport::fail(launch.getProblem());
    WindowView* window = openWindow(application.glContextAttributes());
    if (!window) return 1;
    Audio::getInstance()->openDevice();
    credentials::useKeyring();
    launch.start(application, window, {});

    Director* director = Director::getInstance();
    ProbeReport report;
    // The callback holds references to report and director, which stay alive because runMainLoop
    // below keeps this function from returning.
    director->getScheduler()->scheduleUpdate(
        [&](float) {
            if (!homeTakesTouches()) return;
            // The parent skips lines without a number, so the 1 is needed, though only the line's
            // arrival is timed.
            report.add("ready", 1);
            director->end();
        },
        &report, INT_MAX, false);
    Application::runMainLoop();
    return 0;
}

int runEmptyWindowProbe() {
    WindowView* window = openWindow({});
    if (!window) return 1;
    Director::getInstance()->setView(window);
    for (int frame = 0; frame < kEmptyFrames; ++frame) {
        window->pollEvents();
        // Clearing is the only drawing, so the peak is that of the process, the window and its GL
        // context.
        glClear(GL_COLOR_BUFFER_BIT);
        window->swapBuffers();
    }
    // Lets the submitted frames finish before the memory is read.
    glFinish();
    ProbeReport().add("peak_mb", ProbeReport::peakMegabytes());
    Application::shutDown();
    return 0;
}
