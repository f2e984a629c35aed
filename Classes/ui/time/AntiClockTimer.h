#pragma once

#include <cstdint>
#include <functional>

#include "ui/time/ClockTimer.h"

/// A countdown, in seconds, on one of the two clocks of a `ClockTimer`. It notices the end only while it is in the
/// running scene and not paused as a node; the system clock runs on regardless, until `pauseTimer`.
class AntiClockTimer : public Node {
public:
    enum class Status : int8_t { Idle = 0, Running = 1, Finished = 2 };

    static AntiClockTimer* create(double duration, bool useSysClock, bool startPaused);
    using Node::init;
    bool init(double duration, bool useSysClock, bool startPaused);

    void pause() override;
    void resume() override;
    /// These two do nothing once the countdown has finished.
    virtual void pauseTimer();
    virtual void resumeTimer();
    /// Counts down from the full duration again, also after finishing.
    void restart();
    Status getStatus() const { return status; }
    void setFinishedCallback(std::function<void()> callback) { finishedCallback = std::move(callback); }

    bool isUseSysClock() const { return useSysClock; }
    virtual void updateManualClock(float dt) { clock->updateManualClock(dt); }
    void setManualClockUpdateEnable(bool enable) { clock->setManualClockUpdateEnable(enable); }

    double getDuration() const { return duration; }
    void setDuration(double seconds);
    double getExpendDuration() const;
    /// Goes below 0 after the end.
    double getRestDuration() const { return duration - getExpendDuration(); }
    /// `refresh` is that of `ClockTimer::setOffset`.
    void setRestDuration(double rest, bool refresh);
    /// Stays just short of the end, so that the countdown still finishes.
    void setExpendDuration(double spent, bool refresh);

    void addExpendTimeEvent(double spent, ClockTimer::EventCallback callback);
    /// The callback gets `rest` and the time really left.
    void addRestTimeEvent(double rest, ClockTimer::EventCallback callback);
    /// The countdown's own end stays.
    void clearTimeEvents();
    void clearTimeEventsPassed();

private:
    void _addFinishedEvent();
    void _finish();

    ClockTimer* clock = nullptr;
    double duration = 0;
    bool useSysClock = true;
    Status status = Status::Idle;
    ClockTimer::EventPosition finishedEvent;
    std::function<void()> finishedCallback;
};
