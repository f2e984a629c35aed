/*
 * Builds two yes-or-no windows on BaseWindowUI. The first hands a confirmed choice to its owner
 * through a callback, while the second ends the application itself. Both run the base init first,
 * because they then fill in its title and background.
 */
#include "game/play/windows/LeaveWindows.h"

#include "engine/scene/Director.h"
#include "game/common/Buttons.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/screens/promo/AdsNativeWindow.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/text/VeltoLabel.h"

GoHomeWindowUI* GoHomeWindowUI::create() {
    return createRef<GoHomeWindowUI>();
}

bool GoHomeWindowUI::init() {
    if (!BaseWindowUI::init()) return false;
    const bool inStage = UserInfo::getInstance()->getGameMode() == GameMode::Stages;
    titleLabel->setStringWithID("go_home_1");
    addMessage(this, inStage ? "go_home_5" : "go_home_2", inStage ? 30 : 32);
    localBg->setSpriteFrame("public_bg_pattern_1.png");
    addYesAndNo(this, "go_home_3", "go_home_4", [this] { _onGoHomeCallback(); });
    return true;
}

void GoHomeWindowUI::_onGoHomeCallback() {
    // The keys go off before the owner is told; with no callback set, nothing more happens here.
    switchOff(keyPackage);
    if (confirmCallback) confirmCallback();
}

ExitWindowUI* ExitWindowUI::create() {
    return createRef<ExitWindowUI>();
}

bool ExitWindowUI::init() {
    if (!BaseWindowUI::init()) return false;
    titleLabel->setStringWithID("exit_1");
    addMessage(this, "exit_2", 32);
    localBg->setSpriteFrame("public_bg_pattern_1.png");
    SpriteButton* stay = addYesAndNo(this, "exit_3", "exit_4", [this] { exitGame(); });
    // One button both answers the back key and starts out selected.
    keyPackage.setBackButtonCallbackButton(stay);
    keyPackage.setSelectedButton(stay);
    return true;
}

void ExitWindowUI::hideDown() {
    BaseWindowUI::hideDown();
    // Any hide of this window also sends the native ad window's close event.
    AdsNativeWindow::dispatchCloseEvent();
}

void ExitWindowUI::exitGame() {
    Director::getInstance()->end();
}
