#pragma once

#include "services/PurchaseInfo.h"
#include "ui/windows/BaseWindow.h"

class EditorNodeMatcher;
class PayWarningUI;

/// What the real-money shops share: a window that sells one product, waits for the store and reports its answer.
///
/// A shop never grants anything itself. That is left to the product's static handler, which also gets the answers that
/// come after the shop has gone, and the restored purchases.
class ShopPurchaseFlow : public BaseWindow {
public:
    bool init() override;
    void onExit() override;

protected:
    struct Goods {
        const char* productKey;
        const char* layout;
        const char* buyButton = "bt_buy";
        bool onceOnly = false;  // once bought, it is no longer on offer under the result window
    };

    explicit ShopPurchaseFlow(const Goods& goods) : goods(goods) {}

    void _addUIItems() override;
    /// Gets the layout once the close and buy buttons work.
    virtual void _bindMore(const EditorNodeMatcher&) {}
    void _onBuy();
    /// The product has been granted by now.
    virtual void _onPaySuccess(const PurchaseResult& result);

private:
    void _pay();
    void _checkPayResult(const PurchaseResult& result);
    void _onPayFailed(const PurchaseResult& result);
    /// A later answer goes to the product's static handler.
    void _stopWaiting();
    void _blockInput(bool block);

    const Goods goods;
    bool pending = false;
    bool blockingInput = false;
    SpriteButton* buyButton = nullptr;
    VeltoLabel* priceLabel = nullptr;
    PurchaseInfo* product = nullptr;  // null when the table lacks it
    PayWarningUI* waitWindow = nullptr;
    int paymentIndex = 0;
};
