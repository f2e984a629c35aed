/*
 * Offers the player a revival for gold or for a video while a bar runs down. Taking either offer
 * stops the countdown first, so it cannot run out during a purchase or a video. Both ways meet in
 * _onRelife, which counts the revival and closes the window with reviveCallback as the outcome.
 */
#include "game/play/windows/GameReviveUI.h"

#include "game/common/Buttons.h"
#include "game/common/Labels.h"
#include "game/common/Sprites.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/play/windows/WaitingNode.h"
#include "game/screens/gold/GoldPromptWindowUI.h"
#include "services/EventTracker.h"
#include "services/ads/AdsGroupController.h"
#include "ui/bars/SpriteLoading.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/text/VeltoLabel.h"

namespace {

constexpr char kCountdown[] = "CountDown";

// Takes the level from the current game scene, so it has to run while that scene still exists.
void trackRevive(const char* paidWith) {
    EventTracker::getInstance()->trackEvent("Revive", paidWith,
                                            std::to_string(UserInfo::getInstance()->getGameScene()->getLevel()));
}

}  // namespace

bool GameReviveUI::init() {
    if (!BaseWindowUI::init()) return false;
    titleLabel->setStringWithID("relife_1");
    closeButton->setCallback([this] { _onCancel(); });
    addText(background, "relife_2", {320, 318.5f}, panelText(30, 430));
    addText(background, "relife_3", {320, 270.5f}, panelText(30, 430));
    addText(background, "relife_4", {320, 224.5f}, panelText(22, 430));
    _addGoldButton();
    if (GlobalSetting::GS_THERE_ARE_ADS) _addAdButton();

    countdownBar = SpriteLoading::create("play_fuhuo_tiao.png", "play_fuhuo_bg.png");
    countdownBar->setPosition(320, 185);
    countdownBar->setPercentage(100);
    background->addChild(countdownBar);
    schedule([this](float dt) { _countDown(dt); }, kCountdown);
    AdsGroupController::getInstance()->loadAdsScene("Revive", false, false);
    return true;
}

void GameReviveUI::_addGoldButton() {
    // Uses the same switch that decides on the ad button in init; the two must agree, or the gold
    // button would be misplaced.
    const Vec2 position = GlobalSetting::GS_THERE_ARE_ADS ? BUTTON1_POS : BUTTON0_POS;
    SpriteButton* button =
        addButton(background, "public_icon_1.png", position, [this] { _onUseGold(); }, keyPackage, {0, 0});
    addText(button, "relife_5", {button->getContentSize().width / 2, 73}, goldButtonText(28));
    addSprite(button, "public_gold.png", {85, 34});
    priceLabel = addLabel(button, std::to_string(price), {136, 34}, {.shadow = true, .fitWidth = 62});
}

void GameReviveUI::_addAdButton() {
    SpriteButton* button = addVideoButton(this, BUTTON2_POS, [this] { _onSeeAd(); });
    addText(button, "relife_6", button->getContentSize().at({0.5f, 0.75f}),
            {.size = 28, .shadow = true, .fitWidth = 216});
    addSpriteAtFraction(button, "flag_ads.png", {0.5f, 0.35f});
}

// Needs init to have made priceLabel. The new price counts for the label and for the check in
// _onUseGold alike.
void GameReviveUI::setPrice(int gold) {
    price = gold;
    priceLabel->setString(std::to_string(price));
}

void GameReviveUI::_countDown(float dt) {
    // Clamping makes the time end on exactly 0, which the comparison below depends on: 0.01
    // seconds left and a step of 0.016 give 0, not a negative value.
    secondsLeft = std::max(0.f, secondsLeft - dt);
    countdownBar->setPercentage(secondsLeft / kCountdownSeconds * 100);
    if (secondsLeft == 0) _onGoHome();
}

void GameReviveUI::_onUseGold() {
    unschedule(kCountdown);
    UserInfo* user = UserInfo::getInstance();
    // The last round's gold is on the HUD but not stored yet.
    user->saveVirtualItem();
    // The countdown is already stopped and is not restarted here, so a player who goes for more
    // gold is not timed out.
    if (user->getGolds() < price) return GoldPromptWindowUI::showOver(this, keyPackage, "Revive");
    user->gainGolds(-price);
    trackRevive("Gold");
    _onRelife();
}

void GameReviveUI::_onSeeAd() {
    unschedule(kCountdown);
    // A player free of all ads is revived at once, with no video counted and no event tracked.
    if (UserInfo::getInstance()->isAllNoAds()) return _onRelife();
    WaitingNode::playVideo(this, "Revive", [this] {
        UserInfo::getInstance()->countWatchedVideo();
        trackRevive("Ads");
        _onRelife();
    });
}

void GameReviveUI::_onRelife() {
    UserInfo::getInstance()->addReviveNumber();
    _close(reviveCallback);
}

// The outcome waits until the window has hidden. The lambda keeps its own copy of the function,
// and removal comes last because it can destroy the window. Stopping the countdown keeps it from
// running out during the hiding and starting a second outcome.
void GameReviveUI::_close(const std::function<void()>& outcome) {
    unschedule(kCountdown);
    setOnHiddenCallback([this, outcome] {
        if (outcome) outcome();
        removeFromParent();
    });
    hideDown();
}
