/*
 * Builds buttons and their captions for windows and screens, and switches a whole package of
 * buttons off and on. Each helper that makes a node has already added it to its parent on return,
 * so the result is only for further setup. A button that also takes keys starts as a plain one,
 * then gets its cell and joins the package.
 */
#include "game/common/Buttons.h"

#include "game/common/Sprites.h"
#include "ui/text/VeltoLabel.h"

SpriteButton* addButton(Node* parent, const std::string& frame, Vec2 position, std::function<void()> onClick) {
    SpriteButton* button = SpriteButton::create(frame);
    // Without its picture, which has been logged, the button can still be pressed with the keys.
    if (!button) button = SpriteButton::create();
    button->setPosition(position);
    button->setCallback(std::move(onClick));
    parent->addChild(button);
    return button;
}

SpriteButton* addButton(Node* parent, const std::string& frame, Vec2 position, std::function<void()> onClick,
                        KeyTargetsPackage& keys, KeyPosition keyPosition) {
    SpriteButton* button = addButton(parent, frame, position, std::move(onClick));
    button->setLogicPosition(keyPosition.x, keyPosition.y);
    keys.pushBackButton(button);
    return button;
}

VeltoLabel* addCaption(Node* button, const std::string& textId, float size) {
    constexpr float kMargins = 24;
    // Measured once, so the caption does not follow a later change of the button's size. A width
    // of 200 leaves 176 for the text; below 24 the limit stays at 0 instead of going negative.
    const Size room = button->getContentSize();
    return addText(button, textId, room.at({0.5f, 0.55f}),
                   {.size = size, .shadow = true, .fitWidth = std::max(0.f, room.width - kMargins)});
}

VeltoLabel* addDarkCaption(Node* button, const std::string& textId) {
    // Recolours the usual caption, so size, place and fitting stay those of addCaption.
    VeltoLabel* caption = addCaption(button, textId);
    caption->setTextColor({142, 18, 12, 255});
    caption->enableShadow({214, 214, 214, 255}, {0, -2});
    return caption;
}

// On a button 300 wide the flag is placed at x 60 and the text is centred at 195, so at its full
// 160 it spans 115 to 275.
VeltoLabel* addVideoCaption(Node* button, const std::string& textId, float size) {
    addSpriteAtFraction(button, "flag_ads.png", {0.2f, 0.55f});
    return addText(button, textId, button->getContentSize().at({0.65f, 0.55f}),
                   {.size = size, .shadow = true, .fitWidth = 160});
}

void switchOff(KeyTargetsPackage& keys) {
    keys.pauseKeyListener();
    keys.setButtonsEnabled(false);
}

void switchOn(KeyTargetsPackage& keys) {
    keys.resumeKeyListener();
    keys.setButtonsEnabled(true);
}
