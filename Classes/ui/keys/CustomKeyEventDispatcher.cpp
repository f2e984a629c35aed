#include "ui/keys/CustomKeyEventDispatcher.h"

#include "engine/events/EventDispatcher.h"

CustomKeyEventDispatcher* CustomKeyEventDispatcher::create() {
    return createRef<CustomKeyEventDispatcher>();
}

CustomKeyEventDispatcher::~CustomKeyEventDispatcher() {
    clearEventListener();
}

bool CustomKeyEventDispatcher::init() {
    if (!Node::init()) return false;
    auto* keyboard = KeyListener::create();
    keyboard->onKeyPressed = [this](KeyCode keyCode, Event*) { onKeyPress(keyCode); };
    keyboard->onKeyReleased = [this](KeyCode keyCode, Event*) { onKeyRelease(keyCode); };
    getEventDispatcher()->addListener(keyboard, this);
    scheduleUpdate();
    return true;
}

void CustomKeyEventDispatcher::onExit() {
    Node::onExit();
    clearEventListener();
    getEventDispatcher()->removeListenersForNode(this);
}

void CustomKeyEventDispatcher::update(float dt) {
    for (const auto& event : livingEvents) --event->framesToLive;
    std::erase_if(livingEvents, [](const auto& event) { return event->framesToLive <= 0; });
    _updateAutoRelease(dt);
}

void CustomKeyEventDispatcher::_updateAutoRelease(float dt) {
    // Collected first, because a receiver may change the timers.
    std::vector<KeyCode> released;
    for (auto& [keyCode, secondsLeft] : autoReleaseTimers) {
        secondsLeft -= dt;
        if (secondsLeft <= 0) released.push_back(keyCode);
    }
    for (KeyCode keyCode : released) {
        autoReleaseTimers.erase(keyCode);
        if (!pressEventsOnly) dispatchReleaseEvent(keyCode);
    }
}

void CustomKeyEventDispatcher::setAutoReleaseEnable(bool enable) {
    if (enable != autoRelease) autoReleaseTimers.clear();
    autoRelease = enable;
}

void CustomKeyEventDispatcher::onKeyPress(KeyCode keyCode) {
    if (dispatchPaused || (pressOnlyOnce && !releasedSinceLastPress)) return;
    if (autoRelease) {
        const bool newlyHeld = autoReleaseTimers.insert_or_assign(keyCode, autoReleaseDelay).second;
        if (!newlyHeld) return;
    }
    releasedSinceLastPress = false;
    dispatchPressEvent(keyCode);
}

void CustomKeyEventDispatcher::onKeyRelease(KeyCode keyCode) {
    releasedSinceLastPress = true;
    if (!dispatchPaused && !pressEventsOnly && !autoRelease) dispatchReleaseEvent(keyCode);
}

void CustomKeyEventDispatcher::_dispatch(KeyCode keyCode, bool pressed) {
    auto* event = CustomKeyEvent::create(keyCode, pressed, this);
    livingEvents.emplace_back(event);
    getEventDispatcher()->dispatchCustomEvent(CustomKeyEvent::kEventName, event);
}

CustomListener* CustomKeyEventDispatcher::addCustomKeyListener(std::function<void(EventCustom*)> callback) {
    auto* listener = getEventDispatcher()->addCustomListener(CustomKeyEvent::kEventName, std::move(callback));
    keyListeners.emplace_back(listener);
    return listener;
}

void CustomKeyEventDispatcher::removeEventListener(EventListener* listener) {
    getEventDispatcher()->removeListener(listener);
    std::erase_if(keyListeners, [listener](const auto& held) { return held.get() == listener; });
}

void CustomKeyEventDispatcher::clearEventListener() {
    for (const auto& listener : keyListeners) getEventDispatcher()->removeListener(listener);
    keyListeners.clear();
}
