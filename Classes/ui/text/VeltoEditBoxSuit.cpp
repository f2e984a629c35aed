#include "ui/text/VeltoEditBoxSuit.h"

#include <algorithm>

#include "core/DataCoder.h"
#include "engine/render/Scale9Sprite.h"

VeltoEditBoxSuit* VeltoEditBoxSuit::create() {
    return createRef<VeltoEditBoxSuit>();
}

VeltoEditBoxSuit* VeltoEditBoxSuit::create(Size size, const std::string& backgroundFrame) {
    VeltoEditBoxSuit* suit = create();
    if (!suit) return nullptr;
    suit->setBackgroundImageFrame(backgroundFrame);
    suit->setContentSize(size);
    return suit;
}

bool VeltoEditBoxSuit::init() {
    if (!Widget::init()) return false;
    editBox = VeltoEditBox::create();
    if (!editBox) return false;
    editBox->setAnchorPoint(Anchor::kCentre);
    editBox->setNormalizedPosition(Anchor::kCentre);
    editBox->setSizeFollowsText(false);
    editBox->setTextVerticalAlignment(TextVAlignment::Center);
    addChild(editBox);
    return true;
}

void VeltoEditBoxSuit::setContentSize(Size size) {
    Widget::setContentSize(size);
    if (editBox) _fitParts();
}

void VeltoEditBoxSuit::setSideMargin(Size margin) {
    if (sideMargin == margin) return;
    sideMargin = margin;
    _fitParts();
}

void VeltoEditBoxSuit::_fitParts() {
    const Size inside = getContentSize() - sideMargin * 2;
    editBox->setContentSize({std::max(inside.width, 0.f), std::max(inside.height, 0.f)});
    editBox->getBackgroundImage()->setContentSize(getContentSize());
}

void VeltoEditBoxSuit::setBackgroundImageFrame(const std::string& name) {
    if (name.empty()) {
        editBox->getBackgroundImage()->setTexture(nullptr);
    } else {
        editBox->getBackgroundImage()->setSpriteFrame(name);
    }
    _fitParts();
}

void VeltoEditBoxSuit::setBackgroundImageTexture(const std::string& file) {
    if (file.empty()) {
        editBox->getBackgroundImage()->setTexture(nullptr);
    } else {
        editBox->getBackgroundImage()->setTexture(file);
    }
    _fitParts();
}

int VeltoEditBoxSuit::getIntValue() const {
    return DataCoder::fastConvertStringToInt(getString().c_str());
}

void VeltoEditBoxSuit::setFloatValue(float value, int decimals) {
    setString(DataCoder::getInstance()->fastConvertFloatToString(value, decimals));
}

void VeltoEditBoxSuit::convertToCheckBox(bool enable, CheckCallback callback) {
    checkCallback = std::move(callback);
    if (!enable || checkWidget) return;

    setBooleanValue(getBooleanValue());
    checkWidget = Widget::create();
    checkWidget->setContentSize(getContentSize());
    checkWidget->setAnchorPoint(Anchor::kBottomLeft);
    checkWidget->setTouchEnabled(true);
    checkWidget->setSwallowTouches(true);
    checkWidget->addTouchEventListener([this](Widget*, TouchEventType type) {
        if (type == TouchEventType::Ended) _toggle();
    });
    addChild(checkWidget, 1);
}

void VeltoEditBoxSuit::_toggle() {
    const bool checked = !getBooleanValue();
    setBooleanValue(checked);
    if (checkCallback) checkCallback(checked);
}
