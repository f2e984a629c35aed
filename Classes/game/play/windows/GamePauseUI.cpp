/*
 * Builds the pause window and wires its buttons. The cross and the resume button, which also
 * serves the back button, both hide the window. Home opens a question over it and hands on
 * goHomeCallback, so the game is left from there, while the sound button flips a local mute flag
 * and passes it to setMuted.
 */
#include "game/play/windows/GamePauseUI.h"

#include "game/common/Buttons.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/play/windows/LeaveWindows.h"
#include "game/play/windows/PageAd.h"
#include "services/ads/AdsGroupController.h"
#include "ui/buttons/SpriteButton.h"

namespace {

const char* soundFrame(bool muted) {
    return muted ? "game_rule_icon_3.png" : "game_rule_icon_2.png";
}

}  // namespace

GamePauseUI* GamePauseUI::create() {
    return createRef<GamePauseUI>();
}

bool GamePauseUI::init() {
    if (!_initWithBackground(createSprite("game_rule_bg.png"), 180)) return false;
    // Mirrors just the layout with the rules; the buttons are added to the background afterwards
    // and keep their places.
    mirrorForRightToLeft(addLayout(background, "l_GameRules"), background->getContentSize().width / 2);
    // Has to be read before the mute button is made, as it picks that button's picture.
    muted = UserInfo::getInstance()->getMuteState();

    closeButton = addButton(background, "home_button_x.png", {557, 824}, [this] { _onResume(); }, keyPackage, {2, 1});
    addButton(background, "game_rule_icon_1.png", {127, 86}, [this] { _onGoHome(); }, keyPackage, {0, 0});
    SpriteButton* resume =
        addButton(background, "game_rule_icon_4.png", {320, 86}, [this] { _onResume(); }, keyPackage, {1, 0});
    muteButton = addButton(background, soundFrame(muted), {511, 86}, [this] { _onMute(); }, keyPackage, {2, 0});
    keyPackage.setBackButtonCallbackButton(resume);
    keyPackage.setButtonsEnabled(false);
    return true;
}

void GamePauseUI::showUp() {
    if (!UserInfo::getInstance()->isMixedNoAds())
        AdsGroupController::getInstance()->loadAdsScene("Pause", false, false);
    showPageAdIfReady("Pause");
    PopUpWindow::showUp();
}

void GamePauseUI::_onGoHome() {
    GoHomeWindowUI* question = GoHomeWindowUI::create();
    // Read at the click, so the callback may be set at any time before then.
    question->setConfirmCallback(goHomeCallback);
    showChildWindow(this, keyPackage, question);
}

void GamePauseUI::_onMute() {
    muted = !muted;
    muteButton->setNormalSpriteFrame(soundFrame(muted));
    setMuted(muted);
}
