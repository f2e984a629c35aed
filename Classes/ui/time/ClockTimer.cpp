/*
 * Keeps two elapsed times and one sorted map of events that both share. The system clock is not
 * summed up: it is the distance from `origin` to now, or to `pausePoint` while paused, so pauses
 * and offsets work by moving `origin`. The manual clock is a plain sum. Each clock has its own
 * mark in the map, and firing moves that mark forward but leaves the event in place, which is why
 * a reset can fire it again. Code that removes events must keep both marks valid.
 */
#include "ui/time/ClockTimer.h"

#include "core/GameUtils.h"
#include "engine/base/Clock.h"

namespace {

using Milliseconds = std::chrono::milliseconds;

ClockTimer::TimePoint now() {
    return ClockTimer::TimePoint(std::chrono::microseconds(Clock::monotonicMicros()));
}

double secondsBetween(ClockTimer::TimePoint from, ClockTimer::TimePoint to) {
    // The cast cuts off towards zero, so 1.2349 seconds reads as 1.234.
    return static_cast<double>(std::chrono::duration_cast<Milliseconds>(to - from).count()) / 1000;
}

}  // namespace

ClockTimer* ClockTimer::create() {
    return createRef<ClockTimer>();
}

bool ClockTimer::init() {
    if (!Node::init()) return false;
    resetNow();
    return true;
}

void ClockTimer::formatDuration(double seconds, int* secs, int* mins, int* hours, int* days) {
    GameUtils::formatTimeWithSeconds(static_cast<int>(seconds), secs, mins, hours, days);
}

// The two clocks

void ClockTimer::resetNow() {
    // One reading of the time for all four, so the elapsed time is exactly 0 even while paused.
    beginTime = origin = pausePoint = deltaReference = now();
    nextSysEvent = nextManualEvent = timeEvents.begin();
    manualElapsed = manualDeltaReference = 0;
}

void ClockTimer::pauseTimer() {
    // A second pause must not move `pausePoint`, or the time between the two calls would count as
    // elapsed.
    if (timePaused) return;
    pausePoint = now();
    timePaused = true;
}

void ClockTimer::resumeTimer() {
    if (!timePaused) return;
    // Shifts the zero by the length of the pause. With origin 0, a pause at 10 and a resume at 25,
    // origin becomes 15 and the elapsed time is still 10.
    origin += now() - pausePoint;
    timePaused = false;
}

void ClockTimer::setOffset(double seconds, bool refresh) {
    origin -= Milliseconds(static_cast<int64_t>(seconds * 1000));
    manualElapsed += seconds;
    // Without the refresh the marks stay where they are, so events that were jumped over fire at
    // the next check.
    if (refresh) _refreshMarks();
}

void ClockTimer::resetOffset(double seconds) {
    resetNow();
    setOffset(seconds, true);
}

void ClockTimer::setBeginTimeOfSysClock(TimePoint time) {
    beginTime = origin = deltaReference = time;
    _refreshMarks();
}

ClockTimer::TimePoint ClockTimer::_endPoint() const {
    return timePaused ? pausePoint : now();
}
double ClockTimer::elapsedOfSysClock() const {
    return secondsBetween(origin, _endPoint());
}
double ClockTimer::getDeltaTimeOfSysClock() const {
    return secondsBetween(deltaReference, _endPoint());
}

void ClockTimer::updateManualClock(float dt) {
    if (!timePaused) manualElapsed += dt;
}

// Per-frame functions

void ClockTimer::setManualClockUpdateEnable(bool enable) {
    _setEveryFrame("updateManualClock", enable, &ClockTimer::updateManualClock);
}

void ClockTimer::setManualClockEventCheckEnable(bool enable) {
    _setEveryFrame("checkManualClock", enable, &ClockTimer::checkTimeEventOfManualClock);
}

void ClockTimer::setSysClockEventCheckEnable(bool enable) {
    _setEveryFrame("checkSysClock", enable, &ClockTimer::checkTimeEventOfSysClock);
}

void ClockTimer::_setEveryFrame(const char* key, bool enable, void (ClockTimer::*step)(float)) {
    if (!enable) {
        unschedule(key);
    } else if (!isScheduled(key)) {
        // Enabling twice leaves the one schedule under this key as it is.
        schedule([this, step](float dt) { (this->*step)(dt); }, key);
    }
}

// Time events

void ClockTimer::checkTimeEventOfManualClock(float) {
    _fireEvents(nextManualEvent, &ClockTimer::elapseOfManualClock);
}
void ClockTimer::checkTimeEventOfSysClock(float) {
    _fireEvents(nextSysEvent, &ClockTimer::elapsedOfSysClock);
}

void ClockTimer::_fireEvents(EventPosition& mark, double (ClockTimer::*elapsed)() const) {
    // A callback may reset the clock or erase events, so the mark and the time are read anew each time.
    while (mark != timeEvents.end()) {
        const double time = (this->*elapsed)();
        if (mark->first > time) return;
        // Copies the event and moves the mark on before the call, so the callback may erase its
        // own event.
        const auto [key, callback] = *mark++;
        if (callback) callback(key, time);
    }
}

ClockTimer::EventPosition ClockTimer::addTimeEvent(double key, EventCallback callback) {
    const EventPosition added = timeEvents.emplace(key, std::move(callback));
    const auto admit = [&](EventPosition& mark, double elapsed) {
        const bool atEnd = mark == timeEvents.end();
        // With 5 seconds elapsed and the mark at 10, a key of 7 becomes the mark, 12 is reached
        // later by walking the map, and 3 is already past and stays behind the mark.
        if (key >= elapsed && (atEnd || key < mark->first)) {
            mark = added;
        } else if (!atEnd && key == mark->first) {
            mark = timeEvents.lower_bound(key);
        }
    };
    admit(nextSysEvent, elapsedOfSysClock());
    admit(nextManualEvent, manualElapsed);
    return added;
}

void ClockTimer::eraseTimeEvent(EventPosition position) {
    if (position == timeEvents.end()) return;
    // Erasing invalidates iterators to the event, so a mark that stands on it first steps to the
    // next one.
    if (nextSysEvent == position) ++nextSysEvent;
    if (nextManualEvent == position) ++nextManualEvent;
    timeEvents.erase(position);
}

void ClockTimer::clearTimeEvents() {
    timeEvents.clear();
    // Clearing invalidated both marks; on the empty map they become `end()`.
    _refreshMarks();
}

// One by one, so that the other clock's mark moves on to the first event that stays.
void ClockTimer::_clearEventsBefore(EventPosition mark) {
    while (timeEvents.begin() != mark) eraseTimeEvent(timeEvents.begin());
}

void ClockTimer::_refreshMarks() {
    // An event at 0 is still ahead of a clock that has not moved.
    const auto firstAhead = [this](double elapsed) {
        // Once the clock has moved, an event exactly at the elapsed time counts as passed.
        return elapsed == 0 ? timeEvents.lower_bound(0) : timeEvents.upper_bound(elapsed);
    };
    nextSysEvent = firstAhead(elapsedOfSysClock());
    nextManualEvent = firstAhead(manualElapsed);
}
