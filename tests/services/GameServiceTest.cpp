/*
 * Checks how scores and achievements are compared, kept and sent again. The tests write their own
 * tables, feed the platform's answers in by hand, and read the outcome from the recorded Java
 * calls and from the state after a restart.
 */
#include "ServicesTest.h"
#include "services/GameService.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameServices : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // A higher score is better on "High"; sort "1" makes a lower one better on "Low".
        writeTable("leaderboards", R"({"High": {"androidID": "high"}, "Low": {"androidID": "low", "sort": "1"}})");
        writeTable("achievements", R"({
            "any": {"androidID": "any_id"},
            "0": {"needValue": "5", "needCompare": "0"}, "1": {"needValue": "5", "needCompare": "1"},
            "2": {"needValue": "5", "needCompare": "2"}, "3": {"needValue": "5", "needCompare": "3"},
            "4": {"needValue": "5", "needCompare": "4"}, "9": {"needValue": "5", "needCompare": "9"}})");
        // Drops the calls made during start-up, so the tests see only their own.
        java.take();
    }

    static GameService* service() { return GameService::getInstance(); }

    void answerScore(int64_t score, bool ok) {
        // The answer takes effect in a frame, so frames must run before the next step.
        service()->onPlatformUploadScoreFinished("high", score, ok);
        runFrames();
    }

    std::vector<std::string> uploadAll() {
        java.take();
        service()->uploadAllSavedScoresAndAchievements();
        return java.take();
    }
};

TEST_F(GameServices, KeepsTheBestScoreWhileSavingIsOn) {
    EXPECT_TRUE(service()->uploadScore("High", 500));
    EXPECT_TRUE(service()->uploadScore("High", 400));
    // 400 was sent but did not replace the best, and 500 only equals it, so nothing goes out.
    EXPECT_FALSE(service()->checkValueToUploadScore("High", 500));
    EXPECT_TRUE(service()->checkValueToUploadScore("Low", 50));
    EXPECT_TRUE(service()->checkValueToUploadScore("Low", 40));
    EXPECT_FALSE(service()->uploadScore("Unknown", 1));
    EXPECT_THAT(java.take(), ElementsAre("uploadScore(high, 500)", "uploadScore(high, 400)", "uploadScore(low, 50)",
                                         "uploadScore(low, 40)"));
    service()->unlockAchievement("any");
    // The achievement above was unlocked while saving was on and is kept; the 600 below is lost.
    service()->setEnableSaveSystem(false);
    service()->uploadScore("High", 600);

    restart();
    EXPECT_EQ(service()->getLeaderboardInfo("High")->bestScore, 500);
    EXPECT_EQ(service()->getLeaderboardInfo("Low")->bestScore, 40);
    EXPECT_TRUE(service()->isAchievementUnlocked("any"));
}

TEST_F(GameServices, UnlocksByEachComparison) {
    service()->setEnableSaveSystem(false);
    // Against 5, the codes mean: 0 at least, 1 at most, 2 above, 3 below, 4 equal. The unknown 9
    // acts like 0, and "any" has no condition. So 4 unlocks any, 1 and 3.
    const std::pair<float, std::string> cases[] = {{4, "any13"}, {5, "any0149"}, {6, "any029"}};
    for (const auto& [value, expected] : cases) {
        // Clears the unlocks of the previous value.
        service()->reloadStaticInfos();
        std::string unlocked;
        for (const char* key : {"any", "0", "1", "2", "3", "4", "9"}) {
            service()->checkValueToUnlockAchievement(key, value);
            unlocked += service()->isAchievementUnlocked(key) ? key : "";
        }
        EXPECT_EQ(unlocked, expected);
    }
}

TEST_F(GameServices, SendsTheBestFailedUploadsAgainAfterARestart) {
    EXPECT_THAT(uploadAll(), IsEmpty());
    answerScore(300, false);
    answerScore(200, false);
    // A success at 250 does not settle the failed 300, which stays the one to send.
    answerScore(250, true);
    service()->onPlatformUploadAchievementFinished("any_id", false);
    runFrames();

    restart();
    EXPECT_THAT(uploadAll(), ElementsAre("unlockAchievement(any_id)", "uploadScore(high, 300)"));
    answerScore(300, false);
    answerScore(100, false);
    // Both scores are answered, but a new pass starts only when each upload of the last one is.
    EXPECT_THAT(uploadAll(), IsEmpty()) << "the pass still waits for the achievement";
    service()->onPlatformUploadAchievementFinished("any_id", true);
    runFrames();

    EXPECT_THAT(uploadAll(), ElementsAre("uploadScore(high, 300)"));
    answerScore(300, false);
    // This success reaches the failed 300, so nothing is left to send.
    answerScore(300, true);
    EXPECT_THAT(uploadAll(), IsEmpty());
}

}  // namespace
