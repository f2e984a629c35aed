// What the home screen's buttons open.
#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "game/common/Buttons.h"
#include "game/common/Sound.h"
#include "game/common/Windows.h"
#include "game/model/AudioSetting.h"
#include "game/model/UserInfo.h"
#include "game/play/windows/LeaveWindows.h"
#include "game/screens/daily/ComboLoginUI.h"
#include "game/screens/daily/DailyTaskWindowUI.h"
#include "game/screens/home/BubbleButton.h"
#include "game/screens/home/HomeScene.h"
#include "game/screens/pay/PayWarningUI.h"
#include "game/screens/shops/ShopWindows.h"
#include "services/GameService.h"

namespace {

constexpr float kWebTimeTimeout = 5;
// Above the sign-in window at kWindowZ + 1, over which the warning can appear.
constexpr int kWarningZ = 13;
constexpr char kConnectionShade[] = "BlackTouch";

UserInfo* user() {
    return UserInfo::getInstance();
}

bool isWebTimeKnown() {
    // The value 0 stands for a time that has not been learned yet.
    return GameUtils::getInstance()->getWebTime() != 0;
}

/// The record of the guide that is due, which then counts as shown; null when none is.
const char* takeDueGuide() {
    // The gems go first: when both guides are due, this call returns theirs and the helmet's waits
    // for the next call.
    if (user()->canShowFirstGemsGuide()) {
        user()->breakShowFirstGemsGuide();
        return "a_gems_guide";
    }
    if (!user()->canShowFirstHelmetGuide()) return nullptr;
    user()->breakShowFirstHelmetGuide();
    return "a_helmet_guide";
}

}  // namespace

void HomeScene::showRanking() {
    GameService::getInstance()->showLeaderboard("Layers");
}

void HomeScene::showAchievement() {
    // Unlocks what has been reached since the last check, before the list is shown.
    user()->checkAchievementsAndUnlockIfNeeded();
    GameService::getInstance()->showAchievements();
}

void HomeScene::_onFreeGold() {
    user()->freeGold(this, "Home");
}

void HomeScene::_onMute() {
    // The music may still be fading in, which would undo the switch.
    getParent()->stopActionByTag(AudioSetting::kFadeTag);
    setMuted(!user()->getMuteState());
    _refreshMuteState();
}

void HomeScene::showTask() {
    // Noted before the time is checked, so that _responseOfConnection can open this window after a
    // first try that failed for want of the time.
    homeFunction = HomeFunction::DailyTasks;
    if (!isWebTimeKnown()) return _warnOfNoWebTime(keyPackage);
    switchOff(keyPackage);
    taskWindow->showUp();
}

// Opened from the home or from the role window. The reference to openerKeys is kept in the
// callback, so the package must live until the window has hidden.
void HomeScene::_showComboLoginOver(KeyTargetsPackage& openerKeys) {
    homeFunction = HomeFunction::SignIn;
    if (!isWebTimeKnown()) return _warnOfNoWebTime(openerKeys);
    switchOff(openerKeys);
    // Set anew at each opening, because the opener may be another one than last time.
    comboLoginUI->setOnHiddenCallback([&openerKeys] { switchOn(openerKeys); });
    comboLoginUI->showUp();
}

void HomeScene::_warnOfNoWebTime(KeyTargetsPackage& openerKeys) {
    PayWarningUI* warning = PayWarningUI::create();
    warning->goWarning(PayWarningUI::kNoWebTime);
    showChildWindow(this, openerKeys, warning, kWarningZ);
    // Asks again behind the warning, so that the player's next try may find the time known.
    _askForWebTimeIfUnknown();
}

void HomeScene::_askForWebTimeIfUnknown() {
    GameUtils* utils = GameUtils::getInstance();
    // A request under way is left to finish instead of starting a second one. No callback is
    // needed, since isWebTimeKnown reads the result later.
    if (!isWebTimeKnown() && !utils->isInRefreshWebTime()) utils->refreshWebTime(nullptr, kWebTimeTimeout);
}

void HomeScene::sendRequestOfConnection() {
    Node* shade = addLayout(this, "a_connection_shade");
    shade->setName(kConnectionShade);
    shade->setLocalZOrder(kWarningZ);
    GameUtils::getInstance()->refreshWebTime(
        [self = RefPtr(this)](int64_t webTime) {
            if (self->isRunning()) self->_responseOfConnection(webTime);
        },
        kWebTimeTimeout);
}

void HomeScene::_responseOfConnection(int64_t webTime) {
    // The shade goes first, whatever the answer, or a failure would leave the screen blocked. A
    // time of 0 or less counts as a failure.
    removeChildByName(kConnectionShade);
    if (webTime <= 0) return _warnOfNoWebTime(keyPackage);
    user()->loadServerDay();
    user()->refreshTaskFinishState();
    homeFunction == HomeFunction::SignIn ? showComboLogin() : showTask();
}

void HomeScene::_refreshRedPoints() {
    comboLoginUI->refreshButtons();
    taskWindow->refreshTasks();
}

void HomeScene::canShowUnlockAll() {
    SpriteButtonRedPoint::dispatchShowHideEvent("UnlockAll", !user()->isAllGoldBallUnlocked());
}

void HomeScene::_checkToShowComboLogin() {
    // Returns with the keys still off, since the sign-in window is about to open and switches them
    // on when it hides. After a game it does not open by itself.
    if (!forGoingHome && user()->getServerDay() > 0 && comboLoginUI->refreshButtons()) {
        return GameUtils::delayCall(this, 0.4f, [this] { showComboLogin(); });
    }
    checkToShowFirstHelmetOrGems();
    // Ends the locked time that began in init and _place; a guide may still be flying meanwhile.
    switchOn(keyPackage);
}

// Needs the ball bubble, towards which the guide flies; both hang from background, so the bubble's
// position can be used as it is.
bool HomeScene::checkToShowFirstHelmetOrGems() {
    const char* record = takeDueGuide();
    if (!record) return false;
    playSound("ads_box_icon_occur");
    Node* guide = addLayout(background, record);
    guide->setLocalZOrder(100);
    // Starts 60 below the lower edge of the screen. The moves of 350 and 50 bring it to 340 above
    // that edge before it heads for the ball, which it reaches after 5 seconds.
    guide->setPosition(_inPicture({Director::getInstance()->getVisibleSize().width / 2, -60}));
    guide->runAction(Sequence::create(Ease::create(Curve::SineOut, MoveBy::create(2, {0, 350})),
                                      MoveBy::create(1.5f, {0, 50}),
                                      Ease::create(Curve::SineIn, MoveTo::create(1.5f, ballBubble->getPosition())),
                                      CallFunc::create([] { GameUtils::dispatchCustomEvent("stopParticle"); }),
                                      FadeOut::create(1), RemoveSelf::create()));
    return true;
}

void HomeScene::_onForeverLine() {
    showChildWindow(this, keyPackage, createRef<ForeverLineWindow>(), kWindowZ);
}

void HomeScene::popUpExitWindow() {
    showChildWindow(this, keyPackage, ExitWindowUI::create(), kWindowZ);
}

void HomeScene::showGift() {
    switchOff(keyPackage);
}

// getChildByName gives one child at a time, so the search repeats until no child of that name is
// left.
void HomeScene::removeAllFlags() {
    while (Node* flag = getChildByName("Flag")) flag->removeFromParent();
}
