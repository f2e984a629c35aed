/*
 * Builds the listeners, each filed under the channel that its constructor passes to the base. The
 * create methods return autoreleased objects, so one must be added to the dispatcher or held in a
 * RefPtr to outlive the frame.
 */
#include "engine/events/EventListener.h"

#include "engine/events/EventChannel.h"

TouchListener* TouchListener::create() {
    return makeRef<TouchListener>();
}

TouchListener::TouchListener() : EventListener(EventChannel::kTouch) {}

KeyListener* KeyListener::create() {
    return makeRef<KeyListener>();
}

KeyListener::KeyListener() : EventListener(EventChannel::kKey) {}

WheelListener* WheelListener::create() {
    return makeRef<WheelListener>();
}

WheelListener::WheelListener() : EventListener(EventChannel::kWheel) {}

TextListener* TextListener::create() {
    return makeRef<TextListener>();
}

TextListener::TextListener() : EventListener(EventChannel::kText) {}

CustomListener* CustomListener::create(const std::string& name, std::function<void(EventCustom*)> callback) {
    return makeRef<CustomListener>(name, std::move(callback));
}

// The prefix from EventChannel::custom keeps an event named "touch" apart from real touches.
CustomListener::CustomListener(const std::string& name, std::function<void(EventCustom*)> callback)
    : EventListener(EventChannel::custom(name)), onEvent(std::move(callback)) {}
