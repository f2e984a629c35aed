// What the buttons of the role screen's panels do.
#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "game/common/Buttons.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/screens/gold/GoldPromptWindowUI.h"
#include "game/screens/lists/ItemList.h"
#include "game/screens/roles/BallDetail.h"
#include "game/screens/roles/RoleDetail.h"
#include "game/screens/roles/RoleUI.h"
#include "game/screens/shops/RescueShops.h"
#include "services/EventTracker.h"

namespace {

constexpr int kRoleShopType = 2;
constexpr int kBallShopType = 3;
constexpr int kShopZ = 10;

UserInfo* user() {
    return UserInfo::getInstance();
}

}  // namespace

void RoleUI::_connectDetails() {
    // The generic parameter lets one lambda serve both panels, whose callbacks pass a RoleInfo*
    // and a BallInfo*. The item itself is not needed to sign in.
    const auto signIn = [this](const auto*) { _showSignIn(); };
    // There is no gift window to open.
    roleDetail->setCallbacks({.use = std::bind_front(&RoleUI::useRole, this),
                              .unlock = std::bind_front(&RoleUI::unlockRole, this),
                              .gift = nullptr,
                              .signIn = signIn,
                              .rescueWithHelmet = std::bind_front(&RoleUI::rescueRoleWithHelmet, this),
                              .rescueWithGems = std::bind_front(&RoleUI::rescueRoleWithGems, this)});
    ballDetail->setCallbacks({.use = std::bind_front(&RoleUI::useBall, this),
                              .unlock = std::bind_front(&RoleUI::unlockBall, this),
                              .gift = nullptr,
                              .signIn = signIn});
}

void RoleUI::useRole(RoleInfo* role) {
    // A list that is still gliding could bring another role into the slot while this one is being
    // put to use.
    roleList->stopMove();
    user()->setRoleID(role->id);
    GameUtils::dispatchCustomEvent("RRL");
}

void RoleUI::useBall(BallInfo* ball) {
    ballList->stopMove();
    user()->setBallID(ball->id);
    _refreshBalls();
}

// Buying

void RoleUI::unlockRole(RoleInfo* role) {
    roleList->stopMove();
    // The grant hangs on the payment: with 300 gold and a price of 500 the role stays locked and
    // the gold prompt opens instead.
    if (_pay(role->price, kRoleShopType, "Buy Role")) _grantRole(*role, "BuyRole");
}

void RoleUI::unlockBall(BallInfo* ball) {
    ballList->stopMove();
    // Balls had by rating or by waiting cost nothing here, whatever their price field says. They
    // still go through _pay, with a price of 0.
    const bool earned = ball->getMethod == GetMethod::BallRating || ball->getMethod == GetMethod::BallTime;
    if (!_pay(earned ? 0 : ball->price, kBallShopType, "Buy Ball")) return;
    showFlag(false);
    EventTracker::getInstance()->trackEvent("BuyBall", ball->id);
    // Has to come before the refresh, which reads the ball's state again for the cells and the
    // panel.
    user()->unlockBall(ball->id);
    _refreshBalls();
}

bool RoleUI::_pay(int price, int shopType, const char* place) {
    // Gold equal to the price is enough: 500 for a price of 500 leaves 0.
    if (user()->getGolds() >= price) {
        user()->gainGolds(-price);
        return true;
    }
    // The shop type and the place are noted before the prompt opens, so that they are already
    // there when it does.
    user()->setPopShopType(shopType);
    user()->recordLastPlaceForFreeGold(place);
    _ShowGoldPromptUI();
    return false;
}

// Shared by purchases and rescues, which differ in the event they track. It neither checks nor
// charges anything, so the caller must have done so.
void RoleUI::_grantRole(const RoleInfo& role, const char* analyticsEvent) {
    showFlag(true);
    EventTracker::getInstance()->trackEvent(analyticsEvent, role.id);
    user()->unlockRole(role.id);
    // Sent after the unlock, because _refreshRoles answers it by asking for the role's state
    // again.
    GameUtils::dispatchCustomEvent("RRL");
}

void RoleUI::showFlag(bool isRole) {
    constexpr Vec2 kStride{200, 0};
    // The point is given in world coordinates and converted, because the flag is added to this
    // window's parent, one step above the window.
    const Vec2 rest = getParent()->convertToNodeSpace({320, isRole ? 844.f : 505.f});
    Sprite* flag = addSprite(getParent(), "gmcg.png", rest - kStride, getLocalZOrder() + 1);
    flag->setOpacity(0);
    const auto slide = [&](FiniteTimeAction* fade) { return Spawn::create(fade, MoveBy::create(0.3f, kStride)); };
    // The flag starts 200 to the left of its resting point, slides in for 0.3 s, rests for 0.5 s
    // and slides out another 200 to the right. After 1.1 s in all it removes itself.
    flag->runAction(Sequence::create(slide(FadeIn::create(0.3f)), DelayTime::create(0.5f), slide(FadeOut::create(0.3f)),
                                     RemoveSelf::create()));
}

// Rescues

void RoleUI::rescueRoleWithHelmet(RoleInfo* role) {
    // The count is read at the press, so helmets bought in the shop window count the next time the
    // button is pressed.
    if (user()->getHelmetCount() >= GlobalSetting::GS_HELMET_COUNT_EXCHANGE) return _rescue(*role);
    showChildWindow(this, keyPackage, createRef<HelmetShopWindow>(), kShopZ);
}

void RoleUI::rescueRoleWithGems(RoleInfo* role) {
    if (user()->getGemsCount() >= GlobalSetting::GS_GEMS_COUNT_EXCHANGE) return _rescue(*role);
    showChildWindow(this, keyPackage, createRef<GemShopWindow>(), kShopZ);
}

void RoleUI::_rescue(const RoleInfo& role) {
    playSound("dyy_lctp");
    _grantRole(role, "RescueRole");
}

// Other windows

void RoleUI::_ShowGoldPromptUI() {
    GoldPromptWindowUI::showOver(this, keyPackage);
}

void RoleUI::_showSignIn() {
    if (signInOpener) signInOpener(keyPackage);
}

void RoleUI::showBank() {
    if (!bank) return;
    switchOff(keyPackage);
    user()->getVirtualGolds() = user()->getGolds();
    // Set before the bank is shown, so that the keys switched off above come back whenever it
    // hides.
    bank->setOnHiddenCallback([this] { switchOn(keyPackage); });
    bank->showUp();
}
