/*
 * Plays single turns and checks what happens between the shot and the next aim: how balls leave,
 * fly and come back, what a turn earns, and what reaching a round layer brings. A test usually
 * starts a game, prepares the field with setUpTurn(), shoots, and waits either for balls to be out
 * or for the aim to return. The order matters, because clearing the grid drops whatever
 * startGame() placed, and the number of balls has to be set before the shot.
 */
#include <algorithm>

#include "game/GameTest.h"
#include "game/play/balls/BaseBall.h"
#include "game/play/blocks/NumberBlock.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/screens/gold/GoldTimer.h"

using testing::ElementsAre;

namespace {

class TurnTest : public GameTest {
protected:
    /// An empty field, but for a block out of the way that keeps the turn from being a perfect clear.
    void setUpTurn(int balls) {
        clearGrid();
        place(BLOCK_SQUARE, 0, 8, 9999);
        setBalls(balls);
    }

    int countOf(BlockType type) const {
        return static_cast<int>(std::ranges::count(game->getBlocks(), int{type}, &BaseBlock::getType));
    }

    void flyUntilOut(size_t balls) {
        // Waits for exactly this many balls in flight. A failure here ends this helper and not the
        // test that called it.
        ASSERT_TRUE(waitFor([&] { return game->_flyingBalls.size() == balls; }));
    }
};

TEST_F(TurnTest, BallsLeaveFiveFramesApartAndTheLastOnesAreCritical) {
    startGame();
    setUpTurn(10);
    game->_criticalTail = 3;
    shoot(80);
    flyUntilOut(1);
    for (size_t out = 2; out <= 10; ++out) {
        // Four frames after a ball left, the next must still be waiting, and the fifth frame must
        // release it.
        runFrames(4);
        ASSERT_EQ(game->_flyingBalls.size(), out - 1);
        runFrames();
        ASSERT_EQ(game->_flyingBalls.size(), out);
    }
    for (size_t i = 0; i < 10; ++i) {
        const BaseBall* ball = game->_flyingBalls[i];
        EXPECT_NEAR(BaseObject::toPixels(ball->getB2Body()->GetLinearVelocity()).length(), 1000, 0.1);
        // With ten balls and a tail of three, the critical ones are at 7, 8 and 9.
        EXPECT_EQ(ball->isCriBall(), i >= 7);
    }
}

TEST_F(TurnTest, TheFirstBallBackSetsTheNextLaunchPointInsideTheWalls) {
    user()->findBall(UserInfo::kDefaultBall)->ballHeight = 20;
    startGame();
    // The launch point is held between 10 and 630, a ball's radius from either wall, so a landing
    // at -25 becomes 10 and one at 700 becomes 630.
    for (const auto& [landing, launch] : {std::pair{77.f, 77.f}, {-25, 10}, {700, 630}}) {
        setUpTurn(3);
        shoot(90);
        flyUntilOut(3);
        // The second ball shot is returned first, to show that the order of return counts and not
        // the order of launch.
        BaseBall* first = game->_flyingBalls[1];
        first->setPositionX(landing);
        game->returnBall(first, false);
        // Returning the same ball twice must not change the outcome or count as another ball.
        game->returnBall(first, false);
        ASSERT_TRUE(waitForAim());
        EXPECT_EQ(game->getHandPos(), Vec2(launch, 121));
        EXPECT_EQ(game->_bufferBall->getPosition(), game->getHandPos());
    }
}

class VolleyTest : public TurnTest, public testing::WithParamInterface<int> {};

TEST_P(VolleyTest, TheBallStaysInTheFieldAndComesBack) {
    user()->setBallID(GetParam());
    startGame();
    const auto escaped = [](BaseBall* ball) { return !Rect(0, 100, 640, 926).containsPoint(ball->getPosition()); };
    for (int volley = 0; volley < 60; ++volley) {
        setUpTurn(1);
        // Puts the grid back to level 1 before each volley, so that the rounds already played do
        // not change the conditions.
        game->getGridLayer()->setLevel(1);
        shoot(std::array{10.f, 90.f, 170.f}[volley % 3]);
        flyUntilOut(1);
        ASSERT_EQ(game->_flyingBalls[0]->getType(), GetParam());
        // The wait also ends when a ball escapes, so that a lost ball fails at once and not after
        // the full time limit. The next line tells the two endings apart.
        ASSERT_TRUE(waitFor([&] { return game->canAim() || std::ranges::any_of(game->_flyingBalls, escaped); }, 300));
        ASSERT_TRUE(game->canAim()) << "the ball left the field in volley " << volley;
    }
}

// Range() leaves out its end, so kBoomBall itself is not among the balls tested.
INSTANTIATE_TEST_SUITE_P(EveryBall, VolleyTest, testing::Range(UserInfo::kDefaultBall, KKPumletScene::kBoomBall),
                         testing::PrintToStringParamName());

TEST_F(TurnTest, ASlowFrameMovesABallNoFurtherThanAFastOne) {
    startGame();
    setUpTurn(1);
    shoot(90);
    flyUntilOut(1);
    const b2Body* body = game->_flyingBalls[0]->getB2Body();
    const float before = BaseObject::toPixels(body->GetPosition()).y;
    // At 1000 pixels a second a tenth of a second would be 100 pixels. The step is held to a
    // sixtieth of a second, which gives 16.7.
    director()->runFrame(0.1f);
    EXPECT_NEAR(BaseObject::toPixels(body->GetPosition()).y - before, 16.7, 0.01);
}

TEST_F(TurnTest, TrappedBallsGetOneScatterPickupEveryEightSecondsAtMost) {
    startGame();
    setUpTurn(2);
    shoot(90);
    flyUntilOut(2);
    // Held level, so that the pickup cannot free them.
    const auto secondsUntilPickups = [&](int count) {
        int frames = 0;
        // Stops after 1800 frames, or 30 seconds, a result that fails both checks below.
        for (; countOf(ITEM_SCATTER) < count && frames < 1800; ++frames) {
            for (BaseBall* ball : game->_flyingBalls) {
                ball->setBodyPosition({320, 500});
                ball->getB2Body()->SetLinearVelocity({25, 0});
            }
            runFrames();
        }
        return static_cast<float>(frames) * kFrame;
    };
    EXPECT_NEAR(secondsUntilPickups(1), 7.2, 0.35);
    // Counting starts again from zero with this call, so the figure is the time between the first
    // pickup and the second.
    EXPECT_THAT(secondsUntilPickups(2), testing::AllOf(testing::Gt(8), testing::Lt(16)));
}

TEST_F(TurnTest, OnlyALongSwipeOfTheTwoBestRolesCallsTheBallsBack) {
    // Role 8 needs a swipe longer than 300, so 300 itself does nothing and 301 works. For role 7
    // even 400 has no effect.
    const struct {
        int role;
        float swipe;
        bool returned;
    } cases[] = {{8, 300, false}, {8, 301, true}, {7, 400, false}};
    for (const auto& [role, swipe, returned] : cases) {
        user()->setRoleID(role);
        startGame();
        setUpTurn(2);
        shoot(10);
        flyUntilOut(2);
        drag({320, 900}, {320, 900 - swipe}, 1);
        EXPECT_EQ(game->_flyingBalls.empty(), returned) << role << " " << swipe;
    }
}

TEST_F(TurnTest, GainsAreMultipliedAndStoredOnlyAfterTheMove) {
    user()->setRoleID(4);  // who earns double
    user()->setGolds(100);
    startGame();
    setUpTurn(1);
    game->getGoldTimer()->setTimer(600);
    // The role doubles the five and the running gold timer doubles it again, which makes 20. A
    // loss is taken as it is and does not lower _gameGold.
    EXPECT_EQ(game->gainGold(5), 20);
    EXPECT_EQ(game->gainGold(-7), -7);
    EXPECT_EQ(game->_gameGold, 20);
    EXPECT_EQ(user()->getGolds(), 100);

    shoot(90);
    ASSERT_TRUE(waitForAim());
    // The 100 from the start, plus 20, less 7.
    EXPECT_EQ(user()->getGolds(), 113);
}

TEST_F(TurnTest, APerfectClearLeavesACoinForEveryBlockUnlessAToolHelped) {
    // The pause before the next row is 2 seconds and 0.05 for each coin: 3.5 for thirty coins and
    // 2.15 for three. A clear whose last blow came from a tool leaves no coins and no pause.
    const struct {
        int blocks;
        BreakCause lastBlow;
        int coins;
        float seconds;
    } cases[] = {{30, BreakCause::Ball, 30, 3.5f}, {3, BreakCause::Ball, 3, 2.15f}, {30, BreakCause::Tool, 0, 0}};
    startGame();
    for (const auto& [blocks, lastBlow, coins, seconds] : cases) {
        clearGrid();
        setBalls(1);
        for (int i = 0; i < blocks; ++i) place(BLOCK_SQUARE, i % 7, 3 + i / 7);
        for (NumberBlock* block : std::vector(game->getGridLayer()->getNumberBlocks())) {
            // The cause given with the last block decides whether the clear counts, so the earlier
            // ones are all broken by a ball.
            block->gainRestCount(-1, game->getBlocks().size() == 1 ? lastBlow : BreakCause::Ball);
        }
        const int layer = game->getLevel();
        shoot(90);
        // Without coins the layer may rise as soon as the ball is back, so either event ends the
        // wait.
        ASSERT_TRUE(waitFor([&] { return game->_returnedBalls == 1 || game->getLevel() > layer; }));
        if (coins == 0) {
            EXPECT_EQ(game->getLevel(), layer + 1);
            EXPECT_LE(countOf(ITEM_GOLD), 1);  // the new row may bring one
        } else {
            EXPECT_EQ(countOf(ITEM_GOLD), coins);
            runSeconds(seconds - 0.05f);
            EXPECT_EQ(game->getLevel(), layer);
            runSeconds(0.1f);
            EXPECT_EQ(game->getLevel(), layer + 1);
        }
        ASSERT_TRUE(waitForAim());
    }
    EXPECT_EQ(game->_perfectCount, 2);
}

TEST_F(TurnTest, PrizesOfTheWheelLastOneRound) {
    startGame();
    const auto nextRound = [this] {
        clearGrid();
        place(BLOCK_SQUARE, 0, 8, 9999);
        shoot(90);
        EXPECT_TRUE(waitForAim());
        return std::vector{game->getRestBallsCount(), game->_criticalTail, game->_bufferBall->getType()};
    };
    game->setluckyItemAddBall(8);
    game->setluckyItemCriBall(50);
    game->setluckyItemChangeBall(105);
    // One ball and eight more make nine, and 50 makes half of them critical, 4.5 rounded up to 5.
    EXPECT_THAT(nextRound(), ElementsAre(9, 5, 105));
    game->setluckyItemCutBall(3);
    // The prizes of the round before are gone, and cutting balls still leaves one to shoot.
    EXPECT_THAT(nextRound(), ElementsAre(1, 0, 101));
}

class FloorTest : public TurnTest {
protected:
    int banners() const {
        return static_cast<int>(std::ranges::count(game->_uiLayer->getChildren(), "FloorBanner", &Node::getName));
    }
};

TEST_F(FloorTest, ReachingLayerOneHundredIsCelebratedOnceAndBringsAnExtraRow) {
    for (const int role : {1, 5}) {  // the second halves a block after every move
        user()->setRoleID(role);
        startGame(99);
        setUpTurn(1);
        EXPECT_EQ(game->_warningRows, 2);
        const std::string backgrounds = game->_bgIndex;
        shoot(90);
        ASSERT_TRUE(waitForAim());
        // Layer 100 brings a second row in the same turn, so the level goes from 99 to 101, yet
        // there is one banner and one change of background.
        EXPECT_EQ(game->getLevel(), 101);
        EXPECT_EQ(user()->getMaxLevel(), 101);
        EXPECT_EQ(banners(), 1);
        EXPECT_EQ(game->_bgIndex, backgrounds.substr(1));
    }
}

TEST_F(FloorTest, AHalvingAtLayerFiftyRepeatsNothingAndAChosenLayerIsNotCelebrated) {
    user()->setRoleID(5);
    startGame(49);
    setUpTurn(1);
    shoot(90);
    ASSERT_TRUE(waitForAim());
    EXPECT_EQ(banners(), 1);
    // One of the eight backgrounds has been used up, by reaching layer 50 a single time.
    EXPECT_EQ(game->_bgIndex.size(), 7u);

    startGame(50);
    EXPECT_EQ(banners(), 0);
}

}  // namespace
