// Input blockers and events by name.

#include <climits>
#include <memory>

#include "core/GameUtils.h"
#include "core/GlobalEventHolder.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace {

// All global events share one engine event name, and all enum events another. The name given by
// the sender travels in the holder, so a listener receives every event of its kind and tells them
// apart by id and name.
constexpr const char* kGlobalEvent = "GU_EV";
constexpr const char* kEnumEvent = "GU_EE";

EventDispatcher* dispatcher() {
    return Director::getInstance()->getEventDispatcher();
}

// The smallest possible priority puts the blocker ahead of other listeners. It starts switched
// off, which matches the initial `touchEnabled` and `keyboardEnabled` of true.
void addAheadOfAllSwitchedOff(EventListener* blocker) {
    dispatcher()->addFixedListener(blocker, INT_MIN);
    blocker->setEnabled(false);
}

CustomListener* bindHolderListener(Node* node, const char* eventName,
                                   std::function<void(const __GlobalEventHolder&)> callback) {
    return GameUtils::bindCustomListener(node, eventName, [callback = std::move(callback)](EventCustom* event) {
        // An event sent under this name without user data is skipped.
        if (const auto* holder = static_cast<__GlobalEventHolder*>(event->getUserData())) callback(*holder);
    });
}

}  // namespace

TouchListener* GameUtils::getGlobalTouchEventListener() {
    if (!touchBlocker) {
        touchBlocker = TouchListener::create();
        touchBlocker->setSwallowTouches(true);
        // Returning true claims the touch, and as the listener swallows touches, those behind it
        // don't get it.
        touchBlocker->onTouchBegan = [](Touch*, Event*) { return true; };
        addAheadOfAllSwitchedOff(touchBlocker);
    }
    return touchBlocker;
}

KeyListener* GameUtils::getGlobalKeyboardEventListener() {
    if (!keyBlocker) {
        keyBlocker = KeyListener::create();
        keyBlocker->onKeyPressed = [](auto, Event* event) { event->stopPropagation(); };
        // Releases are stopped by the same handler as presses.
        keyBlocker->onKeyReleased = keyBlocker->onKeyPressed;
        addAheadOfAllSwitchedOff(keyBlocker);
    }
    return keyBlocker;
}

void GameUtils::setGlobalTouchEnabled(bool enabled) {
    if (enabled == touchEnabled) return;
    touchEnabled = enabled;
    // The blocker is on exactly while input is off. It is created at the first switch-off, since
    // the check above returns early until then.
    getGlobalTouchEventListener()->setEnabled(!enabled);
}

void GameUtils::setGlobalKeyboardEnabled(bool enabled) {
    if (enabled == keyboardEnabled) return;
    keyboardEnabled = enabled;
    getGlobalKeyboardEventListener()->setEnabled(!enabled);
}

void GameUtils::setGlobalTouchAndKeyEnabled(bool enabled) {
    setGlobalTouchEnabled(enabled);
    setGlobalKeyboardEnabled(enabled);
}

CustomListener* GameUtils::bindCustomListener(Node* node, const std::string& name, CustomCallback callback) {
    auto* listener = CustomListener::create(name, std::move(callback));
    dispatcher()->addListener(listener, node);
    return listener;
}

CustomListener* GameUtils::bindCustomListenerForUseOnce(Node* node, const std::string& name, CustomCallback callback) {
    // The handler needs its own listener, which exists only after the bind returns. Both share
    // this slot, so the pointer stored afterwards is visible inside the handler.
    const auto self = std::make_shared<CustomListener*>();
    *self = bindCustomListener(node, name, [node, self, callback = std::move(callback)](EventCustom* event) {
        // The callback may remove the node from the scene; this reference keeps it alive until the
        // handler ends.
        const RefPtr<Node> keepAlive(node);
        // Before the callback, which may send the same event again.
        dispatcher()->removeListener(*self);
        callback(event);
    });
    return *self;
}

void GameUtils::dispatchCustomEvent(const std::string& name, void* userData) {
    dispatcher()->dispatchCustomEvent(name, userData);
}

CustomListener* GameUtils::bindGlobalListener(Node* node, GlobalCallback callback) {
    return bindHolderListener(node, kGlobalEvent, [callback = std::move(callback)](const __GlobalEventHolder& event) {
        callback(event.id, event.name, event.userData);
    });
}

void GameUtils::dispatchGlobalEvent(int id, const std::string& name, void* userData) {
    // The enum value is a filler 0, as `bindGlobalListener` doesn't pass it on.
    dispatchCustomEvent(kGlobalEvent, __GlobalEventHolder::create(name, id, userData, 0));
}

CustomListener* GameUtils::bindEnumListener(Node* node, EnumCallback callback) {
    return bindHolderListener(node, kEnumEvent, [callback = std::move(callback)](const __GlobalEventHolder& event) {
        callback(event.id, event.enumValue, event.name, event.userData);
    });
}

void GameUtils::dispatchEnumEvent(int id, int enumValue, const std::string& name, void* userData) {
    dispatchCustomEvent(kEnumEvent, __GlobalEventHolder::create(name, id, userData, enumValue));
}
