#include "ui/keys/CustomKeyEvent.h"

CustomKeyEvent* CustomKeyEvent::create(KeyCode keyCode, bool pressed, CustomKeyEventDispatcher* dispatcher) {
    return createRef<CustomKeyEvent>(keyCode, pressed, dispatcher);
}

bool CustomKeyEvent::init(KeyCode key, bool isPress, CustomKeyEventDispatcher* sender) {
    if (!Node::init()) return false;
    keyCode = key;
    pressed = isPress;
    dispatcher = sender;
    setTag(static_cast<int>(key));
    return true;
}
