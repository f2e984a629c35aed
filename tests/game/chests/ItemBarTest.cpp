/*
 * Puts items into the bar and uses them as a player would: `select` adds an item and taps it, and
 * the next tap on the field picks a cell or block, or shoots the boom ball. The tests then check
 * what happened to the field, whether the item has left the bar, and whether normal play is
 * possible again.
 */
#include <box2d/b2_world.h>

#include "game/chests/ChestTest.h"

using testing::IsEmpty;

namespace {

class ItemBarTest : public ChestTest {
protected:
    void select(ChestType type) {
        game->_addChestIconToItemBar(type);
        tapOn(bar()->getBarButtonList().back());
    }
};

TEST_F(ItemBarTest, APickupGoesOnlyIntoAFreeCellOfTheGrid) {
    placeNumber(2, 3, 5);
    place(ITEM_GOLD, 3, 3);
    place(BLOCK_MOVING, 4, 4, 5);
    select(kChestRowHit);
    // Two cells that are taken, then two points off the grid: one below row 0 and one to the right
    // of column 6. A refused tap must keep the item selected.
    for (const Vec2 point : {cellOnScreen(2, 3), cellOnScreen(3, 3), cellOnScreen(4, -1) + Vec2(0, 30),
                             cellOnScreen(6, 3) + Vec2(47, 0)}) {
        tap(point);
        ASSERT_EQ(bar()->getSelectType(), kChestRowHit);
    }
    // A second tap on the selected item puts it back and clears the markers from the background.
    tapOn(bar()->getBarButtonList().front());
    EXPECT_FALSE(bar()->getSelectState());
    EXPECT_THAT(game->_backgroundHolder->getChildren(), IsEmpty());

    tapOn(bar()->getBarButtonList().front());
    // The moving block was placed in this cell, yet the cell counts as free, because such a block
    // doesn't hold it.
    tap(cellOnScreen(4, 4));
    EXPECT_EQ(countOf(ITEM_ROW_HIT), 1);
    EXPECT_THAT(barItems(), IsEmpty());
    runSeconds(1);
    shoot(90);
    EXPECT_TRUE(game->_shooting);
}

TEST_F(ItemBarTest, NothingIsSelectedWhileTheRowsMove) {
    game->startNewRound();
    select(kChestBoomBall);
    EXPECT_NE(game->_ballId, KKPumletScene::kBoomBall);
    EXPECT_EQ(barItems().size(), 1u);
}

TEST_F(ItemBarTest, ABlockTurnedToGoldLeavesNoBodyBehind) {
    placeNumber(2, 3, 50);
    runFrames();
    // Counted after a few frames with the number block in place. The gold that replaces it has a
    // body of its own, so an equal count means that the old one has gone.
    const int bodies = game->getPhysicsWorld()->GetBodyCount();
    select(kChestGoldBlock);
    tap(cellOnScreen(2, 3));
    runSeconds(2);
    EXPECT_EQ(grid()->getBlockInGrid({2, 3})->getType(), ITEM_GOLD);
    EXPECT_EQ(game->getPhysicsWorld()->GetBodyCount(), bodies);
}

TEST_F(ItemBarTest, RushTimeTakesTenATapForNineSeconds) {
    const NumberBlock* block = placeNumber(2, 3, 100);
    // The waits add up: the taps come at about 1.8, 2.1, 10.7 and 11.1 seconds. The first is
    // before the rush and the last after it, so just the middle two take ten each, 100 to 90 to
    // 80.
    const auto countAfterTapIn = [&](float seconds) {
        runSeconds(seconds);
        tap(cellOnScreen(2, 3));
        return block->getRestCount();
    };
    select(kChestRushTime);
    EXPECT_EQ(countAfterTapIn(1.8f), 100);
    EXPECT_EQ(countAfterTapIn(0.3f), 90);
    EXPECT_EQ(countAfterTapIn(8.6f), 80);
    EXPECT_EQ(countAfterTapIn(0.4f), 80);
    EXPECT_FALSE(game->_shooting || game->_pauseButton->isEnabled());
    runSeconds(3);
    EXPECT_THAT(barItems(), IsEmpty());
    EXPECT_TRUE(game->_pauseButton->isEnabled());
    shoot(90);
    EXPECT_TRUE(game->_shooting);
}

TEST_F(ItemBarTest, TheBoomBallClearsNineCellsAndGivesTheVolleyBack) {
    for (int column = 1; column <= 5; ++column) {
        for (int row = 3; row <= 5; ++row) placeNumber(column, row, kTough);
    }
    place(ITEM_ADD_BALL, 3, 1);
    setBalls(12);
    const int level = game->getLevel();
    const int ball = game->_ballId;
    select(kChestBoomBall);
    shoot(90);
    ASSERT_TRUE(game->_shooting);
    ASSERT_TRUE(waitForAim());

    // The ball bursts at (3, 3), the first block on its way up. Its nine cells are columns 2 to 4
    // of rows 2 to 4, and row 2 is empty, so 6 of the 15 blocks go. The 1 is the corner block.
    EXPECT_EQ(countOf(BLOCK_SQUARE), 1 + 15 - 6);
    EXPECT_EQ(grid()->getBlockInGrid({4, 4}), nullptr);
    EXPECT_EQ(game->getLevel(), level);
    EXPECT_EQ(game->_ballId, ball);
    // The 12 balls come back, and the one picked up at (3, 1) on the way is kept.
    EXPECT_EQ(game->getRestBallsCount(), 13);
    shoot(60);
    ASSERT_TRUE(waitForAim());
    EXPECT_EQ(game->getLevel(), level + 1);
}

TEST_F(ItemBarTest, ABoomBallThatMissesBurstsOnTheFloor) {
    // Beside the path of a ball that goes straight up, but near enough to the floor to be caught
    // by the burst there. Just the corner block is left.
    placeNumber(4, 1, kTough);
    select(kChestBoomBall);
    shoot(90);
    ASSERT_TRUE(waitForAim());
    EXPECT_EQ(countOf(BLOCK_SQUARE), 1);
}

TEST_F(ItemBarTest, TakingAStagesLastBlockWinsIt) {
    user()->setGameMode(GameMode::Stages);
    for (const ChestType item : {kChestGoldBlock, kChestBoomBall}) {
        SCOPED_TRACE(item);
        startGame();
        clearGrid();
        // Brings the layers still to come down to 0. The corner block is gone too, as a stage with
        // a block left is not won.
        user()->gainRestLayersInStageMode(-user()->getRestLayersInStageMode());
        placeNumber(3, 3, kTough);
        runSeconds(1);
        select(item);
        tap(cellOnScreen(3, 3));
        EXPECT_TRUE(waitFor([this] { return !game->_playEnabled; }, 5));
    }
}

}  // namespace
