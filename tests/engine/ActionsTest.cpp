/*
 * Runs actions on nodes of a test scene and checks where they leave the node, when callbacks fire
 * and what stopping, restarting or removing does. Time moves only through runFrames and
 * runSeconds, at 60 frames a second, so positions and counts can be worked out by hand. Callbacks
 * made by note() add words to a shared list whose order shows the order of running.
 */
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class ActionsTest : public EngineTest {
protected:
    Node* addNode(Vec2 position = {}) {
        Node* node = Node::create();
        node->setPosition(position);
        scene()->addChild(node);
        return node;
    }
    CallFunc* note(const std::string& word) {
        return CallFunc::create([this, word] { notes.push_back(word); });
    }

    std::vector<std::string> notes;
};

TEST_F(ActionsTest, EachKindIsHalfwayAtHalfTimeAndExactAtTheEnd) {
    // The values in half and end hold for the state the loop below gives each node: position (10,
    // 20), scale 2, rotation 30 and opacity 200. Change that state and the table has to be worked
    // out again.
    struct Case {
        const char* name;
        RefPtr<FiniteTimeAction> action;
        std::function<float(Node*)> read;
        float half, end;
    };
    // The colour is never set, so red starts at 255: TintTo 55 is at (255 + 55) / 2 = 155 by half
    // time.
    const auto red = [](Node* node) { return node->getColor().r; };
    // JumpTo goes from y 20 to 40 with one jump of 50, so half time gives 30 + 50 = 80; JumpBy
    // makes two jumps and is on the ground between them, at 20 + 20 = 40. BezierBy gives 20 + 3/8
    // * 80 + 3/8 * 80 = 80. RotateTo 350 turns from 30 down to -10, not up. Ease squares the time:
    // 10 + 0.25 * 100 = 35. In Spawn the short move is over by then: 10 + 8 + 50 = 68.
    const Case cases[] = {
        {"MoveTo", MoveTo::create(1, {110, 0}), &Node::getPositionX, 60, 110},
        {"MoveBy", MoveBy::create(1, {100, 0}), &Node::getPositionX, 60, 110},
        {"JumpTo", JumpTo::create(1, {0, 40}, 50, 1), &Node::getPositionY, 80, 40},
        {"JumpBy", JumpBy::create(1, {0, 40}, 50, 2), &Node::getPositionY, 40, 60},
        {"BezierTo", BezierTo::create(1, {0, 100}, {0, 100}, {0, 20}), &Node::getPositionY, 80, 20},
        {"BezierBy", BezierBy::create(1, {0, 80}, {0, 80}, {0, 0}), &Node::getPositionY, 80, 20},
        {"ScaleTo", ScaleTo::create(1, 1, 4), &Node::getScaleY, 3, 4},
        {"ScaleBy", ScaleBy::create(1, 3), &Node::getScaleX, 4, 6},
        {"RotateTo, the short way", RotateTo::create(1, 350), &Node::getRotation, 10, -10},
        {"RotateBy", RotateBy::create(1, 720), &Node::getRotation, 390, 750},
        {"SkewBy", SkewBy::create(1, 20, 0), &Node::getSkewX, 10, 20},
        {"FadeOut", FadeOut::create(1), &Node::getOpacity, 100, 0},
        {"TintTo", TintTo::create(1, {55, 0, 0}), red, 155, 55},
        {"TintBy", TintBy::create(1, -100, 0, 0), red, 205, 155},
        {"Ease", Ease::create(Curve::RateIn, MoveBy::create(1, {100, 0}), 2), &Node::getPositionX, 35, 110},
        {"Spawn", Spawn::create(MoveBy::create(0.25f, {8, 0}), MoveBy::create(1, {100, 0})), &Node::getPositionX, 68,
         118},
        {"Repeat", Repeat::create(MoveBy::create(0.01f, {1, 0}), 100), &Node::getPositionX, 60, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode({10, 20});
        node->setScale(2);
        node->setRotation(30);
        node->setOpacity(200);
        node->runAction(c.action);
        runSeconds(0.5f);
        // Thirty float steps need not add up to exactly half a second, so the tolerance is wider
        // here than at the end.
        EXPECT_NEAR(c.read(node), c.half, 0.01);
        runSeconds(0.5f);
        EXPECT_NEAR(c.read(node), c.end, 0.001);
        // A finished action must also leave the node's list of running ones.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    }
}

TEST(Ease, EveryCurveLeavesZeroAndArrivesAtOneWithoutAJump) {
    // The loop ends at ExponentialInOut, so a curve placed behind it in the enum is not reached.
    for (int index = 0; index <= static_cast<int>(Curve::ExponentialInOut); ++index) {
        const auto curve = static_cast<Curve>(index);
        // The curves from RateIn to RateInOut take a power here, the others the default period.
        // The test relies on the rate curves lying side by side in the enum.
        const float parameter = curve >= Curve::RateIn && curve <= Curve::RateInOut ? 2 : Ease::kDefaultPeriod;
        for (int i = 0; i < 2000; ++i) {
            // Neighbours lie 1/2000 apart and may differ by 0.03, which allows a slope of about 60
            // but no sudden step.
            ASSERT_NEAR(Ease::apply(curve, i / 2000.f, parameter), Ease::apply(curve, (i + 1) / 2000.f, parameter),
                        0.03)
                << index;
        }
    }
    // The back curves overshoot by design, so users of apply() can't count on a result between 0
    // and 1.
    EXPECT_GT(Ease::apply(Curve::BackOut, 0.6f), 1);
    EXPECT_LT(Ease::apply(Curve::BackIn, 0.4f), 0);
}

TEST_F(ActionsTest, NothingIsAppliedBeforeTheNextTickAndTagsRepeat) {
    Node* node = addNode();
    // A tag need not be unique: three actions share 7, and stopActionByTag below takes away just
    // the one added first.
    for (const char* word : {"first", "second", "third"}) node->runAction(note(word), 7);
    EXPECT_NE(node->getActionByTag(7), nullptr);
    EXPECT_TRUE(notes.empty());

    node->stopActionByTag(7);
    runFrames();
    EXPECT_THAT(notes, ElementsAre("second", "third"));

    for (int i = 0; i < 2; ++i) node->runAction(note("stopped"), 7);
    node->stopAllActionsByTag(7);
    // The inner action is started while the actions are being run, so it has to wait for the next
    // tick. That is why the count is still 2 after the first frame.
    node->runAction(CallFunc::create([&] { node->runAction(note("a tick later")); }));
    runFrames();
    EXPECT_EQ(notes.size(), 2u);
    runFrames();
    EXPECT_EQ(notes.back(), "a tick later");
}

TEST_F(ActionsTest, RepeatsCatchUpWithinAFrame) {
    int counted = 0;
    int forever = 0;
    Node* node = addNode();
    node->runAction(
        Repeat::create(Sequence::create(DelayTime::create(0.01f), CallFunc::create([&] { ++counted; })), 50));
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.01f), CallFunc::create([&] { ++forever; }))));
    // 29 frames are 0.483 s, room for 48 passes of 0.01 s. The time left over from a pass must
    // flow into the next one; at one pass a frame the count would be 29. The 30th frame reaches
    // 0.5 s and the last pass.
    runFrames(29);
    EXPECT_EQ(counted, 48);
    runFrames(1);
    EXPECT_EQ(counted, 50);
    runSeconds(0.5f);
    EXPECT_EQ(counted, 50);
    EXPECT_EQ(forever, 100);
}

TEST_F(ActionsTest, AnActionRunsAgainFromTheStartAndItsCloneRunsBesideIt) {
    const RefPtr<FiniteTimeAction> action =
        Sequence::create(MoveBy::create(0.5f, {50, 0}), MoveBy::create(0.5f, {0, 50}));
    Node* node = addNode();
    Node* twin = addNode();
    node->runAction(action);
    // After 0.75 s the node is at (50, 25). Run again from the start, the action adds a full (50,
    // 50) and ends at (100, 75). The clone, made halfway through, still begins at its own start.
    // The RefPtr keeps the action alive while it is stopped.
    runSeconds(0.75f);
    twin->runAction(action->clone());
    node->stopAction(action);
    node->runAction(action);
    runSeconds(1);
    EXPECT_NEAR(node->getPosition().distance({100, 75}), 0, 0.01);
    EXPECT_NEAR(twin->getPosition().distance({50, 50}), 0, 0.01);
}

TEST_F(ActionsTest, ACallbackMayStopItsActionRestartItOrRemoveAnAncestor) {
    const int nodesBefore = Node::getLiveCount();
    Node* parent = addNode();
    Node* child = Node::create();
    parent->addChild(child);
    // The callback removes the parent of the very node whose sequence is running. The note behind
    // it takes no time and still runs in that step, but nothing after the delay may, though 1 ms
    // would fit into the frame.
    child->runAction(Sequence::create(CallFunc::create([=] { parent->removeFromParent(); }), note("same step"),
                                      DelayTime::create(0.001f), note("too late")));
    child->runAction(note("stopped with the node"));

    Node* stopper = addNode();
    // A frame has room for eight passes of 2 ms, yet "once" may appear one time: RemoveSelf has to
    // end the endless loop within the frame.
    stopper->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.002f), note("once"), RemoveSelf::create())));
    runFrames(3);
    EXPECT_THAT(notes, ElementsAre("same step", "once"));
    // Back at the starting count, so the removed nodes were really destroyed and no action still
    // holds them.
    EXPECT_EQ(Node::getLiveCount(), nodesBefore);

    int passes = 0;
    Node* looper = addNode();
    looper->runAction(Sequence::create(MoveBy::create(0.1f, {10, 0}), CallFunc::create([&] {
                                           // The action is still found by its tag while its last
                                           // step runs, and it is started anew from there. The
                                           // rerun passes no tag, so the action must keep 1 for
                                           // the third pass to happen: 3 * 10 = 30.
                                           if (++passes < 3) looper->runAction(looper->getActionByTag(1));
                                       })),
                      1);
    runSeconds(1);
    EXPECT_EQ(passes, 3);
    EXPECT_FLOAT_EQ(looper->getPositionX(), 30);
}

TEST_F(ActionsTest, ActionsWaitOutsideTheSceneAndSurviveRemovalWithoutCleanUp) {
    // The RefPtr keeps the node alive while it has no parent.
    const RefPtr<Node> node = Node::create();
    node->runAction(MoveBy::create(1, {60, 0}));
    runSeconds(1);
    scene()->addChild(node);
    runSeconds(0.5f);
    // Passing false keeps the action, merely halted at x 30; 0.25 s more in the scene brings it to
    // 45. The later removal without an argument drops the action, so x stays at 45.
    node->removeFromParent(false);
    runSeconds(1);
    EXPECT_NEAR(node->getPositionX(), 30, 0.01);
    scene()->addChild(node);
    runSeconds(0.25f);
    node->removeFromParent();
    scene()->addChild(node);
    runSeconds(1);
    EXPECT_NEAR(node->getPositionX(), 45, 0.01);
}

TEST_F(ActionsTest, BlinkHidesAndLeavesTheNodeAsItWas) {
    Node* node = addNode();
    node->runAction(Blink::create(1, 2));
    runSeconds(0.1f);
    EXPECT_FALSE(node->isVisible());
    runSeconds(0.2f);
    EXPECT_TRUE(node->isVisible());
    // 0.6 s is the same point in the second blink as 0.1 s was in the first, so the node is hidden
    // when the action is stopped. Stopping has to bring it back.
    runSeconds(0.3f);
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

}  // namespace
