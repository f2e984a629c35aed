/*
 * Starts the program from its splash and checks where the player ends up, in a resumed game or on
 * the home screen. Each test first leaves a save and a page type or game mode behind, then calls
 * launch() and looks at game, which is null when the program went home.
 */
#include "game/GameTest.h"
#include "game/screens/home/HomeScene.h"
#include "game/screens/loading/LoadingScene.h"

namespace {

class LoadingTest : public GameTest {
protected:
    /// Kills the program and starts it from its splash. There is no time server to answer.
    void launch() {
        // Cleared first, because restart() ends the scene that it points to.
        game = nullptr;
        restart();
        script("page", "skip");
        // Being static, this flag would otherwise keep its value from the launch before.
        KKPumletScene::m_isPreloadAnim = false;
        director()->replaceScene(LoadingScene::createScene());
        ASSERT_TRUE(runUntil([this] { return find<HomeScene>() || find<KKPumletScene>(); }));
        game = find<KKPumletScene>();
    }
};

TEST_F(LoadingTest, AGameKilledInPlayIsResumedAndOneLeftFromItsPauseWaitsAtHome) {
    startGame(20);
    launch();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(waitForAim());
    EXPECT_EQ(game->getLevel(), 20);

    user()->setToHomePageType(HomePageType::FromPause);
    launch();
    EXPECT_EQ(game, nullptr);
    EXPECT_TRUE(user()->checkLevelInfo());
}

TEST_F(LoadingTest, AStageGameIsResumedFromItsOwnSaveAndWithoutOneTheModeIsEndlessAgain) {
    startGame(20);
    user()->setGameMode(GameMode::Stages);
    user()->setNowStage(40);
    startGame();
    const int layer = game->getLevel();

    launch();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(waitForAim());
    EXPECT_EQ(game->getLevel(), layer);
    EXPECT_EQ(user()->getNowStage(), 40);

    // With the stage save gone there is nothing to resume in that mode, so the launch goes home.
    user()->deleateStageInfo();
    launch();
    EXPECT_EQ(game, nullptr);
    EXPECT_EQ(user()->getGameMode(), GameMode::Endless);
}

}  // namespace
