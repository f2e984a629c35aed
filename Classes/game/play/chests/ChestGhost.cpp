/*
 * A dimmed chest that waits on the grid and tells the game of its coming and going by a global
 * event. It ends in one of two ways: goDelete shrinks it away, or goBeRobed plays a swirl and then
 * sends the chest picture to another node. In the second case the picture outlives the ghost, and
 * global input stays off until it has landed.
 */
#include "game/play/chests/ChestGhost.h"

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "game/common/Buttons.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/media/AnimLoader.h"

bool ChestGhost::init() {
    setCascadeOpacityEnabled(true);
    setOpacity(160);
    chestSprite = addSprite(this, "play_brick_ads.png", {});
    chestSprite->setScale(0.9f);
    closeButton = addButton(this, "play_brick_ads_x.png", {36, 36}, [this] { goDelete(); });
    closeButton->setToLightlyButton(true);
    // The button starts at no size and grows in goOut, once the chest is known to stay.
    closeButton->setScale(0);
    return true;
}

void ChestGhost::goOut() {
    GameUtils::dispatchGlobalEvent(1, kEvent, this);
    // The scene takes one chest in a round, and removes any other on the spot.
    if (!getParent()) return;
    closeButton->runAction(
        Sequence::create(DelayTime::create(0.5f), Ease::create(Curve::BackOut, ScaleTo::create(0.5f, 1))));
}

void ChestGhost::goDelete() {
    GameUtils::dispatchGlobalEvent(0, kEvent, this);
    // The shrinking takes 0.3 s, and a second tap in that time would send the going event again.
    closeButton->setEnabled(false);
    runAction(Sequence::create(Ease::create(Curve::BackIn, ScaleTo::create(0.3f, 0)), RemoveSelf::create()));
}

void ChestGhost::goBeRobed(Node* target, Vec2 targetPosition, std::function<void()> onArrive) {
    GameUtils::getInstance()->setGlobalTouchAndKeyEnabled(false);
    // Were the ghost to go before the chest has flown, input would stay off.
    stopAllActions();
    closeButton->setEnabled(false);
    closeButton->setVisible(false);
    chestSprite->setSpriteFrame("ads_box.png");
    chestSprite->setScale(0.3f);

    playSound("se_blys");
    Animation* swirl = AnimLoader::createAnimation("fx_brk_chg_%d.png", 0, 23, 0.04f);
    addSprite(this, "", {}, 100)->runAction(Sequence::create(Animate::create(swirl), CallFunc::create([=, this] {
                                                                 _fly(target, targetPosition, onArrive);
                                                             })));
}

void ChestGhost::_fly(Node* target, Vec2 targetPosition, const std::function<void()>& onArrive) {
    // The picture changes parents so that it can fly on after the ghost is gone.
    GameUtils::changeNodeParent(chestSprite, target, true, false);
    // Under the ghost it was dimmed by the cascade. It takes over that opacity of 160, so the fade
    // to full starts without a jump.
    chestSprite->setOpacity(getOpacity());
    // The callback is copied, because the one passed in goes with the ghost, a second before the
    // landing.
    const auto land = [onArrive] {
        // The receiver gets ready before input comes back, so no tap can slip in between.
        onArrive();
        GameUtils::getInstance()->setGlobalTouchAndKeyEnabled(true);
    };
    chestSprite->runAction(
        Sequence::create(Spawn::create(ScaleTo::create(1, 1), FadeIn::create(0.8f),
                                       Ease::create(Curve::SineInOut, MoveTo::create(1, targetPosition))),
                         CallFunc::create(land), RemoveSelf::create()));
    // This must stay last: it can free the ghost and the swirl's closure that holds the arguments.
    removeFromParent();
}
