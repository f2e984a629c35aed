#pragma once

#include "game/screens/shops/ShopPurchaseFlow.h"

class VeltoLoadingBar;

/// A shop for what a caged role's rescue takes. It shows how far the player is, and stays open until there is enough.
class RescueShop : public ShopPurchaseFlow {
public:
    bool init() override;

protected:
    /// `stockName` is what `UserInfo` calls the stock when it announces a change.
    RescueShop(const char* productKey, const char* layout, const char* stockName, int target);

    virtual int _getCount() const = 0;
    void _bindMore(const EditorNodeMatcher& layout) override;
    void _onPaySuccess(const PurchaseResult& result) override;
    void _showFlag();
    void _hideIfEnough();
    /// Runs when `UserInfo` announces a change of the stock.
    virtual void _onStockChanged();

private:
    void _refreshCount();

    const char* const stockName;
    const int target;
    VeltoLabel* countLabel = nullptr;
    VeltoLoadingBar* bar = nullptr;
};

class HelmetShopWindow : public RescueShop {
public:
    static constexpr char kProduct[] = "Helmet";

    HelmetShopWindow();
    static void _staticPaySuccess(const PurchaseResult& result);

private:
    int _getCount() const override;
};

/// Also gives a few gems a day for gold.
class GemShopWindow : public RescueShop {
public:
    static constexpr char kProduct[] = "10 Gems";

    GemShopWindow();
    bool init() override;
    static void _staticPaySuccess(const PurchaseResult& result);

private:
    static constexpr int kGoldPerGem = 500;

    int _getCount() const override;
    void _bindMore(const EditorNodeMatcher& layout) override;
    void _onStockChanged() override;
    void _onGoldBuy();
    void _refreshGemsExchangeCount();

    SpriteButton* exchangeButton = nullptr;
    VeltoLabel* exchangeCaption = nullptr;
};
