/*
 * Follows a game from its start to its end: saving, being killed and resumed, leaving for home,
 * retrying, and the backgrounds and music that change with the layer. Most tests bring a game into
 * a known state, end or relaunch it, and compare what comes back with what was there before. The
 * level and the shot under way are kept in two files, li.dat and sh.dat, which some tests read or
 * overwrite directly. Values to compare must be taken before a relaunch, because the game they
 * came from is then replaced.
 */
#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "game/GameTest.h"
#include "game/model/AudioSetting.h"
#include "game/model/save/SavedGame.h"
#include "game/play/balls/BaseBall.h"
#include "game/play/blocks/NumberBlock.h"
#include "game/play/chests/KKPumletItemBarUI.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/tools/ItemSelector.h"
#include "game/play/windows/GameReviveUI.h"
#include "game/screens/home/HomeScene.h"
#include "ui/text/NumberAtlas.h"

namespace {

class LifeTest : public GameTest {
protected:
    std::string path(const char* name) const { return tempDir() + "data/" + name; }
    std::string read(const char* name) const { return FileUtils::getInstance()->getStringFromFile(path(name)); }
    // Gives null for an empty cell and for a block that is not a NumberBlock, such as a pickup.
    NumberBlock* blockAt(int column, int row) const {
        return dynamic_cast<NumberBlock*>(game->getGridLayer()->getBlockInGrid(Vec2(column, row)));
    }
    // Needs a readable save for the current mode, because the result is dereferenced unchecked.
    SavedGame saved() const { return *user()->_readSavedGame(user()->getGameMode()); }
};

TEST_F(LifeTest, AGameKilledInAVolleyFiresItAgainAndEndsTheTurnTheSameWay) {
    startGame(20);
    const size_t blocks = game->getBlocks().size();
    shoot(70);
    runSeconds(1);
    const std::string level = read("li.dat");
    const std::string shot = read("sh.dat");
    // The level file is 129 bytes plus 28 for each block, so ten blocks would make 409.
    EXPECT_EQ(level.size(), 129 + 28 * blocks);
    EXPECT_EQ(shot.size(), 9u);
    ASSERT_TRUE(waitFor([this] { return !game->_firstBackPending; }));
    // Taken once the first ball is back, since that ball decides where the next shot starts. The
    // repeated volley must land at the same place.
    const float landing = game->_nextHandPos.x;

    relaunchSavedGame();
    // The saved shot is fired by itself between 0.35 and 0.45 seconds after the relaunch, and
    // until then the player cannot aim.
    runSeconds(0.35f);
    EXPECT_FALSE(game->_shooting);
    EXPECT_FALSE(game->canAim());
    runSeconds(0.1f);
    EXPECT_TRUE(game->_shooting);
    ASSERT_TRUE(waitForAim());
    EXPECT_EQ(game->getLevel(), 21);
    EXPECT_NEAR(game->getHandPos().x, landing, 0.5);
    EXPECT_EQ(read("sh.dat"), "");
}

TEST_F(LifeTest, ThreeResumesChangeNothingInASavedGame) {
    user()->setRoleID(3);  // with critical balls of its own
    startGame(60);
    clearGrid();
    place(BLOCK_GEMS, 0, 5, 60);
    // A double block placed with 60 counts 120, so this leaves 113 of 120. The two figures must be
    // saved apart for both to survive.
    static_cast<NumberBlock*>(place(BLOCK_DOUBLE, 1, 5, 60))->gainRestCount(-7, BreakCause::Ball);
    static_cast<NumberBlock*>(place(BLOCK_STRIP, 5, 6, 9))->setHideNumberEnable(true);
    static_cast<NumberBlock*>(place(BLOCK_SQUARE, 2, 4, 9))->changeToLuckyBlock(true);
    auto* golden = static_cast<NumberBlock*>(place(BLOCK_TRIANGLE_LR, 3, 4, 9));
    golden->changeToGoldenBlock();
    golden->cutGoldenRound();
    place(ITEM_ROW_HIT, 4, 4);
    game->_addChestIconToItemBar(104);
    game->_addChestIconToItemBar(101);
    game->_roundBalls += 10;
    game->_criticalTail = 20;
    game->_revivesLeft = 2;
    game->_ballId = 107;
    game->_handPos.x = 77;
    game->_perfectCount = 4;
    user()->saveLevelInfo();
    SavedGame first = saved();
    ASSERT_EQ(first.blocks.size(), 6u);

    for (int resume = 0; resume < 3; ++resume) {
        relaunchSavedGame();
        ASSERT_TRUE(waitForAim());
        user()->saveLevelInfo();
        // This one field is taken from the newer save, so that a difference in it does not fail
        // the comparison. Everything else has to match the first save exactly.
        first.level.doubleGoldSavedAt = saved().level.doubleGoldSavedAt;
        EXPECT_EQ(saved().level, first.level);
        EXPECT_EQ(saved().blocks, first.blocks);
    }
    EXPECT_EQ(blockAt(0, 5)->getOriRestCount(), 240);
    EXPECT_EQ(blockAt(1, 5)->getOriRestCount(), 120);
    EXPECT_EQ(blockAt(1, 5)->getRestCount(), 113);
    // Sixty balls from starting at layer 60, and the ten added above.
    EXPECT_EQ(game->getRestBallsCount(), 70);
    EXPECT_EQ(game->_bufferBall->getType(), 107);
    EXPECT_EQ(game->_itemBar->getBarButtonList().size(), 2u);
    EXPECT_NE(game->_objectLayer->getChildByName("play_bg" + first.level.backgroundOrder.substr(0, 1) + ".png"),
              nullptr);

    // The gem is won, and the game killed before the next save.
    blockAt(0, 5)->gainRestCount(-240, BreakCause::Ball);
    EXPECT_TRUE(user()->isGemsHasOccuredAtLayer(60));
    relaunchSavedGame();
    // The save still holds the gem block, but layer 60 is now marked as having given its gem. The
    // block therefore returns as a plain double one, keeping the gem block's count of 240, so the
    // gem cannot be won twice.
    EXPECT_EQ(blockAt(0, 5)->getType(), BLOCK_DOUBLE);
    EXPECT_EQ(blockAt(0, 5)->getRestCount(), 240);
}

TEST_F(LifeTest, ADamagedSaveStartsAWholeNewGame) {
    startGame(30);
    const std::string good = read("li.dat");
    // Gives a copy of the good save with four bytes overwritten at the offset, leaving its length
    // as it was.
    const auto with = [&](size_t offset, int32_t value) {
        return std::string(good).replace(offset, 4, reinterpret_cast<const char*>(&value), 4);
    };
    // The first offset lies in the first block's record, the next two in the part before the
    // blocks. The last save is cut at 140 bytes, inside the first record, which runs from 129 to
    // 157.
    for (const std::string& bad :
         {with(129 + 4, 99), with(1 + 12, 0x7FFFFFFF), with(1 + 100, 999), good.substr(0, 140)}) {
        FileUtils::getInstance()->writeFile(path("li.dat"), bad);
        // A shot is stored as well, to show that it is dropped together with the damaged level.
        // The wait of 0.6 seconds below is longer than a stored shot takes to be fired.
        user()->saveShotDirection({1, 5});
        relaunchSavedGame();
        runSeconds(0.6f);
        EXPECT_EQ(game->getLevel(), 1);
        EXPECT_EQ(game->_revivesLeft, 5);
        EXPECT_FALSE(game->_shooting);
        EXPECT_EQ(std::ranges::count(game->_objectLayer->getChildren(), "Ball", &Node::getName), 1);
    }
}

TEST_F(LifeTest, ANewGameIsResumedEvenWhenItIsKilledBeforeItsFirstShot) {
    // Starts from another page type, so that InPlay at the end can only have been set by starting
    // the game.
    user()->setToHomePageType(HomePageType::FromResult);
    startGame(120);
    EXPECT_EQ(game->getLevel(), 121);  // every tenth layer down here brings an extra row
    EXPECT_EQ(game->getHandBallsCount(), 120);
    EXPECT_TRUE(user()->checkLevelInfo());
    EXPECT_EQ(user()->getToHomePageType(), HomePageType::InPlay);
}

TEST_F(LifeTest, TheLabelCountsUpToTheChosenLayerInSixtyFrames) {
    game = KKPumletScene::create();
    scene()->addChild(game);
    game->_addUILayer();
    game->_chosenStartLevel = 91;
    game->_startAtChosenLevel();
    runFrames(30);
    // Halfway through the sixty frames the count is 45.5, shown as 46. The level itself stays 0
    // until the last frame.
    EXPECT_EQ(game->_levelLabel->getString(), "46");
    runFrames(29);
    EXPECT_EQ(game->getLevel(), 0);
    runFrames();
    EXPECT_EQ(game->getLevel(), 91);
}

TEST_F(LifeTest, AStageGameIsSetUpByItsNumberAndResumed) {
    const struct { int stage, layer, rows, balls; } cases[] = {{5, 47, 10, 15}, {40, 77, 30, 50}};
    user()->setGameMode(GameMode::Stages);
    for (const auto& [stage, layer, rows, balls] : cases) {
        user()->setNowStage(stage);
        startGame();
        // The rows at the start are layers 47, 48 and 49 for stage 5, so the level is already two
        // above the first layer.
        EXPECT_EQ(game->getLevel(), layer + 2);  // three rows are there from the start
        EXPECT_EQ(user()->getMaxRestLayersInStageMode(), rows);
        // Both figures are read before the relaunch, as they are what the resumed game has to
        // show.
        const int rowsToCome = user()->getRestLayersInStageMode();
        const size_t blocks = game->getBlocks().size();

        relaunchSavedGame();
        ASSERT_TRUE(waitForAim());
        EXPECT_EQ(game->getHandBallsCount(), balls);
        EXPECT_EQ(game->getCurrentLinesLength(), 900);
        EXPECT_EQ(game->getBlocks().size(), blocks);
        EXPECT_EQ(game->_stageNumber->getString(), std::to_string(stage));
        EXPECT_EQ(game->_levelLabel->getString(), std::to_string(rowsToCome));
    }
}

TEST_F(LifeTest, AGameOverUnderThePauseWindowWaitsForThePlayer) {
    startGame();
    clearGrid();
    // The shot goes straight up from the middle and misses column 0, so the block survives, moves
    // down a row at the end of the turn and ends the game.
    place(BLOCK_SQUARE, 0, 1, 50);
    shoot(90);
    ASSERT_TRUE(waitFor([this] { return game->getLevel() == 2; }));
    tap({605, 1084});  // the pause button
    runSeconds(20);
    ASSERT_TRUE(game->isGamePaused());
    EXPECT_EQ(find<GameReviveUI>(), nullptr);

    pressKey(KeyCode::Escape);
    runSeconds(1);
    EXPECT_NE(find<GameReviveUI>(), nullptr);
}

TEST_F(LifeTest, LeavingInAVolleyKeepsTheSaveAndDropsWhatTheTurnGained) {
    startGame(20);
    shoot(70);
    runSeconds(1);
    // Gold and a hammer change hands in the middle of the volley. Leaving must undo both, because
    // the kept shot will be fired again and would otherwise count them twice.
    game->gainGold(50);
    user()->virtualGainHammerCount(-1);
    game->pauseGame();
    game->goHome();
    ASSERT_TRUE(waitFor([] { return !user()->getGameScene(); }));
    runSeconds(1);

    EXPECT_NE(user()->getHomeScene(), nullptr);
    EXPECT_EQ(user()->getToHomePageType(), HomePageType::FromPause);
    EXPECT_EQ(saved().level.layer, 20);
    EXPECT_EQ(read("sh.dat").size(), 9u);
    EXPECT_EQ(user()->getGolds(), 200);
    EXPECT_EQ(user()->getHammerCount(), 1);
}

// The Leave button still takes taps while the home screen slides in over the game.
TEST_F(LifeTest, LeavingAgainOnTheWayHomeBringsOneHomeScreen) {
    startGame();
    game->pauseGame();
    game->goHome();
    ASSERT_TRUE(waitFor([] { return user()->getHomeScene() != nullptr; }));
    // The second call comes while the game and the home screen are both alive, which is when a
    // second home screen could be added.
    game->goHome();
    ASSERT_TRUE(waitFor([] { return !user()->getGameScene(); }));
    runSeconds(2);

    const auto homes = std::ranges::count_if(
        scene()->getChildren(), [](const Node* layer) { return dynamic_cast<const HomeScene*>(layer) != nullptr; });
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(user()->getToHomePageType(), HomePageType::FromPause);
}

TEST_F(LifeTest, ARetryLeavesTheNextGameItsWorldAndItsCallbacks) {
    startGame();
    game->retryGame();
    game = user()->getGameScene();
    game->_tryPlayPending = false;
    runFrames(2);
    // With the first game gone, user() must still point to the new one. The shot that follows
    // shows that the new game's physics and callbacks work too.
    ASSERT_EQ(user()->getGameScene(), game);
    ASSERT_TRUE(waitForAim());
    shoot(60);
    EXPECT_TRUE(waitFor([this] { return game->getLevel() == 2; }));

    game->removeFromParent();
    EXPECT_EQ(user()->getGameScene(), nullptr);
    // Removing the last game clears the shared pointers to the scene and to the physics world.
    EXPECT_EQ(BaseObject::getDefaultB2World(), nullptr);
}

TEST_F(LifeTest, GamesThatEndLeaveNoBackgroundInTheTextureCache) {
    const auto cachedBackgrounds = [] {
        int cached = 0;
        for (char index = '1'; index <= '8'; ++index) {
            // Adds 1 for each background that has a texture in the cache, and 0 for a null result.
            cached += TextureCache::getInstance()->getTextureForKey(std::string("play_bg") + index + ".png") != nullptr;
        }
        return cached;
    };
    startGame();
    ASSERT_EQ(cachedBackgrounds(), 1);
    game->retryGame();
    game = user()->getGameScene();
    runFrames(2);
    ASSERT_TRUE(waitForAim());
    game->removeFromParent();
    EXPECT_EQ(cachedBackgrounds(), 0);
}

TEST_F(LifeTest, TheSameSeedAndShotsGiveTheSameGame) {
    const auto play = [this] {
        // Both runs must begin from equal values, as the first leaves its gold behind and the gold
        // is part of the result compared.
        user()->setGolds(0);
        user()->setMaxLevel(1000);
        Random::seed(7);
        startGame();
        game->_luckyWheelShown = true;  // keeps the wheel away
        const auto canAimWithoutChest = [this] {
            // Drops a waiting chest at each check, so that the turn can go on without a player to
            // open it.
            game->pendingChest = nullptr;
            return game->canAim();
        };
        for (int turn = 0; turn < 60; ++turn) {
            // Clearing the lowest three rows before each shot keeps the game from ending within
            // sixty turns. The loop walks a copy, because emptying a block may change the list.
            for (NumberBlock* block : std::vector(game->getGridLayer()->getNumberBlocks())) {
                if (block->getPositionForGrid().y < 3) block->setRestCount(0);
            }
            // Spreads the shots between 25 and 154 degrees in a fixed order: turn 0 gives 25, turn
            // 1 gives 62, and turn 4 gives 25 + 148 % 130 = 43.
            shoot(static_cast<float>(25 + turn * 37 % 130));
            EXPECT_TRUE(waitFor(canAimWithoutChest, 300));
        }
        EXPECT_EQ(game->getLevel(), 61);
        return std::pair(saved().blocks, user()->getGolds());
    };
    const auto first = play();
    // The first run marked the layers that gave gems. Left in place, the marks could make the
    // second run differ.
    user()->gemsLayers.clear();
    EXPECT_EQ(play(), first);
}

TEST_F(LifeTest, TheMusicFollowsTheLayerAndIsNeverRestarted) {
    startGame();
    // Flushed before the history is cleared, so that music begun by startGame() is not counted
    // below.
    AudioSetting::getInstance()->flush();
    Audio::getInstance()->clearHistory();
    for (const int layer : {99, 100, 299, 300, 349, 350, 1099, 1100, 1999, 2000}) game->_playBGM(layer);
    AudioSetting::getInstance()->flush();

    std::string started;
    // Picks the character before a three-letter extension and its dot, which is the track's
    // number.
    for (const PlayedSound& sound : Audio::getInstance()->getHistory()) started += sound.file[sound.file.size() - 5];
    // Ten calls start eight tracks, so two of them found the right music playing and left it
    // alone.
    EXPECT_EQ(started, "23131231");
}

TEST_F(LifeTest, EachBackgroundComesOnceBeforeAnyComesAgain) {
    startGame();
    game->getGridLayer()->setLevel(50);
    std::string seen;
    for (int floor = 0; floor < 8; ++floor) {
        seen += game->_bgIndex.front();
        game->_checkToChangeBG(false);
    }
    EXPECT_TRUE(std::ranges::is_permutation(seen, std::string("12345678")));

    const std::string order = game->_bgIndex;
    // The pictures are '1' to '8'. These values lie outside that range, and 256 + '1' would pass
    // for '1' if it were cut down to a char before being checked.
    for (const int stored : {0, int{'/'}, int{'9'}, 256 + '1'}) game->changeNowBg(stored);
    EXPECT_EQ(game->_bgIndex, order);
    runSeconds(1);
    const auto isBackground = [](const Node* node) { return node->getName().starts_with("play_bg"); };
    EXPECT_EQ(std::ranges::count_if(game->_objectLayer->getChildren(), isBackground), 1);

    // At once: the same picture keeps its texture, another one leaves only itself in the cache.
    const auto cached = [](char index) {
        return TextureCache::getInstance()->getTextureForKey(std::string("play_bg") + index + ".png");
    };
    const char shown = game->_bgIndex.front();
    // Any valid picture that differs from the one shown will do.
    const char other = shown == '1' ? '2' : '1';
    Texture2D* texture = cached(shown);
    game->changeNowBg(shown);
    EXPECT_EQ(cached(shown), texture);
    game->changeNowBg(other);
    EXPECT_EQ(cached(shown), nullptr);
    EXPECT_NE(cached(other), nullptr);
    EXPECT_EQ(std::ranges::count_if(game->_objectLayer->getChildren(), isBackground), 1);
    EXPECT_NE(game->_objectLayer->getChildByName(std::string("play_bg") + other + ".png"), nullptr);
}

TEST_F(LifeTest, TheToolBarOpensByItselfTheFirstTimeThatTwoRowsAreLeft) {
    startGame();
    for (const bool firstTime : {true, false}) {
        clearGrid();
        // Column 0 is out of the way of the vertical shot, so the block ends the turn one row
        // lower, in row 2, with two rows left below it.
        place(BLOCK_SQUARE, 0, 3, 50);
        shoot(90);
        ASSERT_TRUE(waitForAim());
        // The second pass plays the same turn in the same game, and neither the tip nor the tool
        // bar may appear again.
        EXPECT_EQ(game->_uiLayer->getChildByName("UseItemTips") != nullptr, firstTime);
        runSeconds(4);
        EXPECT_EQ(game->_toolSelector->getSwitchState(), firstTime);
        runSeconds(2);
        EXPECT_FALSE(game->_toolSelector->getSwitchState());
        EXPECT_EQ(game->_uiLayer->getChildByName("UseItemTips"), nullptr);
    }
}

}  // namespace
