/*
 * Plays the four tools, hammer, eye, thunder and water, on a field the test lays out itself, and
 * checks the blocks, the tool counts and the gold of the running game. use() is the usual path: it
 * shows the tool bar, selects a cell and taps the field. Tool counts belong to the player, while
 * gold is spent from the game's own virtual gold, which tests set through the reference that
 * getVirtualGold() returns. The last test covers the shop that sells tools for that gold.
 */
#include "engine/render/SpriteFrameCache.h"
#include "game/GameTest.h"
#include "game/play/balls/BaseBall.h"
#include "game/play/blocks/NumberBlock.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/tools/BuyItemWindowUI.h"
#include "game/play/tools/ItemSelector.h"
#include "game/play/tools/ItemSelectorCell.h"
#include "game/play/tools/ThunderBolt.h"
#include "game/screens/gold/GoldPromptWindowUI.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/scroll/ScrollContainer.h"

namespace {

/// An empty field, ten of each tool, and a player who needs no tips.
class ToolsTest : public GameTest {
protected:
    // Counts and tips are set before the game starts, and the field is cleared last, so that no
    // block from startGame() remains.
    void SetUp() override {
        GameTest::SetUp();
        user()->setHammerCount(10);
        user()->setEyesCount(10);
        user()->setThunderCount(10);
        user()->setWaterCount(10);
        user()->setTipsForHammerCanShowed(false);
        user()->setTipsForEyesCanShowed(false);
        user()->setTipsForThunderCanShowed(false);
        user()->setTipsForWaterCanShowed(false);
        startGame();
        clearGrid();
    }

    ItemSelector* bar() const { return game->_toolSelector; }
    static int toolsUsed() { return user()->getTaskRecord()[TaskCounter::ToolsUsed]; }

    // Returns an owning pointer, so a test can still read the count of a block that has been
    // broken and taken off the grid. The cast relies on BLOCK_SQUARE producing a NumberBlock.
    RefPtr<NumberBlock> block(int column, int row, int count) {
        return RefPtr(static_cast<NumberBlock*>(place(BLOCK_SQUARE, column, row, count)));
    }

    void select(const char* tool) {
        bar()->show();
        runSeconds(0.3f);
        tapOn(bar()->getCell(tool));
    }

    // The selection must be gone after the tap whatever came of it: callers also use this for taps
    // that miss and for a hammer without gold.
    void use(const char* tool, Vec2 location) {
        select(tool);
        tap(location);
        EXPECT_EQ(bar()->getSelectedCell(), nullptr);
    }
};

TEST_F(ToolsTest, TheBarHoldsOneToolAndHidesOnlyWhenNoneIsSelected) {
    select("Hammer");
    EXPECT_TRUE(game->_goldHammerActive);
    tapOn(bar()->getCell("Eye"));
    EXPECT_FALSE(game->_goldHammerActive);
    // Six seconds is far longer than the bar stays up without a selection, so the eye still being
    // active shows that a selected tool holds the bar open.
    runSeconds(6);
    EXPECT_TRUE(game->_eagleEyeActive);

    tapOn(bar()->getCell("Eye"));
    EXPECT_FALSE(game->_eagleEyeActive);
    // Once nothing is selected the bar waits: it is still up after 2.5 seconds and gone by 2.9.
    runSeconds(2.5f);
    EXPECT_TRUE(bar()->getSwitchState());
    runSeconds(0.4f);
    EXPECT_FALSE(bar()->getSwitchState());
    EXPECT_EQ(toolsUsed(), 0);
}

TEST_F(ToolsTest, TheHammerTakesTwoHitsForEachCoin) {
    struct Case {
        int gold, goldLeft, hitsLeft, hammersSpent;
    };
    // The block needs 7 hits and a coin pays for two, so 4 coins break it, the last one half used:
    // 10 - 4 = 6 are left. With 3 coins there are 6 hits and 1 remains. With none the hammer does
    // nothing and is not spent.
    for (const Case& with : {Case{10, 6, 0, 1}, {4, 0, 0, 1}, {3, 0, 1, 1}, {0, 0, 7, 0}}) {
        SCOPED_TRACE(with.gold);
        clearGrid();
        const RefPtr<NumberBlock> target = block(3, 4, 7);
        game->getVirtualGold() = with.gold;
        const int hammers = user()->getHammerCount();
        use("Hammer", cellOnScreen(3, 4));
        runSeconds(0.5f);
        // The blow lands between 0.5 and 0.8 seconds after the tap; until then the count must be
        // untouched.
        EXPECT_EQ(target->getRestCount(), 7);
        runSeconds(0.3f);
        EXPECT_EQ(target->getRestCount(), with.hitsLeft);
        EXPECT_EQ(game->getVirtualGold(), with.goldLeft);
        EXPECT_EQ(hammers - user()->getHammerCount(), with.hammersSpent);
    }
    // Three of the four cases spent a hammer; the one without gold does not count as a use.
    EXPECT_EQ(toolsUsed(), 3);
    EXPECT_TRUE(game->_brokenByTool);
}

TEST_F(ToolsTest, WithoutGoldTheHammerBubbleSwellsToTwiceItsSizeBeforeItFades) {
    game->getVirtualGold() = 0;
    block(3, 4, 7);
    use("Hammer", cellOnScreen(3, 4));
    runSeconds(0.3f);
    // The bubble has no name to search for, so it is found among the grid layer's children by the
    // picture its animation has reached by now.
    const SpriteFrame* lastFrame = SpriteFrameCache::getInstance()->getSpriteFrameByName("gold_lack_12.png");
    RefPtr<Sprite> bubble;
    for (Node* child : game->getGridLayer()->getChildren()) {
        auto* sprite = dynamic_cast<Sprite*>(child);
        if (sprite && sprite->getSpriteFrame() == lastFrame) bubble = sprite;
    }
    ASSERT_NE(bubble, nullptr);

    float largestWhileOpaque = 0;
    for (int frame = 0; frame < 120 && bubble->getParent(); ++frame) {
        // The size counts only while the bubble is fully opaque, so growth that happened during
        // the fade would not satisfy the check. The loop ends when the bubble leaves its parent,
        // or after 120 frames if it does not.
        if (bubble->getOpacity() == 255) largestWhileOpaque = std::max(largestWhileOpaque, bubble->getScale());
        runFrames();
    }
    EXPECT_EQ(bubble->getParent(), nullptr);
    EXPECT_NEAR(largestWhileOpaque, 2, 0.05f);
}

TEST_F(ToolsTest, AHammerWhoseBlockVanishesIsSpentButCostsNoGold) {
    game->getVirtualGold() = 50;
    place(BLOCK_SQUARE, 3, 4, 7);
    use("Hammer", cellOnScreen(3, 4));
    // The field is emptied after the tap but before the blow lands. The hammer is already spent by
    // then, 10 to 9, while gold is taken for hits and there are none.
    clearGrid();
    runSeconds(1);
    EXPECT_EQ(user()->getHammerCount(), 9);
    EXPECT_EQ(game->getVirtualGold(), 50);
}

TEST_F(ToolsTest, ATapThatMissesSpendsNothingAndFiresNoShot) {
    game->getVirtualGold() = 50;
    block(3, 4, 7);
    // The four taps miss in different ways: the hammer meets the empty cell beside the block, the
    // thunder a row without blocks, and the eye and the water a point at the bottom edge of the
    // field.
    const Vec2 floor = game->getLayerOffset() + Vec2(320, GlobalSetting::GS_COLL_LAYER_FROM_BOTTOM);
    use("Hammer", cellOnScreen(2, 4));
    use("Thunder", cellOnScreen(3, 5));
    use("Eye", floor);
    use("Water", floor);
    EXPECT_EQ(user()->getHammerCount() + user()->getThunderCount() + user()->getEyesCount() + user()->getWaterCount(),
              40);
    EXPECT_EQ(toolsUsed(), 0);
    // A tap on the field can also fire the balls, so being able to aim still shows that the missed
    // taps were not taken as shots.
    EXPECT_TRUE(game->canAim());
}

TEST_F(ToolsTest, TheEyeShowsHiddenNumbers) {
    const RefPtr<NumberBlock> hidden = block(0, 6, 7);
    game->setluckyItemAllWhy();
    ASSERT_TRUE(hidden->hideNumber);
    // The tapped cell is empty and far from the hidden block, so the eye must work on the field
    // and not on the cell.
    use("Eye", cellOnScreen(3, 3));
    EXPECT_FALSE(hidden->hideNumber);
    EXPECT_EQ(user()->getEyesCount(), 9);
}

TEST_F(ToolsTest, TheThunderClearsItsRowAndWaitsForAWindow) {
    const RefPtr<NumberBlock> first = block(0, 4, 500);
    const RefPtr<NumberBlock> last = block(6, 4, 500);
    const RefPtr<NumberBlock> above = block(3, 5, 500);
    // The tapped column is empty and the point lies above the one cellOnScreen() gives, yet the
    // bolt must take row 4 and spare row 5.
    use("Thunder", cellOnScreen(2, 4) + Vec2(0, 40));
    ASSERT_TRUE(waitFor([&] { return first->getRestCount() == 0; }));

    // The window opens between the first block's end and the last one's. For as long as it is up
    // the bolt must stand still, so the far block keeps its 500, and the rest of the row is
    // cleared after Escape.
    game->popUpBuyItemWindow();
    runSeconds(5);
    EXPECT_EQ(last->getRestCount(), 500);
    pressKey(KeyCode::Escape);
    runSeconds(4);
    EXPECT_EQ(last->getRestCount(), 0);
    EXPECT_EQ(above->getRestCount(), 500);
    EXPECT_EQ(user()->getThunderCount(), 9);
    EXPECT_EQ(find<ThunderBolt>(), nullptr);
    EXPECT_TRUE(game->getSoundPool().empty());
}

TEST_F(ToolsTest, TheWaterMakesEveryWaitingBallCriticalOrElseTheNextVolley) {
    block(0, 8, 9999);
    setBalls(12);
    game->_handBalls = 2;  // the other ten are the wheel's
    use("Water", cellOnScreen(3, 3));
    shoot(85);
    ASSERT_TRUE(waitFor([&] { return game->_restBalls == 0; }));
    // The water was used before the shot, so it must reach the two balls in hand and the ten from
    // the wheel alike. It marks those balls directly and leaves the percentage for later volleys
    // at 0.
    EXPECT_EQ(std::ranges::count_if(game->_flyingBalls, &BaseBall::isCriBall), 12);
    EXPECT_EQ(game->_extraCriticalPercent, 0);

    // With no ball left waiting, the water goes to the next volley as a full 100 percent.
    use("Water", cellOnScreen(3, 3));
    EXPECT_EQ(game->_extraCriticalPercent, 100);
    EXPECT_EQ(user()->getWaterCount(), 8);
}

TEST_F(ToolsTest, TheShopSellsPacksOfFiveUpTo999) {
    struct Case {
        int hammers, gold, hammersAfter, goldAfter;
        bool prompt;
    };
    game->popUpBuyItemWindow();
    runSeconds(0.5f);
    Node* hammerCard = find<SpriteButton>(find<ScrollContainer>(find<BuyItemWindowUI>()));
    // Five hammers cost 5 gold. 994 + 5 just reaches 999; from 995 a pack would pass it, so
    // nothing is sold and no prompt appears. The case that is short of gold stands last, because
    // its prompt stays open over the card.
    for (const Case& with :
         {Case{0, 5, 5, 0, false}, {994, 9, 999, 4, false}, {995, 9, 995, 9, false}, {0, 4, 0, 4, true}}) {
        SCOPED_TRACE(with.hammers);
        user()->setHammerCount(with.hammers);
        game->getVirtualGold() = with.gold;
        tapOn(hammerCard);
        runSeconds(0.5f);
        EXPECT_EQ(user()->getHammerCount(), with.hammersAfter);
        EXPECT_EQ(game->getVirtualGold(), with.goldAfter);
        EXPECT_EQ(find<GoldPromptWindowUI>() != nullptr, with.prompt);
    }
}

}  // namespace
