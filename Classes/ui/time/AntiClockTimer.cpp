/*
 * Builds a countdown out of a child clock that counts up: the end is a time event keyed at the
 * full duration. `init` switches on the per-frame check of one of the clock's two stopwatches, and
 * that check leads through the event to `_finish` and the owner's callback. `finishedEvent` has to
 * point at a live event, so a method that removes the end event adds a new one.
 */
#include "ui/time/AntiClockTimer.h"

#include <algorithm>

AntiClockTimer* AntiClockTimer::create(double duration, bool useSysClock, bool startPaused) {
    return createRef<AntiClockTimer>(duration, useSysClock, startPaused);
}

bool AntiClockTimer::init(double seconds, bool onSysClock, bool startPaused) {
    if (!Node::init()) return false;
    duration = seconds;
    useSysClock = onSysClock;
    clock = ClockTimer::create();
    // Has to follow the creation of the clock, because the override forwards to it.
    if (startPaused) pause();
    addChild(clock);
    _addFinishedEvent();
    if (useSysClock) {
        clock->setSysClockEventCheckEnable(true);
    } else {
        clock->setManualClockEventCheckEnable(true);
    }
    return true;
}

void AntiClockTimer::pause() {
    Node::pause();
    clock->pause();
}

void AntiClockTimer::resume() {
    Node::resume();
    clock->resume();
}

void AntiClockTimer::pauseTimer() {
    if (status == Status::Finished) return;
    status = Status::Idle;
    clock->pauseTimer();
}

void AntiClockTimer::resumeTimer() {
    if (status == Status::Finished) return;
    status = Status::Running;
    clock->resumeTimer();
}

void AntiClockTimer::restart() {
    // Set before `resumeTimer`, which returns early while the status is Finished.
    status = Status::Running;
    clock->resetNow();
    resumeTimer();
    // Finishing paused the clock node. Off the scene, entering resumes it.
    if (isRunning()) clock->resume();
}

void AntiClockTimer::_finish() {
    status = Status::Finished;
    clock->pause();
    // Called through a copy, so the callback may replace `finishedCallback` while it runs.
    if (const auto callback = finishedCallback) callback();
}

double AntiClockTimer::getExpendDuration() const {
    return useSysClock ? clock->elapsedOfSysClock() : clock->elapseOfManualClock();
}

void AntiClockTimer::setDuration(double seconds) {
    duration = seconds;
    // A multimap key cannot be changed in place, so the end event is taken out and added under the
    // new duration.
    clock->eraseTimeEvent(finishedEvent);
    _addFinishedEvent();
}

void AntiClockTimer::setRestDuration(double rest, bool refresh) {
    clock->resetNow();
    // With duration 60 and rest 20, both clocks go to 0 and then forward to 40.
    clock->setOffset(duration - rest, refresh);
}

void AntiClockTimer::setExpendDuration(double spent, bool refresh) {
    constexpr double kLastMoment = 0.001;
    // The offset is relative to the time already spent. With duration 60, 10 spent and a request
    // for 70, it is 59.999 - 10 = 49.999.
    clock->setOffset((spent >= duration ? duration - kLastMoment : spent) - getExpendDuration(), refresh);
}

void AntiClockTimer::addExpendTimeEvent(double spent, ClockTimer::EventCallback callback) {
    clock->addTimeEvent(spent, std::move(callback));
}

void AntiClockTimer::addRestTimeEvent(double rest, ClockTimer::EventCallback callback) {
    // With duration 60 and rest 10 the event sits at 50. If the check comes at 50.2, the callback
    // gets 10 and 9.8.
    clock->addTimeEvent(duration - rest, [this, rest, callback = std::move(callback)](double, double elapsed) {
        if (callback) callback(rest, duration - elapsed);
    });
}

void AntiClockTimer::clearTimeEvents() {
    clock->clearTimeEvents();
    _addFinishedEvent();
}

void AntiClockTimer::clearTimeEventsPassed() {
    if (status == Status::Finished) return clearTimeEvents();
    // Taken before the clearing, which may invalidate `finishedEvent`. Comparing addresses
    // afterwards does not touch the iterator.
    const ClockTimer::EventCallback* const end = &finishedEvent->second;
    if (useSysClock) {
        clock->clearTimeEventsPassedBySysClock();
    } else {
        clock->clearTimeEventsPassedByManualClock();
    }
    // An offset can carry the clock past the end without finishing, and then the end has gone with the rest.
    const auto isEnd = [end](const auto& event) { return &event.second == end; };
    if (std::ranges::none_of(clock->getTimeEvents(), isEnd)) _addFinishedEvent();
}

void AntiClockTimer::_addFinishedEvent() {
    finishedEvent = clock->addTimeEvent(duration, [this](double, double) { _finish(); });
}
