/*
 * Lists gifts in a scrolling window, one row each, and hands them out. The table kGifts drives it:
 * an entry holds the function that works out its claim state, the method that marks it taken, and
 * the goods. A row index stands for the same gift in claimButtons and in the table, so both must
 * keep one order. A press reads the state afresh and either opens the bank or claims, and each
 * refresh redraws the rows and tells the red point whether anything can be claimed.
 */
#include "game/screens/promo/PayGiftUI.h"

#include <algorithm>

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "game/common/Buttons.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "ui/buttons/SpriteButtonRedPoint.h"
#include "ui/scroll/ScrollContainer.h"
#include "ui/scroll/ScrollInnerContainerNormal.h"
#include "ui/text/VeltoLabel.h"

namespace {

using ClaimState = PayGiftUI::ClaimState;
using enum PayGiftUI::ClaimState;

// When this is false, the last gift is left out, the list is shorter and a bottom button takes the
// free room.
constexpr bool kSharing = GlobalSetting::GS_THERE_ARE_SHARE;
constexpr int kSharesNeeded = 3;
constexpr int kMoneyForTotalGift = 6;
constexpr Size kRowSize{480, 170};

UserInfo* user() {
    return UserInfo::getInstance();
}

// An amount, ball or role of 0 means that the gift has none. Key row 0 belongs to the share gift
// or to the bottom button, which are never both present.
struct Gift {
    const char* picture;
    int keyRow;
    ClaimState (*state)();
    void (UserInfo::*markTaken)();
    int hammers = 0, eyes = 0, thunders = 0, waters = 0;
    int ball = 0, role = 0;
};

/// From a stored state: 0 not bought, 1 bought, 2 taken.
ClaimState byPurchase(int state, ClaimState taken) {
    // Any state other than 0 and 1 counts as taken. The caller picks how that is shown: TakenToday
    // for the first gift, Claimed for the second.
    return state == 0 ? GoBuy : state == 1 ? Claim : taken;
}

// The taken mark is tested first, so the sum paid no longer matters after the claim. Before it, 5
// gives GoBuy and 6 gives Claim.
ClaimState totalPayState() {
    if (user()->isTotalPayGet()) return Claimed;
    return user()->getPayMoney() < kMoneyForTotalGift ? GoBuy : Claim;
}

ClaimState shareState() {
    if (user()->isShareGiftGet()) return Claimed;
    return user()->getShareCount() < kSharesNeeded ? ShareMore : Claim;
}

/// The gift for sharing comes last, as it may be left out.
const Gift kGifts[] = {
    {.picture = "home_box_1.png",
     .keyRow = 4,
     .state = [] { return byPurchase(user()->getOneYuanGiftState(), TakenToday); },
     .markTaken = &UserInfo::breakGetOneYuanPay,
     .hammers = 10,
     .eyes = 10,
     .thunders = 5,
     .waters = 5},
    {.picture = "home_box_2.png",
     .keyRow = 3,
     .state = [] { return byPurchase(user()->getFirstState(), Claimed); },
     .markTaken = &UserInfo::breakGetFirstPay,
     .eyes = 10,
     .thunders = 10,
     .ball = 108},
    {.picture = "home_box_3.png",
     .keyRow = 2,
     .state = totalPayState,
     .markTaken = &UserInfo::breakGetTotalPay,
     .hammers = 5,
     .eyes = 5,
     .thunders = 5,
     .waters = 5,
     .role = 6},
    {.picture = "home_box_4.png",
     .keyRow = 0,
     .state = shareState,
     .markTaken = &UserInfo::breakShareGift,
     .ball = 103},
};

// Amounts of 0 are passed on as they are, but a ball or role of 0 is skipped. Each event follows
// its unlock, so that listeners find the new state.
void give(const Gift& gift) {
    user()->gainHammerCount(gift.hammers);
    user()->gainEyesCount(gift.eyes);
    user()->gainThunderCount(gift.thunders);
    user()->gainWaterCount(gift.waters);
    if (gift.ball) {
        user()->unlockBall(gift.ball);
        GameUtils::dispatchCustomEvent("RBL");
    }
    if (gift.role) {
        user()->unlockRole(gift.role);
        GameUtils::dispatchCustomEvent("RRL");
    }
}

// The tag keeps the state on the button for refreshButtons to read. Titles are looked up at tag -
// 1, so the states must be numbered from 1 in the order of this array. ShareMore also fills in the
// shares still to go: one made leaves 2.
void showState(SpriteButton* button, ClaimState state) {
    constexpr const char* kTitles[] = {"gift_3", "gift_4", "gift_5", "gift_6", "gift_7"};
    const int tag = static_cast<int>(state);
    button->setTag(tag);
    button->setNormalSpriteFrame(state == GoBuy ? "shop_icon02.png" : "shop_icon01.png");
    button->setEnabled(state == GoBuy || state == Claim);

    VeltoLabel* title = button->getTitleLabel();
    if (state == ShareMore) {
        title->setStringWithIDWithFormat(kTitles[tag - 1], kSharesNeeded - user()->getShareCount());
    } else {
        title->setStringWithID(kTitles[tag - 1]);
    }
    title->setTextColor(state == GoBuy   ? Color4B(255, 255, 255, 255)
                        : state == Claim ? Color4B(82, 128, 25, 255)
                                         : Color4B(116, 116, 116, 255));
    title->enableShadow(state == GoBuy ? kTextShadowColor : Color4B(220, 220, 220, 255), {0, -2});
}

}  // namespace

bool PayGiftUI::init() {
    if (!BaseLongWindowUI::init()) return false;
    titleLabel->setStringWithID("gift_1");
    localBg->setSpriteFrame(kSharing ? "home_box_bg2.png" : "home_box_bg.png");
    closeButton->setLogicPosition(0, 5);
    // The rows come first, as the refresh and the selection below use the buttons collected there.
    _addRows();
    if (!kSharing) _addBottomButton();
    refreshButtonsFunction();
    keyPackage.setSelectedButton(claimButtons.front());
    keyPackage.setButtonsEnabled(false);
    return true;
}

void PayGiftUI::_addRows() {
    const Size view(kRowSize.width, kSharing ? 600 : 500);
    ScrollInnerContainerNormal* rows = ScrollInnerContainerNormal::create();
    list = ScrollContainer::create(view, view, rows);
    list->setAnchorPoint({0, 0});
    // Both layouts share one top edge, 52 + 600 = 152 + 500 = 652. Without sharing, the lower 100
    // are left for the bottom button.
    list->setPosition(80, kSharing ? 52 : 152);
    list->setDirection(ScrollContainer::Direction::Vertical);
    list->setEnabled(false);
    background->addChild(list);

    // Without sharing the loop stops one short of the table's end, which works only while the
    // share gift is the last entry.
    for (size_t row = 0; row < std::size(kGifts) - (kSharing ? 0 : 1); ++row) {
        ScrollContainerCell* cell = ScrollContainerCell::create();
        cell->setContentSize(kRowSize);
        cell->getMargin().bottom = -3;
        SpriteButton* button =
            addButton(addSprite(cell, kGifts[row].picture, kRowSize.centre()), "shop_icon01.png", {382, 120},
                      [this, row] { _onRowButton(row); }, keyPackage, {0, kGifts[row].keyRow});
        button->setDisabledSpriteFrame("shop_icon03.png");
        button->setTitleTTFFontSize(20);
        button->putIntoScrollContainer(list, cell, {8, 8});
        claimButtons.push_back(button);
        rows->pushBackCell(cell);
    }
    list->scrollToShowTopSide(0);
}

void PayGiftUI::_addBottomButton() {
    SpriteButton* button =
        addButton(background, "public_icon_1.png", {320, 88}, [this] { hideDown(); }, keyPackage, {0, 0});
    addDarkCaption(button, "gift_2");
    keyPackage.setBackButtonCallbackButton(button);
}

// The states are read again because they may have changed since init. The list can be scrolled
// only between this and hideDown.
void PayGiftUI::showUp() {
    BaseLongWindowUI::showUp();
    refreshButtonsFunction();
    list->setEnabled(true);
}

void PayGiftUI::hideDown() {
    BaseLongWindowUI::hideDown();
    list->setEnabled(false);
}

// The tags must be set before refreshButtons, which looks at them and not at the gifts.
void PayGiftUI::refreshButtonsFunction() {
    for (size_t row = 0; row < claimButtons.size(); ++row) showState(claimButtons[row], kGifts[row].state());
    refreshButtons();
}

void PayGiftUI::refreshButtons() {
    const auto claimable = [](const SpriteButton* button) { return button->getTag() == static_cast<int>(Claim); };
    SpriteButtonRedPoint::dispatchShowHideEvent("PayGift", std::ranges::any_of(claimButtons, claimable));
}

// Marking the gift as taken comes before the refresh, which reads the state again; the other way
// round the row would still offer the claim.
void PayGiftUI::_onRowButton(size_t row) {
    const Gift& gift = kGifts[row];
    if (gift.state() == GoBuy) return _showBank();
    if (gift.state() != Claim) return;
    (user()->*gift.markTaken)();
    _showFlag();
    refreshButtonsFunction();
    give(gift);
}

// Without a bank the press does nothing. Otherwise this window's keys are off until the bank is
// hidden, and the rows are then refreshed, as a purchase may have changed them.
void PayGiftUI::_showBank() {
    if (!bank) return;
    switchOff(keyPackage);
    bank->setOnHiddenCallback([this] {
        switchOn(keyPackage);
        refreshButtonsFunction();
    });
    bank->showUp();
}

// The flag hangs on the parent, one order above the window, so it does not depend on the window
// staying visible. It starts 200 left of the middle, slides in, rests and slides 200 further out,
// then removes itself after 0.3 + 0.5 + 0.3 = 1.1 seconds.
void PayGiftUI::_showFlag() {
    const Vec2 middle = getParent()->convertToNodeSpace(background->convertToWorldSpace({320, 399}));
    Sprite* flag = addSprite(getParent(), "home_lqcg.png", middle - Vec2(200, 0), getLocalZOrder() + 1);
    flag->setName("Flag");
    flag->setOpacity(0);
    const auto slide = [](FiniteTimeAction* fade) { return Spawn::create(fade, MoveBy::create(0.3f, {200, 0})); };
    flag->runAction(Sequence::create(slide(FadeIn::create(0.3f)), DelayTime::create(0.5f), slide(FadeOut::create(0.3f)),
                                     RemoveSelf::create()));
}
