/*
 * Drives a scroll container with simulated fingers, wheel steps and scripted scrolls, and checks
 * where its content comes to rest. The fixture puts a fresh container into the scene before each
 * test. Touches go in through the view and play out over the frames that are run, so the frames
 * between two calls are part of what is checked. The positions compared are those of the inner
 * container: y falls as higher parts of the content come into view.
 */
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scheduler.h"
#include "support/EngineTest.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/scroll/ScrollContainer.h"

namespace {

/// A vertical view of 300 x 400 in the screen's corner, onto content 3000 high: y rests between -2600 and 0.
class ScrollContainerTest : public EngineTest {
protected:
    static constexpr Vec2 kMiddle{150, 200};

    void SetUp() override {
        EngineTest::SetUp();
        scroll = ScrollContainer::create({300, 400}, {300, 3000});
        scroll->setDirection(ScrollContainer::Direction::Vertical);
        scene()->addChild(scroll);
    }

    Vec2 position() const { return scroll->getInnerContainer()->getPosition(); }
    float scale() const { return scroll->getInnerContainerScale(); }

    /// Drags, and rests before lifting so that no inertia follows.
    void pull(Vec2 from, Vec2 by) {
        view()->touchBegan(0, from);
        view()->touchMoved(0, from + by);
        runFrames(3);
        view()->touchEnded(0, from + by);
        runFrames(2);
    }

    ScrollContainer* scroll = nullptr;
};

TEST_F(ScrollContainerTest, FollowsAFingerOnlyWhereAndHowItMay) {
    // The container moves in y alone, so of (-40, -50) just the -50 arrives.
    pull(kMiddle, {-40, -50});
    EXPECT_EQ(position(), Vec2(0, -50));
    pull({400, 200}, {0, -50});
    EXPECT_EQ(position().y, -50) << "outside the view";

    // The manual area spans x 350 to 450 and replaces the view as the place where a drag may
    // start: the pull at x = 400 takes y from -50 to -100, and the 7 from the middle add nothing.
    scroll->setManualTouchArea(true, {350, 0, 100, 400});
    pull({400, 200}, {0, -50});
    pull(kMiddle, {0, -7});
    EXPECT_EQ(position().y, -100) << "only the manual area";

    scroll->setTouchMoveEnable(false);
    pull({400, 200}, {0, -50});
    EXPECT_EQ(position().y, -100);
}

TEST_F(ScrollContainerTest, OverdragGoesAtHalfSpeedUpToTheBandAndEasesBack) {
    view()->touchBegan(0, kMiddle);
    view()->touchMoved(0, kMiddle + Vec2(0, 10));
    EXPECT_EQ(position().y, 5);
    // Beyond the limit a finger counts half, so 10 gave 5. The next 490 would add 245, but the
    // band ends at 100.
    view()->touchMoved(0, kMiddle + Vec2(0, 500));
    EXPECT_EQ(position().y, 100);
    view()->touchMoved(0, kMiddle + Vec2(0, 480));
    EXPECT_EQ(position().y, 80) << "the way back is at full speed";
    runFrames(2);
    view()->touchEnded(0, kMiddle);

    runFrames(1 + 9);
    EXPECT_NEAR(position().y, 20, 5) << "three quarters of the way at half time";
    EXPECT_TRUE(scroll->isInMoved());
    runFrames(11);
    EXPECT_EQ(position().y, 0);
    EXPECT_FALSE(scroll->isInMoved());
}

TEST_F(ScrollContainerTest, SmallContentRestsAnywhereInsideTheView) {
    // Content of 200 in a view of 400 may rest anywhere from 0 to 400 - 200 = 200, so at 150 there
    // is nothing to ease back from.
    scroll->setInnerContainerSize({300, 200});
    pull(kMiddle, {0, 150});
    runSeconds(1);
    EXPECT_EQ(position().y, 150);
    scroll->scrollToShowBottomSide(0);
    EXPECT_EQ(position().y, 200);
}

TEST_F(ScrollContainerTest, AFlickDecaysByFrameAndATouchHaltsIt) {
    // 100 points in 5 frames are 20 a frame, or 1200 a second at 60 frames; one frame of decay by
    // 0.965 leaves about 1158.
    drag(kMiddle, kMiddle - Vec2(0, 100), 5);
    const float speed = scroll->getNowInnerContainerSpeed().y;
    EXPECT_NEAR(speed, -1200 * 0.965f, 1);
    runFrames(10);
    EXPECT_NEAR(scroll->getNowInnerContainerSpeed().y, speed * std::pow(0.965f, 10), 1);

    tap(kMiddle);
    const Vec2 halted = position();
    runSeconds(1);
    EXPECT_EQ(position(), halted);
    EXPECT_FALSE(scroll->isInMoved());
}

TEST_F(ScrollContainerTest, WithoutOverscrollAFlickStopsExactlyAtTheEdge) {
    scroll->setInnerContainerMoveConfig({.limitInertiaToOverscroll = true, .overscrollX = 0, .overscrollY = 0});
    // From -300 the drag gets to -140 at 40 a frame. A free glide from that speed would run on for
    // over 1000 points, far past 0.
    scroll->scrollByDifferPos({0, -300}, 0);
    float highest = -300;
    // Keeps the highest y of all changes, since a brief overshoot would be gone again when the
    // final position is read.
    scroll->setInnerContainerOnChangeCallback([&] { highest = std::max(highest, position().y); });
    drag(kMiddle, kMiddle + Vec2(0, 160), 4);
    runSeconds(1);
    EXPECT_EQ(highest, 0);
    EXPECT_EQ(position().y, 0);
}

TEST_F(ScrollContainerTest, AFrameOfNoLengthLeavesTheSpeedAlone) {
    view()->touchBegan(0, kMiddle);
    view()->touchMoved(0, kMiddle - Vec2(0, 10));
    // At a time scale of 0 the frames last 0 seconds, and 10 points divided by that give no usable
    // speed, so the old value, zero, has to stay.
    scroll->getScheduler()->setTimeScale(0);
    runFrames(2);
    EXPECT_EQ(scroll->getNowInnerContainerSpeed(), Vec2());
}

TEST_F(ScrollContainerTest, ScriptedScrollsKeepTheLimitsAndYieldToATouch) {
    scroll->scrollByDifferPos({0, 50}, 0);
    EXPECT_EQ(position().y, 0);
    scroll->scrollByDifferPos({0, 50}, 0, true);
    EXPECT_EQ(position().y, 50);
    // The content's middle at 1500 goes onto the view's middle at 200: 200 - 1500 = -1300.
    scroll->scrollNorPosToNorPos({0.5f, 0.5f}, {0.5f, 0.5f}, 0);
    EXPECT_EQ(position(), Vec2(0, -1300));

    scroll->scrollToShowTopSide(0.2f);
    runSeconds(0.25f);
    EXPECT_EQ(position().y, -2600);

    scroll->scrollToShowBottomSide(0.2f);
    // Six frames are half of the 0.2 seconds, so the tap catches the content about half way from
    // -2600 to 0.
    runFrames(6);
    tap(kMiddle);
    runSeconds(1);
    EXPECT_NEAR(position().y, -1300, 250);
}

TEST_F(ScrollContainerTest, BringsARectangleIntoViewByTheShortestWay) {
    EXPECT_FALSE(scroll->moveInnerRectToView({0, 100, 100, 100}, 0));
    // The rectangle's top at 1000 has to come down to 400, hence -600. For 500 to 600 the lower
    // edge is the nearer one, hence -500.
    EXPECT_TRUE(scroll->moveInnerRectToView({0, 900, 100, 100}, 0));
    EXPECT_EQ(position().y, -600);
    EXPECT_TRUE(scroll->moveInnerRectToView({0, 500, 100, 100}, 0));
    EXPECT_EQ(position().y, -500);

    // The view now shows 500 to 900, so this rectangle sticks out by 50 at the top, which the
    // offset of 50 makes up for.
    const Rect halfOut(0, 850, 100, 100);
    EXPECT_TRUE(scroll->isRectIntersectClippingView(halfOut));
    EXPECT_FALSE(scroll->isRectInClippingView(halfOut));
    EXPECT_TRUE(scroll->isRectInClippingView(halfOut, {0, 50}));
    // The overlap is 100 x 50 = 5000: half of the rectangle's 10000, an eighth of the view
    // rectangle's 40000. An empty view rectangle has no area to divide by and gives 0.
    EXPECT_FLOAT_EQ(scroll->getAreaValueWithInnerRectAndViewRectByInner(halfOut, {0, 0, 100, 400}), 0.5f);
    EXPECT_FLOAT_EQ(scroll->getAreaValueWithInnerRectAndViewRectByView(halfOut, {0, 0, 100, 400}), 0.125f);
    EXPECT_EQ(scroll->getAreaValueWithInnerRectAndViewRectByView(halfOut, {}), 0);
}

TEST_F(ScrollContainerTest, StaysDisabledAfterLeavingTheScene) {
    view()->touchBegan(0, kMiddle);
    // Leaves in the middle of a touch and is back before the lift. Being added again does not
    // enable the container; that takes setEnabled.
    scroll->removeFromParent();
    scene()->addChild(scroll);
    view()->touchEnded(0, kMiddle);
    pull(kMiddle, {0, -50});
    EXPECT_EQ(position().y, 0);

    scroll->setEnabled(true);
    pull(kMiddle, {0, -50});
    EXPECT_EQ(position().y, -50);
}

TEST_F(ScrollContainerTest, APinchPastTheLimitIsDampedAndBouncesBack) {
    scroll->setTouchScaleEnabled(true);
    view()->touchBegan(0, {150, 100});
    view()->touchBegan(1, {150, 200});
    view()->touchMoved(1, {150, 300});
    EXPECT_FLOAT_EQ(scale(), 1.04f);
    // The pivot is the middle between the fingers at the start, (150, 150), not the (150, 200)
    // they have moved to.
    EXPECT_NEAR(scroll->getPositionInClippingView({150, 150}).y, 150, 0.01f) << "the pivot stays";
    view()->touchMoved(1, {150, 1000});
    EXPECT_FLOAT_EQ(scale(), 1.1f);

    view()->touchEnded(1, {150, 1000});
    runFrames(5);
    EXPECT_GT(scale(), 1);
    runFrames(5);
    EXPECT_EQ(scale(), 1);
    const float before = position().y;
    // Finger 0 has stayed at y = 100, so its drag counts from there: 70 - 100 = -30.
    view()->touchMoved(0, {150, 70});
    EXPECT_FLOAT_EQ(position().y, before - 30) << "the finger that is left drags";
}

TEST_F(ScrollContainerTest, WheelAndScriptZoomWithinTheRestingLimits) {
    view()->wheelScrolled(kMiddle, {0, 1});
    EXPECT_EQ(scale(), 1) << "off at first";
    scroll->setMouseWheelScaleEnabled(true);
    // Two steps take off 0.08, or 0.04 each. Fifty would take off 2, but 0.6 is the floor.
    view()->wheelScrolled(kMiddle, {0, 2});
    EXPECT_FLOAT_EQ(scale(), 0.92f);
    view()->wheelScrolled(kMiddle, {0, 50});
    EXPECT_FLOAT_EQ(scale(), 0.6f);

    scroll->startInnerContainerScaleWithClippingNodeNorPos(1.6f, {0.5f, 0.5f}, 0.5f);
    runFrames(15);
    EXPECT_NEAR(scale(), 1.1f, 0.01f);
    runSeconds(0.5f);
    EXPECT_EQ(scale(), 1);
}

TEST_F(ScrollContainerTest, AButtonInsideClicksUnlessDraggedOrClipped) {
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(Texture2D::create(Image(100, 100))),
                                                    "button");
    int clicks = 0;
    auto* button = SpriteButton::create("button");
    // The button is centred on the view's upper edge: 350 to 400 can be seen, 400 to 450 is
    // clipped.
    button->setPosition(150, 400);
    button->setCallback([&] { ++clicks; });
    // Up to 8 points of movement still count as a click; 9 make it a drag.
    button->putIntoScrollContainer(scroll, button, {8, 8});
    scroll->addChildToInnerContainer(button);

    tap({150, 430});
    runFrames(2);
    EXPECT_EQ(clicks, 0) << "the clipped half";
    pull({150, 380}, {0, -9});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(position().y, -9);
    pull({150, 380}, {0, -8});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
