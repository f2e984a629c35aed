/*
 * Drives the shop windows by taps, the Escape key and scripted payment answers, then checks what
 * the player owns afterwards. A typical test scripts the store's answer, shows a shop with open(),
 * presses its button through buy() or tapOn(), lets some seconds run and reads the player's gold,
 * gems, helmets or unlocks. The player, the store, the clock and the language are reached through
 * shared objects, so the tests that switch the language or the Arabic layout set it back at their
 * end. Waiting times matter throughout, because payments and window changes take effect some time
 * after the tap.
 */
#include "core/GameUtils.h"
#include "core/LanguageManager.h"
#include "engine/base/Clock.h"
#include "game/GameTest.h"
#include "game/common/Labels.h"
#include "game/play/windows/GameNewResultUI.h"
#include "game/screens/gold/ExtraShopEntry.h"
#include "game/screens/gold/GoldPromptWindowUI.h"
#include "game/screens/pay/PayWarningUI.h"
#include "game/screens/shops/RescueShops.h"
#include "game/screens/shops/ShopWindows.h"
#include "game/screens/shops/TryPlayWindowUI.h"
#include "services/PurchaseManager.h"
#include "ui/keys/CustomKeyEventDispatcher.h"
#include "ui/text/VeltoLabel.h"
#include "ui/windows/NativeToastUnit.h"

namespace {

class ShopTest : public GameTest {
protected:
    // Puts the shop into the scene with its own key dispatcher and runs 0.8 seconds after
    // showUp(), so callers tap a shop that has had time to open. The result is a plain pointer: a
    // test must stop using it once the shop has closed, and ask find() instead.
    template <typename Shop>
    Shop* open() {
        auto* shop = createRef<Shop>();
        shop->addChild(CustomKeyEventDispatcher::create());
        scene()->addChild(shop);
        shop->showUp();
        runSeconds(0.8f);
        return shop;
    }

    /// Long enough for a prompt answer to be celebrated, and for a shop that closes to be gone.
    void buy(ShopPurchaseFlow* shop) {
        tapOn(shop->buyButton);
        runSeconds(2.5f);
    }

    void back() {
        pressKey(KeyCode::Escape);
        runSeconds(0.5f);
    }

    // The prompt gets a second to appear and a second to go. ASSERT_TRUE returns from this helper
    // alone, so a missing prompt is recorded as a failure while the calling test carries on.
    void dismissGoldPrompt() {
        runSeconds(1);
        ASSERT_TRUE(find<GoldPromptWindowUI>());
        tapOn(find<GoldPromptWindowUI>()->getCloseButton());
        runSeconds(1);
    }

    static PurchaseManager* store() { return PurchaseManager::getInstance(); }
    // Touch and keyboard are locked separately, so a shop has released the input only when both
    // are enabled again.
    static bool inputIsFree() {
        return GameUtils::getInstance()->isGlobalTouchEnabled() && GameUtils::getInstance()->isGlobalKeyboardEnabled();
    }
    // The celebration is recognised by a scene child with this name; the pointer converts to false
    // when there is none.
    bool flagShows() const { return scene()->getChildByName("Flag"); }
};

// The second press calls the handler directly, so it arrives whether or not a second tap would get
// through. At the end purchaseIndex has gone from 0 to 1, which means that two presses made one
// purchase.
TEST_F(ShopTest, ADoubleTapPaysOnceAndTheGoldComesBeforeTheCelebration) {
    script("pay", "ok");
    auto* shop = open<GoldShopWindow>();
    EXPECT_EQ(shop->priceLabel->getString(), "$0.99");
    tapOn(shop->buyButton);
    shop->_onBuy();
    runSeconds(0.4f);
    EXPECT_FALSE(inputIsFree());
    EXPECT_EQ(store()->purchaseIndex, 0);

    // The player starts with 200 gold, and waitFor() returns as soon as that changes. The flag is
    // therefore checked at the moment the gold arrives, when it must still be absent, and again
    // half a second later, when it must be up. The final 10200 is 200 plus one pack of 10000.
    ASSERT_TRUE(waitFor([] { return user()->getGolds() != 200; }));
    EXPECT_FALSE(flagShows());
    runSeconds(0.5f);
    EXPECT_TRUE(flagShows());
    runSeconds(2);
    EXPECT_EQ(user()->getGolds(), 10200);
    EXPECT_EQ(store()->purchaseIndex, 1);
    EXPECT_FALSE(find<GoldShopWindow>());
    EXPECT_TRUE(inputIsFree());
}

TEST_F(ShopTest, AFailureIsToldAndTheShopCanBeTriedAgain) {
    auto* shop = open<GoldShopWindow>();
    script("pay", "fail");
    // With the payment scripted to fail, the network decides the message: "off" blames the
    // network, "on" the payment. The empty language gives the English texts.
    const std::tuple<const char*, const char*, const char*> cases[] = {{"", "off", "Network unavailable."},
                                                                       {"", "on", "Payment failed."},
                                                                       {"ar", "off", "الشبكة غير متاحة."},
                                                                       {"ar", "on", "فشل الدفع."}};
    for (const auto& [language, network, toast] : cases) {
        LanguageManager::getInstance()->setLanguage(language);
        script("network", network);
        buy(shop);
        ASSERT_TRUE(find<NativeToastUnit>());
        EXPECT_EQ(find<NativeToastUnit>()->getLabel()->getString(), toast);
        EXPECT_EQ(user()->getGolds(), 200);
        // Gives this toast time to go, so that find() in the next round meets the new one and not
        // a leftover.
        runSeconds(5);
    }
    LanguageManager::getInstance()->setLanguage("");
    // The same shop object is used again after four failures, and it must still be able to sell.
    script("pay", "ok");
    buy(shop);
    EXPECT_EQ(user()->getGolds(), 10200);
}

TEST_F(ShopTest, APaymentThatThePlayerGaveUpOnIsStillGrantedQuietly) {
    script("pay", "late");
    auto* shop = open<GoldShopWindow>();
    buy(shop);
    back();
    // Back pressed during the wait must leave the shop standing. The player has to give up in the
    // wait window first, and the next Back then closes the shop.
    EXPECT_EQ(shop->getWindowState(), BaseWindow::WindowState::Shown);
    tapOn(shop->waitWindow->left.node);
    runSeconds(0.5f);
    back();
    runSeconds(1);
    EXPECT_FALSE(find<GoldShopWindow>());

    ASSERT_TRUE(waitFor([] { return user()->getGolds() != 200; }));
    // In the double tap test the flag is up half a second after the gold, so 0.6 seconds are
    // enough to show that no celebration follows here.
    runSeconds(0.6f);
    EXPECT_FALSE(flagShows());
    EXPECT_EQ(user()->getGolds(), 10200);
}

TEST_F(ShopTest, AShopThatIsDestroyedAtAnyMomentLosesNoPaymentAndBlocksNoInput) {
    // The moments fall on different sides of the payment. After 0.2 seconds no purchase has been
    // made, so nothing is gained; with a late answer the shop goes while the payment is still
    // open, and the 10000 must arrive without it; the last case removes the shop 0.7 seconds after
    // the tap and must keep the gold too.
    const struct {
        const char* answer;
        float destroyAfter;
        int gained;
    } cases[] = {{"ok", 0.2f, 0}, {"late", 2, 10000}, {"ok", 0.7f, 10000}};
    for (const auto& [answer, destroyAfter, gained] : cases) {
        SCOPED_TRACE(destroyAfter);
        user()->setGolds(0);
        script("pay", answer);
        auto* shop = open<GoldShopWindow>();
        tapOn(shop->buyButton);
        runSeconds(destroyAfter);
        shop->removeFromParent();
        // Checked with no time run since the removal, so the shop must release the input as it
        // leaves the scene and not in some later step.
        EXPECT_TRUE(inputIsFree());
        // Waits past the latest moment a scripted payment can arrive, so that a grant that comes
        // late, or comes twice, is counted.
        runSeconds(HostScript::kLatePaymentSeconds + 1);
        EXPECT_EQ(user()->getGolds(), gained);
    }
}

// Restores the whole product table twice and then reports one more success for no ads. The gold
// must still be 200 + 10000, so the 10000 that come with no ads are granted once over all these
// calls. Helmets and gems stay at zero because they are used up in play and are not restored.
TEST_F(ShopTest, OnlyLastingProductsAreRestoredAndEachJustOnce) {
    for (int times = 0; times < 2; ++times) {
        for (auto& [key, product] : store()->getPurchaseInfos()) {
            store()->callPurchaseInfoPaymentRestoredStaticCallback(&product, "");
        }
    }
    store()->callPurchaseInfoPaymentSucceedStaticCallback(NoAdsShopWindow::kProduct, "");
    EXPECT_TRUE(user()->isNoAds());
    EXPECT_TRUE(user()->checkBallUnlock(118));
    EXPECT_TRUE(user()->isForeverDoubleLine());
    EXPECT_EQ(user()->getGolds(), 10200);
    EXPECT_EQ(user()->getHelmetCount() + user()->getGemsCount(), 0);
}

TEST_F(ShopTest, AProductThatTheTableLacksCannotBeBought) {
    // The product is erased before the shop is opened, so the shop is built without an entry to
    // sell and must disable its button.
    store()->getPurchaseInfos().erase(ForeverLineWindow::kProduct);
    EXPECT_FALSE(open<ForeverLineWindow>()->buyButton->isEnabled());
}

TEST_F(ShopTest, TheResultOffersWhatThePlayerLacksAndBackClosesOnlyTheShop) {
    script("pay", "ok");
    // Ball 118 and the lasting double line are made the player's own beforehand, which leaves gold
    // and no ads for the offer to choose from.
    user()->unlockBall(118);
    user()->breakForeverDoubleLine();
    startGame();
    game->_keyPackage.pauseKeyListener();
    game->popUpGameResultWindow();
    auto* result = find<GameNewResultUI>();
    runSeconds(4);

    // The offer is drawn at random, from gold and no ads.
    for (int draws = 0; draws < 30; ++draws) {
        tapOn(find<ExtraShopEntry>());
        runSeconds(1);
        if (find<NoAdsShopWindow>()) break;
        ASSERT_TRUE(find<GoldShopWindow>());
        back();
        // The old entry is taken out before the check runs again, so that the next draw puts up a
        // new one. The loop ends with the no-ads shop open, which the Back after it closes.
        find<ExtraShopEntry>()->removeFromParent();
        result->_checkToShowExtraShopEntry();
        runSeconds(2);
    }
    back();
    runSeconds(1);
    // Compares the pointer and not just the presence: Back must have left this very result window
    // in place.
    ASSERT_EQ(find<GameNewResultUI>(), result);

    // No new draw has happened since the no-ads shop was closed, so the entry must lead to that
    // shop again.
    tapOn(find<ExtraShopEntry>());
    runSeconds(1);
    ASSERT_TRUE(find<NoAdsShopWindow>());
    buy(find<NoAdsShopWindow>());
    EXPECT_TRUE(user()->isNoAds());
    EXPECT_EQ(user()->getGolds(), 10200);
    EXPECT_FALSE(find<ExtraShopEntry>());
}

// Starts from three helmets and buys one at a time: the first purchase gives 4/5 and leaves the
// shop open, the second reaches five and closes it.
TEST_F(ShopTest, TheHelmetShopStaysOpenUntilThereAreFive) {
    script("pay", "ok");
    user()->gainHelmetCount(3);
    auto* shop = open<HelmetShopWindow>();
    buy(shop);
    EXPECT_EQ(shop->countLabel->getString(), "4/5");
    buy(shop);
    EXPECT_EQ(user()->getHelmetCount(), 5);
    EXPECT_FALSE(find<HelmetShopWindow>());
}

// An exchange costs 500 gold for one gem. With 499 the prompt comes up; 499 + 2001 = 2500 then
// pays for three of the four presses, leaving 2500 - 3 * 500 = 1000.
TEST_F(ShopTest, GoldBuysThreeGemsADay) {
    user()->setGolds(499);
    auto* shop = open<GemShopWindow>();
    tapOn(shop->exchangeButton);
    dismissGoldPrompt();

    user()->gainGolds(2001);
    for (int presses = 0; presses < 4; ++presses) tapOn(shop->exchangeButton);
    EXPECT_EQ(user()->getGolds(), 1000);
    EXPECT_EQ(shop->countLabel->getString(), "3/99");

    // The day's used-up exchanges must outlast a restart, so the newly opened shop starts with its
    // button disabled.
    restart();
    _prepareProgram();
    shop = open<GemShopWindow>();
    EXPECT_FALSE(shop->exchangeButton->isEnabled());
    EXPECT_EQ(shop->exchangeCaption->getString(), localized("ex_come_tomorrow"));
    shop->removeFromParent();

    Clock::advance(24 * 3600);
    // The three gems from before and these 95 make 98, so one exchange on the new day reaches the
    // limit of 99 and the shop closes.
    user()->gainGemsCount(95);
    tapOn(open<GemShopWindow>()->exchangeButton);
    runSeconds(1);
    EXPECT_EQ(user()->getGemsCount(), 99);
    EXPECT_FALSE(find<GemShopWindow>());
}

TEST_F(ShopTest, GemsBoughtOnANewDayBringBackTheDaysExchanges) {
    user()->setGolds(5000);
    auto* shop = open<GemShopWindow>();
    for (int presses = 0; presses < 3; ++presses) tapOn(shop->exchangeButton);
    ASSERT_FALSE(shop->exchangeButton->isEnabled());

    // The day changes while the shop stays open with its button disabled. The purchase must then
    // refresh the button as well as the count, which goes from 3 to 3 + 10 = 13.
    Clock::advance(24 * 3600);
    script("pay", "ok");
    buy(shop);
    EXPECT_EQ(shop->countLabel->getString(), "13/99");
    EXPECT_TRUE(shop->exchangeButton->isEnabled());
    EXPECT_EQ(shop->exchangeCaption->getString(), localized("ex_get_it"));
}

TEST_F(ShopTest, WhatWasOnLoanCanBeBoughtBeforeTheResult) {
    const int price = user()->findBall(103)->price;
    // One gold short of the price, so the first tap brings the prompt and leaves the ball locked.
    // The single gold added later makes the exact price, and the balance ends at 0.
    user()->setGolds(price - 1);
    startGame();
    game->_tryPlay(KKPumletScene::kTryBall, 103);
    game->_keyPackage.pauseKeyListener();
    game->popUpTryBuyWindow();
    runSeconds(0.5f);
    SpriteButton* action = find<TryPlayWindowUI>()->actionButton;

    tapOn(action);
    EXPECT_FALSE(user()->checkBallUnlock(103));
    dismissGoldPrompt();

    user()->gainGolds(1);
    tapOn(action);
    EXPECT_TRUE(user()->checkBallUnlock(103));
    EXPECT_EQ(user()->getGolds(), 0);
    EXPECT_FALSE(action->isEnabled());
    back();
    EXPECT_TRUE(find<GameNewResultUI>());
}

TEST_F(ShopTest, ThereIsOneTrialADayOfSomethingNotOwned) {
    user()->loadServerDay();
    // With every role unlocked, a ball is the one kind of trial left to offer.
    user()->unlockAllRole();
    ASSERT_EQ(TryPlayWindowUI::getTryTypeID(), TryPlayWindowUI::kBall);

    int tried = 0;
    auto* window = createRef<TryPlayWindowUI>();
    scene()->addChild(window);
    // The callback keeps the id it is given, so the checks below apply to whatever ball was drawn:
    // it must exist and not be owned.
    window->setTryCallback([&](int, int id) { tried = id; });
    window->showUpForTry();
    runSeconds(0.5f);
    tapOn(window->actionButton);
    EXPECT_TRUE(user()->findBall(tried) && !user()->checkBallUnlock(tried));
    EXPECT_EQ(TryPlayWindowUI::getTryTypeID(), TryPlayWindowUI::kNone);
}

TEST_F(ShopTest, TheTryAndBuyCardReadsFromTheRightInArabic) {
    constexpr float kCardLeft = 298, kCardRight = 562;
    for (const bool arabic : {false, true}) {
        // Set before the window is created, so that the card is laid out in this direction from
        // the start.
        Label::setArabic(arabic);
        auto* window = createRef<TryPlayWindowUI>();
        scene()->addChild(window);
        window->showUpForBuy(TryPlayWindowUI::kRole, 7);
        runSeconds(0.5f);
        const Rect kind = window->kindLabel->getBoundingBox();
        const Rect name = window->nameLabel->getBoundingBox();
        // Comparing the order with the flag covers both directions in one line: the kind stands
        // right of the name in Arabic and left of it otherwise.
        EXPECT_EQ(kind.getMidX() > name.getMidX(), arabic);
        EXPECT_FALSE(kind.intersectsRect(name)) << arabic;
        for (const VeltoLabel* label : {window->nameLabel, window->detailsTitle, window->detailsLabel}) {
            const Rect box = label->getBoundingBox();
            EXPECT_TRUE(box.getMinX() >= kCardLeft && box.getMaxX() <= kCardRight)
                << arabic << " " << label->getString();
        }
        window->removeFromParent();
    }
    Label::setArabic(false);
}

}  // namespace
