/*
 * Sells one product for real money. A tap on the buy button opens a waiting window, and after a
 * short delay the store is asked. The answer ends the wait and leads to a toast on failure, or to
 * the grant, a flag and the closing of the shop on success. `pending` is set from the tap until
 * the answer or the end of the wait, and keeps a second payment from starting. Touches and keys
 * are blocked during the two delays, and `onExit` takes back whatever is still in force.
 */
#include "game/screens/shops/ShopPurchaseFlow.h"

#include "core/GameUtils.h"
#include "editor/EditorNodeMatcher.h"
#include "game/common/Windows.h"
#include "game/screens/gold/ExtraShopEntry.h"
#include "game/screens/pay/PayWarningUI.h"
#include "services/PurchaseManager.h"
#include "services/ads/AdsGroupPlatformTool.h"
#include "ui/buttons/SpriteButtonZooming.h"
#include "ui/text/VeltoLabel.h"
#include "ui/windows/NativeToast.h"
#include "ui/windows/ShieldLayer.h"

namespace {

using Status = PurchaseResult::Status;

constexpr int kWaitWindowZ = 5;
constexpr float kPayDelay = 0.5f;
constexpr float kSuccessDelay = 0.4f;

}  // namespace

bool ShopPurchaseFlow::init() {
    // `_addUIItems` has to have run by the time this returns, since the price label and the buy
    // button it finds are used below.
    if (!BaseWindow::init()) return false;
    // The store's sheet sends the game to the background, and coming back from it must not bring an ad.
    AdsGroupPlatformTool::getInstance()->doPageMode(false);
    shieldLayer->setBackGroundColorOpacity(180);
    setRemoveWhenHideDownEnabeld(true);
    autoSetWindowSwitchModeToFadeZoom(2);

    product = PurchaseManager::getInstance()->getPurchaseInfo(goods.productKey);
    if (product) {
        priceLabel->setStringWithIDWithFormat("ex_dollar", product->feeForShow);
    } else {
        // With no product there is nothing to hand to the store, so `_pay` must not be reached.
        buyButton->setEnabled(false);
    }
    return true;
}

// The waiting callback captures this window and the input block is global, so neither may outlast
// the window.
void ShopPurchaseFlow::onExit() {
    BaseWindow::onExit();
    AdsGroupPlatformTool::getInstance()->doPageMode(true);
    if (pending) _stopWaiting();
    if (blockingInput) _blockInput(false);
}

void ShopPurchaseFlow::_addUIItems() {
    const EditorNodeMatcher layout(addLayout(uiHolder, goods.layout));
    layout.match("bt_close", closeButton);
    layout.match(goods.buyButton, buyButton);
    layout.match("lb_money", priceLabel);

    closeButton->setCallback([this] { hideDown(); });
    closeButton->setLogicPosition(1, 1);
    keyPackage.pushBackButton(closeButton);
    keyPackage.setBackButtonCallbackButton(closeButton);

    buyButton->setCallback([this] { _onBuy(); });
    buyButton->setLogicPosition(1, 0);
    keyPackage.pushBackButton(buyButton);
    if (auto* breathing = dynamic_cast<SpriteButtonZooming*>(buyButton)) {
        breathing->setScaleEffect(1.05f, 0.3f, 0.1f);
        breathing->setScaleDiff(-0.05f);
    }
    _bindMore(layout);
}

void ShopPurchaseFlow::_onBuy() {
    // The exchange sets the flag and gives its old value, so a second tap during a payment ends
    // here.
    if (std::exchange(pending, true)) return;
    waitWindow = PayWarningUI::create();
    waitWindow->goWaitResult();
    showChildWindow(this, keyPackage, waitWindow, kWaitWindowZ, [this] {
        waitWindow = nullptr;
        _stopWaiting();
    });
    _blockInput(true);
    GameUtils::delayCall(this, kPayDelay, [this] { _pay(); });
}

void ShopPurchaseFlow::_pay() {
    // The index is what `_stopWaiting` needs to take this callback back.
    paymentIndex =
        PurchaseManager::getInstance()->pay(product, [this](const PurchaseResult& result) { _checkPayResult(result); });
    _blockInput(false);
}

// The waiting window is used without a check. That holds because closing it first clears the
// pointer and removes this callback in the same step.
void ShopPurchaseFlow::_checkPayResult(const PurchaseResult& result) {
    pending = false;
    waitWindow->hideDown();
    if (result.status != Status::Succeeded) return _onPayFailed(result);

    // At once: the window, or the whole program, may be gone before the celebration.
    PurchaseManager::getInstance()->callPurchaseInfoPaymentFinishedStaticCallback(result);
    _blockInput(true);
    // The result is captured by copy, as the reference may no longer hold when the delay ends.
    GameUtils::delayCall(this, kSuccessDelay, [this, result] {
        _blockInput(false);
        _onPaySuccess(result);
    });
}

void ShopPurchaseFlow::_onPaySuccess(const PurchaseResult&) {
    if (goods.onceOnly) ExtraShopEntry::dispatchCloseEvent();
    showFlag(this, "gmcg.png", 200);
    hideDown();
}

void ShopPurchaseFlow::_onPayFailed(const PurchaseResult& result) {
    NativeToast::showToastWithTextID(result.status == Status::Unavailable ? "pay_no_network" : "pay_failed",
                                     Color4B(255, 255, 255, 255));
}

void ShopPurchaseFlow::_stopWaiting() {
    pending = false;
    PurchaseManager::getInstance()->removePurchaseFinishedCallbackByPurchaseIndex(paymentIndex);
}

void ShopPurchaseFlow::_blockInput(bool block) {
    // Remembers that this shop set the block, so that `onExit` lifts it just in that case.
    blockingInput = block;
    GameUtils::getInstance()->setGlobalTouchAndKeyEnabled(!block);
}
