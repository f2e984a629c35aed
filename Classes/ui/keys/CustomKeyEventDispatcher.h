#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Node.h"
#include "ui/keys/CustomKeyEvent.h"

class EventCustom;
class EventListener;
class CustomListener;

/// Turns the keyboard into "CustomKeyboard" events for as long as it is in the running scene. A screen adds one
/// as a child so that its key packages hear keys. Once it has left the scene it stays deaf.
class CustomKeyEventDispatcher : public Node {
public:
    static CustomKeyEventDispatcher* create();
    ~CustomKeyEventDispatcher() override;

    bool init() override;
    void onExit() override;
    void update(float dt) override;

    void pauseDispatch() { dispatchPaused = true; }
    void resumeDispatch() { dispatchPaused = false; }
    /// On by default: releases are not sent.
    void setOnlyDispatchPressEvent(bool only) { pressEventsOnly = only; }
    /// Drops every press until some key has been released.
    void setDispatchPressOnlyOnceBeforeRelease(bool once) { pressOnlyOnce = once; }
    /// For remotes that report no releases: a key counts as released once it has not repeated for the delay.
    void setAutoReleaseEnable(bool enable);
    void setAutoReleaseTimeDelay(float seconds) { autoReleaseDelay = seconds; }

    void onKeyPress(KeyCode keyCode);
    void onKeyRelease(KeyCode keyCode);

    /// Sends the event whatever the filters say.
    void dispatchPressEvent(KeyCode keyCode) { _dispatch(keyCode, true); }
    void dispatchReleaseEvent(KeyCode keyCode) { _dispatch(keyCode, false); }

    /// Listens to "CustomKeyboard" until the listener is removed or this dispatcher leaves the scene.
    CustomListener* addCustomKeyListener(std::function<void(EventCustom*)> callback);
    void removeEventListener(EventListener* listener);
    void clearEventListener();

private:
    void _dispatch(KeyCode keyCode, bool pressed);
    void _updateAutoRelease(float dt);

    std::vector<RefPtr<EventListener>> keyListeners;
    std::vector<RefPtr<CustomKeyEvent>> livingEvents;
    std::map<KeyCode, float> autoReleaseTimers;  // seconds left for each held key
    bool dispatchPaused = false;
    bool pressEventsOnly = true;
    bool autoRelease = false;
    float autoReleaseDelay = 0.1f;
    bool pressOnlyOnce = false;
    bool releasedSinceLastPress = true;
};
