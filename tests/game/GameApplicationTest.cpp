/*
 * Checks how the application reacts to the system around it: the language at launch, and going to
 * the background and back. The tests call the application's own entry points and then look at
 * shared state, namely the label switch, the director and the ads controller. That state outlasts
 * a single call, so the order of the rounds within a test matters.
 */
#include <cstdlib>
#include <filesystem>

#include "GameApplication.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Label.h"
#include "game/model/GlobalSetting.h"
#include "services/ads/AdsGroupController.h"
#include "services/ads/AdsGroupPlatformTool.h"
#include "support/HostedTest.h"

namespace {

class GameApplicationTest : public HostedTest {
protected:
    void TearDown() override {
        // The environment and the Arabic switch belong to the whole process, and would carry over
        // into the next test.
        unsetenv("LC_ALL");
        Label::setArabic(false);
        HostedTest::TearDown();
    }

    void leaveAndReturn() {
        application.onEnterBackground();
        application.onEnterForeground();
    }

    GameApplication application;
};

TEST_F(GameApplicationTest, OnlyArabicTextsSetTheArabicSwitch) {
    for (const std::string language : {"fr", "ar"}) {
        // The region is the same in both rounds, fr_MA and ar_MA, so only the language can make
        // the difference.
        setenv("LC_ALL", (language + "_MA.UTF-8").c_str(), 1);
        restart();
        std::filesystem::create_directories(tempDir() + "text/" + language);
        FileUtils::getInstance()->addSearchPath(tempDir());
        EXPECT_TRUE(application.onLaunchFinished());
        EXPECT_EQ(Label::isArabic(), language == "ar");
    }
}

TEST_F(GameApplicationTest, TheBackgroundStopsTheLoopUnlessAskedOnceToPause) {
    // The second round does not touch the flag. It stops the loop only if the first round used the
    // request up.
    for (const bool pauseOnce : {true, false}) {
        if (pauseOnce) GlobalSetting::CHANGE_STOP_TO_PAUSE_ONCE = true;
        application.onEnterBackground();
        EXPECT_EQ(director()->isPaused(), pauseOnce);
        EXPECT_EQ(director()->isAnimationStopped(), !pauseOnce);
        application.onEnterForeground();
        EXPECT_FALSE(director()->isPaused());
        EXPECT_FALSE(director()->isAnimationStopped());
    }
}

TEST_F(GameApplicationTest, AReturnLoadsAVideoOnlyInPageMode) {
    AdsGroupController* ads = AdsGroupController::getInstance();
    script("video", "fail");
    // A scripted failure makes sure that no video is ready before the rounds begin; from then on a
    // load can succeed.
    ASSERT_FALSE(ads->refreshAdsSceneReadyStatusSmartly("Preload Video", true));
    script("video", "watch");

    // Page mode comes second, so a video loaded in it cannot be taken for one loaded without it.
    for (const bool pageMode : {false, true}) {
        AdsGroupPlatformTool::getInstance()->doPageMode(pageMode);
        leaveAndReturn();
        runFrames(2);
        EXPECT_EQ(ads->isAdsSceneReady("Preload Video"), pageMode);
    }
}

}  // namespace
