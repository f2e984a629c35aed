/*
 * Spins the lucky wheel to chosen results and checks where it stops, what it pays and how often
 * its results are drawn. luckyBlock() plants a block with a fixed result, spinTo() breaks it and
 * waits for the result window, and holdings() gives a snapshot to compare before and after. The
 * remaining tests skip the wheel, or call the prizes for lent balls and halved blocks directly on
 * the game.
 */
#include <map>

#include "game/GameTest.h"
#include "game/play/balls/BaseBall.h"
#include "game/play/blocks/NumberBlock.h"
#include "game/play/wheel/LuckyLayer.h"
#include "game/play/wheel/LuckyPrize.h"
#include "game/play/windows/WaitingWindows.h"
#include "ui/buttons/SpriteButton.h"

namespace {

using Setting = GlobalSetting;

class WheelTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startGame();
        clearGrid();
    }

    NumberBlock* luckyBlock(int column, int row, int result) {
        auto* block = static_cast<NumberBlock*>(place(BLOCK_SQUARE, column, row));
        block->changeToLuckyBlock(false);
        // The wanted result goes first, which is the one spinTo() counts on for its spin; the 50
        // gold fill the second place.
        block->getLuckyResults() = {result, Setting::LUCKY_ITEM_50GOLD};
        return block;
    }

    /// Breaks a lucky block and spins until the result shows. Gives the wheel's rotation.
    float spinTo(int result) {
        // Breaking the block as a tool would brings up the wheel without firing a shot, so the
        // balls stay out of the result.
        luckyBlock(3, 4, result)->gainRestCount(-1, BreakCause::Tool);
        runSeconds(0.5f);
        LuckyLayer* wheel = find<LuckyLayer>();
        // The spin is started through the last button registered for the keys, so this line
        // depends on the order in which the wheel adds its buttons.
        tapOn(wheel->keyPackage.getButtons().back().get());
        // Neither may end a spin, or start another.
        tapOn(wheel->closeButton);
        pressKey(KeyCode::Escape);
        EXPECT_TRUE(waitFor([&] { return find<LuckyResultWindowUI>(); }));
        runSeconds(0.5f);
        return wheel->getWheelRotation();
    }

    /// What the wheel can change, by name.
    std::map<std::string, int> holdings() const {
        // A lent ball is noted as 0 or 1 and not by its id, since the ball is drawn at random and
        // the comparison should not depend on which one it is.
        return {{"gold", game->getVirtualGold()},          {"hammers", user()->getHammerCount()},
                {"eyes", user()->getEyesCount()},          {"thunders", user()->getThunderCount()},
                {"waters", user()->getWaterCount()},       {"balls", game->_ballsToAdd},
                {"critical", game->_extraCriticalPercent}, {"halves", game->_luckyHalfBlockPending},
                {"lent ball", game->_nextBallId > 0}};
    }
};

TEST_F(WheelTest, EveryResultStopsUnderTheNeedleAndPays) {
    // The angle is the wheel's rotation when the result is under the needle. Sixteen results share
    // the circle, so the angles are the multiples of 360 / 16 = 22.5 degrees.
    struct Case {
        int code;
        float angle;
        const char* picture;
        const char* prize;
        int amount;
    };
    const Case cases[] = {
        {10, 0, "l0_b.png", "gold", 100},      {17, 180, "l8.png", "lent ball", 1},
        {27, 225, "l6.png", "critical", 100},  {37, 45, "l14.png", "critical", 50},
        {47, 270, "l4.png", "balls", 10},      {57, 90, "l12.png", "halves", 3},
        {67, 337.5, "l1.png", "hammers", 1},   {72, 157.5, "l9.png", "hammers", 2},
        {82, 247.5, "l5.png", "eyes", 1},      {87, 67.5, "l13.png", "eyes", 2},
        {91, 22.5, "l15.png", "waters", 1},    {92, 202.5, "l7.png", "waters", 2},
        {96, 112.5, "l11.png", "thunders", 1}, {97, 292.5, "l3.png", "thunders", 2},
        {99, 135, "l10.png", "gold", 200},     {100, 315, "l2.png", "gold", 500},
    };
    script("video", "watch");
    for (const Case& result : cases) {
        SCOPED_TRACE(result.code);
        // Set back before each spin, so that a critical prize adds to zero and the earlier one
        // does not show in the sum.
        game->_extraCriticalPercent = 0;
        auto expected = holdings();
        expected.at(result.prize) += result.amount;
        // remainder() drops the whole turns of the spin and folds the rest into -180 to 180, so
        // 359 degrees against 0 counts as -1. The tolerance of about 7 stays below 11.25, half a
        // slice, so a neighbouring result cannot pass.
        EXPECT_NEAR(std::remainder(spinTo(result.code) - result.angle, 360.f), 0, 7.01);
        EXPECT_EQ(LuckyPrize::find(result.code)->frame(), result.picture);
        pressKey(KeyCode::Escape);
        ASSERT_TRUE(waitForAim());
        EXPECT_EQ(holdings(), expected);
    }
}

TEST_F(WheelTest, EachResultIsDrawnAsOftenAsItsShareOfAHundred) {
    std::map<int, int> draws;
    for (int i = 0; i < 100'000; ++i) ++draws[LuckyLayer::getRandomResult()];
    ASSERT_EQ(draws.size(), 16u);
    int previous = 0;
    // The codes are running totals up to 100, so a result's share is its code less the one before:
    // 17 - 10 gives 7 percent. This needs the map's ascending order. Of 100,000 draws, count /
    // 1000.0 is the percentage, with 0.4 allowed for chance.
    for (const auto& [code, count] : draws)
        EXPECT_NEAR(count / 1000.0, code - std::exchange(previous, code), 0.4) << code;
}

TEST_F(WheelTest, TheBlankPaysHoweverItsVideoEndsButOnlyAWatchedOneCounts) {
    // The watched video comes first on purpose: it raises the counter to 1, and the three endings
    // after it must leave it there. Switching the network off comes last, as that setting stays in
    // force.
    const std::pair<const char*, const char*> endings[] = {
        {"video", "watch"}, {"video", "skip"}, {"video", "fail"}, {"network", "off"}};
    for (const auto& [subject, answer] : endings) {
        SCOPED_TRACE(answer);
        script(subject, answer);
        const int gold = game->getVirtualGold();
        spinTo(Setting::LUCKY_ITEM_NONE);
        pressKey(KeyCode::Escape);
        // Some endings lead to a window that makes the player wait instead of straight back to
        // aiming. It is hidden by hand here, and the 100 gold must be paid on either path.
        ASSERT_TRUE(waitFor([&] { return game->canAim() || find<WatingTipWindow>(); }, 90));
        if (auto* excuse = find<WatingTipWindow>()) excuse->hideDown();
        ASSERT_TRUE(waitForAim());
        EXPECT_EQ(game->getVirtualGold(), gold + 100);
        EXPECT_EQ(user()->getTaskRecord()[TaskCounter::VideosWatched], 1);
    }
}

TEST_F(WheelTest, BallsHangWhileTheWheelIsUpAndSkippingItPaysNothing) {
    place(BLOCK_SQUARE, 0, 8, 9999);
    luckyBlock(3, 4, Setting::LUCKY_ITEM_20GOLD);
    setBalls(5);
    const auto before = holdings();
    tap(cellOnScreen(3, 4));
    ASSERT_TRUE(waitFor([&] { return find<LuckyLayer>(); }));
    const BaseBall* ball = game->_flyingBalls.back();
    const Vec2 position = ball->getPosition();
    // Three seconds would carry a moving ball well away, so an equal position shows that it is
    // held still.
    runSeconds(3);
    EXPECT_EQ(ball->getPosition(), position);

    const int level = game->getLevel();
    pressKey(KeyCode::Escape);
    ASSERT_TRUE(waitForAim());
    // Skipping the wheel must still let the turn finish: the level goes up by one, while
    // everything the wheel could have changed is as before.
    EXPECT_EQ(game->getLevel(), level + 1);
    EXPECT_EQ(holdings(), before);
}

TEST_F(WheelTest, ItLendsAnyBallButTheOneInPlayAndTheTwoHighest) {
    std::set<int> lent;
    for (int i = 0; i < 500; ++i) {
        game->setluckyItemChangeBall(0);
        lent.insert(game->_nextBallId);
    }
    // From 102 to 118 there are exactly 17 ids, so the size together with both ends proves that
    // each of them was lent. With 500 draws, missing one by chance is very unlikely.
    EXPECT_EQ(lent.size(), 17u);
    EXPECT_EQ(*lent.begin(), 102);
    EXPECT_EQ(*lent.rbegin(), 118);
    // An argument of 0 asks for a random ball; an id given outright is taken as it is, even one
    // that the draw leaves out.
    game->setluckyItemChangeBall(119);
    EXPECT_EQ(game->_nextBallId, 119);
}

TEST_F(WheelTest, TheHalvingPrizePicksThreeDifferentBlocks) {
    std::vector<NumberBlock*> blocks;
    for (int row = 4; row < 8; ++row) blocks.push_back(static_cast<NumberBlock*>(place(BLOCK_SQUARE, 0, row, 101)));
    game->setluckyItemHalfBlock(3);
    game->effectLuckyItemHalfBlock();
    ASSERT_TRUE(waitForAim());
    runSeconds(2);
    // Half of 101 is rounded up to 51. A block picked twice would be halved again and fall below
    // 51, so three blocks at 51 out of four mean three different picks.
    EXPECT_EQ(std::ranges::count(blocks, 51, &NumberBlock::getRestCount), 3);
    EXPECT_EQ(game->_luckyHalfBlockPending, 0);
}

}  // namespace
