/*
 * Builds short-lived pictures that remove themselves when their drift ends. The gold version hangs
 * the amount on the coin, so both move and fade as one.
 */
#include "game/play/feedback/FloatingText.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "game/common/Labels.h"
#include "game/common/Sprites.h"
#include "ui/text/NumberAtlas.h"

Sprite* floatUp(Node* parent, const std::string& frame, Vec2 position, int z, const Drift& drift) {
    const Vec2 rise(0, drift.rise);
    Sprite* sprite = addSprite(parent, frame, position, z);
    sprite->setCascadeOpacityEnabled(true);
    sprite->setOpacity(0);
    sprite->runAction(Sequence::create(
        Spawn::create(FadeIn::create(drift.fadeIn), MoveBy::create(drift.firstLeg, rise)),
        Spawn::create(FadeOut::create(drift.secondLeg), MoveBy::create(drift.secondLeg, rise)), RemoveSelf::create()));
    // With the default drift it lives 0.4 + 0.6 = 1 second and rises 40 units in all; do not keep
    // the pointer longer.
    return sprite;
}

void floatUpGold(Node* parent, int gold, Vec2 position, int z, const Drift& drift) {
    Sprite* coin = floatUp(parent, "text_gold.png", position, z, drift);
    const Size size = coin->getContentSize();
    const std::string digits = std::to_string(gold);
    // In this digit set 'a' is the plus sign.
    NumberAtlas* amount =
        Label::isArabic()
            ? addNumber(coin, digits + 'a', "game_number4_%c.png", size.at(Anchor::kLeft), Anchor::kRight)
            : addNumber(coin, 'a' + digits, "game_number4_%c.png", size.at(Anchor::kRight) + Vec2(5, 0), Anchor::kLeft);
    amount->setCascadeOpacityEnabled(true);
}
