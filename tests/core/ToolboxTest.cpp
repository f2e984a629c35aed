/*
 * Checks the GameUtils helpers that tie work to frames, events and nodes: jobs queued for the main
 * thread, input blockers, custom events, delayed calls, and geometry and motion of nodes.
 * Callbacks append words to one trace string, and a test compares that string after running
 * frames, so both the order and the number of calls are checked. Nothing queued or delayed happens
 * until the test runs frames.
 */
#include <thread>

#include "CoreTest.h"
#include "core/GameUtils.h"
#include "engine/events/EventDispatcher.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/keys/CustomKeyEventDispatcher.h"
#include "ui/keys/KeyTargetsPackage.h"

namespace {

GameUtils* utils() {
    return GameUtils::getInstance();
}

class Toolbox : public CoreTest {
protected:
    // The word is copied into the job, which may run long after the call; this is not, so the job
    // must run while the fixture lives.
    GameUtils::Job note(const std::string& word) {
        return [this, word] { trace += word; };
    }
    // Empties the trace as it is read, so each check sees only what happened since the last one.
    std::string takeTrace() { return std::exchange(trace, ""); }
    std::string traceOfAFrame() {
        runFrames();
        return takeTrace();
    }
    static Node* addNode(Node* parent, Vec2 position = {}, float scale = 1) {
        Node* node = Node::create();
        node->setPosition(position);
        node->setScale(scale);
        parent->addChild(node);
        return node;
    }

    std::string trace;
};

using JobThreads = Toolbox;

TEST_F(JobThreads, JobsFromSeveralThreadsRunOnceEachInOrderOnTheMainThread) {
    constexpr int kJobs = 500;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Fetched once here, so that the threads share one instance and none of them has to create it.
    GameUtils* queue = utils();
    // Declared before the threads, so the counters outlive them: jthread joins when it is
    // destroyed. Each job checks its number against its own thread's counter, because order is
    // promised within a thread, not between threads.
    std::array<int, 4> done{};
    std::vector<std::jthread> posters;
    for (int& count : done) {
        posters.emplace_back([&] {
            for (int i = 0; i < kJobs; ++i) {
                queue->runOnMainThread([&count, mainThread, i] {
                    EXPECT_EQ(std::this_thread::get_id(), mainThread);
                    EXPECT_EQ(count++, i);
                });
            }
        });
    }
    runFrames(20);
    // Joins the threads. The 20 frames overlap with the posting, so jobs may still be waiting, and
    // the two frames after this run them.
    posters.clear();
    runFrames(2);
    EXPECT_THAT(done, testing::Each(kJobs));
}

TEST_F(Toolbox, AFrameRunsItsJobsThenTheNamedOnesAndLeavesNewOnesForTheNext) {
    utils()->runOnMainThreadPerFrame(note("B"), "b");
    // The name is taken, so this job is ignored and no X ever appears.
    utils()->runOnMainThreadPerFrame(note("X"), "b");
    utils()->runOnMainThreadPerFrame(
        [&] {
            // The job goes on using its captures after removing itself, so the running function
            // has to stay alive until it returns.
            utils()->stopRunOnMainThreadPerFrame("a");
            trace += "A";
        },
        "a");
    utils()->runOnMainThread([&] { utils()->runOnMainThread(note("2")); });
    utils()->runOnMainThread(nullptr);
    utils()->runOnMainThread(note("1"));
    // The queued job comes first, then the named ones by name, a before b although b was added
    // first. The job posted from within a job waits for the next frame.
    EXPECT_EQ(traceOfAFrame(), "1AB");
    EXPECT_EQ(traceOfAFrame(), "2B");
    utils()->stopAllRunOnMainThreadPerFrame();
    EXPECT_EQ(traceOfAFrame(), "");
}

TEST_F(Toolbox, JobsWaitInTheBackgroundAndWhileTheQueueIsClosed) {
    utils()->startMainThreadCheck();
    director()->stopAnimation();
    utils()->runOnMainThread(note("1"));
    EXPECT_EQ(traceOfAFrame(), "");
    director()->startAnimation();
    EXPECT_EQ(traceOfAFrame(), "1");

    utils()->runOnMainThread(note("2"));
    utils()->closeMainThreadCheck();
    EXPECT_EQ(traceOfAFrame(), "");
    // Posting a job opens the queue again, and the one held back still runs first.
    utils()->runOnMainThread(note("3"));
    EXPECT_EQ(traceOfAFrame(), "23");
}

TEST_F(Toolbox, BlockersAreSwitchesAheadOfEveryListener) {
    auto* touches = TouchListener::create();
    touches->onTouchBegan = [&](Touch*, Event*) {
        trace += "touch ";
        return true;
    };
    // One press of a key gives two words, one for key down and one for key up.
    auto* keys = KeyListener::create();
    keys->onKeyPressed = keys->onKeyReleased = [&](KeyCode, Event*) { trace += "key "; };
    director()->getEventDispatcher()->addFixedListener(touches, -1000);
    director()->getEventDispatcher()->addFixedListener(keys, -1000);
    const auto whatGetsThrough = [&] {
        tap({100, 100});
        pressKey(KeyCode::Escape);
        return takeTrace();
    };

    // Fetching the blockers does not yet block anything.
    utils()->getGlobalTouchEventListener();
    utils()->getGlobalKeyboardEventListener();
    EXPECT_EQ(whatGetsThrough(), "touch key key ");
    utils()->setGlobalTouchEnabled(false);
    EXPECT_EQ(whatGetsThrough(), "key key ");
    utils()->setGlobalTouchAndKeyEnabled(false);
    EXPECT_EQ(whatGetsThrough(), "");
    // Touches were switched off twice and one call brings them back, so the blockers are plain
    // switches and do not count.
    utils()->setGlobalTouchAndKeyEnabled(true);
    EXPECT_EQ(whatGetsThrough(), "touch key key ");
}

TEST_F(Toolbox, BlockersKeepClicksAndTheBackKeyFromAButton) {
    SpriteButton* button = SpriteButton::create();
    button->setContentSize(Size(100, 100));
    button->setPosition(Vec2(300, 300));
    button->setCallback(note("click "));
    scene()->addChild(button);
    scene()->addChild(CustomKeyEventDispatcher::create());
    KeyTargetsPackage package;
    package.setBackButtonCallbackButton(button);
    package.showUp();
    package.resumeKeyListener();

    for (const bool enabled : {false, false, true}) {
        utils()->setGlobalTouchAndKeyEnabled(enabled);
        // The point lies inside the button whether (300, 300) is its centre or its lower left
        // corner. When enabled, the tap gives the first click and the Escape key the second.
        tap({310, 310});
        runSeconds(1);
        pressKey(KeyCode::Escape);
        runSeconds(1);
        EXPECT_EQ(takeTrace(), enabled ? "click click " : "");
    }
}

TEST_F(Toolbox, GlobalAndEnumEventsReachOnlyTheirOwnListeners) {
    GameUtils::bindGlobalListener(scene(), [&](int id, const std::string& name, void* data) {
        trace += fmt::format("global {} {} {};", id, name, data == this);
    });
    GameUtils::bindEnumListener(scene(), [&](int id, int value, const std::string& name, void* data) {
        trace += fmt::format("enum {} {} {} {};", id, value, name, data == this);
    });
    GameUtils::dispatchGlobalEvent(1, "ChestEvent", this);
    GameUtils::dispatchEnumEvent(2, 3, "Other", this);
    EXPECT_EQ(trace, "global 1 ChestEvent true;enum 2 3 Other true;");
}

TEST_F(Toolbox, EachUseOnceListenerOfANodeFiresOnce) {
    GameUtils::bindCustomListenerForUseOnce(scene(), "a", [&](EventCustom*) {
        // Sending the same event from inside the listener would recurse without end unless the
        // listener is released before it runs.
        trace += "a";
        GameUtils::dispatchCustomEvent("a");
    });
    GameUtils::bindCustomListenerForUseOnce(scene(), "b", [&](EventCustom*) { trace += "b"; });
    for (const char* name : {"a", "a", "b", "b"}) GameUtils::dispatchCustomEvent(name);
    EXPECT_EQ(trace, "ab");
}

TEST_F(Toolbox, ADelayedCallPausesAndGoesWithItsNode) {
    Node* removed = addNode(scene());
    Node* paused = addNode(scene());
    utils()->startMainThreadCheck();
    GameUtils::delayCall(removed, 0.5f, note("removed"));
    // The call sits on a child of the paused node, so the pause has to reach down the tree.
    GameUtils::delayCall(addNode(paused), 0.5f, note("resumed"));
    GameUtils::_delayCallOnNotify(0.5f, note("notify"));
    GameUtils::pauseRecursively(paused);
    runSeconds(0.4f);
    removed->removeFromParent();
    EXPECT_EQ(takeTrace(), "");
    runSeconds(0.2f);
    EXPECT_EQ(takeTrace(), "notify");
    GameUtils::resumeRecursively(paused);
    // The pause came before any time had run, so the whole half second is still due.
    runSeconds(0.6f);
    EXPECT_EQ(takeTrace(), "resumed");
}

TEST_F(Toolbox, ANodeChangesParentWithoutMovingOnScreen) {
    Node* node = addNode(addNode(scene(), {100, 100}, 2), {10, 20});
    node->setContentSize(Size(5, 6));
    // 100 + 2 * 10 = 120 and 100 + 2 * 20 = 140, with both sides doubled.
    EXPECT_EQ(GameUtils::getWorldBoundingBox(node, false), Rect(120, 140, 10, 12));
    GameUtils::delayCall(node, 0.1f, note("kept"));

    // To stay at (120, 140) the node needs the local position (200, 200), as 20 + 0.5 * 200 = 120
    // and 40 + 0.5 * 200 = 140. Its pending call must survive the move.
    GameUtils::changeNodeParent(node, addNode(scene(), {20, 40}, 0.5f), true, false);
    EXPECT_EQ(GameUtils::getWorldBoundingBox(node, true), Rect(120, 140, 5, 6));
    runSeconds(0.2f);
    EXPECT_EQ(trace, "kept");
}

TEST(Rectangles, ThoseApartIntersectInANegativeSide) {
    const Rect a = GameUtils::makeRectWithTwoPoints({10, 0}, {0, 10});
    // The overlap runs from 4 to 10 across, but from 13 to 10 upwards, so the height is -3: the
    // size of the gap.
    EXPECT_EQ(GameUtils::getIntersectionByTwoRects(a, Rect(4, 13, 20, 5)), Rect(4, 13, 6, -3));
}

TEST_F(Toolbox, AutoRotationFacesTheMovementUntilStopped) {
    Node* node = addNode(scene());
    const auto rotationAfterMoving = [&](Vec2 step) {
        for (int frame = 0; frame < 30; ++frame) {
            node->setPosition(node->getPosition() + step);
            runFrames();
        }
        return node->getRotation();
    };
    GameUtils::startAutoRotation(node, 10, 900);
    // Rotation is clockwise with 0 pointing right, so up is -90, and the offset of 10 makes it
    // -80. Right and down is 45 + 10 = 55.
    EXPECT_NEAR(rotationAfterMoving({0, 5}), -80, 0.01f);
    EXPECT_NEAR(rotationAfterMoving({5, -5}), 55, 0.01f);
    // So small a step per frame does not count as movement, and the last direction stays.
    EXPECT_NEAR(rotationAfterMoving({0.2f, 0}), 55, 0.01f);
    GameUtils::stopAutoRotation(node);
    runFrames(2);
    EXPECT_NEAR(rotationAfterMoving({0, 5}), 55, 0.01f);
}

TEST_F(Toolbox, AShakeDiesDownToTheBaseScale) {
    Node* node = addNode(scene());
    GameUtils::shakeNode(node, 7, 1, 9, 5, 0.5f, false);
    // Replaces the shake above, whose peak of 9 shows in none of the samples.
    GameUtils::shakeNode(node, 7, 1, 1.4f, 2, 0.5f, true);
    // Samples fall on the ends of the swings: 0.4 above the base, 0.2 below, 0.2 above, then at
    // rest. The fifth shows that it stays there.
    for (const float scale : {1.4f, 0.8f, 1.2f, 1.f, 1.f}) {
        runSeconds(0.5f);
        EXPECT_NEAR(node->getScaleX(), scale, 0.03f);
    }
}

}  // namespace
