/*
 * Shows a count on a banner that slides in, waits two seconds and slides out again; each new count
 * restarts that sequence.
 */
#include "game/play/feedback/ComboUI.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "game/common/Sprites.h"
#include "game/play/feedback/ScaleAtlas.h"

namespace {

constexpr Vec2 kHidden{125, 0};
constexpr Vec2 kShown{-125, 0};
constexpr float kSlideSpeed = 1000;

}  // namespace

bool ComboUI::init() {
    banner = addSprite(this, "play_double_bg_ch.png", kHidden);
    number = ScaleAtlas::create("0", "number_f_%c.png");
    number->setAnchorPoint(Anchor::kCentre);
    number->setPosition(47, 56);
    banner->addChild(number);
    // Its place off the right edge comes into view when the game slides away.
    banner->setVisible(false);
    return true;
}

void ComboUI::setCombo(int count) {
    if (count < 1) return;
    number->setString(std::to_string(count));
    banner->setVisible(true);
    banner->stopAllActions();
    // The slide in lasts as long as the way left: 250 units take 0.25 seconds, and a banner
    // already in place only has its wait renewed.
    banner->runAction(Sequence::create(
        MoveTo::create(kShown.distance(banner->getPosition()) / kSlideSpeed, kShown), DelayTime::create(2),
        MoveTo::create(kShown.distance(kHidden) / kSlideSpeed, kHidden), Hide::create()));
}
