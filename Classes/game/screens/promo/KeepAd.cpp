/*
 * Pops a picture up over a dimmed layer that swallows touches, and takes it down again. Showing
 * goes through _popIn, which sets the shown flag only when the animation ends; hiding shrinks the
 * picture, runs the owner's hook and removes the panel. The derived panels call init with their
 * own id first and then add their parts to the picture, so that these scale with it.
 */
#include "game/screens/promo/KeepAd.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "game/common/Buttons.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "ui/buttons/SpriteButtonRedPoint.h"
#include "ui/buttons/SpriteButtonZooming.h"

namespace {

constexpr float kPopSeconds = 0.2f;
constexpr int kSharesNeeded = 3;

UserInfo* user() {
    return UserInfo::getInstance();
}

}  // namespace

KeepAd* KeepAd::create(int id) {
    return createRef<KeepAd>(id);
}

bool KeepAd::init(int id) {
    if (!initWithColor(Color4B(0, 0, 0, 128))) return false;
    // Ids from 3 upwards share one picture: 2 loads keep_ad_2.png, while 3 and 5 both load
    // keep_ad_7.png.
    picture = Sprite::create(fmt::format("keep_ad_{}.png", id >= 3 ? 7 : id));
    if (!picture) return false;
    picture->setPosition(getContentSize().centre());
    picture->setScale(0);
    addChild(picture);

    touchListener = TouchListener::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](Touch* touch, Event* event) { return _onTouchBegan(touch, event); };
    // Off until _popIn, or the invisible panel would swallow touches meant for what lies below.
    touchListener->setEnabled(false);
    getEventDispatcher()->addListener(touchListener, this);
    setVisible(false);
    return true;
}

void KeepAd::onExit() {
    LayerColor::onExit();
    TextureCache::getInstance()->removeTexture(picture->getTexture());
}

void KeepAd::showUp() {
    user()->logKeepAdDay();
    _popIn();
}

void KeepAd::_popIn() {
    setVisible(true);
    // Puts the layer at the world origin wherever the parent stands: under an unscaled parent at
    // (100, 50) it goes to (-100, -50).
    if (getParent()) setPosition(getParent()->convertToNodeSpace(Vec2()));
    touchListener->setEnabled(true);
    picture->runAction(Sequence::create(Ease::create(Curve::BackOut, ScaleTo::create(kPopSeconds, 1)),
                                        CallFunc::create([this] { shown = true; })));
}

// Clearing the flag first keeps a further touch on the layer from starting the hiding again.
void KeepAd::hideDownAndClear() {
    // The analyzer takes the hold's test for null as a sign that `this` may be null in the answer below.
    // NOLINTBEGIN(clang-analyzer-core.CallAndMessage)
    shown = false;
    // A pop-in that is still running would otherwise set the flag again at its end.
    picture->stopAllActions();
    picture->runAction(
        Sequence::create(Ease::create(Curve::BackIn, ScaleTo::create(kPopSeconds, 0)), CallFunc::create([this] {
                             // The hook or the removal may drop the last reference to the panel,
                             // so one is held until both are done.
                             const RefPtr<KeepAd> keepAlive(this);
                             if (onHidden) onHidden();
                             removeFromParent();
                         })));
    // NOLINTEND(clang-analyzer-core.CallAndMessage)
}

// Claims the touch even when it comes too early to close the panel, so that nothing below receives
// it.
bool KeepAd::_onTouchBegan(Touch*, Event*) {
    if (shown) hideDownAndClear();
    return true;
}

SpriteButton* KeepAd::_addCloseButton() {
    return addButton(picture, "unlock_all_bt2.png", {404, 445}, [this] { hideDownAndClear(); });
}

SpriteButton* KeepAd::_addBreathingButton(const char* frame, Vec2 position, std::function<void()> onClick) {
    SpriteButton* button = SpriteButtonZooming::create(frame, 0.95f, 0.3f, 0);
    button->setPosition(position);
    button->setCallback(std::move(onClick));
    picture->addChild(button);
    return button;
}

bool ShareKeepAd::init() {
    if (!KeepAd::init(kShare)) return false;
    // One share made gives 3 - 1 = 2 and ad_number_2.png. The lower bound keeps the number at 1
    // when three or more shares have been made.
    addSprite(picture, fmt::format("ad_number_{}.png", std::max(1, kSharesNeeded - user()->getShareCount())),
              {192, 418});
    return true;
}

bool UnlockAllKeepAd::init() {
    if (!KeepAd::init(kUnlockAll)) return false;
    closeButton = _addCloseButton();
    unlockButton = _addBreathingButton("unlock_all_bt1.png", {312, 40}, [this] { _onUnlockAll(); });
    unlockButton->setDisabledSpriteFrame("unlock_all_bt3.png");
    return true;
}

// Unlike the base, this records no sign-in day.
void UnlockAllKeepAd::showUp() {
    _refreshButton();
    _popIn();
}

// Both buttons go dead before the shrinking starts, so no second close and no purchase can be
// triggered during it.
void UnlockAllKeepAd::hideDownAndClear() {
    closeButton->setTouchEnable(false);
    unlockButton->setTouchEnable(false);
    KeepAd::hideDownAndClear();
}

// A touch on the picture is claimed but does not close the panel; only one outside it goes on to
// the base.
bool UnlockAllKeepAd::_onTouchBegan(Touch* touch, Event* event) {
    return picture->containsWorldPoint(touch->getLocation()) || KeepAd::_onTouchBegan(touch, event);
}

void UnlockAllKeepAd::_refreshButton() {
    const bool forSale = !user()->isAllGoldBallUnlocked();
    unlockButton->setEnabled(forSale);
    SpriteButtonRedPoint::dispatchShowHideEvent("UnlockAll", forSale);
}

// Having exactly the price is enough. The refresh comes after the unlocking because it reads the
// unlocked state to disable the button and hide the red point.
void UnlockAllKeepAd::_onUnlockAll() {
    if (user()->getGolds() < GlobalSetting::GS_GOLD_FOR_UNLOCK_ALL) return;
    playSound("dyy_lctp");
    user()->gainGolds(-GlobalSetting::GS_GOLD_FOR_UNLOCK_ALL);
    user()->unlockAllGoldBalls();
    _refreshButton();
}

bool FirstPayKeepAd::init() {
    if (!KeepAd::init(kFirstPay)) return false;
    _addCloseButton();
    _addBreathingButton("first_pay_ad_bt.png", {330, 48}, [this] { _onGoGift(); });
    return true;
}

void FirstPayKeepAd::_onGoGift() {
    // The home has no gift window to show, and asking it for one would leave its keys off for good.
    hideDownAndClear();
}
