/*
 * Adds ten minutes to the game's GoldTimer and copies that timer's text on every update. Paying by
 * video or by gold passes through _confirmIfNearlyFull, which may ask first, and ends in
 * _onEffectToTimer, which adds the time and slides a banner across the window's parent. The tick
 * box is a separate button that keeps its choice in UserInfo and takes the hint down when switched
 * off.
 */
#include "game/screens/gold/GoldMultiWindowUI.h"

#include "engine/actions/Actions.h"
#include "game/common/Buttons.h"
#include "game/common/Labels.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/play/windows/WaitingNode.h"
#include "game/screens/gold/GoldPromptWindowUI.h"
#include "game/screens/gold/GoldTimer.h"
#include "game/screens/pay/PayWarningUI.h"
#include "ui/text/VeltoLabel.h"

namespace {

constexpr int kSecondsBought = 600;
// The timer is capped at GoldTimer::kLongestSeconds, 30 minutes. With 25 minutes left, ten more
// would make 35, and 5 of them would be lost.
constexpr int kNearlyFullMinutes = 20;
constexpr int kPrice = GlobalSetting::GS_GOLD_FOR_GOLD_MULTI;

UserInfo* user() {
    return UserInfo::getInstance();
}

KKPumletScene* game() {
    return user()->getGameScene();
}

}  // namespace

bool GoldMultiWindowUI::init() {
    if (!BaseWindowUI::init()) return false;
    titleLabel->setFontSize(24);
    titleLabel->setStringWithID("ex_double_gold");
    addMessage(this, "gold_multi_2", 24, 450, 306);
    addText(background, "gold_multi_3", {320, 254}, panelText(24, 450));
    addSprite(background, "double_picture.png", {310, 198});
    timeLeft = addLabel(background, "00:00", {135, 178}, {.font = kLightFont, .size = 28, .color = {3, 87, 99, 255}});
    addVideoCaption(addVideoButton(this, BUTTON0_POS, [this] { _onSeeAd(); }), "gold_multi_5", 30);
    scheduleUpdate();
    return true;
}

void GoldMultiWindowUI::update(float) {
    timeLeft->setString(game()->getGoldTimer()->getRestTimeString());
}

void GoldMultiWindowUI::_onSeeAd() {
    _confirmIfNearlyFull(PayWarningUI::kTimerNearlyFullForVideo, [this] {
        if (user()->isAllNoAds()) return _onEffectToTimer();
        WaitingNode::playVideo(this, "Double Gold", [this] {
            user()->countWatchedVideo();
            _onEffectToTimer();
        });
    });
}

void GoldMultiWindowUI::_onUseGold() {
    if (game()->getVirtualGold() < kPrice) return GoldPromptWindowUI::showOver(this, keyPackage);
    // The gold is taken inside the callback, so a player who declines the question pays nothing.
    _confirmIfNearlyFull(PayWarningUI::kTimerNearlyFullForGold, [this] {
        game()->gainGold(-kPrice);
        _onEffectToTimer();
    });
}

void GoldMultiWindowUI::_confirmIfNearlyFull(int message, const std::function<void()>& buy) {
    // Minutes are rounded down: 19:59 counts as 19 and buys at once, while 20:00 brings up the
    // question.
    if (game()->getGoldTimer()->getRestMinutes() < kNearlyFullMinutes) return buy();
    PayWarningUI* question = PayWarningUI::create();
    question->setTextSize(28);
    question->goWarningChoice(message);
    question->setSuccessCallback(buy);
    showChildWindow(this, keyPackage, question, 6);
}

void GoldMultiWindowUI::_onEffectToTimer() {
    game()->getGoldTimer()->gainTimer(kSecondsBought);
    _showDoubleGoldNotice();
}

void GoldMultiWindowUI::_showDoubleGoldNotice() {
    constexpr char kName[] = "DoubleNotice";
    constexpr int kSlideTag = 22;
    constexpr float kSpeed = 2000;
    const Vec2 offScreen = getParent()->convertToNodeSpace({-311, getContentSize().height - 151});

    // The banner is found by name on the parent, so buying again while it is on show reuses it and
    // does not stack a second one.
    Node* banner = getParent()->getChildByName(kName);
    if (!banner) {
        banner = addSprite(getParent(), "ingame_doublegold_cues.png", offScreen, getLocalZOrder());
        banner->setAnchorPoint(Anchor::kLeft);
        banner->setName(kName);
    }
    banner->stopActionByTag(kSlideTag);
    // The time is distance over speed: from -311 it takes about 0.16 s, and a banner already at 0
    // needs none. After its two seconds it slides out and removes itself, so a later purchase
    // builds a new one.
    banner->runAction(Sequence::create(MoveTo::create(-banner->getPositionX() / kSpeed, {0, offScreen.y}),
                                       DelayTime::create(2), MoveTo::create(0.15f, offScreen), RemoveSelf::create()),
                      kSlideTag);
}

bool GoldMultiTipsSwitch::init() {
    if (!SpriteButton::init("double_icon_1.png", "", "")) return false;
    // A tap while enabled switches the hint off, and a tap while disabled switches it on, which is
    // why the disabled state needs a callback of its own.
    setCallback([this] { disableTips(); });
    setCallbackDisabled([this] { enableTips(); });
    setEnabled(user()->isTipsForGoldMulti());
    return true;
}

void GoldMultiTipsSwitch::switchToPress() {
    _changeStatus(ButtonStatus::Press);
}

void GoldMultiTipsSwitch::switchToDisabled() {
    _changeStatus(ButtonStatus::Disabled);
    setSpriteFrame("double_icon_2.png");
}

void GoldMultiTipsSwitch::enableTips() {
    playSound("se_button");
    user()->setTipsForGoldMultiCanShowed(true);
    setEnabled(true);
}

void GoldMultiTipsSwitch::disableTips() {
    user()->setTipsForGoldMultiCanShowed(false);
    // There may be no game scene here; the choice is saved all the same.
    if (game()) game()->removeGoldMultiTips();
    setEnabled(false);
}
