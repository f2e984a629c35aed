// No ads, and the gifts that come with purchases.
#include <algorithm>

#include "core/GameUtils.h"
#include "engine/base/Clock.h"
#include "game/model/UserInfo.h"
#include "services/ads/AdsGroupController.h"

namespace {

constexpr int kValueGiftLayer = 50;
constexpr int kValueGiftGold = 10000;
// `breakBuyValueGift` leaves this ball locked.
constexpr int kBallNotInValueGift = 119;
constexpr int kLimitedGiftSeconds = 86400;

// The state moves one step at a time in this order, and the numbers themselves are stored, so they
// must keep their values.
enum FirstPayState { kNothingBought, kBought, kGiftTaken };
enum LimitedGiftState { kNotStarted, kRunning, kStopped };

}  // namespace

bool UserInfo::refreshIsNoAds() {
    noAds.load();
    return isNoAds();
}

bool UserInfo::refreshIsAllNoAds() {
    allNoAds.load();
    return isAllNoAds();
}

void UserInfo::refreshNoAdsStateToAdsController() const {
    AdsGroupController::getInstance()->setNoAds(AdsType::Page, isMixedNoAds());
}

void UserInfo::breakNoAds() {
    // The flag is set before the ad controller and the listeners are told, so that they can
    // already read the new state.
    noAds.set(1);
    refreshNoAdsStateToAdsController();
    GameUtils::dispatchCustomEvent("NoAds");
}

void UserInfo::breakFirstPay() {
    // Later purchases change nothing, so a gift that was taken does not become available again.
    if (firstPayState == kNothingBought) firstPayState.set(kBought);
}

void UserInfo::breakGetFirstPay() {
    // Works only from `kBought`: a call before the first purchase, or a second one, has no effect.
    if (firstPayState == kBought) firstPayState.set(kGiftTaken);
}

void UserInfo::breakGetTotalPay() {
    totalPayGiftTaken.set(true);
    moneyPaid.set(0);
}

bool UserInfo::isValueGiftCanShow() const {
    return maxLevel >= kValueGiftLayer && !hasBuyValueGift() && !valueGiftShown;
}

void UserInfo::startValueGiftDay() {
    // `isLimitedGiftButtonCanShow` asks for a day after this one: started on day 100, the limited
    // gift's button can show from day 101.
    valueGiftDay.set(static_cast<int>(GameUtils::getInstance()->getLocalDay()));
}

void UserInfo::breakBuyValueGift() {
    for (const auto& [id, ball] : balls) {
        // The map is being walked here, so `unlockBall` must not erase from it.
        if (ball.getMethod != GetMethod::SignIn && id != kBallNotInValueGift) unlockBall(id);
    }
    for (const auto& [id, role] : roles) {
        if (role.getMethod != GetMethod::SignIn) unlockRole(id);
    }
    gainGolds(kValueGiftGold);
    GameUtils::dispatchCustomEvent("RRL");
    valueGiftBought.set(1);
    breakForeverDoubleLine();
    GameUtils::dispatchCustomEvent("UnlockAll");
    breakNoAds();
}

bool UserInfo::isLimitedGiftCanShow() const {
    return isValueGiftButtonCanShow() && !limitedGiftShown && limitedGiftState == kRunning;
}

bool UserInfo::isLimitedGiftButtonCanShow() const {
    // A gift that has not started has no start time to count from, so it is on offer by its state
    // alone. A running one also needs time left, and a stopped one is out.
    const bool onOffer =
        limitedGiftState == kNotStarted || (limitedGiftState == kRunning && getRestTimeOfLimitedGift() > 0);
    return valueGiftDay < GameUtils::getInstance()->getLocalDay() && isValueGiftButtonCanShow() && onOffer;
}

void UserInfo::startLimitedGiftTime() {
    limitedGiftState.set(kRunning);
    limitedGiftStart.set(static_cast<int>(Clock::wallSeconds()));
}

void UserInfo::stopLimitedGiftTime() {
    limitedGiftState.set(kStopped);
}

int UserInfo::getRestTimeOfLimitedGift() const {
    // The sum is made in 64 bits so that it cannot overflow an int. With a start of 1000 and a
    // clock at 1600, 85800 seconds remain.
    const int64_t rest = int64_t{limitedGiftStart} + kLimitedGiftSeconds - Clock::wallSeconds();
    // Gives 0 after the end, and no more than the full day if the clock was set back to before the
    // start.
    return static_cast<int>(std::clamp<int64_t>(rest, 0, kLimitedGiftSeconds));
}
