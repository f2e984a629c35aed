// The demon guards the helmets. Each swipe across him is one hit, and he is tougher for every helmet already won.
#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/LayerColor.h"
#include "engine/widgets/LoadingBar.h"
#include "game/common/Buttons.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/play/chests/ChestLayer.h"
#include "services/EventTracker.h"
#include "ui/bars/VeltoLoadingBar.h"
#include "ui/buttons/SpriteButton.h"

namespace {

constexpr int kHitsByHelmets[] = {10, 30, 80, 200, 600};
constexpr Rect kDemonBox{88, 21, 150, 235};
constexpr int kOverDemonZ = 100;

}  // namespace

// Starts the fight. The table is read by the number of helmets won, so with 2 helmets he takes 80
// hits; a count outside the table reads entry 0, 10 hits. Both HP fields are set together, as
// _slash works out the bar from their ratio.
void ChestLayer::_onNoIconOccur() {
    const int helmets = UserInfo::getInstance()->getHelmetCount();
    demonHP = maxDemonHP = kHitsByHelmets[helmets > 0 && helmets < std::ssize(kHitsByHelmets) ? helmets : 0];
    GameUtils::getInstance()->setGlobalTouchAndKeyEnabled(true);

    // An empty node that only carries the listener. It swallows the touches that _onTouchBegan
    // accepts, and a touch on the close button is refused there so that the button still gets it.
    Node* swipeCatcher = Node::create();
    addChild(swipeCatcher, 1000);
    TouchListener* swipes = TouchListener::create();
    swipes->setSwallowTouches(true);
    swipes->onTouchBegan = std::bind_front(&ChestLayer::_onTouchBegan, this);
    swipes->onTouchMoved = std::bind_front(&ChestLayer::_onTouchMoved, this);
    getEventDispatcher()->addListener(swipes, swipeCatcher);

    flashLayer = LayerColor::create(Color4B(Colors::kWhite));
    flashLayer->setVisible(false);
    addChild(flashLayer);
    closeButton->setPosition(closeButton->getPosition() + Vec2(20, 160));
    popInButton(closeButton);
    _addHealthBar();
    demonGuide = addLayout(totem, "a_demon_guide");
    demonGuide->setPosition(157, -100);
}

void ChestLayer::_addHealthBar() {
    hpBarBack =
        addSprite(totem->getParent(), "ads_result_demon_hp_back.png", totem->getPosition() + Vec2(0, 150), kOverDemonZ);
    hpBar = VeltoLoadingBar::createWithSpriteFrameName("ads_result_demon_hp_bar.png");
    hpBar->setNormalizedPosition(Anchor::kCentre);
    hpBar->setPercent(100);
    hpBarBack->addChild(hpBar);
}

// Refuses touches once he is beaten, while the window is not fully shown, and on the close button.
// The start point is kept because the first slash takes its direction from it.
bool ChestLayer::_onTouchBegan(Touch* touch, Event*) {
    if (demonHP <= 0 || windowState != WindowState::Shown || closeButton->containsWorldPoint(touch->getLocation()))
        return false;
    lastTouch = touch->getLocation();
    return true;
}

void ChestLayer::_onTouchMoved(Touch* touch, Event*) {
    // The finger that dealt the last blow may still be moving; without this test the HP would drop
    // below 0.
    if (demonHP <= 0) return;
    const Vec2 point = touch->getLocation();
    const bool inside = kDemonBox.containsPoint(totem->convertToNodeSpace(point));
    // A hit counts when the finger leaves the box after being inside, so one long touch can go
    // back and forth for several hits. lastTouch changes only on a hit: a touch that begins at x
    // 50 and leaves at 400 goes right, and leaving next at 60 goes left.
    if (std::exchange(slashInside, inside) && !inside) _slash(point.x < std::exchange(lastTouch, point).x);
}

void ChestLayer::_slash(bool toTheLeft) {
    // Only the first hit has a guide to remove; clearing the pointer keeps later hits off the
    // removed node.
    totem->removeChild(std::exchange(demonGuide, nullptr));
    totem->stopAllActions();
    totem->setSpriteFrame(toTheLeft ? "ads_result_demon_hit_1.png" : "ads_result_demon_hit_2.png");
    flashLayer->stopAllActions();
    flashLayer->runAction(Sequence::create(Blink::create(0.1f, 1), Hide::create()));
    playSound("se_hit_demon");

    // The hit is taken off here, inside the sum: the first of 10 leaves 9 and a share of 90. The
    // slide starts from the percent now on show, so quick hits do not make the bar jump.
    const float share = 100.f * static_cast<float>(--demonHP) / static_cast<float>(maxDemonHP);
    hpBar->stopAllActions();
    hpBar->runAction(
        ActionFloat::create(0.1f, hpBar->getPercent(), share, [this](float percent) { hpBar->setPercent(percent); }));
    // Leaves before the resting picture is ordered, which would otherwise break into the crying.
    if (demonHP == 0) return _onDemonBeaten();
    GameUtils::delayCall(totem, 0.5f, [this] { totem->setSpriteFrame("ads_result_demon_1.png"); });
}

// The bar gets 0.1 seconds to slide to empty before it hides. The close button goes, so it cannot
// end the window before the helmet is offered.
void ChestLayer::_onDemonBeaten() {
    hpBarBack->runAction(Sequence::create(DelayTime::create(0.1f), Hide::create()));
    closeButton->stopAllActions();
    closeButton->setVisible(false);
    closeButton->setEnabled(false);
    GameUtils::delayCall(totem, 0.5f, [this] {
        totem->runAction(RepeatForever::create(
            Animate::create(publicAnimation("DEMONOVER", "ads_result_demon_cry_%d.png", 1, 2, 0.1f))));
    });
    GameUtils::delayCall(this, 3.5f, [this] { demonEscape(); });
}

// Totem removes itself after 3 seconds, so its parent and position are read now, before the rise
// has moved it.
void ChestLayer::demonEscape() {
    totem->runAction(Sequence::create(MoveBy::create(3, {0, 1000}), RemoveSelf::create()));
    chestHolder->stopAllActions();
    chestHolder->setCascadeOpacityEnabled(true);
    chestHolder->setOpacity(255);
    chestHolder->runAction(FadeOut::create(3));

    playOnce(totem->getParent(), publicAnimation("DEMONESCAPE", "fx_brk_chg_%d.png", 0, 23, 0.1f), totem->getPosition(),
             kOverDemonZ);
    playSound("ads_box_icon_occur");
    helmetButton = addButton(totem->getParent(), "ads_box_icon_18.png", totem->getPosition(), [this] { hat_out(); });
    helmetButton->setLocalZOrder(kOverDemonZ);
    helmetButton->setToLightlyButton(true);
    helmetButton->setScale(1.6f);
    helmetButton->setMute(true);
    // Stays off until offer runs, 1 + 1.5 = 2.5 seconds later, when the helmet has faded in.
    helmetButton->setEnabled(false);
    helmetButton->setCascadeOpacityEnabled(true);
    addSpriteAtFraction(helmetButton, "ads_box_rays.png", Anchor::kCentre, -1)->setScale(0.4f);
    helmetButton->setOpacity(0);
    const auto offer = [this] {
        helmetButton->runAction(wobble());
        helmetButton->setEnabled(true);
    };
    helmetButton->runAction(Sequence::create(DelayTime::create(1), FadeIn::create(1.5f), CallFunc::create(offer)));
}

void ChestLayer::hat_out() {
    UserInfo* user = UserInfo::getInstance();
    // Comes first, so that a second tap cannot win a second helmet.
    helmetButton->setEnabled(false);
    // Reports the count before the gain: the third helmet is tracked as 2.
    EventTracker::getInstance()->trackEvent("ExchangeHelmet", user->getHelmetCount());
    user->gainHelmetCount(1);
    playSound("ads_box_add");
    helmetButton->stopAllActions();
    helmetButton->runAction(Sequence::create(Spawn::create(FadeOut::create(1), MoveBy::create(1, {0, 100})),
                                             CallFunc::create([this] { hideDown(); })));
}
