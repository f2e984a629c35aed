/*
 * Checks what happens to nodes, scenes, schedules and listeners during frames and input, and how
 * points are mapped between nodes, the world and the surface. Spies and listeners write into the
 * fixture's one list of notes, which tests compare with the expected order; other tests compare
 * positions, opacities or counts. Changes made from inside a running callback get special
 * attention, since there a node, schedule or listener may vanish while it is in use.
 */
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Transition.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

/// Writes down what happens to it.
template <typename Base>
class Spy : public Base {
public:
    // Base depends on the template parameter, so its members are found only through this->. The
    // spy keeps just a pointer to the list, which belongs to the caller.
    Spy(std::string name, Notes* notes) : notes(notes) { this->setName(std::move(name)); }

    // The note is written before the base call, so it comes ahead of whatever that call sets off.
    void onEnter() override { _note("enter"), Base::onEnter(); }
    void onEnterTransitionDidFinish() override { _note("entered"), Base::onEnterTransitionDidFinish(); }
    void onExit() override { _note("exit"), Base::onExit(); }
    void update(float) override { _note("update"); }
    void draw(Renderer&, const Affine&) override {
        if (notesDraws) _note("draw");
    }

    // Off unless asked for, as a note for each drawn frame would bury the others in tests that run
    // many frames.
    bool notesDraws = false;

private:
    void _note(const char* what) { notes->push_back(this->getName() + ' ' + what); }

    Notes* notes;
};

class SceneGraphTest : public EngineTest {
protected:
    // Unlike a spy made directly, one from here also notes its draws.
    Spy<Node>* addSpy(const char* name, Node* parent, int z = 0) {
        auto* spy = makeRef<Spy<Node>>(name, &notes);
        spy->notesDraws = true;
        parent->addChild(spy, z);
        return spy;
    }
    TouchListener* touchSpy(const std::string& name, bool claims, bool swallows = false) {
        TouchListener* listener = TouchListener::create();
        listener->setSwallowTouches(swallows);
        // The comma writes the note first and then returns claims. Only a listener that claimed
        // the touch is told of its end, so "name end" shows who held it. The name is captured by
        // value, as the listener outlives this call.
        listener->onTouchBegan = [=, this](Touch*, Event*) { return notes.push_back(name), claims; };
        listener->onTouchEnded = [=, this](Touch*, Event*) { notes.push_back(name + " end"); };
        return listener;
    }
    Node* addNode(Node* parent, int z = 0) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }
    // Empties the list as well, so the next check sees only what came after.
    Notes takeNotes() { return std::exchange(notes, {}); }
    EventDispatcher* events() const { return director()->getEventDispatcher(); }

    Notes notes;
};

MATCHER_P2(IsAt, x, y, "") {
    // Rotation and scaling leave small float errors, hence a distance rather than equality.
    return arg.distance(Vec2(x, y)) < 0.01f;
}

TEST_F(SceneGraphTest, AFrameRunsItsPhasesInOrder) {
    Spy<Node>* late = addSpy("late", scene());
    // Added second but with the lower z, and further down given its update second but with the
    // lower priority. The expected order thus comes from these numbers and not from the order of
    // the calls.
    Spy<Node>* early = addSpy("early", scene(), -1);
    auto* outside = makeRef<Spy<Node>>("notification", &notes);
    outside->notesDraws = true;
    director()->setNotificationNode(outside);
    late->scheduleOnce([&](float) { notes.push_back("schedule"); }, 0, "once");
    late->scheduleUpdate(1);
    early->scheduleUpdate(-1);
    late->runAction(CallFunc::create([&] { notes.push_back("action"); }));
    director()->runOnMainThread([&] { notes.push_back("posted"); });
    // Drops what the spies wrote while they were being set up.
    notes.clear();

    runFrames();
    EXPECT_THAT(takeNotes(), ElementsAre("posted", "action", "early update", "late update", "schedule", "early draw",
                                         "late draw", "notification draw"));
    // A pause holds back actions, updates and schedules while drawing goes on; stopAnimation ends
    // the drawing too.
    director()->pause();
    runFrames();
    EXPECT_THAT(takeNotes(), ElementsAre("early draw", "late draw", "notification draw"));
    director()->stopAnimation();
    runFrames();
    EXPECT_THAT(notes, testing::IsEmpty());
}

TEST_F(SceneGraphTest, ATransitionSlidesTheNextSceneInAndNeverExitsIt) {
    director()->replaceScene(makeRef<Spy<Scene>>("old", &notes));
    // replaceScene only notes the wish; the scene enters with the next frame.
    EXPECT_TRUE(notes.empty());
    runFrames();
    auto* next = makeRef<Spy<Scene>>("new", &notes);
    events()->addListener(touchSpy("touch", false), next);
    director()->replaceScene(TransitionMoveInRight::create(0.3f, next));
    runSeconds(0.15f);
    // At half time the scene must be more than halfway in, but not yet there.
    EXPECT_GT(next->getPositionX(), 0);
    EXPECT_LT(next->getPositionX(), kScreen.width / 2);
    // Falls into the transition and must reach nobody. The same tap after it does, which is why
    // "touch" stands once in the list, behind "new entered".
    tap({1, 1});
    runSeconds(0.2f);
    tap({1, 1});
    // The running scene is now the new one itself and no longer the transition around it.
    EXPECT_EQ(scene(), next);
    EXPECT_EQ(next->getPositionX(), 0);
    EXPECT_THAT(notes, ElementsAre("old enter", "old entered", "new enter", "old exit", "new entered", "touch"));
}

TEST_F(SceneGraphTest, TransformsFollowAnchorScaleRotationAndTheParentsSize) {
    Node* parent = addNode(scene());
    parent->setContentSize({100, 50});
    parent->setAnchorPoint(Anchor::kCentre);
    parent->setPosition(200, 300);
    Node* child = addNode(parent);
    child->setContentSize({10, 10});
    child->setNormalizedPosition({1, 0.5f});
    // The parent's lower left corner is at (200 - 50, 300 - 25) = (150, 275), and the child sits
    // at (1 * 100, 0.5 * 50) in it, so at (250, 300).
    EXPECT_THAT(child->convertToWorldSpace({}), IsAt(250, 300));
    // The child must move along to (200, 25), which is 100 right of the parent's centre. Turned 90
    // degrees clockwise that is 100 below it: (200, 200).
    parent->setContentSize({200, 50});
    parent->setRotation(90);
    EXPECT_THAT(child->convertToWorldSpace({}), IsAt(200, 200));
    // Half a turn about the y axis mirrors x. The point is (205, 30) in the parent, (105, 5) from
    // its centre, and lands at (200 - 105, 300 + 5).
    parent->setRotation3D({0, 180, 0});
    EXPECT_THAT(child->convertToWorldSpace({5, 5}), IsAt(95, 305));
    EXPECT_TRUE(child->containsWorldPoint({95, 305}));

    parent->setRotation3D({});
    // The position now means the unscaled lower left corner, yet scaling still goes out from the
    // centre: 200 - 100 = 100 and 300 - 25 = 275.
    parent->setIgnoreAnchorPointForPosition(true);
    parent->setScale(2);
    EXPECT_THAT(parent->getBoundingBox().origin, IsAt(100, 275));
    // A scale of 0 can't be inverted, so no point counts as inside, not even the child's own
    // origin.
    parent->setScale(0);
    EXPECT_FALSE(child->containsWorldPoint(child->convertToWorldSpace({})));
}

TEST_F(SceneGraphTest, OpacityCascadesOnlyWhereAsked) {
    Node* top = addNode(scene());
    Node* middle = addNode(top);
    Node* bottom = addNode(middle);
    middle->setCascadeOpacityEnabled(true);
    bottom->setOpacity(100);
    top->setOpacity(51);
    // The middle node passes its opacity on, but the top one doesn't yet, so its 51 stops there.
    // Once it does, the bottom shows 100 * 51 / 255 = 20.
    EXPECT_EQ(bottom->getDisplayedOpacity(), 100);
    top->setCascadeOpacityEnabled(true);
    EXPECT_EQ(bottom->getDisplayedOpacity(), 20);
    // A node added later takes on the opacity from above at once: 255 * 51 / 255 = 51.
    EXPECT_EQ(addNode(middle)->getDisplayedOpacity(), 51);
}

TEST_F(SceneGraphTest, SchedulesKeepTheirIntervalsAndPauseWithTheirNodeAlone) {
    std::vector<float> times;
    int childRuns = 0;
    Node* parent = addNode(scene());
    parent->schedule([&](float dt) { times.push_back(dt); }, 0.3f, "slow");
    addNode(parent)->schedule([&](float) { ++childRuns; }, "every frame");
    runSeconds(0.6f);
    // Pausing the parent stops its own schedule but not the child's, which goes on to 60 runs in
    // one second. The slow schedule is handed the time since its last run, about 0.3, not the
    // length of a frame.
    parent->pause();
    runSeconds(0.4f);
    EXPECT_THAT(times, ElementsAre(testing::FloatNear(0.3f, 1e-4f), testing::FloatNear(0.3f, 1e-4f)));
    EXPECT_EQ(childRuns, 60);
}

TEST_F(SceneGraphTest, AScheduleMayReplaceItselfOrRemoveItsNode) {
    Node* node = addNode(scene());
    // Long enough to lie on the heap, so that reading it from a destroyed closure is likely to
    // show.
    const std::string captured = "a text too long to lie inside the string";
    node->schedule(
        [=, this](float) {
            // The same key replaces the very job that is running. Its closure must live until it
            // returns, as the last line below still reads captured.
            node->schedule(
                [=, this](float) {
                    // Removes the node from within its own schedule. The pending "other" must go
                    // with it, and this closure too has to last until the note is written.
                    node->getParent()->removeAllChildren();
                    notes.push_back(captured);
                },
                "job");
            node->scheduleOnce([this](float) { notes.push_back("dies with the node"); }, 0, "other");
            notes.push_back(captured);
        },
        "job");
    runFrames(5);
    EXPECT_THAT(notes, ElementsAre(captured, captured));
}

TEST_F(SceneGraphTest, WhatAnActionSchedulesFirstRunsInTheNextFrame) {
    int runs = 0;
    scene()->runAction(CallFunc::create([&] { scene()->schedule([&](float) { ++runs; }, "count"); }));
    runFrames();
    // Schedules run after actions in a frame, but one made by an action still waits for the next.
    EXPECT_EQ(runs, 0);
    runFrames();
    EXPECT_EQ(runs, 1);
}

TEST_F(SceneGraphTest, ANestedSchedulerRunsAtItsOwnTimeScale) {
    const RefPtr<Scheduler> slow = Scheduler::create();
    slow->setTimeScale(0.5f);
    Node* node = addNode(scene());
    // The outer schedule feeds the nested scheduler, which halves each step; the copied RefPtr
    // keeps that scheduler alive.
    scene()->schedule([=](float dt) { slow->update(dt); }, "tick");
    // Must come before schedule(), so that the job lands on the slow scheduler.
    node->setScheduler(slow);
    float passed = 0;
    node->schedule([&](float dt) { passed += dt; }, "count");
    runSeconds(1);
    EXPECT_NEAR(passed, 0.5f, 1e-4);
}

TEST_F(SceneGraphTest, TouchesGoByPriorityThenFromFrontToBack) {
    Node* parent = addNode(scene());
    Node* raised = addNode(scene(), -5);
    // The global order lifts this node in front of the others despite its z of -5. Being invisible
    // doesn't keep touches from it.
    raised->setGlobalZOrder(0.5f);
    raised->setVisible(false);
    events()->addFixedListener(touchSpy("positive", false), 1);
    events()->addListener(touchSpy("behind parent", false), addNode(parent, -1));
    events()->addListener(touchSpy("parent", false), parent);
    events()->addListener(touchSpy("older child", true), addNode(parent));
    events()->addListener(touchSpy("newer child", false), addNode(parent));
    events()->addListener(touchSpy("raised", false), raised);
    events()->addListener(touchSpy("outside the scene", true), Node::create());
    events()->addFixedListener(touchSpy("negative", false), -1);
    events()->addFixedListener(touchSpy("lowest", false), INT_MIN);
    tap({1, 1});
    // Negative priorities come first, from the lowest up, then the nodes from front to back, then
    // the positive ones. The older child claims the touch but doesn't swallow it, so those behind
    // it still hear of it, while the end goes to the claimer alone. The listener outside the scene
    // gets nothing.
    EXPECT_THAT(notes, ElementsAre("lowest", "negative", "raised", "newer child", "older child", "parent",
                                   "behind parent", "positive", "older child end"));
}

TEST_F(SceneGraphTest, ABlockerSwallowsNewTouchesButNotTheEndOfAClaimedOne) {
    events()->addListener(touchSpy("button", true), scene());
    view()->touchBegan(0, {1, 1});
    TouchListener* blocker = touchSpy("blocker", true, true);
    events()->addFixedListener(blocker, INT_MIN);
    // The button claimed this touch before the blocker came, so the end is still the button's. The
    // next tap is swallowed whole, and the one after disabling the blocker gets through again.
    view()->touchEnded(0, {1, 1});
    tap({1, 1});
    blocker->setEnabled(false);
    tap({1, 1});
    EXPECT_THAT(notes, ElementsAre("button", "button end", "blocker", "blocker end", "button", "button end"));
}

TEST_F(SceneGraphTest, CustomEventsNestWhileListenersComeAndGo) {
    const int listenersBefore = events()->getListenerCount();
    Node* back = addNode(scene());
    Node* front = addNode(scene());
    events()->addListener(CustomListener::create("outer", [&](EventCustom*) { notes.push_back("removed in time"); }),
                          back);
    events()->addListener(CustomListener::create("inner", [&](EventCustom*) { notes.push_back("inner"); }), back);
    events()->addListener(CustomListener::create("outer",
                                                 [&](EventCustom* event) {
                                                     // A dispatch within a dispatch must not disturb the
                                                     // outer event, whose target is checked right after
                                                     // it.
                                                     events()->dispatchCustomEvent("inner");
                                                     EXPECT_EQ(event->getCurrentTarget(), front);
                                                     events()->removeListenersForNode(front);
                                                     // Takes the back node's "outer" listener away before
                                                     // its turn, so "removed in time" must not appear.
                                                     // The running listener has itself just been removed,
                                                     // yet its closure must last for the note that
                                                     // follows.
                                                     scene()->removeAllChildren();
                                                     notes.push_back("outer");
                                                 }),
                          front);
    events()->dispatchCustomEvent("outer");
    runFrames();
    EXPECT_THAT(notes, ElementsAre("inner", "outer"));
    EXPECT_EQ(events()->getListenerCount(), listenersBefore);
}

TEST_F(SceneGraphTest, KeyRepeatsAreDroppedAndPropagationCanBeStopped) {
    for (const int priority : {1, -1}) {
        KeyListener* listener = KeyListener::create();
        listener->onKeyPressed = [=, this](KeyCode key, Event* event) {
            notes.push_back(std::to_string(priority));
            if (key == KeyCode::Escape) event->stopPropagation();
        };
        events()->addFixedListener(listener, priority);
    }
    view()->keyPressed(KeyCode::Enter);
    // Enter is still down from the call before, so this press counts as a repeat and adds no note.
    // Escape is stopped by the listener at -1 and never gets to the one at 1.
    pressKey(KeyCode::Enter);
    pressKey(KeyCode::Escape);
    EXPECT_THAT(notes, ElementsAre("-1", "1", "-1"));
}

TEST_F(SceneGraphTest, EachViewPolicyMapsTheSurfaceToTheDesignSize) {
    View* wide = View::create({800, 1000});
    wide->setDesignResolutionSize(640, 1000, ResolutionPolicy::ShowAll);
    // Shown at scale 1, the 640 wide design leaves bars of 80 at both sides of the 800 wide
    // surface. Surface y runs down and design y up, so 0 turns into 1000.
    EXPECT_THAT(wide->surfaceToDesign({80, 0}), IsAt(0, 1000));
    wide->setDesignResolutionSize(640, 1000, ResolutionPolicy::ExactFit);
    EXPECT_THAT(wide->surfaceToDesign({800, 1000}), IsAt(640, 0));
    wide->setDesignResolutionSize(640, 1000, ResolutionPolicy::FixedWidth);
    // The width sets the scale, 800 / 640 = 1.25, and the height follows as 1000 / 1.25 = 800.
    EXPECT_EQ(wide->getDesignResolutionSize(), Size(640, 800));
    // The design size stays 640 by 800 and is shown whole at scale 500 / 800 = 0.625. That makes
    // it 400 wide, from x 300 to 700, so 700 is its right edge.
    wide->setSurfaceSize({1000, 500});
    EXPECT_THAT(wide->surfaceToDesign({700, 0}), IsAt(640, 800));
}

}  // namespace
