#include "ui/buttons/Scale9Button.h"

Scale9Button* Scale9Button::create(const std::string& normal, const std::string& press, const std::string& disabled) {
    return createRef<Scale9Button>(normal, press, disabled);
}

Scale9Button::Scale9Button() {
    setPressedChildrenOffset({0, -4});
}

void Scale9Button::switchToNormal() {
    if (const Callback callback = normalCallback; callback && getStatus() == ButtonStatus::Press) callback();
    SpriteButton::switchToNormal();
}
