#pragma once

#include "game/screens/shops/ShopPurchaseFlow.h"

// The four offers that follow a game or come out of a chest. Each `_staticPaySuccess` grants its product.

class GoldShopWindow : public ShopPurchaseFlow {
public:
    static constexpr char kProduct[] = "10000 Gold";

    GoldShopWindow() : ShopPurchaseFlow({.productKey = kProduct, .layout = "a_wd_buy_gold"}) {}
    static void _staticPaySuccess(const PurchaseResult& result);
};

/// Ends the page ads, and adds gold as a thank-you.
class NoAdsShopWindow : public ShopPurchaseFlow {
public:
    static constexpr char kProduct[] = "No Ads";

    NoAdsShopWindow() : ShopPurchaseFlow({.productKey = kProduct, .layout = "a_wd_buy_noads", .onceOnly = true}) {}
    static void _staticPaySuccess(const PurchaseResult& result);
};

class ThunderBallShopWindow : public ShopPurchaseFlow {
public:
    static constexpr char kProduct[] = "Thunder Ball";

    ThunderBallShopWindow()
        : ShopPurchaseFlow({.productKey = kProduct, .layout = "a_wd_buy_thunder", .onceOnly = true}) {}
    static void _staticPaySuccess(const PurchaseResult& result);
};

/// The double aim line in every game.
class ForeverLineWindow : public ShopPurchaseFlow {
public:
    static constexpr char kProduct[] = "Forever Line";

    static ForeverLineWindow* create() { return createRef<ForeverLineWindow>(); }
    ForeverLineWindow() : ShopPurchaseFlow({.productKey = kProduct, .layout = "a_wd_buy_line", .onceOnly = true}) {}
    static void _staticPaySuccess(const PurchaseResult& result);
};
