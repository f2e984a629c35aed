/*
 * Adds background pictures and input rules to a text field. init hangs up to three pictures under
 * the field, and visit picks the one that fits the current state each frame, so no setter has to
 * refresh them. The input mode and flag are plain state that filterTyped reads when text comes in;
 * only the password flag is also passed to the base class.
 */
#include "engine/widgets/EditBox.h"

#include <string_view>

#include "engine/render/Sprite.h"

namespace {

constexpr float kTextInset = 5;

/// Empty when the mode takes any character.
std::string_view charactersOf(EditBox::InputMode mode) {
    switch (mode) {
        case EditBox::InputMode::Numeric:
            return "0123456789-";
        case EditBox::InputMode::PhoneNumber:
            return "0123456789+-*#() ";
        case EditBox::InputMode::Decimal:
            return "0123456789-.";
        default:
            return "";
    }
}

}  // namespace

EditBox* EditBox::create(Size size, Sprite* normal, Sprite* pressed, Sprite* disabled) {
    return createRef<EditBox>(size, normal, pressed, disabled);
}

EditBox::EditBox() = default;
EditBox::~EditBox() = default;

bool EditBox::init(Size size, Sprite* normal, Sprite* pressed, Sprite* disabled) {
    if (!TextField::init()) return false;
    normalImage = normal;
    pressedImage = pressed;
    disabledImage = disabled;
    for (Sprite* image : {normal, pressed, disabled}) {
        if (!image) continue;
        image->setAnchorPoint(Anchor::kBottomLeft);
        addChild(image, -1);
    }
    setSizeFollowsText(false);
    setTextInset(kTextInset);
    setTextVerticalAlignment(TextVAlignment::Center);
    setContentSize(size);
    return true;
}

void EditBox::setInputFlag(InputFlag flag) {
    inputFlag = flag;
    setPasswordEnabled(flag == InputFlag::Password);
}

// The disabled picture is tested last and so wins over the pressed one. A state without its own
// picture falls back to the normal one. Sizes are set again each frame, so a later resize reaches
// the pictures too.
void EditBox::visit(Renderer& renderer, const Affine& parentToWorld) {
    const Sprite* shown = normalImage;
    if (isAttachedWithIME() && pressedImage) shown = pressedImage;
    if (!isEnabled() && disabledImage) shown = disabledImage;
    for (Sprite* image : {normalImage.get(), pressedImage.get(), disabledImage.get()}) {
        if (!image) continue;
        image->setVisible(image == shown);
        image->setContentSize(getContentSize());
    }
    TextField::visit(renderer, parentToWorld);
}

std::string EditBox::filterTyped(std::string typed) const {
    if (const std::string_view allowed = charactersOf(inputMode); !allowed.empty()) {
        // Works byte by byte: in Numeric mode "1a-2.5" becomes "1-25".
        std::erase_if(typed, [&](char byte) { return allowed.find(byte) == std::string_view::npos; });
    }
    if (inputMode == InputMode::EmailAddress || inputMode == InputMode::Url) std::erase(typed, ' ');
    if (inputFlag == InputFlag::AllCapitals) {
        for (char& byte : typed) {
            // Only ASCII letters change ('a', 97, becomes 'A', 65), so the bytes of multi-byte
            // UTF-8 characters stay intact.
            if (byte >= 'a' && byte <= 'z') byte += 'A' - 'a';
        }
    }
    return typed;
}

void EditBox::onKeyPressed(KeyCode key) {
    if (key == KeyCode::Enter || key == KeyCode::KeypadEnter) detachWithIME();
    TextField::onKeyPressed(key);
}
