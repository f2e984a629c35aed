/*
 * Lays a dark sheet that blocks touches over the scene, leaves one area open and runs queued steps
 * one by one. The stencil is inverted, so shapes put into it become holes. Of the two touch
 * listeners, the stepper finds out whether a touch is in the open area and the blocker swallows it
 * if not. Each way to open an area goes through _openArea, which first undoes the last one. The
 * guide needs a parent before showUp or a pointer is used.
 */
#include "game/play/guide/GameNoviceGuide.h"

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "game/common/Sprites.h"

namespace {

constexpr char kNextEvent[] = "NextGuide";
constexpr float kRaisedZ = 10;
constexpr int kStepPriority = -128;

}  // namespace

GameNoviceGuide* GameNoviceGuide::create() {
    return createRef<GameNoviceGuide>();
}

void GameNoviceGuide::dispatchNextGuideRequest() {
    GameUtils::dispatchCustomEvent(kNextEvent);
}

bool GameNoviceGuide::init() {
    if (!ClippingNode::init()) return false;
    setContentSize(Director::getInstance()->getVisibleSize());
    setStencil(Node::create());
    setInverted(true);
    setAlphaThreshold(1);
    addChild(LayerColor::create(Color4B(0, 0, 0, 128)), 0, "BlackTouch");
    _makePointers();
    _addListeners();
    // This needs the listeners made above. Until showUp no touch is blocked, and "NextGuide"
    // events are ignored too.
    setEnabled(false);
    return true;
}

void GameNoviceGuide::_makePointers() {
    hand = createSprite("xsyd_hand_0.png");
    hand->runAction(RepeatForever::create(Animate::create(publicAnimation("GuideHand", "xsyd_hand_%d.png", 0, 29))));
    // The tip bobs inside this node, so rotating the arrow turns the bobbing with it.
    arrow = Node::create();
    Sprite* tip = addSprite(arrow, "play_xsyd_jt.png", {});
    tip->setAnchorPoint(Anchor::kTop);
    tip->runAction(RepeatForever::create(Sequence::create(MoveTo::create(0.5f, {0, -10}), MoveTo::create(0.5f, {}))));
}

void GameNoviceGuide::_addListeners() {
    TouchListener* blocker = TouchListener::create();
    blocker->setSwallowTouches(true);
    // A touch that has just run a step belongs to the game, although that step may have moved the area.
    const auto letThrough = std::make_shared<bool>(false);
    blocker->onTouchBegan = [letThrough](Touch*, Event*) { return !*letThrough; };
    getEventDispatcher()->addListener(blocker, this);

    TouchListener* stepper = TouchListener::create();
    stepper->onTouchBegan = [this, letThrough](Touch* touch, Event*) {
        *letThrough = _isOpenAt(touch->getLocation());
        // Worked out before the step, which may change the mode. Otherwise a step that sets
        // TouchEnds would claim the touch that started it, and its release could run one step
        // more.
        const bool claimed = *letThrough && mode == NextSceneMode::TouchEnds;
        if (*letThrough && mode == NextSceneMode::TouchBegins) goNextGuideScene();
        return claimed;
    };
    stepper->onTouchEnded = [this](Touch* touch, Event*) {
        if (mode == NextSceneMode::TouchEnds && _isOpenAt(touch->getLocation())) goNextGuideScene();
    };
    getEventDispatcher()->addFixedListener(stepper, kStepPriority);

    listeners = {blocker, stepper,
                 GameUtils::bindCustomListener(this, kNextEvent, [this](EventCustom*) { goNextGuideScene(); })};
}

void GameNoviceGuide::onExit() {
    ClippingNode::onExit();
    // The callbacks hold this, so they must not outlast the stay in the scene. Only init makes
    // listeners, so a guide that is added again has none.
    for (EventListener* listener : std::exchange(listeners, {})) getEventDispatcher()->removeListener(listener);
}

void GameNoviceGuide::showUp() {
    // Puts the overlay's origin on the screen's, so that holes given in screen coordinates fit.
    setPosition(getParent()->convertToNodeSpace({}));
    setVisible(true);
    setEnabled(true);
}

void GameNoviceGuide::hideDown() {
    disableAllArea();
    setVisible(false);
    setEnabled(false);
}

void GameNoviceGuide::setEnabled(bool enabled) {
    for (EventListener* listener : listeners) listener->setEnabled(enabled);
}

void GameNoviceGuide::goNextGuideScene() {
    if (steps.empty()) return;
    // Taken off the queue before it runs, so the step can add, clear or run further steps without
    // destroying itself.
    const Step step = std::move(steps.front());
    steps.pop_front();
    step(this);
}

// Areas

void GameNoviceGuide::disableAllArea() {
    touchArea = {};
    // The order goes back to 0, whatever it was before, so only nodes that belong at 0 should be
    // raised.
    if (raisedNode) GameUtils::setGlobalZOrderRecursively(std::exchange(raisedNode, nullptr), 0);
    getStencil()->removeAllChildren();
    // Without cleanup the hand and the arrow keep their endless actions for the next use.
    if (pointer) std::exchange(pointer, nullptr)->removeFromParent(false);
}

void GameNoviceGuide::_openArea(const Rect& touchRect, Node* showNode) {
    disableAllArea();
    touchArea = touchRect;
    pointer = showNode;
    if (!pointer) return;
    pointer->setVisible(true);
    // As a child of the parent and not of the overlay, the pointer is not clipped by the stencil.
    getParent()->addChild(pointer, getLocalZOrder() + 1);
}

void GameNoviceGuide::enableArea(const Rect& touchRect, const Rect& holeRect, Node* showNode) {
    Node* hole = LayerColor::create(Color4B(Colors::kWhite));
    hole->setContentSize(holeRect.size);
    hole->setPosition(holeRect.origin);
    enableArea(touchRect, hole, showNode);
}

void GameNoviceGuide::enableArea(const Rect& touchRect, Node* holeShape, Node* showNode) {
    _openArea(touchRect, showNode);
    holeShape->removeFromParent(false);
    getStencil()->addChild(holeShape);
}

void GameNoviceGuide::enableAreaWithChangeGlobalZOrder(const Rect& touchRect, Node* node, Node* showNode) {
    _openArea(touchRect, showNode);
    raisedNode = node;
    GameUtils::setGlobalZOrderRecursively(node, kRaisedZ);
}

void GameNoviceGuide::showHand(const Rect& touchRect, Vec2 point) {
    hand->setPosition(getParent()->convertToNodeSpace(point));
    enableArea(touchRect, touchRect, hand);
}

void GameNoviceGuide::showArrow(Node* node, Side side) {
    struct Placing {
        Vec2 onBox, gap;
        float rotation;
    };
    // The entries follow the order of Side, which is the index. For Above, a box at (100, 200) of
    // 60 x 40 puts the arrow at (130, 250), ten over the middle of the top edge, turned to point
    // down.
    constexpr Placing kPlacings[] = {{Anchor::kTop, {0, 10}, 180},
                                     {Anchor::kBottom, {0, -10}, 0},
                                     {Anchor::kLeft, {-10, 0}, 90},
                                     {Anchor::kRight, {10, 0}, 270}};
    const Placing& placing = kPlacings[static_cast<size_t>(side)];
    const Rect box = node->getNodeToWorldTransform().apply(Rect({}, node->getContentSize()));
    arrow->setPosition(getParent()->convertToNodeSpace(box.origin + box.size.at(placing.onBox) + placing.gap));
    arrow->setRotation(placing.rotation);
    enableAreaWithChangeGlobalZOrder(box, node, arrow);
}

void GameNoviceGuide::setHideShowNode(bool hide) {
    // This lasts until the next _openArea, which makes its pointer visible again.
    if (pointer) pointer->setVisible(!hide);
}
