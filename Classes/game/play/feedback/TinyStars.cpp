/*
 * Scatters stars over an area, each of which grows, shrinks and moves to a new random spot, over
 * and over.
 */
#include "game/play/feedback/TinyStars.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "game/common/Sprites.h"

bool TinyStars::init(int count, Size area, const std::string& frame) {
    setContentSize(area);
    setAnchorPoint(Anchor::kCentre);
    setCascadeOpacityEnabled(true);
    const auto jump = [area](Node* star) {
        const float x = Random::unit();
        star->setPosition(area.at({x, Random::unit()}));
    };
    const auto scaleTo = [](float scale) { return Ease::create(Curve::SineIn, ScaleTo::create(0.3f, scale)); };
    for (int i = 0; i < count; ++i) {
        Sprite* star = addSprite(this, frame, {});
        star->setScale(0);
        // The jump comes while the scale is 0, so it is not seen. The wait is drawn once for each
        // star, which then keeps that rhythm.
        star->runAction(RepeatForever::create(Sequence::create(
            CallFunc::createWithTarget(jump), DelayTime::create(Random::between(0.3f, 1.5f)), scaleTo(1), scaleTo(0))));
    }
    return true;
}
