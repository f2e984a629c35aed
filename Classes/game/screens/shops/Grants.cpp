// The only place where the store's products are handed to the player.
#include "game/model/UserInfo.h"
#include "game/screens/shops/RescueShops.h"
#include "game/screens/shops/ShopWindows.h"
#include "services/EventTracker.h"
#include "services/PurchaseManager.h"

namespace {

constexpr int kGoldPack = 10000;
constexpr int kNoAdsBonus = 10000;
constexpr int kGemPack = 10;

UserInfo* user() {
    return UserInfo::getInstance();
}

bool isPaid(const PurchaseResult& result) {
    return result.status == PurchaseResult::Status::Succeeded;
}

// For products that are owned once. The gold, helmet and gem handlers accept isPaid alone, so
// restoring purchases does not hand those out again.
bool isPaidOrRestored(const PurchaseResult& result) {
    return isPaid(result) || result.status == PurchaseResult::Status::Restored;
}

void trackItem(const PurchaseResult& result, const std::string& item) {
    EventTracker* tracker = EventTracker::getInstance();
    // A restored product is logged under its own event and not as a purchase, so no payment is
    // counted twice.
    if (!isPaid(result)) return tracker->trackEvent("RestorePay", item);
    tracker->trackPurchase(item, 1, 0.0, result.purchaseInfo->feeForCount);
    tracker->trackEvent("Pay", item);
}

// The fold registers the shops one after another. Each type in the list has to offer a kProduct
// and a static _staticPaySuccess.
template <typename... Shops>
void registerGrantsOf() {
    PurchaseManager* store = PurchaseManager::getInstance();
    (store->setPurchaseInfoPaymentFinishedStaticCallback(Shops::kProduct, Shops::_staticPaySuccess), ...);
}

}  // namespace

// The handlers are static and need no open shop window, so this one call covers all six products.
void GlobalSetting::initPurchaseStaticCallback() {
    registerGrantsOf<GoldShopWindow, ForeverLineWindow, ThunderBallShopWindow, NoAdsShopWindow, HelmetShopWindow,
                     GemShopWindow>();
}

void GoldShopWindow::_staticPaySuccess(const PurchaseResult& result) {
    if (!isPaid(result)) return;
    user()->gainGolds(kGoldPack);
    EventTracker::getInstance()->trackPurchase(kGoldPack, result.purchaseInfo->feeForCount);
    EventTracker::getInstance()->trackEvent("Pay", kProduct);
}

void NoAdsShopWindow::_staticPaySuccess(const PurchaseResult& result) {
    // The second test keeps the gold bonus from being given again to a player who already has the
    // product, for instance when a purchase is later restored.
    if (!isPaidOrRestored(result) || user()->isMixedNoAds()) return;
    user()->breakNoAds();
    user()->gainGolds(kNoAdsBonus);
    EventTracker::getInstance()->trackLimitGetCoins(kNoAdsBonus);
    trackItem(result, kProduct);
}

void ThunderBallShopWindow::_staticPaySuccess(const PurchaseResult& result) {
    // Follows the same rule as the no-ads product: an owned ball is neither unlocked nor tracked
    // again.
    if (!isPaidOrRestored(result) || user()->checkBallUnlock(UserInfo::kThunderBall)) return;
    user()->unlockBall(UserInfo::kThunderBall);
    trackItem(result, kProduct);
}

void ForeverLineWindow::_staticPaySuccess(const PurchaseResult& result) {
    if (!isPaidOrRestored(result) || user()->isForeverDoubleLine()) return;
    user()->breakForeverDoubleLine();
    trackItem(result, kProduct);
}

void HelmetShopWindow::_staticPaySuccess(const PurchaseResult& result) {
    if (!isPaid(result)) return;
    user()->gainHelmetCount(1);
    // Tracked under a fixed text that names the amount, where the other handlers use their product
    // key.
    trackItem(result, "1 Helmet");
}

void GemShopWindow::_staticPaySuccess(const PurchaseResult& result) {
    if (!isPaid(result)) return;
    // One pack adds 10 gems, so a player with 25 has 35 afterwards, past the 30 at which
    // RoleDetail shows a gem role's name.
    user()->gainGemsCount(kGemPack);
    trackItem(result, kProduct);
}
