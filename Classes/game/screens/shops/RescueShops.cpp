/*
 * Two shop windows that sell helmets or gems towards the number a rescue needs. RescueShop does
 * the shared work: it shows the stock against the target, redraws when a change event names its
 * stock, and hides once the target is reached. The subclasses supply the stock through _getCount,
 * and the gem window adds a daily limited exchange of gold for gems. Paid goods are not added
 * here, since _onPaySuccess just celebrates and checks the count.
 */
#include "game/screens/shops/RescueShops.h"

#include "core/GameUtils.h"
#include "editor/EditorNodeMatcher.h"
#include "engine/events/Event.h"
#include "game/common/Sound.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/screens/gold/GoldPromptWindowUI.h"
#include "services/EventTracker.h"
#include "ui/bars/VeltoLoadingBar.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/text/VeltoLabel.h"

// stockName has to match the node name that comes with the change event, or the count on show
// would not follow the stock.
RescueShop::RescueShop(const char* productKey, const char* layout, const char* stockName, int target)
    : ShopPurchaseFlow({.productKey = productKey, .layout = layout, .buyButton = "bt_money_buy"}),
      stockName(stockName),
      target(target) {}

bool RescueShop::init() {
    if (!ShopPurchaseFlow::init()) return false;
    GameUtils::bindCustomListener(this, UserInfo::kChangeEvent, [this](EventCustom* event) {
        if (static_cast<Node*>(event->getUserData())->getName() == stockName) _onStockChanged();
    });
    return true;
}

void RescueShop::_bindMore(const EditorNodeMatcher& layout) {
    layout.match("lb_count", countLabel);
    layout.match("bar", bar);
    // The label and the bar have to be matched first, as the refresh writes to both.
    _refreshCount();
}

void RescueShop::_onStockChanged() {
    _refreshCount();
}

void RescueShop::_refreshCount() {
    const int count = _getCount();
    countLabel->setStringWithFormat("%d/%d", count, target);
    // With a target of 4, a stock of 3 fills the bar to 3 * 100 / 4 = 75 percent.
    bar->setPercentInRate(static_cast<float>(count) * 100 / static_cast<float>(target), 50);
}

void RescueShop::_onPaySuccess(const PurchaseResult&) {
    _showFlag();
    _hideIfEnough();
}

void RescueShop::_showFlag() {
    playSound("ads_box_add");
    showFlag(this, "gmcg.png");
}

void RescueShop::_hideIfEnough() {
    // The stock is read at this moment, so the goods must already have been added. One short of
    // the target leaves the window open for another purchase.
    if (_getCount() >= target) hideDown();
}

// Helmets

HelmetShopWindow::HelmetShopWindow()
    : RescueShop(kProduct, "a_wd_buy_helmet", "Helmet", GlobalSetting::GS_HELMET_COUNT_EXCHANGE) {}

int HelmetShopWindow::_getCount() const {
    return UserInfo::getInstance()->getHelmetCount();
}

// Gems

GemShopWindow::GemShopWindow() : RescueShop(kProduct, "a_wd_buy_gems", "Gems", GlobalSetting::GS_GEMS_COUNT_EXCHANGE) {}

bool GemShopWindow::init() {
    if (!RescueShop::init()) return false;
    // Comes after the base init because it needs the exchange button and caption, which _bindMore
    // finds in the layout.
    _refreshGemsExchangeCount();
    return true;
}

int GemShopWindow::_getCount() const {
    return UserInfo::getInstance()->getGemsCount();
}

void GemShopWindow::_bindMore(const EditorNodeMatcher& layout) {
    layout.match("bt_gold_buy", exchangeButton);
    layout.match("lb_gold_buy", exchangeCaption);
    layout.find<VeltoLabel>("lb_gold")->setIntValue(kGoldPerGem);
    exchangeButton->setCallback([this] { _onGoldBuy(); });
    exchangeButton->setLogicPosition(0, 0);
    keyPackage.pushBackButton(exchangeButton);
    RescueShop::_bindMore(layout);
}

// Gems bought on a new day bring back the day's exchanges.
void GemShopWindow::_onStockChanged() {
    RescueShop::_onStockChanged();
    _refreshGemsExchangeCount();
}

void GemShopWindow::_onGoldBuy() {
    UserInfo* user = UserInfo::getInstance();
    // With too little gold the prompt opens and nothing is taken or added; exactly kGoldPerGem is
    // enough.
    if (user->getGolds() < kGoldPerGem) return GoldPromptWindowUI::showOver(this, keyPackage, "Exchange Gems");

    _showFlag();
    user->gainGolds(-kGoldPerGem);
    // Tracks the stock before the exchange: a player going from 12 gems to 13 is logged with 12.
    EventTracker::getInstance()->trackEvent("ExchangeGems", user->getGemsCount());
    user->gainGemsCount(1);
    user->cutGemsExchangeRestCountToday();
    _hideIfEnough();
    // Asked again after the day's number has been cut, so that the last exchange of the day
    // switches the button off.
    _refreshGemsExchangeCount();
}

void GemShopWindow::_refreshGemsExchangeCount() {
    const bool anyLeft = UserInfo::getInstance()->refreshGemsExchangeRestCount() > 0;
    // The button's own state serves as the memory of the last answer, so the caption is rewritten
    // only when exchanges run out or come back.
    if (anyLeft == exchangeButton->isEnabled()) return;
    exchangeButton->setEnabled(anyLeft);
    exchangeCaption->setFontSize(anyLeft ? 26 : 24);
    exchangeCaption->setStringWithID(anyLeft ? "ex_get_it" : "ex_come_tomorrow");
}
