#include "engine/storage/FileUtils.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/objects/BaseBlock.h"
#include "game/play/windows/ChooseLevel.h"
#include "game/play/windows/GameNewResultUI.h"
#include "game/play/windows/GamePauseUI.h"
#include "game/play/windows/GameReviveUI.h"
#include "game/play/windows/LeaveWindows.h"
#include "game/windows/WindowTest.h"

namespace {

class EndingTest : public WindowTest {
protected:
    /// Plays a turn with a block on the lowest row.
    void lose() {
        ASSERT_TRUE(waitForAim());
        clearGrid();
        place(BLOCK_SQUARE, 0, 1, 9999);
        shoot(90);
        ASSERT_TRUE(waitFor([this] { return !isSaved(); }));
        settle();
    }

    bool isSaved() const { return FileUtils::getInstance()->isFileExist(tempDir() + "data/li.dat"); }
    bool resultComes() {
        return waitFor([this] { return find<GameNewResultUI>(); }, 5);
    }
};

TEST_F(EndingTest, FiveRevivesGrowDearerAndTheSixthLossIsFinal) {
    setGold(5000);
    startGame(10);
    for (const auto& [times, extra] : {std::pair(1, 50), {2, 100}, {3, 200}, {4, 200}, {5, 200}}) {
        lose();
        const int price = times * game->getLevel() + extra;
        const int gold = game->getVirtualGold();
        press<GameReviveUI>(kGoldButton);
        EXPECT_EQ(user()->getGolds(), gold - price) << "revive " << times;
    }
    lose();
    EXPECT_EQ(find<GameReviveUI>(), nullptr);
    EXPECT_TRUE(resultComes());
    EXPECT_FALSE(isSaved());
}

TEST_F(EndingTest, AReviveKeepsTheTopThreeRowsAndSavesTheGameAgain) {
    script("video", "watch");
    startGame();
    lose();
    clearGrid();
    for (int row = 0; row < 9; ++row) place(BLOCK_SQUARE, 6, row, 50);
    tapButton<GameReviveUI>(kVideoButton);
    ASSERT_TRUE(waitFor([this] { return !find<GameReviveUI>(); }));
    runSeconds(2.1f);
    EXPECT_FALSE(isSaved());
    runSeconds(0.2f);
    EXPECT_TRUE(isSaved());
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(game->getGridLayer()->getBlockInGrid(Vec2(6, row)) != nullptr, row >= 6) << "row " << row;
    }
}

TEST_F(EndingTest, TheOfferLapsesAfterEightSecondsAndBackInTheResultPlaysAgain) {
    startGame(10);
    lose();
    runSeconds(6);
    EXPECT_NE(find<GameReviveUI>(), nullptr);
    runSeconds(2);
    EXPECT_EQ(find<GameReviveUI>(), nullptr);
    ASSERT_TRUE(resultComes());
    runSeconds(8);

    const RefPtr lost(game);
    back();
    ASSERT_TRUE(waitFor([&] { return user()->getGameScene() && user()->getGameScene() != lost.get(); }));
    EXPECT_FALSE(lost->isRunning());
}

TEST_F(EndingTest, GoldWonInTheLastTurnPaysForARevive) {
    setGold(0);
    startGame();
    lose();
    game->getVirtualGold() = game->getRelifePrice();
    press<GameReviveUI>(kGoldButton);
    EXPECT_TRUE(waitForAim());
    EXPECT_EQ(user()->getGolds(), 0);
}

TEST_F(EndingTest, AReviveThatIsNotPaidForIsNotCountedAndLeavesTheOfferOpen) {
    setGold(0);
    script("video", "skip");
    startGame();
    lose();
    press<GameReviveUI>(kVideoButton);
    press<GameReviveUI>(kGoldButton);
    dismissGoldPrompt();
    runSeconds(10);
    EXPECT_NE(find<GameReviveUI>(), nullptr);
    EXPECT_EQ(user()->getReviveNumber(), 0);
}

TEST_F(EndingTest, AChosenLayerIsPaidForAndBringsItsBalls) {
    user()->setMaxLevel(100);
    setGold(179);
    game = KKPumletScene::create();
    scene()->addChild(game);
    game->startNewGame();
    runSeconds(2);
    press<ChooseLevel>(0, 2);
    dismissGoldPrompt();

    setGold(200);
    press<ChooseLevel>(0, 2);
    runSeconds(2);
    EXPECT_EQ(user()->getGolds(), 20);
    EXPECT_EQ(game->getLevel(), 90);
    EXPECT_EQ(game->getHandBallsCount(), game->getRoleInfo()->skill->oriBall + 89);
}

TEST(ChooseLevelTest, DeeperLayersCostMoreEach) {
    for (const auto& [layer, gold] : {std::pair(300, 600), {301, 903}, {600, 1800}, {601, 2103}, {1001, 4004}}) {
        EXPECT_EQ(ChooseLevel::goldConsume(layer), gold);
    }
}

TEST_F(EndingTest, AFingerThatRestsOnThePauseButtonOpensNothingOverAnOffer) {
    setGold(5000);
    startGame();
    const Vec2 onButton = game->_pauseButton->convertToWorldSpace(game->_pauseButton->getContentSize().centre());
    const auto pausesAcross = [&](const std::function<void()>& happening) {
        view()->touchBegan(0, onButton);
        happening();
        settle();
        view()->touchEnded(0, onButton);
        settle();
        return game->isGamePaused();
    };
    ASSERT_FALSE(pausesAcross([this] { game->popUpAimLineWindow(); }));
    back();
    ASSERT_FALSE(pausesAcross([this] { game->gameOverEndlessMode(); }));
    press<GameReviveUI>(kGoldButton);
    EXPECT_TRUE(pausesAcross([] {}));
}

TEST_F(EndingTest, BackClosesOnlyTheTopWindowOfAPausedGame) {
    startGame();
    back();
    press<GamePauseUI>(0);
    ASSERT_NE(find<GoHomeWindowUI>(), nullptr);
    back();
    EXPECT_EQ(find<GoHomeWindowUI>(), nullptr);
    EXPECT_TRUE(game->isGamePaused());
    back();
    EXPECT_TRUE(game->canAim());
}

}  // namespace
