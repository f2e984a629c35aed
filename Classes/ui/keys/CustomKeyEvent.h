#pragma once

#include <cstdint>

#include "engine/events/Event.h"
#include "engine/scene/Node.h"

class CustomKeyEventDispatcher;

/// One key press or release, carried as the user data of the "CustomKeyboard" event. Its tag is the key code.
/// A receiver may keep the pointer until the end of the next frame.
class CustomKeyEvent : public Node {
public:
    static constexpr const char* kEventName = "CustomKeyboard";

    static CustomKeyEvent* create(KeyCode keyCode, bool pressed, CustomKeyEventDispatcher* dispatcher);
    using Node::init;
    bool init(KeyCode keyCode, bool pressed, CustomKeyEventDispatcher* dispatcher);

    KeyCode getKeyCode() const { return keyCode; }
    bool isPressed() const { return pressed; }
    /// The sender; null when a key package made the event itself.
    CustomKeyEventDispatcher* getDispatcher() const { return dispatcher; }

private:
    friend class CustomKeyEventDispatcher;

    int8_t framesToLive = 2;
    KeyCode keyCode{};
    bool pressed = false;
    CustomKeyEventDispatcher* dispatcher = nullptr;
};
