#pragma once

#include <chrono>
#include <functional>
#include <map>

#include "engine/scene/Node.h"

/// Two stopwatches side by side. The system clock follows the device's monotonic time, in whole milliseconds, and
/// runs on through slow frames; the manual clock adds up frame times and so stops with the game. A time event fires
/// when a clock whose check is enabled passes it. All times are seconds.
class ClockTimer : public Node {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using EventCallback = std::function<void(double key, double elapsed)>;
    using TimeEvents = std::multimap<double, EventCallback>;
    using EventPosition = TimeEvents::iterator;

    static ClockTimer* create();
    bool init() override;

    /// Splits whole seconds into units. A unit whose pointer is null stays in the next smaller one.
    static void formatDuration(double seconds, int* secs, int* mins = nullptr, int* hours = nullptr,
                               int* days = nullptr);

    /// Both clocks go back to 0; a paused timer stays paused.
    void resetNow();
    virtual void pauseTimer();
    virtual void resumeTimer();
    bool isTimePaused() const { return timePaused; }
    /// Puts both clocks forward. With `refresh`, events skipped over never fire and those now ahead fire again.
    void setOffset(double seconds, bool refresh);
    void resetOffset(double seconds);

    double elapsedOfSysClock() const;
    TimePoint getBeginTimeOfSysClock() const { return beginTime; }
    void setBeginTimeOfSysClock(TimePoint time);
    double getDeltaTimeOfSysClock() const;
    void resetDeltaTimeOfSysClock() { deltaReference = _endPoint(); }

    virtual void updateManualClock(float dt);
    double elapseOfManualClock() const { return manualElapsed; }
    double getDeltaTimeOfManualClock() const { return manualElapsed - manualDeltaReference; }
    void resetDeltaTimeOfManualClock() { manualDeltaReference = manualElapsed; }

    // What runs by itself on every frame; nothing does at first.

    void setManualClockUpdateEnable(bool enable);
    void setManualClockEventCheckEnable(bool enable);
    void setSysClockEventCheckEnable(bool enable);
    virtual void checkTimeEventOfManualClock(float dt);
    virtual void checkTimeEventOfSysClock(float dt);

    /// Events at one time fire in the order added; one that is already past does not fire.
    EventPosition addTimeEvent(double key, EventCallback callback);
    void eraseTimeEvent(EventPosition position);
    const TimeEvents& getTimeEvents() const { return timeEvents; }
    void clearTimeEvents();
    void clearTimeEventsPassedBySysClock() { _clearEventsBefore(nextSysEvent); }
    void clearTimeEventsPassedByManualClock() { _clearEventsBefore(nextManualEvent); }

private:
    TimePoint _endPoint() const;
    void _refreshMarks();
    void _clearEventsBefore(EventPosition mark);
    void _fireEvents(EventPosition& mark, double (ClockTimer::*elapsed)() const);
    void _setEveryFrame(const char* key, bool enable, void (ClockTimer::*step)(float));

    TimePoint beginTime;
    TimePoint origin;  // the system clock's zero, moved by offsets and pauses
    TimePoint pausePoint;
    TimePoint deltaReference;
    TimeEvents timeEvents;
    EventPosition nextSysEvent = timeEvents.end();  // the first event that each clock has not passed
    EventPosition nextManualEvent = timeEvents.end();
    double manualElapsed = 0;
    double manualDeltaReference = 0;
    bool timePaused = false;
};
