/*
 * Passes each frame down one chain: the optional rewrite of the delta, the global timestamp, the
 * controllers' updates and last the callback. A time pause stops the whole chain.
 */
#include "ui/time/TimeControllerGlobal.h"

TimeControllerGlobal* TimeControllerGlobal::create() {
    return createRef<TimeControllerGlobal>();
}

void TimeControllerGlobal::update(float dt) {
    if (timePaused) return;
    if (deltaTimeMethod) dt = deltaTimeMethod(dt);
    // The scale applies only to this timestamp, because each controller multiplies by its own.
    // With dt 0.02 and scale 2, the timestamp gains 0.04 and the controllers get 0.02.
    timestamp += dt * timeScale;
    // By index, because an update may push further controllers.
    for (size_t i = 0; i < controllers.size(); ++i) controllers[i]->update(dt);
    if (const auto callback = timestampCallback) callback(timestamp);
}

void TimeControllerGlobal::pauseAllTimeControllers(bool time, bool actions) {
    if (time) timePaused = true;
    for (const auto& controller : controllers) controller->pauseTimeOrAction(time, actions);
}

void TimeControllerGlobal::resumeAllTimeControllers(bool time, bool actions) {
    if (time) timePaused = false;
    for (const auto& controller : controllers) controller->resumeTimeOrAction(time, actions);
}

void TimeControllerGlobal::setTimeScale(float scale) {
    timeScale = scale;
    for (const auto& controller : controllers) controller->setTimeScale(scale);
}
