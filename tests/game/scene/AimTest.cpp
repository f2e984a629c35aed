/*
 * Checks aiming in a running game: the drawn shot line against the real flight of a ball, the
 * spacing of its dots, and which touches fire. The fixture starts a game and empties its grid, so
 * a ball meets nothing but the walls. lineFor() holds a touch at an angle and reads back the
 * line's corners, which the tests compare with pixel positions.
 */
#include "engine/render/Sprite.h"
#include "game/GameTest.h"
#include "game/play/balls/BaseBall.h"
#include "game/play/scene/ShotLines.h"

using testing::ElementsAre;

namespace {

MATCHER_P3(IsNear, x, y, distance, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return arg.distance(Vec2(x, y)) <= distance;
}

class AimTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Height 20 means a radius of 10, so the ball's centre turns at x 630, ten pixels short of
        // the wall.
        user()->findBall(UserInfo::kDefaultBall)->ballHeight = 20;
        startGame();
        clearGrid();
    }

    /// Holds the aim, and gives the line's start, corners and end.
    std::vector<Vec2> lineFor(float degrees, int length) {
        // Lets go of an aim held by an earlier call, since a test may ask for several lines in
        // turn.
        view()->touchCancelled(0, {});
        game->_aimLineLength = length;
        view()->touchBegan(0, aimPoint(degrees));
        return game->_shotLines->getVertices();
    }
};

TEST_F(AimTest, TheBallBouncesWhereTheLineSaidItWould) {
    ASSERT_EQ(game->getHandPos(), Vec2(320, 121));
    const std::vector<Vec2> line = lineFor(65, 1000);
    // The line starts 160 pixels from the hand: at 65 degrees that is 67.6 across and 145 up. The
    // remaining 242.4 across to x 630 lift it by 520, to y 786.
    ASSERT_THAT(line, ElementsAre(IsNear(387.6, 266, 1), IsNear(630, 786, 1), IsNear(523, 1016, 1), testing::_));

    std::vector<Vec2> bounces;
    BaseBall::setExtraContactCallback([&](BaseBall* ball, b2Fixture* wall) {
        bounces.push_back(BaseObject::toPixels(ball->getB2Body()->GetPosition()));
        // Passes the contact on, so the game still handles the bounce that the test records.
        return game->_ballsExtraCallback(ball, wall);
    });
    view()->touchEnded(0, aimPoint(65));
    ASSERT_TRUE(waitFor([&] { return bounces.size() == 2; }));
    EXPECT_THAT(bounces, ElementsAre(IsNear(line[1].x, line[1].y, 1), IsNear(line[2].x, line[2].y, 1)));
}

TEST_F(AimTest, TheLineEndsAtItsLengthOrOnTheFloor) {
    EXPECT_THAT(lineFor(90, 500), ElementsAre(IsNear(320, 281, 0.1), IsNear(320, 781, 0.1)));
    EXPECT_THAT(lineFor(90, 3000), ElementsAre(testing::_, IsNear(320, 1016, 1), IsNear(320, 120, 1)));
    EXPECT_NEAR(lineFor(10, 1'000'000).back().y, 120, 1);
}

TEST_F(AimTest, ASteepLineBouncesOffTheSideAndDoesNotSlideUpIt) {
    game->_handPos.x = 560;
    const std::vector<Vec2> line = lineFor(80, 1000);
    ASSERT_GE(line.size(), 3u);
    EXPECT_NEAR(toDegrees((line[2] - line[1]).getAngle()), 100, 0.1);
}

TEST_F(AimTest, DotsKeepTheirSpacingRoundACorner) {
    // Dots lie 20 apart, and phase is the distance to the first one. With length 45 and phase 15
    // they fall at 15 and 35, and the next, at 55, lies 10 into the following stretch.
    const struct {
        float length, phase;
        int dots;
        float nextPhase;
    } cases[] = {{45, 0, 3, 15}, {40, 0, 3, 20}, {45, 15, 2, 10}, {6, 15, 0, 9}};
    ShotLine* stretch = ShotLine::create();
    for (const auto& [length, phase, dots, nextPhase] : cases) {
        EXPECT_FLOAT_EQ(stretch->setStartEndPoint({0, 0}, {0, length}, phase), nextPhase) << length;
        EXPECT_EQ(stretch->getChildrenCount(), dots) << length;
    }
}

TEST_F(AimTest, AFlatTouchAimsTenDegreesAboveTheFloorOnItsOwnSide) {
    // Seen from the hand at y 121, these touches lie within 2 degrees of level, above or below it.
    const std::pair<Vec2, float> cases[] = {{{600, 130}, 10}, {{600, 112}, 10}, {{40, 130}, 170}, {{40, 112}, 170}};
    for (const auto& [touch, degrees] : cases) {
        view()->touchBegan(0, touch);
        EXPECT_NEAR(toDegrees((game->getShotPos() - game->getHandPos()).getAngle()), degrees, 0.01) << touch.x;
        view()->touchCancelled(0, touch);
    }
}

TEST_F(AimTest, OnlyATouchThatBeginsAndEndsInTheFieldShoots) {
    tap({320, 109});
    tap({320, 1027});
    drag({320, 500}, {320, 100});
    EXPECT_FALSE(game->_shooting);
    EXPECT_EQ(game->_shotLines, nullptr);

    tap({400, 110});
    EXPECT_TRUE(game->_shooting);
}

TEST_F(AimTest, AnAimHeldWhileAWindowOpensFiresNothing) {
    view()->touchBegan(0, aimPoint(60));
    game->popUpGoldMultiWindow();
    runSeconds(0.5f);
    view()->touchEnded(0, aimPoint(60));
    EXPECT_FALSE(game->_shooting);

    pressKey(KeyCode::Escape);
    ASSERT_TRUE(waitForAim());
    shoot(60);
    EXPECT_TRUE(game->_shooting);
}

}  // namespace
