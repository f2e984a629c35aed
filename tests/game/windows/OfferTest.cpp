/*
 * Checks what the player gets from the offers during a game: a longer aim line, double gold and
 * the videos that pay for them. The script decides beforehand how the next video or the network
 * behaves, the test then presses the window's video or gold button, and the outcome is read from
 * the game, the user's records or the gold timer. The later tests drive that timer directly, to
 * check its cap, its saved time and its rolling counter.
 */
#include "engine/base/Clock.h"
#include "game/play/windows/WaitingNode.h"
#include "game/play/windows/WaitingWindows.h"
#include "game/screens/gold/AimLineWindowUI.h"
#include "game/screens/gold/GoldMultiWindowUI.h"
#include "game/screens/gold/GoldTimer.h"
#include "game/screens/pay/PayWarningUI.h"
#include "game/windows/WindowTest.h"
#include "ui/text/NumberAtlas.h"

namespace {

struct VideoCase {
    const char* name;
    const char* subject;
    const char* answer;
    // Holds what the caller is expected to hear, in order. An empty list means that it hears
    // nothing and the player gets a tip window instead.
    std::vector<bool> callbacks;
};

class VideoRequestTest : public WindowTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoRequestTest, TellsItsCallerOnlyOfAVideoThatWasShownAndGivesTheKeysBack) {
    script(GetParam().subject, GetParam().answer);
    startGame();
    std::vector<bool> callbacks;
    auto* request = createRef<WaitingNode>();
    request->setVideoPlayFinishedCallback([&](bool watched) { callbacks.push_back(watched); });
    game->addChild(request, WaitingNode::kZOrder);
    request->checkVideoToShowUp("Revive", "", true);
    // The key is pressed while the request is still up, so it must not reach the game and pause
    // it.
    pressKey(KeyCode::Escape);
    EXPECT_FALSE(game->isGamePaused());

    // Without a video the request stays until its tip window is closed, so the test has to wait
    // for that window and tap it away.
    if (GetParam().callbacks.empty()) {
        ASSERT_TRUE(waitFor([this] { return find<WatingTipWindow>(); }, 120));
        settle();
        tapOn(find<WatingTipWindow>()->closeButton);
    }
    // The request must have left the scene first, since the final press of back pauses the game
    // only once the keys are free again.
    ASSERT_TRUE(waitFor([this] { return !find<WaitingNode>(); }));
    EXPECT_EQ(callbacks, GetParam().callbacks);
    back();
    EXPECT_TRUE(game->isGamePaused());
}

INSTANTIATE_TEST_SUITE_P(, VideoRequestTest,
                         ::testing::Values(VideoCase{"Watched", "video", "watch", {true}},
                                           VideoCase{"Skipped", "video", "skip", {false}},
                                           VideoCase{"NotLoaded", "video", "fail", {}},
                                           VideoCase{"Offline", "network", "off", {}}),
                         [](const auto& test) { return test.param.name; });

class OfferTest : public WindowTest {
protected:
    void offerAimLine() {
        game->popUpAimLineWindow();
        settle();
    }

    void buyDoubleGold() {
        game->popUpGoldMultiWindow();
        settle();
        press<GoldMultiWindowUI>(kVideoButton);
    }
};

TEST_F(OfferTest, ALongerAimLineIsFreeOnceAndThenCostsAVideoOrGold) {
    // One short of the price: 499 is refused below, and the single gold gained later makes the 500
    // that the last purchase uses up.
    setGold(499);
    script("video", "skip");
    startGame();
    offerAimLine();
    press<AimLineWindowUI>(kVideoButton);
    // The script says that videos are skipped, yet the line grows, so this first one did not
    // depend on a video.
    EXPECT_EQ(game->getCurrentLinesLength(), 1000);

    offerAimLine();
    // The window stays open after the skipped video and after the refused gold, which lets the
    // same offer be tried three times in a row.
    press<AimLineWindowUI>(kVideoButton);
    press<AimLineWindowUI>(kGoldButton);
    dismissGoldPrompt();
    EXPECT_EQ(game->getCurrentLinesLength(), 1000);
    EXPECT_EQ(videosCounted(), 0);

    script("video", "watch");
    press<AimLineWindowUI>(kVideoButton);
    ASSERT_TRUE(waitForAim());
    EXPECT_EQ(game->getCurrentLinesLength(), 1500);
    EXPECT_EQ(videosCounted(), 1);

    game->gainGold(1);
    offerAimLine();
    press<AimLineWindowUI>(kGoldButton);
    EXPECT_EQ(game->getCurrentLinesLength(), 2000);
    EXPECT_EQ(game->getVirtualGold(), 0);
}

TEST_F(OfferTest, EachVideoDoublesGoldForTenMinutes) {
    script("video", "watch");
    startGame();
    for (int video = 1; video <= 2; ++video) {
        buyDoubleGold();
        back();
        // Closing the windows has already taken about two seconds, so gold still doubles at
        // roughly 597 of the 600 seconds, and six seconds later it no longer does.
        runSeconds(595);
        EXPECT_EQ(game->gainGold(3), 6) << "video " << video;
        runSeconds(6);
        EXPECT_EQ(game->gainGold(3), 3) << "video " << video;
    }
}

TEST_F(OfferTest, DoubleGoldAsksBeforeTimeIsLostToItsCap) {
    script("video", "watch");
    startGame();
    GoldTimer* timer = game->getGoldTimer();
    // Another ten minutes on top of 1500 seconds would pass the cap, so the video button brings up
    // a warning first. Back declines it, and the few seconds gone by leave 24 full minutes.
    timer->setTimer(1500);
    buyDoubleGold();
    back();
    EXPECT_EQ(timer->getRestMinutes(), 24);

    // The offer is still open behind the declined warning. This time the warning is accepted, and
    // the timer fills up to the cap and no further.
    press<GoldMultiWindowUI>(kVideoButton);
    press<PayWarningUI>(0);
    settle();
    EXPECT_NEAR(timer->_restSeconds(), GoldTimer::kLongestSeconds, 4);
}

TEST_F(OfferTest, DoubleGoldTimeSavedWithAGameRunsOnByTheWallClock) {
    struct Case {
        int secondsLeft;
        int secondsAway;
        bool runs;
        int secondsLeftThen;
    };
    startGame();
    GoldTimer* timer = game->getGoldTimer();
    for (const auto& [left, away, runs, leftThen] :
         {Case{300, 120, true, 180}, Case{300, 400, false, 0}, Case{300, -50, true, 300}, Case{0, 0, false, 0}}) {
        // Each row starts from a stopped timer, so that no countdown from the row before can pass
        // for the result of this one.
        timer->stopTimer();
        timer->loadTimer(Clock::wallSeconds() - away, left);
        EXPECT_EQ(timer->isTimerStarted(), runs) << left << " s left, " << away << " s away";
        EXPECT_EQ(timer->_restSeconds(), leftThen) << left << " s left, " << away << " s away";
    }

    timer->stopTimer();
    // The border between the rows above: exactly nothing is left, and the timer gets two frames to
    // stop itself.
    timer->loadTimer(Clock::wallSeconds() - 300, 300);
    runFrames(2);
    EXPECT_FALSE(timer->isTimerStarted()) << "a countdown of nothing ends at once";
    EXPECT_EQ(timer->getRestTimeString(), "00:00");
}

TEST_F(OfferTest, TheGoldCounterCountsInShrinkingStepsAndLandsOnTheGold) {
    setGold(0);
    startGame();
    GoldTimer* timer = game->getGoldTimer();
    settle();
    timer->refreshGoldLabel(100);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 120; ++frame) {
        runFrames(1);
        const std::string& now = timer->goldNumber->getString();
        // Only changes are noted, so the list holds the steps of the counter however many frames
        // each number stays.
        if (shown.empty() || shown.back() != now) shown.push_back(now);
    }
    ASSERT_GE(shown.size(), 5u);
    // The steps fit a fifth of what is missing, rounded down, plus one: 100 gives 21, then 79
    // gives 16, 63 gives 13 and 50 gives 11. The extra one lets the counter arrive instead of
    // creeping.
    EXPECT_EQ(std::vector(shown.begin(), shown.begin() + 5), (std::vector<std::string>{"0", "21", "37", "50", "61"}));
    EXPECT_EQ(shown.back(), "100");
}

}  // namespace
