/*
 * Lets tests play the real game without going through its menus and loading screen. SetUp stores
 * the player's state and prepares the program; startGame or relaunchSavedGame then builds the game
 * scene, and the other helpers arrange the grid and the balls or turn cells and angles into points
 * to touch. Many of them reach into the running game, so a game must have been started first.
 */
#include "game/GameTest.h"

#include "core/DataCoder.h"
#include "core/GameUtils.h"
#include "engine/storage/UserDefault.h"
#include "game/common/Sheets.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/objects/BaseBlock.h"
#include "game/play/objects/ObjectCreater.h"
#include "game/screens/loading/LoadingScene.h"

void GameTest::SetUp() {
    HostedTest::SetUp();
    DataCoder::getInstance()->saveValue("StartPlot", 1);
    DataCoder::getInstance()->saveValue("StartGuide", 1);
    UserDefault::getInstance()->setBoolForKey("HAS_SHOWED_GUIDE", true);
    user()->setGameMode(GameMode::Endless);
    _prepareProgram();
}

// Also runs after a relaunch, so whatever a restart loses is set up here, while values that should
// come from storage are set in SetUp.
void GameTest::_prepareProgram() {
    script("page", "skip");
    GlobalSetting::refreshResolution();
    GameUtils::getInstance()->useLocalTimeInsteadOfWebTime();
    // The loading scene is not run, only its prepareInterface is called, so the sheets have to be
    // loaded by hand.
    for (const SheetSet set : {SheetSet::Public, SheetSet::Game}) {
        for (const std::string& sheet : sheetsOf(set)) GameUtils::addPVRToTextureCache(sheet);
    }
    GlobalSetting::initPurchaseStaticCallback();
    LoadingScene::prepareInterface();
    user()->loadGameMode();
    KKPumletScene::m_isPreloadAnim = false;
    // As on a retry, the sheets stay from one game of a test to the next.
    KKPumletScene::m_isRetry = true;
}

void GameTest::startGame(int layer) {
    if (game) game->removeFromParent();
    game = KKPumletScene::create();
    scene()->addChild(game);
    game->_addUILayer();
    // The revives and the starting level are set before restartGame, so that they are in place
    // when it runs.
    game->_revivesLeft = KKPumletScene::kRevivesInAGame;
    game->_chosenStartLevel = layer;
    game->restartGame();
    game->_tryPlayPending = false;
    game->_keyPackage.resumeKeyListener();
    // A failed assertion leaves only this helper; the calling test goes on unless it checks for
    // the failure itself.
    ASSERT_TRUE(waitForAim());
}

void GameTest::relaunchSavedGame() {
    restart();
    _prepareProgram();
    game = KKPumletScene::create();
    // The saved game is resumed in two steps, one before the scene is entered and one after.
    // Nothing here waits for the aim, so the caller has to.
    game->startSavedGame();
    scene()->addChild(game);
    game->startSavedGameHalf();
}

void GameTest::clearGrid() {
    GridMapLayer* grid = game->getGridLayer();
    // Not by breaking them, which would leave chests and pay gems.
    for (BaseBlock* block : std::exchange(grid->blocks, {})) {
        // The body goes first, as removal from the parent may free the block.
        block->destroyBody();
        block->removeFromParent();
    }
    grid->numberBlocks.clear();
}

BaseBlock* GameTest::place(BlockType type, int column, int row, int count) {
    BaseBlock* block = ObjectCreater::createBlockByType(type, {}, count);
    game->getGridLayer()->addBlock(block, Vec2(column, row));
    return block;
}

void GameTest::setBalls(int count) {
    game->_handBalls = game->_roundBalls = game->_restBalls = count;
    // One ball fewer is left to create than the round has: 5 gives 4. A count of 0 would give -1,
    // so pass at least 1.
    game->_ballsToCreate = count - 1;
}

Vec2 GameTest::cellOnScreen(int column, int row) const {
    return game->getLayerOffset() + GridMapLayer::convertGridPosToLayerPos(Vec2(column, row));
}

Vec2 GameTest::aimPoint(float degrees) const {
    // The point lies 80 from the hand, counted anticlockwise from the right: 90 degrees is
    // straight above it.
    return game->getLayerOffset() + game->getHandPos() + Vec2::forAngle(toRadians(degrees)) * 80;
}

bool GameTest::waitForAim(float seconds) {
    return waitFor([this] { return game->canAim(); }, seconds);
}

bool GameTest::waitFor(const std::function<bool()>& done, float seconds) {
    // The condition is checked before each frame and once more after the last: time for three
    // frames means up to four checks, and a condition that already holds runs none. Rounding keeps
    // an inexact division from losing a frame.
    for (long frames = std::lround(seconds / kFrame); !done(); --frames) {
        if (frames <= 0) return false;
        runFrames();
    }
    return true;
}

void GameTest::tapOn(Node* node) {
    ASSERT_NE(node, nullptr);
    // Converting the centre to world space finds the node wherever its parents have moved or
    // scaled it.
    tap(node->convertToWorldSpace(node->getContentSize().centre()));
    runFrames();
}
