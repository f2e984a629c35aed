/*
 * Edits a UTF-8 string at its end and shows it through a child label. Changes to the text or its
 * colours go through _refreshLabel, which picks text, stars or placeholder and then has
 * _placeLabel align the label or resize the field. All fields share openField: each one listens
 * for typing and keys, but only the field that it points to acts on them. Lengths are counted in
 * characters, so a cut falls between characters and not inside one.
 */
#include "engine/widgets/TextField.h"

#include <algorithm>

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"

namespace {

constexpr float kDefaultFontSize = 20;

/// The one field whose input is open.
TextField* openField = nullptr;

// UTF-8 continuation bytes have the form 10xxxxxx. In "é", C3 A9, the first byte starts a
// character and the second does not.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool isControl(char byte) {
    // Without the cast, the bytes of non-ASCII characters would be negative where char is signed,
    // and would pass for control characters.
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f';
}

int characterCount(const std::string& text) {
    return static_cast<int>(std::ranges::count_if(text, startsCharacter));
}

std::string firstCharacters(const std::string& text, int count) {
    // Stops at the first byte of the character after the last one wanted: "aéb" with count 2 gives
    // "aé". A count of 0 or less gives an empty string, and a shorter text comes back whole.
    const auto end = std::ranges::find_if(text, [&](char byte) { return startsCharacter(byte) && count-- <= 0; });
    return {text.begin(), end};
}

void askViewForText(bool wanted) {
    // Does nothing without a director or a view, so a field may be destroyed after they are gone.
    Director* director = Director::peekInstance();
    if (director && director->getView()) director->getView()->setTextInputActive(wanted);
}

}  // namespace

TextField* TextField::create() {
    return createRef<TextField>();
}

TextField::TextField() : label(Label::createWithSystemFont("", kDefaultFontSize)) {}

// Closes input without sending Detach, so the callback is not handed a field that is being
// destroyed. Left set, openField would dangle.
TextField::~TextField() {
    if (!isAttachedWithIME()) return;
    openField = nullptr;
    askViewForText(false);
}

bool TextField::init() {
    if (!Widget::init()) return false;
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    addChild(label);
    setTouchEnabled(true);
    _listenToKeyboard();
    _refreshLabel();
    return true;
}

void TextField::_listenToKeyboard() {
    auto* typing = TextListener::create();
    typing->onText = [this](const std::string& typed, Event*) {
        if (isAttachedWithIME()) insertText(typed);
    };
    getEventDispatcher()->addListener(typing, this);

    auto* keys = KeyListener::create();
    keys->onKeyPressed = [this](KeyCode key, Event*) {
        if (isAttachedWithIME()) onKeyPressed(key);
    };
    getEventDispatcher()->addListener(keys, this);
}

void TextField::setString(const std::string& value) {
    // The limit is applied here and when typing. Changing it later does not cut a text that is
    // already in place.
    text = maxLengthEnabled ? firstCharacters(value, maxLength) : value;
    _refreshLabel();
}

void TextField::setPlaceHolder(const std::string& value) {
    placeHolder = value;
    _refreshLabel();
}

void TextField::setPlaceHolderColor(Color4B color) {
    placeHolderColor = color;
    _refreshLabel();
}

void TextField::setTextColor(Color4B color) {
    textColor = color;
    _refreshLabel();
}

void TextField::setFontName(const std::string& file) {
    label->setTTFConfig({file, label->getTTFConfig().fontSize});
    _refreshLabel();
}

void TextField::setFontSize(int size) {
    if (size <= 0) return;
    label->setSystemFontSize(static_cast<float>(size));
    _refreshLabel();
}

int TextField::getFontSize() const {
    return static_cast<int>(label->getTTFConfig().fontSize);
}

void TextField::setTextHorizontalAlignment(TextHAlignment alignment) {
    horizontalAlignment = alignment;
    _placeLabel();
}

void TextField::setTextVerticalAlignment(TextVAlignment alignment) {
    verticalAlignment = alignment;
    _placeLabel();
}

void TextField::setWrapEnabled(bool on) {
    wrapEnabled = on;
    _placeLabel();
}

float TextField::getTextWidth() const {
    return label->getContentSize().width;
}

void TextField::setPasswordEnabled(bool on) {
    passwordEnabled = on;
    _refreshLabel();
}

void TextField::setSizeFollowsText(bool on) {
    sizeFollowsText = on;
    _placeLabel();
}

void TextField::setTextInset(float inset) {
    textInset = inset;
    _placeLabel();
}

void TextField::setContentSize(Size size) {
    Widget::setContentSize(size);
    _placeLabel();
}

void TextField::_refreshLabel() {
    const std::string shown = passwordEnabled ? std::string(characterCount(text), '*') : text;
    // The test is on the text, so an empty password field shows its placeholder unmasked.
    label->setString(text.empty() ? placeHolder : shown);
    label->setTextColor(text.empty() ? placeHolderColor : textColor);
    _placeLabel();
}

void TextField::_placeLabel() {
    const Size margins(2 * textInset, 0);
    // A field that takes its width from the text has no width of its own to wrap at.
    const bool wraps = wrapEnabled && !sizeFollowsText;
    label->setAlignment(horizontalAlignment, verticalAlignment);
    label->setMaxLineWidth(wraps ? std::max((getContentSize() - margins).width, 0.0f) : 0);
    // The qualified call matters: this class's setContentSize calls _placeLabel again and would
    // recurse without end.
    if (sizeFollowsText) Widget::setContentSize(label->getContentSize() + margins);

    // Both alignments count 0, 1, 2 from the top left.
    const Vec2 corner(static_cast<float>(horizontalAlignment) / 2, 1 - static_cast<float>(verticalAlignment) / 2);
    label->setAnchorPoint(corner);
    // One fraction picks both the point on the label and the point in the box. Aligned right in a
    // width of 100 with an inset of 5, the label's right edge lands at 5 + 90 = 95.
    label->setPosition(Vec2(textInset, 0) + (getContentSize() - margins).at(corner));
}

void TextField::attachWithIME() {
    if (isAttachedWithIME()) return;
    // The other field closes first, so its Detach arrives before this field's Attach, and the
    // view's input ends up on.
    if (openField) openField->detachWithIME();
    openField = this;
    askViewForText(true);
    _send(EventType::Attach);
}

void TextField::detachWithIME() {
    if (!isAttachedWithIME()) return;
    openField = nullptr;
    askViewForText(false);
    _send(EventType::Detach);
}

bool TextField::isAttachedWithIME() const {
    return openField == this;
}

void TextField::insertText(const std::string& typed) {
    std::string accepted = filterTyped(typed);
    std::erase_if(accepted, isControl);
    // Control characters are already gone and use up no room. With a limit of 5 and "abc" in
    // place, "defg" adds "de". A text already at or over the limit accepts nothing and sends no
    // event.
    if (maxLengthEnabled) accepted = firstCharacters(accepted, maxLength - characterCount(text));
    if (accepted.empty()) return;
    text += accepted;
    _refreshLabel();
    _send(EventType::InsertText);
}

void TextField::deleteBackward() {
    if (text.empty()) return;
    text = firstCharacters(text, characterCount(text) - 1);
    _refreshLabel();
    _send(EventType::DeleteBackward);
}

void TextField::setEnabled(bool on) {
    Widget::setEnabled(on);
    if (!on) detachWithIME();
}

void TextField::onExit() {
    detachWithIME();
    Widget::onExit();
}

bool TextField::onTouchBegan(Touch* touch) {
    if (Widget::onTouchBegan(touch)) return true;
    // Touches that miss the field reach this handler too. They close input and stay unclaimed,
    // free for other listeners.
    detachWithIME();
    return false;
}

void TextField::onTouchEvent(TouchEventType type) {
    // Input opens before the touch callback runs, so the callback already sees the field attached.
    if (type == TouchEventType::Ended) attachWithIME();
    Widget::onTouchEvent(type);
}

void TextField::onKeyPressed(KeyCode key) {
    if (key == KeyCode::Backspace) deleteBackward();
}

void TextField::_send(EventType type) {
    // Runs a copy, since the callback may replace eventCallback while it is still executing.
    if (const EventCallback callback = eventCallback) callback(this, type);
}
