/*
 * Follows a game from the lost turn through the revive offer to the result, and also covers
 * choosing a starting layer and pausing. lose() forces a loss, after which a test answers the
 * offer in GameReviveUI or lets it lapse. The save file tells the tests where the game stands: it
 * goes when the game is lost and returns after a revive. Gold is checked both in the game's
 * virtual gold and in the player's account. Two free functions at the end look up nodes and their
 * screen positions for the check of the Arabic layout.
 */
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Label.h"
#include "game/common/Labels.h"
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
        // Aiming must be possible before the shot, also after a revive. The block's 9999 is more
        // than the turn can wear down, so it survives to end the game, and the vanished save marks
        // the moment of the loss.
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
        // The price is the number of the revive times the level, plus a surcharge that stops
        // growing at 200: the second revive at level L costs 2 * L + 100. The level is read after
        // the loss, since the turns played move it on.
        const int price = times * game->getLevel() + extra;
        // Read from the game and compared with the player's account afterwards, because paying
        // also settles what the game had earned.
        const int gold = game->getVirtualGold();
        press<GameReviveUI>(kGoldButton);
        EXPECT_EQ(user()->getGolds(), gold - price) << "revive " << times;
    }
    // After five revives no offer appears, and the result comes on its own.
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
    // Fills one column from bottom to top while the offer is up, so the rows that survive the
    // revive can be told apart: 0 to 5 must go, 6 to 8 must stay.
    for (int row = 0; row < 9; ++row) place(BLOCK_SQUARE, 6, row, 50);
    tapButton<GameReviveUI>(kVideoButton);
    ASSERT_TRUE(waitFor([this] { return !find<GameReviveUI>(); }));
    // The save must come back between 2.1 and 2.3 seconds after the offer closes, and not before.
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

    // Keeps the old game alive after it is replaced, so that it can be asked whether it still runs
    // and the new game cannot turn up at the same address.
    const RefPtr lost(game);
    back();
    ASSERT_TRUE(waitFor([&] { return user()->getGameScene() && user()->getGameScene() != lost.get(); }));
    EXPECT_FALSE(lost->isRunning());
}

TEST_F(EndingTest, GoldWonInTheLastTurnPaysForARevive) {
    setGold(0);
    startGame();
    lose();
    // The account is empty and the game holds exactly the price, so the revive can be paid from
    // this turn's gold alone and leaves 0.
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
    // An offer left alone is gone after eight seconds. Here it must outlast ten, because the
    // player has already tried to answer it.
    runSeconds(10);
    EXPECT_NE(find<GameReviveUI>(), nullptr);
    EXPECT_EQ(user()->getReviveNumber(), 0);
}

TEST_F(EndingTest, AChosenLayerIsPaidForAndBringsItsBalls) {
    user()->setMaxLevel(100);
    // Layer 90 costs 2 gold for each layer, 180 in all, so 179 is one short and brings the prompt.
    // With 200, 20 are left.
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
    // Starting at level 90 gives the balls that the 89 levels below it would have brought, on top
    // of those the role starts with.
    EXPECT_EQ(game->getHandBallsCount(), game->getRoleInfo()->skill->oriBall + 89);
}

TEST(ChooseLevelTest, DeeperLayersCostMoreEach) {
    // The rate applies to the whole depth and not just to the part beyond a limit: 2 a layer up to
    // 300, then 3, so 301 costs 903. From 601 it is 3.5 with the fraction dropped, 601 * 3.5 =
    // 2103.5 giving 2103, and 1001 is charged at 4.
    for (const auto& [layer, gold] : {std::pair(300, 600), {301, 903}, {600, 1800}, {601, 2103}, {1001, 4004}}) {
        EXPECT_EQ(ChooseLevel::goldConsume(layer), gold);
    }
}

TEST_F(EndingTest, AFingerThatRestsOnThePauseButtonOpensNothingOverAnOffer) {
    setGold(5000);
    startGame();
    const Vec2 onButton = game->_pauseButton->convertToWorldSpace(game->_pauseButton->getContentSize().centre());
    // Puts a finger on the pause button, lets something happen, lifts the finger at the same spot
    // and reports whether the game was paused by it.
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
    // With nothing in between, the same touch does pause. Without this check the two refusals
    // above could also come from a touch that missed the button.
    EXPECT_TRUE(pausesAcross([] {}));
}

TEST_F(EndingTest, BackClosesOnlyTheTopWindowOfAPausedGame) {
    startGame();
    back();
    // The first button of the pause window asks about going home, which puts a second window on
    // top. The first Back may close just that one, and the second resumes the game.
    press<GamePauseUI>(0);
    ASSERT_NE(find<GoHomeWindowUI>(), nullptr);
    back();
    EXPECT_EQ(find<GoHomeWindowUI>(), nullptr);
    EXPECT_TRUE(game->isGamePaused());
    back();
    EXPECT_TRUE(game->canAim());
}

/// The first node under `root`, itself included, for which `test` holds.
const Node* findNode(const Node* root, const std::function<bool(const Node*)>& test) {
    // Looks at a node before its children and follows one branch to its end before the next, so
    // the first match in tree order is returned, or null if there is none.
    if (test(root)) return root;
    for (const Node* child : root->getChildren()) {
        if (const Node* match = findNode(child, test)) return match;
    }
    return nullptr;
}

/// Where a node lies on the screen.
Rect onScreen(const Node* node) {
    // Both corners are converted separately, so that the scale of the node and its parents enters
    // the size. That makes nodes from different parents comparable.
    const Vec2 lowerLeft = node->convertToWorldSpace({});
    const Size size = node->getContentSize();
    const Vec2 upperRight = node->convertToWorldSpace({size.width, size.height});
    return {lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y};
}

TEST_F(EndingTest, InArabicThePauseLegendReadsFromTheRight) {
    const SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    const auto picture = [frames](const char* frame) {
        // The frame is looked up once, when the test function is made, and sprites are then
        // matched by pointer, which works because the cache hands out the same frame object for a
        // name.
        return [shown = frames->getSpriteFrameByName(frame)](const Node* node) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            return sprite && sprite->getSpriteFrame() == shown;
        };
    };
    const auto words = [](const std::string& text) {
        return [text](const Node* node) {
            const auto* label = dynamic_cast<const Label*>(node);
            return label && label->getString() == text;
        };
    };
    for (const bool arabic : {false, true}) {
        Label::setArabic(arabic);
        // A new game is started for each direction, so that the pause window is built after the
        // flag has been set.
        startGame();
        back();
        settle();
        const GamePauseUI* pause = find<GamePauseUI>();
        ASSERT_NE(pause, nullptr);
        const Node* ball = findNode(pause, picture("play_special_icon_ball.png"));
        const Node* gold = findNode(pause, picture("play_special_icon_gold.png"));
        const Node* ballWords = findNode(pause, words(localized("rules_ball")));
        ASSERT_TRUE(ball && gold && ballWords);
        // A row's first entry, and an entry's picture, come first in reading order.
        EXPECT_EQ(onScreen(ball).getMidX() > onScreen(gold).getMidX(), arabic);
        const Rect icon = onScreen(ball), text = onScreen(ballWords);
        // Stricter than comparing the middles: the middle of the picture must lie beyond the edge
        // of the words where reading begins, the right one in Arabic and the left one otherwise.
        EXPECT_TRUE(arabic ? icon.getMidX() > text.getMaxX() : icon.getMidX() < text.getMinX());
    }
    Label::setArabic(false);
}

}  // namespace
