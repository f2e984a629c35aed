/*
 * Puts number blocks into the cells of a game field, strikes them with simulated touches or with
 * balls in flight, and reads back their count, picture, sounds and velocity. Effects that need
 * time are run forward with runFrames, runSeconds or waitFor before they are checked, so most
 * checks depend on the wait above them. Tests that loop over shapes clear the cell before the next
 * round, as the rounds share one field. The sliding blocks have a fixture of their own, whose
 * blocks start at 999 so that a test full of pushes does not break them.
 */
#include <algorithm>

#include "game/field/FieldTest.h"
#include "game/play/blocks/MovedRectBlock.h"
#include "game/play/chests/ChestGhost.h"
#include "ui/text/NumberAtlas.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

using NumberBlockTest = FieldTest;

TEST_F(NumberBlockTest, EveryShapeFlashesBreaksAndLeavesNothingBehind) {
    const struct {
        BlockType type;
        // The count after 7 has been asked for. A double block starts with twice that, 14, and a
        // gem block with four times, 28.
        int count;
        std::string face;
        // Null for the gem block, which skips the wait for shards below.
        const char* shards;
    } shapes[] = {
        {BLOCK_SQUARE, 7, "normal", "zkxz_hong"},
        {BLOCK_TRIANGLE_UL, 7, "triangle_upl", "sanjiao_c"},
        {BLOCK_TRIANGLE_UR, 7, "triangle_upr", "sanjiao_d"},
        {BLOCK_TRIANGLE_LL, 7, "triangle_lowl", "sanjiao_a"},
        {BLOCK_TRIANGLE_LR, 7, "triangle_lowr", "sanjiao_b"},
        {BLOCK_DOUBLE, 14, "double", "zkxz_yin"},
        {BLOCK_MOVING, 7, "move", "zkxz_lv"},
        {BLOCK_STRIP, 7, "strip", "cfxz"},
        {BLOCK_GEMS, 28, "gem", nullptr},
    };
    // The ball is added before the bodies are counted, so it belongs to the baseline that the
    // world must return to after each shape.
    const BaseBall* ball = addBall();
    const int bodies = game->_world->GetBodyCount();
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.face);
        NumberBlock* block = placeNumber(shape.type, 2, 5, 7);
        EXPECT_EQ(block->getType(), shape.type);
        touch(block, ball);
        EXPECT_EQ(block->countLabel->getString(), std::to_string(shape.count - 1));
        // The hit picture lasts briefly, so it is polled for right after the touch. A tenth of a
        // second later the ordinary picture must be back.
        EXPECT_TRUE(waitFor([&] { return shows(block, "play_brick_" + shape.face + "_hit.png"); }, 0.05f));
        runSeconds(0.1f);
        EXPECT_TRUE(shows(block, "play_brick_" + shape.face + ".png"));

        // A count below zero has to break the block just as zero does. checkPerfect is asked at
        // once, before the break has been played out, so a breaking block must no longer count as
        // standing.
        block->setRestCount(-5);
        EXPECT_TRUE(grid()->checkPerfect());
        if (shape.shards) {
            EXPECT_TRUE(waitFor([&] { return shows(block, std::string(shape.shards) + "_20.png"); }, 1));
        }
        // The wait has to outlast the whole break. The next shape goes into the same cell and
        // expects an empty grid.
        runSeconds(3.5f);
        EXPECT_THAT(grid()->getChildren(), ElementsAre());
        EXPECT_EQ(game->_world->GetBodyCount(), bodies);
    }
}

TEST_F(NumberBlockTest, ATriangleTurnsABallAlongItsSlope) {
    const struct {
        BlockType type;
        // Directions of flight before and after the hit. An upward ball, {0, 1}, leaves an upper
        // left triangle to the right, {1, 0}. The square at the end is the contrast: it sends the
        // ball straight back.
        Vec2 in, out;
    } slopes[] = {
        {BLOCK_TRIANGLE_UL, {0, 1}, {1, 0}},  {BLOCK_TRIANGLE_UR, {0, 1}, {-1, 0}},
        {BLOCK_TRIANGLE_LL, {0, -1}, {1, 0}}, {BLOCK_TRIANGLE_LR, {0, -1}, {-1, 0}},
        {BLOCK_SQUARE, {0, 1}, {0, -1}},
    };
    for (const auto& slope : slopes) {
        SCOPED_TRACE(slope.type);
        const NumberBlock* block = placeNumber(slope.type, 3, 4, 5);
        // The ball starts 120 units before the block, against its own direction. At a speed of
        // 1000 it covers 200 units in the 0.2 seconds below, enough to arrive and turn.
        BaseBall* ball = addBall(block->getPosition() - slope.in * 120);
        ball->shotBall(slope.in);
        runSeconds(0.2f);
        EXPECT_NEAR((velocityOf(ball) - slope.out * 1000).length(), 0, 1);
        // From 5 to 4: the ball has struck once and has not touched the slope again on its way
        // out.
        EXPECT_EQ(block->getRestCount(), 4);
        ball->destroyBall();
        clearGrid();
    }
}

TEST_F(NumberBlockTest, AFrameHasOneHitSoundOfEachKindAndTheLastHitOnlyThatOfTheBreak) {
    NumberBlock* block = placeNumber(BLOCK_SQUARE, 3, 4, 9);
    const BaseBall* plain = addBall();
    BaseBall* critical = addBall();
    critical->setCriBall(true);
    // Two touches of each kind in one frame give one sound of each kind, but all four count. The
    // plain ones take 1 each and the critical ones 4 together, so 9 falls to 3.
    for (const BaseBall* ball : std::vector<const BaseBall*>{plain, plain, critical, critical}) touch(block, ball);
    EXPECT_THAT(takeSounds(), ElementsAre("se_pengzhuang", "se_baoji"));
    EXPECT_EQ(block->getRestCount(), 3);

    // Sounds are limited within a frame, so a new frame has to begin before the next one can be
    // heard.
    runFrames();
    touch(block, addBall({320, 150}, 117));
    EXPECT_THAT(takeSounds(), ElementsAre(StartsWith("bubble")));

    runFrames();
    // The block breaks during these two touches of one frame. Neither an ordinary hit sound nor a
    // second broken cell may come from them.
    touch(block, critical);
    touch(block, plain);
    EXPECT_THAT(takeSounds(), ElementsAre("se_diaoluo"));
    EXPECT_EQ(game->_brokenCells.size(), 1u);
}

TEST_F(NumberBlockTest, AHiddenNumberGoesOnCounting) {
    NumberBlock* block = placeNumber(BLOCK_SQUARE, 3, 4, 9);
    block->setHideNumberEnable(true);
    // The hit lands while the label shows its substitute text. Showing the number again must give
    // 9 - 1 = 8, not the number from before the hiding.
    touch(block, addBall());
    EXPECT_EQ(block->countLabel->getString(), "w");
    block->setHideNumberEnable(false);
    EXPECT_EQ(block->countLabel->getString(), "8");
}

TEST_F(NumberBlockTest, AGoldenBlockPaysForEveryOtherHitDuringThreeMoves) {
    NumberBlock* block = placeNumber(BLOCK_SQUARE, 3, 7, 999);
    block->changeToGoldenBlock();
    const auto goldForHits = [&] {
        const int before = game->getVirtualGold();
        // Two rounds of 200 hits take 400 from 999, so the block cannot break in the middle of the
        // measurement.
        for (int hit = 0; hit < 200; ++hit) block->gainRestCount(-1, BreakCause::Ball);
        return game->getVirtualGold() - before;
    };
    moveDown();
    moveDown();
    // 200 hits pay about 100, one gold for every two hits on average. The margin of 25 leaves room
    // for chance.
    EXPECT_NEAR(goldForHits(), 100, 25);
    EXPECT_TRUE(shows(block, "play_brick_gold.png"));

    // The third move ends the golden time. Payment stops at once, while the plain picture is
    // checked a little later.
    moveDown();
    EXPECT_EQ(goldForHits(), 0);
    runSeconds(0.1f);
    EXPECT_TRUE(shows(block, "play_brick_normal.png"));
    EXPECT_EQ(std::ranges::count(block->getChildren(), "XG", &Node::getName), 1);
}

TEST_F(NumberBlockTest, EffectsChangeTheCountByTheirOwnRules) {
    NumberBlock* block = placeNumber(BLOCK_SQUARE, 3, 4, 125);
    block->goRushTimeHit();
    block->goHalf();
    // The original count shows the rounding: 125 halves to 62.5 and becomes 63. The remaining
    // count is lower because the rush hit came first. Doubling then gives 2 * 58 = 116 and 2 * 63
    // = 126.
    EXPECT_EQ(block->getRestCount(), 58);
    EXPECT_EQ(block->getOriRestCount(), 63);
    block->goDoubled();
    EXPECT_EQ(block->getRestCount(), 116);
    EXPECT_EQ(block->getOriRestCount(), 126);

    // A set drops repeats, so the 60 rounds must bring up each possible result once and no other.
    std::set<int> left;
    for (int light = 0; light < 60; ++light) {
        block->setRestCount(15);
        block->goRandomNumberHit();
        // The count is read only after the effect has had time to land.
        runSeconds(1.1f);
        left.insert(block->getRestCount());
    }
    // The losses from 15 are 13, 12, 10, 9, 7, 6 and 4. That matches 90% down to 30% in steps of
    // ten, rounded down: 30% of 15 is 4.5, which takes 4 and leaves 11.
    EXPECT_THAT(left, ElementsAre(2, 3, 5, 6, 8, 9, 11));
}

TEST_F(NumberBlockTest, PrizesAreGivenEvenWhenTheGridIsClearedAndAGemKeepsItsLayer) {
    NumberBlock* gems = placeNumber(BLOCK_GEMS, 1, 4, 60);
    // A gem block for 60 starts at 4 * 60 = 240, so half is 120. The layer recorded further down
    // must still be 60, whatever has happened to the count.
    gems->goHalf();
    EXPECT_EQ(gems->getRestCount(), 120);
    place(BLOCK_CHEST, 3, 4);
    grid()->clearBlocks();
    runFrames(2);
    EXPECT_EQ(user()->getGemsCount(), 1);
    EXPECT_FALSE(user()->canGemsBlockOccurAtLayer(60));
    EXPECT_TRUE(user()->canGemsBlockOccurAtLayer(30));
    EXPECT_NE(find<ChestGhost>(), nullptr);
}

class MovingBlockTest : public FieldTest {
protected:
    MovedRectBlock* placeMoving(int column, int row) {
        // The cast relies on place creating a MovedRectBlock for BLOCK_MOVING.
        return static_cast<MovedRectBlock*>(place(BLOCK_MOVING, column, row, 999));
    }
};

TEST_F(MovingBlockTest, SlidesEvenlyBetweenTheWallAndANeighbourAndPassesPickups) {
    const MovedRectBlock* block = placeMoving(1, 4);
    // Neither the gold in the next cell nor the square one row higher may turn the block. The
    // strip in column 3 is the first thing in its way.
    place(ITEM_GOLD, 2, 4);
    place(BLOCK_SQUARE, 2, 5);
    const BaseBlock* neighbour = place(BLOCK_STRIP, 3, 4);
    runFrames(2);

    std::vector<float> turns;
    float lastStep = 1;
    for (int frame = 0; frame < 3600; ++frame) {
        const float x = block->getPositionX();
        runFrames();
        const float step = block->getPositionX() - x;
        // A speed of 50 units a second gives 0.835 units in a frame of 0.0167 seconds. This must
        // hold in the frames of a turn too, so the block may not pause there.
        ASSERT_NEAR(std::abs(step), 50 * 0.0167, 0.01);
        // exchange returns the step before this one and stores the new one, so a negative product
        // means that the direction has just flipped. The 1 at the start stands for a block that
        // sets off to the right.
        if (step * std::exchange(lastStep, step) < 0) turns.push_back(x);
    }
    ASSERT_EQ(turns.size(), 16u);
    for (size_t i = 0; i < turns.size(); i += 2) {
        // Turns alternate, the neighbour first because the block starts to the right. 42 is half
        // the block's width, so the edge is compared and not the centre.
        EXPECT_NEAR(turns[i] + 42, neighbour->getBlockBox().origin.x, 1);
        EXPECT_NEAR(turns[i + 1] - 42, GlobalSetting::GS_GRID_LAYER_FROM_LEFT, 1);
    }
}

TEST_F(MovingBlockTest, KeepsItsPlaceAcrossTheRowWhileItMovesDown) {
    const MovedRectBlock* block = placeMoving(1, 4);
    runSeconds(1);
    const float x = block->getPositionX();
    grid()->createRowAndMoveDown();
    // The body is hidden during the move down. Its place is compared once the body is back, and a
    // second later the block must have slid on by 50.
    ASSERT_TRUE(waitFor([&] { return !block->isBodyHide(); }, 1));
    EXPECT_NEAR(block->getPositionX(), x, 1);
    runSeconds(1);
    EXPECT_NEAR(block->getPositionX(), x + 50, 2);
    EXPECT_NEAR(block->getPositionY(), GridMapLayer::convertGridPosToLayerPos({1, 3}).y, 0.01);
}

TEST_F(MovingBlockTest, IsPushedAwayFromABallUpToTwiceItsSpeedAndRecovers) {
    MovedRectBlock* block = placeMoving(3, 4);
    for (const float side : {-1.f, 1.f}) {
        const BaseBall* ball = addBall(block->getPosition() + Vec2(55 * side, 0));
        for (int hit = 0; hit < 10; ++hit) touch(block, ball);
        // Ten pushes add up to no more than 100, twice the usual 50, and point away from the ball:
        // a ball on the left gives +100.
        EXPECT_NEAR(velocityOf(block).x, -100 * side, 0.01);
    }
    runSeconds(1);
    // The last pushes left -100. Recovery adds 60 a second, so -40 after one second. Two more
    // seconds would give 80, but it ends at the usual 50.
    EXPECT_NEAR(velocityOf(block).x, -40, 1);
    runSeconds(2);
    EXPECT_NEAR(velocityOf(block).x, 50, 0.5);
}

TEST_F(MovingBlockTest, NoHailOfPushesDrivesItIntoAWallOrANeighbour) {
    MovedRectBlock* block = placeMoving(0, 4);
    const float neighbourEdge = place(BLOCK_SQUARE, 2, 4)->getBlockBox().origin.x;
    for (int frame = 0; frame < 3600; ++frame) {
        // The pushes change sides every 600 frames: frames 0 to 599 push left, 600 to 1199 right,
        // so both ends are pressed against repeatedly.
        block->hitBack(frame / 600 % 2 == 0 ? -25 : 25);
        runFrames();
        // Within the margin that a block keeps from the edge of its cell.
        ASSERT_GT(block->getPositionX() - 42, GlobalSetting::GS_GRID_LAYER_FROM_LEFT - 3) << frame;
        ASSERT_LT(block->getPositionX() + 42, neighbourEdge + 3) << frame;
    }
}

TEST_F(MovingBlockTest, StopsSlidingForAnErrand) {
    MovedRectBlock* block = placeMoving(3, 4);
    const Vec2 target = block->getPosition() + Vec2(-100, 200);
    Vec2 arrival;
    // The place is recorded inside the callback because the block slides on afterwards. By the
    // check at 0.6 seconds it has already left the target.
    block->moveTo(target, 0.5f, [&](BaseObject* self) { arrival = self->getPosition(); });
    runSeconds(0.6f);
    EXPECT_NEAR((arrival - target).length(), 0, 8);
    EXPECT_EQ(velocityOf(block), Vec2(50, 0));
}

}  // namespace
