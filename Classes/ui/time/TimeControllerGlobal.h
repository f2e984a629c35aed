#pragma once

#include "ui/time/TimeController.h"

/// Drives several time controllers from its own update, with one time scale and one pause switch.
class TimeControllerGlobal : public Node {
public:
    static TimeControllerGlobal* create();
    void update(float dt) override;

    void pushBackTimeController(TimeController* controller) { controllers.emplace_back(controller); }
    void pauseAllTimeControllers(bool time, bool actions);
    void resumeAllTimeControllers(bool time, bool actions);
    void setTimeScale(float scale);
    float getTimeScale() const { return timeScale; }
    /// Rewrites each frame's time before anything sees it.
    void setMethodForDeltaTime(std::function<float(float)> method) { deltaTimeMethod = std::move(method); }

    double getTimestamp() const { return timestamp; }
    void setTimestamp(double seconds) { timestamp = seconds; }
    void setTimestampCallback(TimeController::TimestampCallback callback) { timestampCallback = std::move(callback); }

private:
    std::vector<RefPtr<TimeController>> controllers;
    bool timePaused = false;
    double timestamp = 0;
    float timeScale = 1;
    std::function<float(float)> deltaTimeMethod;
    TimeController::TimestampCallback timestampCallback;
};
