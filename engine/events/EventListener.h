#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/Event.h"

/// Receives one kind of event once it is added to the `EventDispatcher`.
class EventListener : public Ref {
public:
    void setEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }
    bool isRegistered() const { return registered; }

protected:
    explicit EventListener(std::string channel) : channel(std::move(channel)) {}

private:
    friend class EventDispatcher;

    std::string channel;  // which events it hears
    Node* node = nullptr;
    int fixedPriority = 0;
    bool enabled = true;
    bool paused = false;
    bool registered = false;
};

/// Touches, one at a time. Returning true from `onTouchBegan` claims the touch, and only then do its moves and its
/// end follow.
class TouchListener : public EventListener {
public:
    static TouchListener* create();
    TouchListener();

    /// A swallowing listener keeps the touches that it claims from the listeners after it.
    void setSwallowTouches(bool swallow) { swallows = swallow; }
    bool isSwallowTouches() const { return swallows; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    bool swallows = false;
};

class KeyListener : public EventListener {
public:
    static KeyListener* create();
    KeyListener();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

class WheelListener : public EventListener {
public:
    static WheelListener* create();
    WheelListener();

    /// `scroll.y` is positive when the wheel is rolled towards the player.
    std::function<void(Vec2 location, Vec2 scroll, Event*)> onScroll;
};

/// Typed text, as UTF-8. Backspace and Enter come as keys.
class TextListener : public EventListener {
public:
    static TextListener* create();
    TextListener();

    std::function<void(const std::string& text, Event*)> onText;
};

class CustomListener : public EventListener {
public:
    static CustomListener* create(const std::string& name, std::function<void(EventCustom*)> callback);
    CustomListener(const std::string& name, std::function<void(EventCustom*)> callback);

    std::function<void(EventCustom*)> onEvent;
};
