/*
 * Shows the ball in the slot and offers the way to get it. refreshInfo chooses between in use,
 * owned and for sale, and goBuy sets the hint and the button by the ball's method. A ball had by
 * waiting is redrawn every second until its time runs out, which leads back to goBuy. refreshInfo
 * must come first, since the other steps read the ball it stores.
 */
#include "game/screens/roles/BallDetail.h"

#include "core/GameUtils.h"
#include "engine/scene/Scene.h"
#include "game/common/Buttons.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "game/play/windows/WaitingNode.h"
#include "game/screens/roles/TimeUnlock.h"
#include "services/EventTracker.h"
#include "services/SDKManager.h"
#include "ui/text/VeltoLabel.h"

namespace {

constexpr char kCountdown[] = "_upDataTime";
constexpr float kRatingRewardDelay = 0.2f;

}  // namespace

BallDetail* BallDetail::create() {
    return createRef<BallDetail>();
}

bool BallDetail::init() {
    if (!InfoDetail::init()) return false;
    titleLabel->setStringWithID("role_3");
    description->setTextColor(C4);
    adsBadge = addSpriteAtFraction(button, "flag_ads.png", {0.5f, 0.7f});
    adsBadge->setVisible(false);
    return true;
}

void BallDetail::refreshInfo(BallInfo* info) {
    // The countdown of the ball before would go on to offer this one for sale, owned or not.
    _stopCountdown();
    ball = info;
    nameLabel->setString(ball->name);
    description->setString(ball->details);

    const UserInfo* user = UserInfo::getInstance();
    _goToState(user->getBallID() == ball->id, user->checkBallUnlock(ball->id));
}

void BallDetail::goUse() {
    InfoDetail::goUse();
    // The base sets only the look and the text, so without this a press would still run the
    // callback of the state before.
    button->setCallback([this] { _onUse(); });
}

void BallDetail::goBuy() {
    InfoDetail::goBuy();
    // goBuy also runs when the countdown ends, so the timer, badge and label position are reset
    // before a new offer is made.
    _stopCountdown();
    switch (ball->getMethod) {
        case GetMethod::BallMaze:
            _showHint(localized("ex_maze_method"));
            return _setButton("ex_maze_method_bt", nullptr);
        case GetMethod::BallRating:
            _showHint(localized("ex_rate_method"));
            return _setButton("ex_rate_method_bt", [this] { _onRating(); });
        case GetMethod::BallTime:
            return _offerTimeUnlock();
        default:
            return _offerSharedWay(ball->getMethod, ball->price,
                                   {.signIn = [this] { _onComboLogin(); },
                                    .gift = [this] { _onGift(); },
                                    .unlock = [this] { _onUnlock(); }});
    }
}

void BallDetail::_call(const Callback& callback) const {
    if (callback) callback(ball);
}

void BallDetail::_onUnlock() {
    if (ball->getMethod == GetMethod::BallTime) EventTracker::getInstance()->trackEvent("Time_Unlock_Ball", ball->id);
    _call(callbacks.unlock);
}

void BallDetail::_onRating() {
    EventTracker::getInstance()->trackEvent("Rate", UserInfo::getInstance()->getMaxLevel());
    SDKManager::getInstance()->goAppRating();
    // By then the slot may hold another ball, which the player has not asked to buy.
    GameUtils::delayCall(this, kRatingRewardDelay, [this, rated = ball] {
        if (callbacks.unlock) callbacks.unlock(rated);
    });
}

// Waiting for a ball

void BallDetail::_offerTimeUnlock() {
    // There are three cases: time still running counts down, time that has run out offers the
    // unlock, and a wait not yet started offers to start it.
    if (_showTime()) return _startCountdown();
    _showHint(localized("role_13"));
    if (time_unlock::secondsLeft(*ball).has_value()) {
        _setButton("role_18", [this] { _onUnlock(); });
    } else {
        _setButton("role_17", [this] { _onStartUnlocking(); });
    }
}

void BallDetail::_startCountdown() {
    priceTitle->setStringWithID("role_14");
    // _showTime has already drawn the first value, as the first tick comes a second later. The
    // name lets _stopCountdown find the timer.
    schedule([this](float dt) { _upDataTime(dt); }, 1, kCountdown);
    // With no videos left the countdown goes on, but the button is disabled.
    if (time_unlock::videosLeft() < 1) return _setButton("role_16", nullptr);

    _setButton("role_15", [this] { _onReduceHours(); });
    button->setNormalSpriteFrame("choice_icon_2.png");
    // The label moves down to make room for the badge above it; _stopCountdown puts it back.
    buttonLabel->setPosition(button->getContentSize().at({0.5f, 0.3f}));
    adsBadge->setVisible(true);
}

void BallDetail::_stopCountdown() {
    unschedule(kCountdown);
    priceTitle->setStringWithID("role_4");
    buttonLabel->setPosition(button->getContentSize().at({0.5f, 0.55f}));
    adsBadge->setVisible(false);
}

bool BallDetail::_showTime() {
    const std::optional<int> seconds = time_unlock::secondsLeft(*ball);
    if (seconds) _showHint(time_unlock::format(*seconds));
    // An empty optional compares less than any number, so both a wait not started and 0 seconds
    // give false, while 90 gives true.
    return seconds > 0;
}

void BallDetail::_upDataTime(float) {
    if (!_showTime()) goBuy();
}

void BallDetail::_onStartUnlocking() {
    time_unlock::start(*ball);
    goBuy();
}

void BallDetail::_onReduceHours() {
    // The panel is kept alive until the video ends. The time comes off the ball that was asked
    // for, while the refresh draws whichever ball is in the slot by then.
    const auto onWatched = [self = RefPtr<BallDetail>(this), awaited = ball] {
        UserInfo::getInstance()->countWatchedVideo();
        time_unlock::spendVideo(*awaited);
        self->refreshInfo(self->ball);
    };
    WaitingNode::playVideo(getScene(), "Unlock Ball", onWatched, ball->name);
}
