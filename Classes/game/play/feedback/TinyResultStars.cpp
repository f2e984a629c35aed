/*
 * Places six spinning stars at fixed points of a 500 by 160 area, and lets each grow and shrink
 * for ever at its own random pace.
 */
#include "game/play/feedback/TinyResultStars.h"

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "game/common/Sprites.h"

TinyResultStars* TinyResultStars::create() {
    return createRef<TinyResultStars>();
}

bool TinyResultStars::init() {
    setContentSize({500, 160});
    setAnchorPoint(Anchor::kCentre);
    setCascadeOpacityEnabled(true);
    for (const Vec2 place : {Vec2(21, 29), Vec2(47, 95), Vec2(183, 128), Vec2(335, 88), Vec2(432, 92), Vec2(468, 29)}) {
        Sprite* star = addSprite(this, "settlement_embellish.png", place);
        star->setScale(0);
        star->runAction(RepeatForever::create(RotateBy::create(Random::between(1.f, 3.f), 360.f)));
        const float delay = Random::between(0.f, 0.6f);
        const float size = Random::between(0.5f, 1.f);
        const float rest = Random::between(0.3f, 0.8f);
        // The random delay keeps the stars out of step. The lambda runs after this loop pass has
        // ended, so it copies its values.
        GameUtils::delayCall(star, delay, [=] {
            star->runAction(RepeatForever::create(
                Sequence::create(ScaleTo::create(0.6f, size), ScaleTo::create(0.6f, 0), DelayTime::create(rest))));
        });
    }
    return true;
}
