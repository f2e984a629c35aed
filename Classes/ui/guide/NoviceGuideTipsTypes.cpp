#include "ui/guide/NoviceGuideTipsTypes.h"

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "ui/guide/NoviceGuide.h"
#include "ui/media/AnimLoader.h"

namespace {

using TipsMode = NoviceGuideInfo::TipsMode;

constexpr float kPointerGlobalZOrder = 20;
constexpr float kArrowGap = 10;
constexpr const char* kHandAnimation = "GuideHand";

struct ArrowPlace {
    Vec2 onBox;  // in fractions of the target's box
    Vec2 outwards;
    float rotation;
};

/// By `NoviceGuideInfo::Side`.
constexpr ArrowPlace kArrowPlaces[] = {
    {Anchor::kBottom, {0, -1}, 0},
    {Anchor::kTop, {0, 1}, 180},
    {Anchor::kLeft, {-1, 0}, 90},
    {Anchor::kRight, {1, 0}, 270},
};

bool wantsTips(const NoviceGuideInfo& step) {
    return step.tipsMode < TipsMode::None;
}

Node* emptyNodeIn(RefPtr<Node>& cache) {
    if (!cache) cache = Node::create();
    return cache;
}

/// A point in the space of the target's parent, on the screen.
Vec2 toWorld(const Node* target, Vec2 point) {
    return target && target->getParent() ? target->getParent()->convertToWorldSpace(point) : point;
}

Vec2 tipsPoint(const NoviceGuideInfo& step) {
    return Vec2(static_cast<float>(step.tipsX), static_cast<float>(step.tipsY));
}

/// The tip of the arrow is the holder's origin, about which it turns.
Node* makeArrow() {
    auto* sprite = Sprite::create();
    sprite->setSpriteFrame("guide_arrow.png");
    sprite->setAnchorPoint(Anchor::kTop);
    sprite->runAction(
        RepeatForever::create(Sequence::create(MoveTo::create(0.5f, {0, -10}), MoveTo::create(0.5f, {0, 0}))));
    auto* holder = Node::create();
    holder->addChild(sprite);
    GameUtils::setGlobalZOrderRecursively(holder, kPointerGlobalZOrder);
    return holder;
}

Node* makeHand() {
    Animation* tapping = AnimLoader::getPublicAnim(kHandAnimation);
    if (!tapping) {
        tapping = AnimLoader::createAnimation("xsyd_hand_%d.png", 0, 29, 0.05f);
        AnimLoader::addPublicAnim(tapping, kHandAnimation);
    }
    auto* sprite = Sprite::create();
    sprite->setSpriteFrame("xsyd_hand_0.png");
    sprite->setGlobalZOrder(kPointerGlobalZOrder);
    sprite->runAction(RepeatForever::create(Animate::create(tapping)));
    return sprite;
}

}  // namespace

NoviceGuideTipsTypes::~NoviceGuideTipsTypes() {
    NoviceGuide* guide = NoviceGuide::peekInstance();
    if (!guide) return;
    guide->setDialogNodeCallback(nullptr);
    guide->setTipsForButtonCallback(nullptr);
    guide->setTipsForAreaCallback(nullptr);
    guide->setTouchWrongNodeCallback(nullptr);
    guide->setKeyWrongNodeCallback(nullptr);
    guide->setOnPublicTriggerCallback(nullptr);
    guide->setOnPublicFinishStepCallback(nullptr);
}

void NoviceGuideTipsTypes::bindAllCallbacks() {
    NoviceGuide* guide = NoviceGuide::getInstance();
    guide->setDialogNodeCallback(
        [this](const auto& step) { return wantsTips(step) ? emptyNodeIn(dialogNode) : Node::create(); });
    guide->setTipsForButtonCallback(
        [this](const auto& step) { return wantsTips(step) ? _arrowFor(step) : Node::create(); });
    guide->setTipsForAreaCallback(
        [this](const auto& step) { return wantsTips(step) ? _handFor(step) : Node::create(); });
    guide->setTouchWrongNodeCallback([this](Vec2) { return emptyNodeIn(wrongTouchNode); });
    guide->setKeyWrongNodeCallback([this](KeyCode) { return emptyNodeIn(wrongKeyNode); });
    guide->setOnPublicTriggerCallback(nullptr);
    guide->setOnPublicFinishStepCallback(nullptr);
}

Node* NoviceGuideTipsTypes::_arrowFor(const NoviceGuideInfo& step) {
    if (!arrow) arrow = makeArrow();
    const Node* target = NoviceGuide::getInstance()->getLastTarget();
    if (!target) return arrow;

    if (step.tipsMode == TipsMode::AtPoint) {
        arrow->setPosition(toWorld(target, tipsPoint(step)));
    } else if (step.tipsX >= 0 && step.tipsX < std::ssize(kArrowPlaces)) {
        const ArrowPlace& place = kArrowPlaces[step.tipsX];
        const Rect box = target->getBoundingBox();
        arrow->setPosition(toWorld(target, box.origin) + box.size.at(place.onBox) + place.outwards * kArrowGap);
        arrow->setRotation(place.rotation);
    }
    return arrow;
}

Node* NoviceGuideTipsTypes::_handFor(const NoviceGuideInfo& step) {
    if (!hand) hand = makeHand();
    const Node* target = NoviceGuide::getInstance()->getLastTarget();
    if (step.tipsMode == TipsMode::AtPoint) {
        hand->setPosition(toWorld(target, tipsPoint(step)));
    } else if (target && step.tipsX != NoviceGuideInfo::kOnTouchRect) {
        hand->setPosition(toWorld(target, target->getPosition()));
    } else {
        hand->setPosition(step.touchRect.getMidX(), step.touchRect.getMidY());
    }
    return hand;
}
