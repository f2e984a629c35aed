/*
 * Makes the three stretching buttons by passing the arguments on to `createRef`; the zooming one
 * gets its frame afterwards, because its `init` takes only the breathing values.
 */
#include "ui/buttons/StretchButton.h"

StretchButton* StretchButton::create() {
    return createRef<StretchButton>();
}

StretchButton* StretchButton::create(const std::string& normal, const std::string& press, const std::string& disabled) {
    return createRef<StretchButton>(normal, press, disabled);
}

StretchButtonZooming* StretchButtonZooming::create(const std::string& frameName, float scale, float time, float delay) {
    auto* button = createRef<StretchButtonZooming>(scale, time, delay);
    // A failed creation is handed on to the caller as null.
    if (button) button->setNormalSpriteFrame(frameName);
    return button;
}

StretchButtonRedPoint* StretchButtonRedPoint::create(const std::string& frameName,
                                                     const std::string& redPointFrameName) {
    return createRef<StretchButtonRedPoint>(frameName, redPointFrameName);
}
