/*
 * Stages the result of a finished game as a chain of timed steps. Once the window is shown, a
 * timer counts the layer up; reaching the target starts the pop-ins, and the last of these adds
 * the home and retry buttons. newRecord decides which pop-in is the last. The cross exists from
 * the start, so the player can leave in the middle of the chain, and later steps look at the key
 * package to see whether input is still wanted.
 */
#include "game/play/windows/GameNewResultUI.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "game/common/Buttons.h"
#include "game/common/Labels.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/play/feedback/TinyResultStars.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/play/windows/PageAd.h"
#include "game/screens/gold/ExtraShopEntry.h"
#include "game/screens/promo/AdsNativeWindow.h"
#include "game/screens/shops/ShopWindows.h"
#include "services/GameService.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/text/NumberAtlas.h"
#include "ui/text/VeltoLabel.h"

namespace {

constexpr char kCountUp[] = "RefreshAtlas";
constexpr float kRecordColumns[] = {128, 301, 473};

FiniteTimeAction* popIn() {
    return Ease::create(Curve::BackOut, ScaleTo::create(0.4f, 1));
}

/// The fanfares are numbered from 1, each grander than the last.
void popInWithFanfare(Node* node, float delay, int fanfare, std::function<void()> afterwards) {
    // The sound starts together with the growth, after the delay; the callback waits until the
    // node has its full size.
    node->runAction(Sequence::create(DelayTime::create(delay),
                                     CallFunc::create([fanfare] { playSound(fmt::format("se_lianji{}", fanfare)); }),
                                     popIn(), CallFunc::create(std::move(afterwards))));
}

constexpr int kShopZ = 20;

/// A product that is advertised under the window.
struct Offer {
    const char* name;  // in the names of its picture and its texts
    BaseWindow* (*createShop)();
};

// The lambda captures nothing, which lets it convert to the plain function pointer in Offer. The
// shop window is made when that pointer is called, not when the offer is drawn.
template <typename Shop>
Offer offerOf(const char* name) {
    return {name, []() -> BaseWindow* { return createRef<Shop>(); }};
}

/// One of those that the player can still use.
Offer drawOffer() {
    const UserInfo* user = UserInfo::getInstance();
    // Gold goes in without a condition, so the list is never empty and the upper bound below is at
    // least 0. A player who has the other three gets gold.
    std::vector<Offer> offers{offerOf<GoldShopWindow>("gold")};
    if (!user->isMixedNoAds()) offers.push_back(offerOf<NoAdsShopWindow>("noads"));
    if (!user->checkBallUnlock(UserInfo::kThunderBall)) offers.push_back(offerOf<ThunderBallShopWindow>("thunder"));
    if (!user->isForeverDoubleLine()) offers.push_back(offerOf<ForeverLineWindow>("aimline"));
    return offers[Random::between(0, static_cast<int>(offers.size()) - 1)];
}

}  // namespace

GameNewResultUI* GameNewResultUI::create(int bestAtStart, int layerReached, int perfects, int bestCombo,
                                         int goldGained) {
    return createRef<GameNewResultUI>(bestAtStart, layerReached, perfects, bestCombo, goldGained);
}

bool GameNewResultUI::init(int bestAtStart, int layer, int perfects, int bestCombo, int goldGained) {
    if (!_initWithBackground(createSprite("settlement_bg.png"))) return false;
    // The stored best must already include this game, since it is compared with the best from the
    // start: 40 then and 45 now is a record, 40 and 40 is not.
    const int best = UserInfo::getInstance()->getMaxLevel();
    const bool arabic = Label::isArabic();
    GameService::getInstance()->uploadScore("Layers", best);
    newRecord = bestAtStart < best;
    layerReached = layer;

    background->setPosition(getContentSize().width / 2, getContentSize().height - 480);
    // This order has to match the numbered pictures, and it differs from the parameters, where the
    // combo comes before the gold.
    _addRecords({perfects, goldGained, bestCombo});
    // Stays at scale 0, and so unseen, unless _startShowIcon pops it in for a new record.
    newRecordBadge = addSprite(background, "play_jiesuan_new.png", {arabic ? 462 : 138.5f, 259.5f});
    newRecordBadge->setScale(0);
    layerNumber = addNumber(background, "", "play_combo_jds_%c.png", {301, 262});
    layerNumber->setFixedWidth(150);
    NumberAtlas* bestNumber =
        addNumber(background, std::to_string(best), "game_number3_%c.png", {arabic ? 268.f : 340.f, 179});
    bestNumber->setScale(1.2f);
    bestNumber->setFixedWidth(84);
    closeButton = addButton(background, "home_button_x.png", {547, 501}, [this] { _onComfirm(); }, keyPackage, {1, 1});

    TinyResultStars* stars = TinyResultStars::create();
    stars->setPosition(301, 645);
    background->addChild(stars, -1);
    return true;
}

// Pictures are numbered from 1, the array from 0. Both parts start at scale 0 and wait for
// _startShowIcon.
void GameNewResultUI::_addRecords(const std::array<int, 3>& numbers) {
    for (size_t i = 0; i < records.size(); ++i) {
        Record& record = records[i];
        record.picture =
            addSprite(background, fmt::format("settlement_option_{}.png", i + 1), {kRecordColumns[i], 426});
        record.number =
            addNumber(background, std::to_string(numbers[i]), "play_combo_bei_%c.png", {kRecordColumns[i], 360});
        record.picture->setScale(0);
        record.number->setScale(0);
    }
}

// Each call adds a shop entry to the background, so a window should be shown once; _onHidden then
// removes it for good.
void GameNewResultUI::showUp() {
    PopUpWindow::showUp();
    _checkToShowExtraShopEntry();
}

void GameNewResultUI::_onShown() {
    PopUpWindow::_onShown();
    scheduleOnce([this](float dt) { _startRefreshAtlas(dt); }, 0.1f, "StartRefreshAtlas");
}

// The base class goes first, because leaving the parent can destroy the window.
void GameNewResultUI::_onHidden() {
    PopUpWindow::_onHidden();
    removeFromParent();
}

void GameNewResultUI::_startRefreshAtlas(float) {
    layerShown = 0;
    schedule([this](float dt) { _refreshAtlasWithTargetStep(dt); }, 0.03f, kCountUp);
}

void GameNewResultUI::_refreshAtlasWithTargetStep(float) {
    if (layerShown == layerReached) {
        unschedule(kCountUp);
        _startShowIcon();
    } else {
        playSound("se_lunpan");
        // Moves by a twelfth of the distance left, plus one towards the target. For layer 100 it
        // shows 9, then 17, and slows to single steps near the end. The step is never longer than
        // the distance, so the test for equality is sure to be met.
        layerShown += (layerReached - layerShown) / 12 + (layerReached < layerShown ? -1 : 1);
    }
    // Also runs on the tick that ends the count, so a game that ended at layer 0 gets its number
    // too.
    layerNumber->setString(std::to_string(layerShown));
}

// Exactly one pop-in carries loadButtons, so the buttons are added once. The pictures start at
// 0.1, 0.5 and 0.9 seconds and the third is done at 1.3; a record's badge follows at 1.5 and moves
// the buttons to 1.9.
void GameNewResultUI::_startShowIcon() {
    const std::function<void()> loadButtons = [this] { _loadTwoButtons(); };
    for (int i = 0; i < std::ssize(records); ++i) {
        const float delay = 0.1f + 0.4f * static_cast<float>(i);
        const bool last = i + 1 == std::ssize(records) && !newRecord;
        popInWithFanfare(records[i].picture, delay, i + 1, last ? loadButtons : nullptr);
        records[i].number->runAction(Sequence::create(DelayTime::create(delay), popIn()));
    }
    if (newRecord) popInWithFanfare(newRecordBadge, 1.5f, 4, loadButtons);
}

void GameNewResultUI::_loadTwoButtons() {
    showPageAdIfReady("Game Over");
    _popInButton("public_icon_1.png", "result_2", 0, [this] { _onComfirm(); });
    // The back button can be tied to retry only now, as the retry button is made here.
    keyPackage.setBackButtonCallbackButton(_popInButton("public_icon_2.png", "result_3", 1, [this] { _onRetry(); }));
}

SpriteButton* GameNewResultUI::_popInButton(const char* frame, const char* textId, int column,
                                            std::function<void()> onClick) {
    SpriteButton* button =
        addButton(background, frame, {column == 0 ? 172.f : 426.f, 82}, std::move(onClick), keyPackage, {column, 0});
    addCaption(button, textId);
    button->setScale(0);
    // Touch stays off for the 0.4 seconds of growth.
    button->setTouchEnable(false);
    // By then the player may have left by the cross, or opened the shop.
    button->runAction(Sequence::create(
        popIn(), CallFunc::create([this, button] { button->setTouchEnable(!keyPackage.isPausedKeyListener()); })));
    return button;
}

void GameNewResultUI::_checkToShowExtraShopEntry() {
    const Offer offer = drawOffer();
    ExtraShopEntry* entry = ExtraShopEntry::create();
    background->addChild(entry);
    // The name builds the picture and both texts: "noads" needs extra_shop_noads.png,
    // ex_shop_noads_1 and ex_shop_noads_2. The offer is captured by value because the local one is
    // gone by the time of a click.
    entry->setTo(fmt::format("extra_shop_{}.png", offer.name), fmt::format("ex_shop_{}_1", offer.name),
                 fmt::format("ex_shop_{}_2", offer.name), [this, offer] {
                     // The keys are off while the window comes or goes.
                     if (!keyPackage.isPausedKeyListener())
                         showChildWindow(this, keyPackage, offer.createShop(), kShopZ);
                 });
}

// Does not hide the window. What follows is left to confirmCallback, so whoever shows the window
// should set it.
void GameNewResultUI::_onComfirm() {
    AdsNativeWindow::dispatchCloseEvent();
    switchOff(keyPackage);
    if (confirmCallback) confirmCallback();
}

void GameNewResultUI::_onRetry() {
    AdsNativeWindow::dispatchCloseEvent();
    switchOff(keyPackage);
    // The keys are already off, so a second click cannot queue another retry during the delay. The
    // game scene is looked up when the timer fires, not at the click.
    scheduleOnce([](float) { UserInfo::getInstance()->getGameScene()->retryGame(); }, 0.1f, "DelayRetry");
}
