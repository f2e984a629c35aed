/*
 * Builds a window with a shelf of tool packs, one cell for each entry of a constant table. An
 * entry joins a picture and a price to two member functions of UserInfo, so that one purchase
 * routine serves every tool. A tap leads to _onBuy, which checks the cap and then the gold before
 * it changes anything. If the gold is short, the gold prompt opens instead.
 */
#include "game/play/tools/BuyItemWindowUI.h"

#include "game/common/Buttons.h"
#include "game/common/Labels.h"
#include "game/common/Sprites.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/screens/gold/GoldPromptWindowUI.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/scroll/ScrollContainer.h"
#include "ui/scroll/ScrollContainerCell.h"
#include "ui/scroll/ScrollInnerContainerNormal.h"
#include "ui/text/NumberAtlas.h"
#include "ui/text/VeltoLabel.h"

// The last two fields point to member functions and are called on the UserInfo instance: one reads
// how many of the tool the player has, the other adds to them.
struct BuyItemWindowUI::Product {
    const char* frame;
    int price;
    int (UserInfo::*count)() const;
    void (UserInfo::*gain)(int);
};

namespace {

// The prices in kProducts are for packs of this size, so the two must change together.
constexpr int kPackSize = 5;
constexpr int kMostOfATool = 999;

// The button callbacks keep references to these entries long after init has returned, so the table
// must have static storage.
constexpr BuyItemWindowUI::Product kProducts[] = {
    {"play_itemshop_qkyj.png", GlobalSetting::GS_GOLD_FOR_5_HAMMER, &UserInfo::getHammerCount,
     &UserInfo::virtualGainHammerCount},
    {"play_itemshop_tszy.png", GlobalSetting::GS_GOLD_FOR_5_EYES, &UserInfo::getEyesCount,
     &UserInfo::virtualGainEyesCount},
    {"play_itemshop_hslj.png", GlobalSetting::GS_GOLD_FOR_5_THUNDER, &UserInfo::getThunderCount,
     &UserInfo::virtualGainThunderCount},
    {"play_itemshop_blys.png", GlobalSetting::GS_GOLD_FOR_5_WATER, &UserInfo::getWaterCount,
     &UserInfo::virtualGainWaterCount},
};

}  // namespace

bool BuyItemWindowUI::init() {
    if (!BaseWindowUI::init()) return false;
    titleLabel->setStringWithID("buy_item_1");
    localBg->setSpriteFrame("play_itemshop_bg.png");
    addCaption(addButton(background, "public_icon_1.png", BUTTON0_POS, [this] { hideDown(); }, keyPackage, {0, 0}),
               "buy_item_2", 36);
    closeButton->setLogicPosition(2, 2);

    ScrollContainer* shelf = ScrollContainer::create({476, 200}, {0, 200});
    shelf->setPosition(82, 150);
    shelf->setDirection(ScrollContainer::Direction::Horizontal);
    shelf->getInnerContainer()->setMaxCellsCountInX(100);
    shelf->getInnerContainer()->setMargin({.left = 20, .right = 20});
    background->addChild(shelf);
    addSpriteAtFraction(background, "play_itemshop_bgzz.png", Anchor::kCentre, 1);

    // The default size comes before the cells are created, because _addProduct centres each button
    // by the size of its cell.
    ScrollContainerCell::setDefaultSize({200, 200});
    for (int column = 0; column < std::ssize(kProducts); ++column) _addProduct(shelf, kProducts[column], column);
    // Once is enough, after the last cell has been added.
    shelf->getInnerContainer()->refreshCellsPos(0);
    // Comes last, so that it also covers the product buttons, which _addProduct has put into the
    // same keyPackage.
    keyPackage.setButtonsEnabled(false);
    return true;
}

void BuyItemWindowUI::_addProduct(ScrollContainer* shelf, const Product& product, int column) {
    ScrollContainerCell* cell = ScrollContainerCell::create();
    SpriteButton* button = addButton(cell, product.frame, cell->getContentSize().centre(),
                                     [this, &product] { _onBuy(product); }, keyPackage, {column, 1});
    button->setScaleDiff(0.05f);
    button->putIntoScrollContainer(shelf, cell, {8, 8});
    addSprite(button, "play_brick_goldicon.png", {61, 41});
    addNumber(button, std::to_string(product.price), "play_itemshop_%c.png", {120, 40})->setMargin(-2);
    static_cast<ScrollInnerContainerNormal*>(shelf->getInnerContainer())->pushBackCell(cell, false);
}

void BuyItemWindowUI::_onBuy(const Product& product) {
    UserInfo* user = UserInfo::getInstance();
    KKPumletScene* game = user->getGameScene();
    // A pack is sold only if it fits whole: at 994 it brings the count to 999, while at 995 the
    // tap does nothing.
    if ((user->*product.count)() > kMostOfATool - kPackSize) return;
    if (game->getVirtualGold() < product.price) return _ShowGoldPromptUI();
    // gainGold multiplies only positive amounts, so the price is taken exactly, even while the
    // gold timer is running. It also refreshes the gold label.
    game->gainGold(-product.price);
    _showFlag();
    (user->*product.gain)(kPackSize);
}

void BuyItemWindowUI::_ShowGoldPromptUI() {
    GoldPromptWindowUI::showOver(this, keyPackage, "Buy Item");
}

void BuyItemWindowUI::_showFlag() {
    showFlag(this, "gmcg.png");
}
