/*
 * Reuses one message window for several modes by setting its buttons anew each time. The go
 * operations all end in _ask, which clears the previous mode and shows only the buttons of the
 * answers it is given. Waiting and the question whether to stop lead to each other, while
 * onSuccess and onCancel run the owner's hook and then hide the window.
 */
#include "game/screens/pay/PayWarningUI.h"

#include "game/common/Buttons.h"
#include "game/common/Labels.h"
#include "game/common/Windows.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/text/VeltoLabel.h"

namespace {

// Each value is the end of a text key: kStop gives "pay_warning_2". The Message values 11 to 13 in
// the header belong to the same series.
enum Text {
    kTitle = 1,
    kStop = 2,
    kYes = 3,
    kNo = 4,
    kOk = 5,
    kWaiting = 7,
    kWaitingForItem = 8,
    kStopQuestion = 9,
    kNeverMind = 10
};

std::string textOf(int number) {
    return localized("pay_warning_" + std::to_string(number));
}

}  // namespace

PayWarningUI* PayWarningUI::create() {
    return createRef<PayWarningUI>();
}

bool PayWarningUI::init() {
    if (!BaseWindowUI::init()) return false;
    titleLabel->setString(textOf(kTitle));
    message = addMessage(this, "", 26, 470);
    localBg->setSpriteFrame("public_bg_pattern_1.png");
    keyPackage.removeAllButtons();
    // Clearing the member along with the removal leaves no pointer to the removed button. From
    // here on the answers are the only buttons.
    std::exchange(closeButton, nullptr)->removeFromParent();

    centre = _addButton("public_icon_1.png", BUTTON0_POS, 0, 32);
    left = _addButton("public_icon_1.png", BUTTON1_POS, 0, 30);
    right = _addButton("public_icon_2.png", BUTTON2_POS, 1, 32);
    return true;
}

// The callback stays empty until _ask sets it. Left and centre share column 0, as no mode shows
// both.
PayWarningUI::Button PayWarningUI::_addButton(const char* frame, Vec2 position, int column, float textSize) {
    SpriteButton* node = addButton(background, frame, position, nullptr, keyPackage, {column, 0});
    return {node, addLabel(node, "", node->getContentSize().at({0.5f, 0.55f}),
                           {.size = textSize, .shadow = true, .fitWidth = 212})};
}

// Each pass of the loop overwrites the selection and the Back button, so the last answer keeps
// both: in goWarningCancel that is No, which returns to the wait. An empty list leaves Back
// without a button.
void PayWarningUI::_ask(const std::string& text, std::initializer_list<Answer> answers) {
    message->setString(text);
    for (const Button& button : {left, right, centre}) button.node->setVisible(false);
    keyPackage.setButtonsEnabled(false);
    keyPackage.removeAllButtons();
    keyPackage.setBackButtonCallbackButton(nullptr);
    for (const auto& [button, caption, action] : answers) {
        button.node->setVisible(true);
        button.node->setCallback(action);
        button.caption->setString(textOf(caption));
        keyPackage.pushBackButton(button.node);
        keyPackage.setSelectedButton(button.node);
        keyPackage.setBackButtonCallbackButton(button.node);
    }
    keyPackage.setButtonsEnabled(true);
}

void PayWarningUI::goWaitResult() {
    _ask(textOf(kWaiting), {{centre, kStop, [this] { goWarningCancel(); }}});
}

void PayWarningUI::goWarningCancel() {
    _ask(textOf(kStopQuestion), {{left, kYes, [this] { onCancel(); }}, {right, kNo, [this] { goWaitResult(); }}});
}

void PayWarningUI::goWarningChoice(int number) {
    _ask(textOf(number), {{left, kYes, [this] { onSuccess(); }}, {right, kNo, [this] { onCancel(); }}});
}

void PayWarningUI::goWarning(int number) {
    goNotice("", textOf(number), false);
}

void PayWarningUI::goWaitItemCome() {
    _ask(textOf(kWaitingForItem), {});
}

// Neither button runs a hook. The key only reaches _neverMindAndHideDown, which ignores it, so
// both answers just hide the window.
void PayWarningUI::goNotice(const std::string& key, const std::string& text, bool twoButtons) {
    const auto close = [this] { hideDown(); };
    if (!twoButtons) return _ask(text, {{centre, kOk, close}});
    _ask(text, {{left, kNeverMind, [this, key] { _neverMindAndHideDown(key); }}, {right, kOk, close}});
}

// The hook runs while the window is still up; an unset hook is skipped.
void PayWarningUI::onSuccess() {
    if (successHook) successHook();
    hideDown();
}

void PayWarningUI::onCancel() {
    if (cancelHook) cancelHook();
    hideDown();
}

void PayWarningUI::setTextSize(int size) {
    message->setFontSize(static_cast<float>(size));
}
