#include "ui/text/VeltoEditBox.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>

#include "core/DataCoder.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Scale9Sprite.h"
#include "ui/text/VeltoEditBoxCursor.h"

namespace {

using InputMode = VeltoEditBox::InputMode;

int intOf(const std::string& text) {
    return DataCoder::fastConvertStringToInt(text.c_str());
}

float floatOf(const std::string& text) {
    return DataCoder::fastConvertStringToFloat(text.c_str());
}

std::string asInt(const std::string& text) {
    return std::to_string(intOf(text));
}

std::string asFloat(const std::string& text) {
    return DataCoder::getInstance()->fastConvertFloatToString(floatOf(text), 2);
}

std::string asRgb(const std::string& text) {
    return DataCoder::getInstance()->fastConvertColor3BToString(DataCoder::fastConvertStringToColor3B(text.c_str()));
}

std::string asRgba(const std::string& text) {
    return DataCoder::getInstance()->fastConvertColor4BToString(DataCoder::fastConvertStringToColor4B(text.c_str()));
}

std::string asBoolean(const std::string& text) {
    return intOf(text) != 0 ? "1" : "0";
}

std::string asByte(const std::string& text) {
    return std::to_string(std::clamp(intOf(text), 0, 255));
}

struct ModeRule {
    InputMode mode;
    std::string_view besidesDigits;
    std::string (*format)(const std::string&);
};

constexpr ModeRule kModeRules[] = {
    {InputMode::Int, "-", asInt},
    {InputMode::UnsignedInt, "", asInt},
    {InputMode::Float, "-.", asFloat},
    {InputMode::UnsignedFloat, ".", asFloat},
    {InputMode::ColorRgb, "abcdefABCDEF", asRgb},
    {InputMode::ColorRgba, "abcdefABCDEF", asRgba},
    {InputMode::Name, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_", nullptr},
    {InputMode::Boolean, "", asBoolean},
    {InputMode::Byte, "", asByte},
};

const ModeRule* ruleOf(InputMode mode) {
    const auto found = std::ranges::find(kModeRules, mode, &ModeRule::mode);
    return found == std::end(kModeRules) ? nullptr : found;
}

/// The whole part of a value, toward zero, held within an int's range (and 0 for a text such as "nan").
int wholePartOf(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(value), double{INT_MIN}, double{INT_MAX}));
}

/// A key that adjusts the number in the box: the text read as an integer or as a float, plus a step, written with
/// `decimals` decimals; a float written with none loses its fraction toward zero.
struct Nudge {
    KeyCode key;
    bool readsFloat;
    double step;
    int decimals;

    std::string apply(const std::string& text) const {
        if (!readsFloat) return std::to_string(intOf(text) + std::llround(step));
        const double value = floatOf(text) + step;
        if (decimals == 0) return std::to_string(wholePartOf(value));
        return fmt::format("{:.{}f}", value, decimals);
    }
};

constexpr Nudge kNudges[] = {
    {KeyCode::PageUp, true, 0.01, 2},    {KeyCode::PageDown, true, -0.01, 2}, {KeyCode::LeftArrow, true, -0.1, 1},
    {KeyCode::RightArrow, true, 0.1, 1}, {KeyCode::UpArrow, false, 1, 0},     {KeyCode::DownArrow, false, -1, 0},
    {KeyCode::End, true, 0, 0},
};

}  // namespace

VeltoEditBox* VeltoEditBox::create() {
    return createRef<VeltoEditBox>();
}

bool VeltoEditBox::init() {
    if (!TextField::init()) return false;
    cursor = VeltoEditBoxCursor::create();
    addChild(cursor);
    setFontSize(20);
    addEventListener([this](TextField*, EventType type) { _onEvent(type); });
    setKeyEventListenerEnabled(true);
    setAutoWrapEnabled(false);
    return true;
}

void VeltoEditBox::setEnabled(bool on) {
    TextField::setEnabled(on);
    if (keyListener) keyListener->setEnabled(on);
}

void VeltoEditBox::setString(const std::string& value) {
    if (value == lastString) return;
    lastString = value;
    _setString(lastString);
}

void VeltoEditBox::_setString(const std::string& value) {
    TextField::setString(value);
    cursor->setPositionX(_cursorX());
}

void VeltoEditBox::setIMEActive(bool active) {
    if (inputActive == active) return;
    inputActive = active;
    if (active) {
        attachWithIME();
    } else {
        detachWithIME();
    }
}

bool VeltoEditBox::isAvailableForInputMode(char character) const {
    if (inputMode == InputMode::Any) return true;
    const ModeRule* rule = ruleOf(inputMode);
    if (!rule) return false;
    return (character >= '0' && character <= '9') || rule->besidesDigits.find(character) != std::string_view::npos;
}

// No filtering mode allows a byte outside ASCII, so a multi-byte character goes whole.
std::string VeltoEditBox::filterTyped(std::string typed) const {
    std::erase_if(typed, [this](char character) { return !isAvailableForInputMode(character); });
    return typed;
}

void VeltoEditBox::formatWithInputMode() {
    if (allowEmpty && getString().empty()) return;
    const ModeRule* rule = ruleOf(inputMode);
    if (rule && rule->format) _setString(rule->format(getString()));
}

void VeltoEditBox::setFontAndCursorSize(int size) {
    setFontSize(size);
    cursor->setSystemFontSize(size);
}

void VeltoEditBox::setCursorVisible(bool visible) {
    cursor->setOpacity(visible ? 255 : 0);
}

Scale9Sprite* VeltoEditBox::getBackgroundImage() {
    if (!background) {
        background = Scale9Sprite::create();
        background->setAnchorPoint(Anchor::kCentre);
        background->setNormalizedPosition(Anchor::kCentre);
        addChild(background, -1);
    }
    return background;
}

void VeltoEditBox::callInputFinishedExtraCallback() {
    if (onInputFinished) onInputFinished(std::string(getString()));
}

void VeltoEditBox::_onEvent(EventType type) {
    if (type == EventType::Attach) _beginEdit();
    if (type == EventType::Detach) _endEdit();
    cursor->setPositionX(_cursorX());
    if (onEvent) onEvent(type);
}

void VeltoEditBox::_beginEdit() {
    dirty = false;
    inputActive = true;
    cursor->start();
    cursor->setPositionY(getContentSize().height / 2);
}

void VeltoEditBox::_endEdit() {
    cursor->stop();
    inputActive = false;
    ctrlDown = false;
    formatWithInputMode();
    if (getString() != lastString) {
        dirty = true;
        lastString = getString();
    }
    if (dirty) callInputFinishedExtraCallback();
}

float VeltoEditBox::_cursorX() const {
    const float textWidth = getString().empty() ? 0 : getTextWidth();
    switch (getTextHorizontalAlignment()) {
        case TextHAlignment::Center:
            return (getContentSize().width + textWidth) / 2;
        case TextHAlignment::Right:
            return getContentSize().width;
        case TextHAlignment::Left:
            break;
    }
    return textWidth;
}

void VeltoEditBox::setKeyEventListenerEnabled(bool on) {
    if (on == isKeyEventListenerEnabled()) return;
    if (on) {
        keyListener = KeyListener::create();
        keyListener->onKeyPressed = [this](KeyCode key, Event*) { _onKeyEvent(key); };
        keyListener->onKeyReleased = [this](KeyCode key, Event*) { _onKeyReleased(key); };
        getEventDispatcher()->addListener(keyListener, this);
    } else {
        getEventDispatcher()->removeListener(keyListener);
        keyListener.reset();
    }
}

void VeltoEditBox::_onKeyEvent(KeyCode key) {
    if (!inputActive) return;
    const bool commits = key == KeyCode::Enter || key == KeyCode::KeypadEnter || key == KeyCode::DpadCentre;
    if (enterKeyEnabled && (commits || key == KeyCode::Escape)) {
        if (!commits) _setString(lastString);
        setIMEActive(false);
    } else if (arrowKeyEnabled) {
        _onEditingKey(key);
        if (ctrlDown) _onControlKey(key);
    }
}

void VeltoEditBox::_onKeyReleased(KeyCode key) {
    if (key == KeyCode::Ctrl) ctrlDown = false;
}

void VeltoEditBox::_onEditingKey(KeyCode key) {
    if (key == KeyCode::Ctrl) ctrlDown = true;
    if (key == KeyCode::Home) _setString("");

    const auto nudge = std::ranges::find(kNudges, key, &Nudge::key);
    if (nudge == std::end(kNudges)) return;
    if (getString().empty()) setString("0");
    _setString(nudge->apply(getString()));
}

void VeltoEditBox::_onControlKey(KeyCode key) {
    if (key == KeyCode::Digit1) m_clipboard = getString();
    if (key == KeyCode::Digit2) _setString(m_clipboard);
    if (key == KeyCode::X) _setString("");
}
