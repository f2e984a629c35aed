/*
 * Shoots single balls through an empty or nearly empty field and checks their speed, collision
 * filter, attack and way back to the hand. The balls are made by `addBall`, outside a volley, so a
 * test decides when they start and where they go. Several tests depend on timing: they look
 * shortly before and shortly after the moment at which a ball should be corrected.
 */
#include "engine/actions/IntervalActions.h"
#include "game/field/FieldTest.h"
#include "game/play/balls/BallKinds.h"
#include "game/play/objects/ObjectCreater.h"

using testing::Each;
using testing::ElementsAre;

namespace {

class BallTest : public FieldTest {
protected:
    // Walks the body's fixtures, as a ball of several polygons has one for each. Category 0
    // matches no mask, which is how a hidden body touches nothing.
    static std::vector<int> categoriesOf(const BaseObject* object) {
        std::vector<int> categories;
        for (b2Fixture* fixture = object->getB2Body()->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            categories.push_back(fixture->GetFilterData().categoryBits);
        }
        return categories;
    }
};

TEST_F(BallTest, EachKindLeavesAtItsOwnSpeedAndIsKeptAboveItsLeast) {
    const struct {
        int id;
        float radius, shotSpeed, leastSpeed, spin;
    } kinds[] = {
        {101, 12, 1000, 900, 0},  {102, 11, 1000, 900, 15}, {113, 8, 1000, 200, 0},  {116, 11, 1000, 200, 0},
        {118, 11, 1750, 1500, 0}, {119, 15, 1250, 800, 0},  {120, 15, 1000, 900, 0},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.id);
        BaseBall* ball = addBall({320, 200}, kind.id);
        EXPECT_EQ(ball->getRadius(), kind.radius);
        // The direction has length 5, so a normalised shot has 4/5 of its speed upwards: 1400 for
        // ball 118 at 1750.
        ball->shotBall({3, 4});
        EXPECT_NEAR(velocityOf(ball).y, 0.8f * kind.shotSpeed, 0.1);
        EXPECT_EQ(ball->getB2Body()->GetAngularVelocity(), kind.spin);
        EXPECT_GT(ball->getB2Body()->GetMass(), 0);

        // Far below the least speed of these kinds, so the ball has to speed itself up again.
        setVelocity(ball, {0, 100});
        runSeconds(0.35f);
        EXPECT_NEAR(velocityOf(ball).y, kind.leastSpeed, 0.1);
        ball->destroyBall();
    }
}

TEST_F(BallTest, AnIdThatTheTableLacksGivesTheDefaultBall) {
    EXPECT_EQ(addBall({}, 999)->getType(), UserInfo::kDefaultBall);
}

TEST_F(BallTest, ABallOfSeveralPolygonsHidesAndShowsThemAll) {
    BallInfo info = *user()->findBall(119);
    info.pointsGroupCount = 3;
    info.points = {{0, 0}, {1, 0}, {0, 1}, {0, 0}, {-1, 0}, {0, 1}, {0, 0}, {1, 0}, {0, -1}};
    BaseBall* ball = PolyBall::create({320, 500}, &info);
    EXPECT_THAT(categoriesOf(ball), ElementsAre(0, 0, 0));
    // The body is hidden already. Hiding it once more must not make the shot bring back category 0
    // in place of the ball's own.
    ball->setBodyHide(true);
    ball->shotBall({0, 1});
    EXPECT_THAT(categoriesOf(ball), Each(Collision::kBall));
}

TEST_F(BallTest, TurningCriticalTwiceDoublesTheAttackOnce) {
    BaseBall* ball = addBall();
    ball->setAtk(3);
    ball->setCriBall(true);
    // The repeated call must change nothing: 3 becomes 6 and not 12, and one switch back gives 3.
    ball->setCriBall(true);
    EXPECT_EQ(ball->getAtk(), 6);
    EXPECT_TRUE(waitFor([&] { return shows(ball->graph, user()->findBall(101)->resCri); }, 0.2f));
    ball->setCriBall(false);
    EXPECT_EQ(ball->getAtk(), 3);
}

TEST_F(BallTest, ABallThatOnlyGoesUpAndDownIsNudgedAfterSevenSeconds) {
    // Holds the ball in column 3 between the block and the ceiling, so that it doesn't return to
    // the floor before the seven seconds are over.
    placeNumber(BLOCK_SQUARE, 3, 1, 9999);
    BaseBall* ball = addBall({320, 500});
    ball->shotBall({0, 1});
    runSeconds(7);
    EXPECT_NEAR(velocityOf(ball).x, 0, 0.01);
    runSeconds(0.3f);
    EXPECT_NEAR(std::abs(velocityOf(ball).x), 10, 0.01);
}

TEST_F(BallTest, ABallThatGoesLevelBetweenAWallAndABlockSinksAfterSevenSeconds) {
    const NumberBlock* block = placeNumber(BLOCK_SQUARE, 6, 4, 9999);
    BaseBall* ball = addBall(GridMapLayer::convertGridPosToLayerPos({1, 4}));
    ball->shotBall({1, 0});
    runSeconds(7);
    // Shows that the ball did strike the block, so hitting a number block doesn't spare it the
    // push downwards.
    EXPECT_LT(block->getRestCount(), 9999);
    EXPECT_NEAR(velocityOf(ball).y, 0, 0.01);
    runSeconds(0.3f);
    EXPECT_NEAR(velocityOf(ball).y, -10, 0.01);
}

TEST_F(BallTest, AFlatBallAsksForHelpOnlyWhileItHitsNoNumberBlock) {
    std::vector<const BaseBall*> trapped;
    BaseBall::setOnVerticalSpeedMinCallback([&](BaseBall* ball) { trapped.push_back(ball); });
    BaseBall* idle = addBall(GridMapLayer::convertGridPosToLayerPos({1, 2}));
    BaseBall* busy = addBall(GridMapLayer::convertGridPosToLayerPos({1, 4}));
    place(BLOCK_SQUARE, 6, 4, 9999);
    idle->shotBall({1, 0});
    busy->shotBall({1, 0});
    runSeconds(7);
    // Nobody has called after the first seven seconds. The idle ball does so in the next seven,
    // while the busy one keeps striking the block in its row.
    EXPECT_THAT(trapped, ElementsAre());
    runSeconds(7);
    EXPECT_THAT(trapped, ElementsAre(idle));
}

TEST_F(BallTest, ARecalledBallDropsThroughBlocksAndIsCountedOnce) {
    int counted = 0;
    BaseBall::setAfterGoToHandCallback([&] { ++counted; });
    const NumberBlock* below = placeNumber(BLOCK_SQUARE, 3, 2, 5);
    const int bodies = game->_world->GetBodyCount();
    // The reference keeps the ball alive after it has left the scene, so that its position and
    // parent can still be read.
    const RefPtr<BaseBall> ball(addBall({320, 521}));
    ball->shotBall({0, -1});
    ball->goToHand({100, 121}, true);
    // A second recall is ignored: the ball ends at x 100 and not 500, and is counted once. It
    // falls straight down first, through the block at (3, 2), and then slides along the floor.
    ball->goToHand({500, 121}, false);

    runSeconds(0.55f);
    EXPECT_EQ(ball->getPosition(), Vec2(320, 121));
    runSeconds(0.5f);
    EXPECT_EQ(ball->getPosition(), Vec2(100, 121));
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(below->getRestCount(), 5);
    EXPECT_EQ(ball->getParent(), nullptr);
    EXPECT_EQ(game->_world->GetBodyCount(), bodies);
}

TEST_F(BallTest, AnActionDragsABodyOnAJointThatGoesWithIt) {
    BaseBall* ball = addBall({100, 500});
    ball->setBodyHide(false);
    ball->runLinearAction(MoveTo::create(0.5f, {400, 600}));
    // Longer than the action, because the body is pulled along by the joint and needs time to
    // settle at the goal.
    runSeconds(1.5f);
    EXPECT_NEAR((ball->getPosition() - Vec2(400, 600)).length(), 0, 1);
    ball->destroyBall();
    runFrames(2);
    EXPECT_EQ(game->_world->GetJointCount(), 0);
}

TEST_F(BallTest, AStillPictureRestsOnItsAnchorAndKeepsNoOtherBallsLight) {
    // One sprite serves for the whole table, so a light left over from the ball before would show
    // up as an extra child.
    Sprite* picture = Sprite::create();
    for (const auto& [id, info] : user()->getBallsInfo()) {
        SCOPED_TRACE(id);
        ObjectCreater::setShowBall(picture, id);
        // The distance from the anchor up to the middle of the picture. With a height of 40 and an
        // anchor at 0.2 it is 0.3 * 40 = 12, the radius of ball 101.
        const float belowCentre = (0.5f - picture->getAnchorPoint().y) * picture->getContentSize().height;
        EXPECT_NEAR(belowCentre, addBall({}, id)->getRadius(), 0.01);
        EXPECT_EQ(picture->getChildren().size(), info.resLight.empty() ? 0u : 1u);
    }
}

}  // namespace
