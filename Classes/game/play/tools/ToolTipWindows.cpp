/*
 * Builds the tool tip windows from one text stem and turns a tip off when asked. The second button
 * calls the virtual _onNeverMind and then hides the window, so a subclass supplies its stem in
 * init and clears its own flag in UserInfo.
 */
#include "game/play/tools/ToolTipWindows.h"

#include "game/common/Buttons.h"
#include "game/common/Labels.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "ui/text/VeltoLabel.h"

bool ToolTipWindow::_initWithTexts(const std::string& stem, float bodySize, const char* picture) {
    if (!BaseWindowUI::init()) return false;
    titleLabel->setStringWithID(stem + "_1");
    // With a picture the body sits at 300 instead of 281, and "_3" is not looked up, so such a
    // stem needs no footnote text.
    if (picture) {
        addText(background, stem + "_2", {320, 300}, panelText(bodySize, 460));
        addSprite(background, picture, {320, 205});
    } else {
        addText(background, stem + "_2", {320, 281}, panelText(bodySize));
        addText(background, stem + "_3", {320, 190}, panelText(20));
    }
    // Runs on a click, after construction, so the virtual call reaches the subclass's flag.
    const auto neverAgain = [this] {
        _onNeverMind();
        hideDown();
    };
    addCaption(addButton(background, "public_icon_1.png", BUTTON1_POS, [this] { hideDown(); }, keyPackage, {0, 0}),
               stem + "_4", 36);
    addCaption(addButton(background, "public_icon_2.png", BUTTON2_POS, neverAgain, keyPackage, {1, 0}), stem + "_5",
               30);
    return true;
}

void GoldHammerWindowUI::_onNeverMind() {
    UserInfo::getInstance()->setTipsForHammerCanShowed(false);
}

void EagleEyeWindowUI::_onNeverMind() {
    UserInfo::getInstance()->setTipsForEyesCanShowed(false);
}

void ThunderBoltWindowUI::_onNeverMind() {
    UserInfo::getInstance()->setTipsForThunderCanShowed(false);
}

void CriWaterWindowUI::_onNeverMind() {
    UserInfo::getInstance()->setTipsForWaterCanShowed(false);
}
