/*
 * Draws a number twice, each time through a clip that shows only one half of it. The halves start
 * 20 units to either side, meet in the middle, and the whole node then fades and removes itself.
 */
#include "game/play/feedback/CritText.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Sprite.h"
#include "game/common/Sprites.h"

namespace {

constexpr Size kHalf{160, 20};
constexpr float kSlideSeconds = 0.15f;

}  // namespace

Node* CritText::createNum(int number) {
    Node* text = Node::create();
    Size size;
    // The "s" picks the minus picture, which takes 25 units, and each digit takes 20: for 12 the
    // pictures stand at 0, 25 and 45, and the width is 65.
    for (const char sign : fmt::format("s{}", number)) {
        Sprite* glyph = addSprite(text, fmt::format("game_number4_{}.png", sign), {size.width, 0});
        glyph->setAnchorPoint(Anchor::kBottomLeft);
        size = sign == 's' ? Size(25, glyph->getContentSize().height) : size + Size(20, 0);
    }
    text->setContentSize(size);
    text->setCascadeOpacityEnabled(true);
    text->setAnchorPoint(Anchor::kCentre);
    return text;
}

bool CritText::init(int number) {
    _addHalf(number, Anchor::kBottom, {-20, 0}, {0, 0}, 0);
    _addHalf(number, Anchor::kTop, {20, 1}, {0, 1}, kHalf.height);
    setCascadeOpacityEnabled(true);
    setOpacity(60);
    runAction(Sequence::create(FadeIn::create(kSlideSeconds), DelayTime::create(0.1f), FadeOut::create(0.1f),
                               RemoveSelf::create()));
    return true;
}

// The text is centred on numberY: at 0, the clip's bottom edge, only its upper half shows; at the
// clip's full height, only the lower.
void CritText::_addHalf(int number, Vec2 anchor, Vec2 from, Vec2 to, float numberY) {
    Node* clip = ClippingRectangleNode::create(Rect({}, kHalf));
    clip->setContentSize(kHalf);
    clip->setAnchorPoint(anchor);
    clip->setPosition(from);
    clip->setCascadeOpacityEnabled(true);
    clip->runAction(MoveTo::create(kSlideSeconds, to));
    addChild(clip);
    Node* text = createNum(number);
    text->setPosition(kHalf.width / 2, numberY);
    clip->addChild(text);
}
