/*
 * Fills two ready-made windows with their texts. AboutUI gets only its title in init, and its body
 * when setMoreGame is called; AimLineWindowCancelUI is complete after init, with its buttons left
 * disabled.
 */
#include "game/screens/promo/NoticeWindows.h"

#include "core/DataCoder.h"
#include "game/common/Buttons.h"
#include "game/common/Windows.h"
#include "ui/text/VeltoLabel.h"

bool AboutUI::init() {
    if (!BaseLongWindowUI::init()) return false;
    titleLabel->setStringWithID("about_1");
    return true;
}

void AboutUI::setMoreGame() {
    // The button doubles as the mark that the content is there, so a repeated call adds nothing
    // twice.
    if (moreGamesButton) return;
    localBg->setSpriteFrame("home_box_bg.png");
    moreGamesButton = addButton(background, "public_icon_1.png", {320, 88}, [this] { _onMoreGame(); });
    addDarkCaption(moreGamesButton, "about_2");
    // The text of about_3 is a format into which home_tips_1 is put.
    addLabel(background, DataCoder::formatString(localized("about_3"), localized("home_tips_1")), {320, 405},
             panelText(26, 432));
}

bool AimLineWindowCancelUI::init() {
    if (!BaseWindowUI::init()) return false;
    titleLabel->setStringWithID("aim_line_5");
    localBg->setSpriteFrame("extension_line.png");
    addMessage(this, "aim_line_6", 30, 436, 323);
    closeButton->setExcludedFromSearch(true);
    SpriteButton* button =
        addButton(background, "public_icon_2.png", BUTTON0_POS, [this] { hideDown(); }, keyPackage, {0, 0});
    addCaption(button, "aim_line_7");
    keyPackage.setSelectedButton(button);
    keyPackage.setButtonsEnabled(false);
    return true;
}
