/*
 * Checks what the grid does with its blocks: how pickups act on balls and blocks, what a move of
 * the rows clears or ends, and what new rows contain. Some tests touch a pickup directly and so
 * need no flight, while others let balls fly or move the rows and wait. Rows are numbered from 0
 * at the bottom, and new blocks come in at row 8.
 */
#include <algorithm>

#include "game/field/FieldTest.h"
#include "game/play/blocks/ItemBlocks.h"

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

class GridTest : public FieldTest {
protected:
    /// The blocks of the row that comes at this level.
    std::vector<NumberBlock*> rowOfLevel(int level) {
        clearGrid();
        // Starts one level lower, because creating the row moves on to the next level. The grid is
        // cleared first, so the returned blocks are those of the new row alone.
        grid()->startByLevel(level - 1);
        grid()->createRowAndMoveDown();
        return grid()->getNumberBlocks();
    }
};

TEST_F(GridTest, BallsAndCoinsAreCollectedOnceByTwoBallsThatFlyOn) {
    place(ITEM_ADD_BALL, 3, 2);
    place(ITEM_GOLD, 3, 4);
    const int balls = game->_handBalls;
    const int gold = game->getVirtualGold();
    // Ten pixels apart, both in column 3, so they reach the same pickup at about the same time.
    BaseBall* pair[] = {addBall({315, 200}), addBall({325, 200})};
    for (BaseBall* ball : pair) ball->shotBall({0, 1});
    runSeconds(0.5f);
    EXPECT_EQ(game->_handBalls, balls + 1);
    EXPECT_EQ(game->getVirtualGold(), gold + 1);
    EXPECT_THAT(grid()->getBlocks(), ElementsAre());
    for (const BaseBall* ball : pair) EXPECT_EQ(velocityOf(ball), Vec2(0, 1000));
}

TEST_F(GridTest, AScatterPickupSendsEveryBallUpwardsAtItsShotSpeed) {
    BaseBlock* scatter = place(ITEM_SCATTER, 3, 4);
    BaseBall* ball = addBall({320, 200}, 118);
    std::set<long> angles;
    // The many passes make it likely that both ends of the range, 20 and 160 degrees, are drawn.
    // The speed must be the 1750 of ball 118 on each pass.
    for (int pass = 0; pass < 1500; ++pass) {
        touch(scatter, ball);
        const Vec2 velocity = velocityOf(ball);
        ASSERT_NEAR(velocity.length(), 1750, 0.1);
        angles.insert(std::lround(toDegrees(std::atan2(velocity.y, velocity.x))));
    }
    EXPECT_EQ(*angles.begin(), 20);
    EXPECT_EQ(*angles.rbegin(), 160);
}

TEST_F(GridTest, HittingPickupsReachTheirBlocksForEveryBallWithOneSoundAFrame) {
    const struct {
        BlockType type;
        const char* sound;
        std::vector<Vec2> reached;
    } pickups[] = {
        {ITEM_ROW_HIT, "se_daji", {{0, 4}, {4, 4}, {6, 4}}},
        {ITEM_COLUMN_HIT, "se_daji", {{3, 1}, {3, 6}, {2, 8}}},
        {ITEM_AREA_HIT, "se_boom", {{4, 4}, {4, 5}, {1, 3}}},
    };
    const BaseBall* ball = addBall();
    for (const auto& pickup : pickups) {
        SCOPED_TRACE(pickup.type);
        clearGrid();
        // The pickup lies at (3, 4). The strips cover two columns: the one placed at (2, 8) also
        // fills column 3, so the column hit reaches it, and the one at (1, 3) fills (2, 3), next
        // to the pickup. The square at (5, 5) is two columns away and out of reach of all three.
        for (const auto& [column, row] : {std::pair{0, 4}, {4, 4}, {6, 4}, {3, 1}, {3, 6}, {5, 5}}) {
            place(BLOCK_SQUARE, column, row, 5);
        }
        place(BLOCK_TRIANGLE_UR, 4, 5, 5);
        place(BLOCK_STRIP, 1, 3, 5);
        place(BLOCK_STRIP, 2, 8, 5);
        BaseBlock* item = place(pickup.type, 3, 4);
        runFrames();
        touch(item, ball);
        touch(item, ball);

        std::vector<Vec2> hitTwice;
        for (const NumberBlock* block : grid()->getNumberBlocks()) {
            // From 5 to 3 takes both touches: a block reached by one of them would show 4.
            if (block->getRestCount() == 3) hitTwice.push_back(block->getPositionForGrid());
        }
        EXPECT_THAT(hitTwice, UnorderedElementsAreArray(pickup.reached));
        // Both touches fall in the same frame, so the sound is heard once although the hits count
        // twice.
        EXPECT_THAT(takeSounds(), ElementsAre(pickup.sound));
    }
}

TEST_F(GridTest, AMoveClearsUsedPickupsAndOnlyANumberBlockAtTheBottomEndsTheGame) {
    touch(place(ITEM_ROW_HIT, 0, 5), addBall());
    const BaseBlock* unused = place(ITEM_COLUMN_HIT, 1, 5);
    place(ITEM_GOLD, 2, 1);
    const BaseBlock* strip = place(BLOCK_STRIP, 3, 2);
    // After this move the used pickup has gone, the unused one is a row lower, and the coin has
    // vanished on reaching row 0, which doesn't end the game.
    moveDown();
    EXPECT_FALSE(grid()->isGameOver());
    EXPECT_EQ(grid()->getBlockInGrid({0, 4}), nullptr);
    EXPECT_EQ(grid()->getBlockInGrid({1, 4}), unused);
    EXPECT_EQ(grid()->getBlockInGrid({2, 0}), nullptr);
    EXPECT_EQ(grid()->getBlockInGrid({4, 1}), strip);
    EXPECT_EQ(grid()->getBlockInGrid({5, 1}), nullptr);
    // The strip covers columns 3 and 4, whose middles are at 320 and 410, so the middle of its
    // body is at 365. The body has to follow the picture down and be solid again.
    EXPECT_EQ(BaseObject::toPixels(strip->getB2Body()->GetPosition()), Vec2(365, 261));
    EXPECT_FALSE(strip->isBodyHide());

    // Returns 0 at once, the row that the strip now belongs to. The end of the game is checked
    // when the move is over.
    EXPECT_EQ(grid()->createRowAndMoveDown(), 0);
    runSeconds(0.4f);
    EXPECT_TRUE(grid()->isGameOver());
}

TEST_F(GridTest, ARescuePickupGoesAtTheBallsHeightIntoACellThatNoStillBlockHolds) {
    for (const int column : {0, 1, 2, 3}) place(BLOCK_SQUARE, column, 4);
    place(BLOCK_STRIP, 4, 4);
    place(BLOCK_MOVING, 6, 4);
    // Row 4 reaches from 486 to 576 around its middle at 531, so a ball at 570 belongs to it.
    // Squares and the strip hold columns 0 to 5, and the moving block in column 6 doesn't count as
    // holding its cell.
    const BaseBall* ball = addBall({620, 570});
    grid()->addScatterInBallRow(ball);
    grid()->addScatterInBallRow(ball);

    // Six blocks and one pickup: the second call has found no free cell.
    ASSERT_EQ(grid()->getBlocks().size(), 7u);
    const auto* scatter = dynamic_cast<ItemBlockScattered*>(grid()->getBlocks().back());
    ASSERT_NE(scatter, nullptr);
    // The middle of column 6 across, but the height of the ball and not of the row, so that the
    // ball meets it on its level way.
    EXPECT_EQ(scatter->getPosition(), Vec2(590, 570));
    EXPECT_TRUE(scatter->isContacted());
}

TEST_F(GridTest, NewBlocksCountTheirLevelAndMoreAreHiddenTheDeeperItIs) {
    constexpr int kAll = 7;
    const struct {
        int level, least, most;
    } depths[] = {{99, 0, 0},  {100, 1, 1},       {199, 1, 1}, {200, 2, 2},       {250, 2, 3},
                  {399, 3, 3}, {400, kAll, kAll}, {499, 0, 0}, {501, kAll, kAll}, {2100, kAll, kAll}};
    for (const auto& [level, least, most] : depths) {
        SCOPED_TRACE(level);
        const std::vector<NumberBlock*> row = rowOfLevel(level);
        const auto hidden = std::ranges::count_if(row, &NumberBlock::isHideNumber);
        // A row can have fewer blocks than should be hidden, and then the least is the whole row.
        EXPECT_GE(hidden, std::min<long>(least, std::ssize(row)));
        EXPECT_LE(hidden, most);
        for (const NumberBlock* block : row) {
            // At level 100 a gems block counts 400, a double block 200 and the others 100.
            const int factor = block->getType() == BLOCK_GEMS ? 4 : block->getType() == BLOCK_DOUBLE ? 2 : 1;
            EXPECT_EQ(block->getRestCount(), level * factor);
            EXPECT_EQ(block->getRow(), 8);
        }
    }
}

TEST_F(GridTest, TheFirstLuckyBlockLendsABallAndALaterOneHasItsPrizeDrawn) {
    for (const auto& [level, ball] : {std::pair{25, 107}, {85, 0}}) {
        const std::vector<NumberBlock*> row = rowOfLevel(level);
        const auto lucky = std::ranges::find_if(row, &NumberBlock::isLuckyBlock);
        ASSERT_NE(lucky, row.end());
        EXPECT_TRUE(shows(*lucky, "play_brick_lucky.png"));
        // At level 25 the block lends ball 107. At level 85 the target is 0, so no ball is lent,
        // but one result is drawn all the same.
        EXPECT_EQ((*lucky)->getChangeBallTargetID(), ball);
        EXPECT_EQ((*lucky)->getLuckyResults().size(), 1u);
    }
}

TEST_F(GridTest, AStageOpensWithThreeRowsAndGoesOnMovingAfterItsLast) {
    user()->setGameMode(GameMode::Stages);
    user()->setNowStage(12);
    user()->setMaxRestAndRestLayersInStageMode(1);
    int moves = 0;
    grid()->setMoveDownCallback([&] { ++moves; });
    const auto filledRows = [this] {
        std::set<int> rows;
        for (const NumberBlock* block : grid()->getNumberBlocks()) rows.insert(block->getRow());
        return rows;
    };
    grid()->startByLevel(0);
    // The three opening rows come in one call and count as one move. It returns 6, the lowest row
    // that is filled.
    EXPECT_EQ(grid()->createRowAndMoveDown(), 6);
    EXPECT_EQ(moves, 1);
    EXPECT_THAT(filledRows(), ElementsAre(6, 7, 8));
    // The first of these moves brings the one layer that was left, and the second brings none but
    // still lowers the rest: rows 6 to 8 become 5 to 8 and then 4 to 7.
    moveDown();
    moveDown();
    EXPECT_EQ(moves, 3);
    EXPECT_THAT(filledRows(), ElementsAre(4, 5, 6, 7));
    for (const NumberBlock* block : grid()->getNumberBlocks()) EXPECT_NEAR(block->getRestCount(), 24, 1);
}

}  // namespace
