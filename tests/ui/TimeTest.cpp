/*
 * Checks clocks, countdowns and time controllers. A clock keeps two times side by side, a system
 * time that follows Clock::advance and a manual one that grows by updateManualClock, and events
 * fire when the check for one of the two is called. The countdown tests move the system time and
 * then run a frame, in which the end is noticed. The controller tests compare the time that nodes
 * receive with the time that passes in the scene.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "support/EngineTest.h"
#include "ui/time/AntiClockTimer.h"
#include "ui/time/TimeControllerGlobal.h"

namespace {

using ClockTimerTest = EngineTest;

TEST_F(ClockTimerTest, FormatsDurationsInTheUnitsAskedFor) {
    int s = 0, m = 0, h = 0, d = 0;
    // 90061 is 86400 + 3600 + 60 + 1, and the .9 is dropped. A unit passed as null goes to the
    // next smaller one asked for: without days there are 25 hours, without minutes 61 seconds.
    ClockTimer::formatDuration(90061.9, &s, &m, &h, &d);
    EXPECT_EQ(std::tie(d, h, m, s), std::tuple(1, 1, 1, 1));
    ClockTimer::formatDuration(90061, &s, nullptr, &h, nullptr);
    EXPECT_EQ(std::tie(h, s), std::tuple(25, 61));
}

TEST_F(ClockTimerTest, TheSystemClockReadsWholeMillisecondsAndLeavesPausesOut) {
    auto* clock = ClockTimer::create();
    Clock::advance(1.0004);
    clock->pauseTimer();
    // Neither clock moves during the pause. The offset of 2 then goes onto both: 1 + 2 and 0 + 2.
    Clock::advance(5);
    clock->updateManualClock(5);
    EXPECT_EQ(clock->elapsedOfSysClock(), 1);
    clock->resumeTimer();
    clock->setOffset(2, false);
    EXPECT_EQ(clock->elapsedOfSysClock(), 3);
    EXPECT_EQ(clock->elapseOfManualClock(), 2);
}

TEST_F(ClockTimerTest, EventsFireOnceInOrderUntilTheClockIsSetBack) {
    auto* clock = ClockTimer::create();
    std::string fired;
    const auto add = [&](double key, char name) {
        return clock->addTimeEvent(key, [&fired, name](double, double) { fired += name; });
    };
    // Firing takes two steps, moving the clock and then checking. The exchange hands out what
    // fired and empties the record for the next call.
    const auto advance = [&](float seconds) {
        clock->updateManualClock(seconds);
        clock->checkTimeEventOfManualClock(0);
        return std::exchange(fired, "");
    };
    // Added out of order: the keys sort the events, and the two at 2 keep the order in which they
    // were added.
    add(2, 'b');
    add(2, 'c');
    add(0, 'a');
    const auto dropped = add(3, 'x');
    EXPECT_EQ(advance(2), "abc");
    clock->eraseTimeEvent(dropped);
    // The clock stands at 2 already, so an event added at 1 counts as passed and waits until the
    // clock is set back.
    add(1, 'p');
    EXPECT_EQ(advance(5), "");
    clock->resetOffset(0);
    EXPECT_EQ(advance(2), "apbc");
    // Setting back to 0 let the event at 0 fire again, but setting back to 1 leaves out the one at
    // 1, so p is missing here.
    clock->resetOffset(1);
    EXPECT_EQ(advance(2), "bc");
}

TEST_F(ClockTimerTest, ClearingWhatOneClockPassedMovesTheOtherOn) {
    auto* clock = ClockTimer::create();
    std::vector<double> fired;
    for (double key : {1, 2, 3}) clock->addTimeEvent(key, [&](double at, double) { fired.push_back(at); });
    Clock::advance(2);
    clock->checkTimeEventOfSysClock(0);
    // The system clock has fired 1 and 2. Once they are cleared, the manual clock running to 9
    // must find 3 and nothing else.
    clock->clearTimeEventsPassedBySysClock();
    clock->updateManualClock(9);
    clock->checkTimeEventOfManualClock(0);
    EXPECT_THAT(fired, testing::ElementsAre(1, 2, 3));
}

class CountdownTest : public EngineTest {
protected:
    AntiClockTimer* start(double duration, bool useSysClock = true) {
        auto* countdown = AntiClockTimer::create(duration, useSysClock, true);
        countdown->setFinishedCallback([this] { ++finishes; });
        scene()->addChild(countdown);
        countdown->restart();
        return countdown;
    }
    // Runs a frame after the advance because the end is found during a frame, not by the clock
    // moving.
    void skip(double seconds) {
        Clock::advance(seconds);
        runFrames();
    }

    int finishes = 0;
};

TEST_F(CountdownTest, FinishesAgainAfterARestart) {
    auto* countdown = start(10);
    skip(10);
    skip(10);
    EXPECT_EQ(finishes, 1);
    countdown->restart();
    skip(9);
    EXPECT_EQ(countdown->getStatus(), AntiClockTimer::Status::Running);
    skip(1);
    // Resuming must not set a finished countdown running again.
    countdown->resumeTimer();
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(countdown->getStatus(), AntiClockTimer::Status::Finished);
}

TEST_F(CountdownTest, APauseOrANewDurationPutsTheEndOff) {
    auto* countdown = start(10);
    // The 5 seconds of the pause do not count: 9.9 are used up when the duration becomes 12, then
    // 11.8, and 12 after the last skip.
    countdown->pauseTimer();
    skip(5);
    countdown->resumeTimer();
    skip(9.9);
    countdown->setDuration(12);
    skip(1.9);
    EXPECT_EQ(finishes, 0);
    skip(0.2);
    EXPECT_EQ(finishes, 1);
}

TEST_F(CountdownTest, CanBeMovedButNotPastItsEnd) {
    auto* countdown = start(10);
    countdown->setRestDuration(3, true);
    EXPECT_NEAR(countdown->getRestDuration(), 3, 0.001);
    // A step past the end is cut to about a millisecond before it, so the end still lies ahead and
    // the next frame finishes the countdown.
    countdown->setExpendDuration(99, true);
    EXPECT_NEAR(countdown->getRestDuration(), 0.001, 0.0011);
    runFrames();
    EXPECT_EQ(finishes, 1);
}

TEST_F(CountdownTest, KeepsItsEndWhenPassedEventsAreCleared) {
    auto* countdown = start(10);
    countdown->setRestDuration(-1, true);
    // The end event has to survive the clearing, or nothing would finish the restarted run of 2
    // seconds. The move to the end reports no finish of its own.
    countdown->clearTimeEventsPassed();
    countdown->setDuration(2);
    countdown->restart();
    skip(20);
    EXPECT_EQ(finishes, 1);
}

TEST_F(CountdownTest, OnTheManualClockItCountsFramesAndReportsTimeLeft) {
    auto* countdown = start(1, false);
    countdown->setManualClockUpdateEnable(true);
    std::vector<double> reported;
    countdown->addRestTimeEvent(0.25, [&](double rest, double restNow) { reported = {rest, restNow}; });
    // The 100 seconds pass on the system clock alone; the manual clock gets just the one frame
    // that skip runs.
    skip(100);
    runSeconds(0.9f);
    // Due at 0.75 seconds, the event comes in the first frame from then on. A frame is about 0.017
    // long, so slightly less than 0.25 is left.
    EXPECT_THAT(reported, testing::ElementsAre(0.25, testing::DoubleNear(0.24, 0.02)));
    EXPECT_EQ(finishes, 0);
    runSeconds(0.2f);
    EXPECT_EQ(finishes, 1);
}

// Sums the time handed to update. pushMover does not schedule that update, so the time is expected
// from the controller.
struct Ticker : Node {
    void update(float dt) override { updated += dt; }
    float updated = 0;
};

class TimeControllerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        controller = TimeController::create();
        scene()->addChild(controller);
    }

    /// A node that moves right at 100 a second and counts its scheduled time.
    Ticker* pushMover() {
        auto* node = makeRef<Ticker>();
        controller->pushBackNode(node);
        scene()->addChild(node);
        node->runAction(MoveBy::create(1, {100, 0}));
        node->schedule([this](float dt) { scheduled += dt; }, "count");
        return node;
    }

    TimeController* controller = nullptr;
    float scheduled = 0;
};

TEST_F(TimeControllerTest, ScalesTheTimeOfItsNodesUntilItGoes) {
    controller->setTimeScale(0.5f);
    controller->scheduleUpdate();
    Ticker* node = pushMover();
    runSeconds(1);
    EXPECT_NEAR(node->getPositionX(), 50, 1);
    EXPECT_NEAR(scheduled, 0.5, 0.01);
    EXPECT_NEAR(node->updated, 0.5, 0.01);
    EXPECT_NEAR(controller->getTimestamp(), 0.5, 0.01);

    // The nodes outlive the controller, so they have to get the director's scheduler and action
    // manager back.
    controller->removeFromParent();
    runFrames(2);
    EXPECT_EQ(node->getScheduler(), director()->getScheduler());
    EXPECT_EQ(node->getActionManager(), director()->getActionManager());
}

TEST_F(TimeControllerTest, PausingFreezesItsNodesManagedOrNot) {
    controller->scheduleUpdate();
    for (bool managed : {true, false}) {
        controller->setTimeManageEnabled(managed);
        controller->setActionManageEnabled(managed);
        Ticker* node = pushMover();
        runSeconds(0.5f);
        controller->pauseTimeOrAction(true, true);
        const std::tuple before(node->getPositionX(), scheduled, controller->getTimestamp());
        runSeconds(1);
        EXPECT_EQ(std::tuple(node->getPositionX(), scheduled, controller->getTimestamp()), before);
        controller->resumeTimeOrAction(true, true);
        // 0.5 + 0.6 seconds exceed the move's 1 second, so it ends exactly on 100.
        runSeconds(0.6f);
        EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    }
}

TEST_F(TimeControllerTest, ResumesAlsoWhenEmptiedWhilePaused) {
    controller->setAutoRemoveNoParentNodeEnable(true);
    Ticker* node = pushMover();
    controller->pauseTimeOrAction(true, false);
    node->removeFromParent();
    // Called by hand, as the controller is not scheduled here. This update drops the node without
    // a parent and falls into the pause, so the timestamp counts the later 2 alone.
    controller->update(1);
    EXPECT_TRUE(controller->getNodes().empty());
    controller->resumeTimeOrAction(true, false);
    controller->update(2);
    EXPECT_EQ(controller->getTimestamp(), 2);
}

TEST_F(TimeControllerTest, TheGlobalOneRewritesScalesAndPausesTheFrameTime) {
    auto* global = TimeControllerGlobal::create();
    global->pushBackTimeController(controller);
    global->setTimeScale(2);
    // The method changes the frame time before the scale does: (1 + 1) x 2 = 4. The paused update
    // reports nothing, and a frame of 0 still adds (0 + 1) x 2 = 2, giving 6.
    global->setMethodForDeltaTime([](float dt) { return dt + 1; });
    std::vector<double> stamps;
    global->setTimestampCallback([&](double stamp) { stamps.push_back(stamp); });
    global->update(1);
    global->pauseAllTimeControllers(true, false);
    global->update(1);
    global->resumeAllTimeControllers(true, false);
    global->update(0);
    EXPECT_THAT(stamps, testing::ElementsAre(4, 6));
    EXPECT_EQ(controller->getTimestamp(), 6);
}

}  // namespace
