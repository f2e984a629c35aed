/*
 * Builds a window with two captioned buttons, each of which closes the window and then runs the
 * callback that its owner has set.
 */
#include "game/screens/home/StartGameForChooseUI.h"

#include "game/common/Buttons.h"
#include "game/common/Windows.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/text/VeltoLabel.h"

bool StartGameForChooseUI::init() {
    if (!BaseWindowUI::init()) return false;
    titleLabel->setStringWithID("ex_continue_game");
    localBg->setSpriteFrame("public_bg_pattern_1.png");
    addMessage(this, "ex_continue_last", 26, 430);
    addCaption(addButton(background, "public_icon_1.png", BUTTON1_POS, [this] { _onStartNewGameCallback(); },
                         keyPackage, {0, 0}),
               "pay_warning_4", 36);
    addCaption(addButton(background, "public_icon_2.png", BUTTON2_POS, [this] { _onStartSaveGameCallback(); },
                         keyPackage, {1, 0}),
               "pay_warning_3", 36);
    return true;
}

// Closing comes first, so the callback runs when this window has already been told to go. An unset
// callback makes the button a plain close button.
void StartGameForChooseUI::_answer(const std::function<void()>& callback) {
    hideDown();
    if (callback) callback();
}
