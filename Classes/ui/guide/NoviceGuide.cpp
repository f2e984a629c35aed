/*
 * Lays a dark overlay with holes over the running scene and filters input while a tutorial step
 * shows. `openGuide` switches the game's input off, `showUp` attaches the overlay and turns on its
 * own listeners, and `closeGuide` finishes the step and gives input back. Touches are measured
 * against `touchRect` and keys against the current step; a fitting touch or a next-step request
 * moves the guide on. A singleton holder owns the node, so it survives a change of scene.
 */
#include "ui/guide/NoviceGuide.h"

#include <utility>

#include "core/GameUtils.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Layout.h"
#include "ui/guide/NoviceGuideDelegate.h"

namespace {

constexpr int kOverlayZOrder = 100;
constexpr float kRaisedGlobalZOrder = 10;
constexpr int kFinishTouchPriority = -128;
constexpr int kKeyFilterPriority = -65535;

/// The guide is a counted node, so the singleton is this holder.
struct GuideHolder : Singleton<GuideHolder> {
    // The toolbox is made first so that it is still there to give input back at exit.
    void _init() {
        GameUtils::getInstance();
        guide = createRef<NoviceGuide>();
    }
    // Closing comes first because it gives input back. `doExit` must be called explicitly, as the
    // overridden `onExit` only finishes the step.
    ~GuideHolder() {
        guide->closeGuide();
        guide->removeFromParent();
        guide->doExit();
    }

    RefPtr<NoviceGuide> guide;
};

}  // namespace

NoviceGuide* NoviceGuide::getInstance() {
    return GuideHolder::getInstance()->guide;
}

NoviceGuide* NoviceGuide::peekInstance() {
    // `getInstance` would create the guide, so it is called only once the holder exists.
    return GuideHolder::peekInstance() ? getInstance() : nullptr;
}

void NoviceGuide::destroyInstance() {
    GuideHolder::destroyInstance();
}

void NoviceGuide::dispatchNextStepRequest(NoviceGuideDelegate* delegate) {
    GameUtils::dispatchCustomEvent(NoviceGuideDelegate::kNextStepEvent, delegate);
}

bool NoviceGuide::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getVisibleSize());
    _addDarkness();
    _addListeners();
    setVisible(false);
    return true;
}

void NoviceGuide::_addDarkness() {
    // Not added as a child: this node is the stencil of the clipping node, and its children are
    // the shapes of the holes.
    holes = Node::create();
    holes->setContentSize(getContentSize());

    darkness = Layout::create();
    darkness->setName("BlackTouch");
    darkness->setContentSize(getContentSize());
    darkness->setSolidBackGround(Color4B(0, 0, 0, 160));

    auto* clipping = ClippingNode::create(holes);
    // Inverted, so the darkness is drawn everywhere except where the stencil has a shape.
    clipping->setInverted(true);
    clipping->setContentSize(getContentSize());
    clipping->addChild(darkness);
    addChild(clipping);
}

void NoviceGuide::onExit() {
    finishStep();
    // The scene's cleanup comes next and would stop the action that closes the guide, leaving all input off.
    const bool closing = currentStep && currentStep->closeAfterFinish && getNumberOfRunningActions() > 0;
    if (closing) closeGuide();
}

void NoviceGuide::doExit() {
    // Calls the base directly, because this class's own `onExit` does not pass the call on.
    Node::onExit();
    cleanup();
    for (const auto& listener : listeners) getEventDispatcher()->removeListener(listener);
}

// Opening and showing

void NoviceGuide::openGuide() {
    // `exchange` returns the old value, so opening an open guide does nothing.
    if (!std::exchange(open, true)) disableControl();
}

void NoviceGuide::closeGuide() {
    if (!open) return;
    finishStep();
    open = false;
    enableControl();
    hideDown();
}

void NoviceGuide::showUp() {
    // Also when still shown: the scene of the last step may have gone.
    if (Scene* scene = Director::getInstance()->getRunningScene(); scene && getScene() != scene) {
        // Passing false keeps the node's actions, so a pending delay survives the move to another
        // scene.
        removeFromParent(false);
        scene->addChild(this, kOverlayZOrder);
    }
    if (std::exchange(shown, true)) return;
    // Cancels the parent's offset: under an unscaled parent at (20, 0) the overlay goes to (-20,
    // 0), back at the corner of the screen.
    if (getParent()) setPosition(getParent()->convertToNodeSpace(Vec2()));
    setVisible(true);
    setEnabled(true);
}

void NoviceGuide::hideDown() {
    if (!std::exchange(shown, false)) return;
    setVisible(false);
    setEnabled(false);
}

// Input

void NoviceGuide::_addListeners() {
    auto* wrongTap = TouchListener::create();
    wrongTap->setSwallowTouches(true);
    // Claims and swallows a touch outside `touchRect`; one inside is refused here and so goes on
    // to the game.
    wrongTap->onTouchBegan = [this](Touch* touch, Event*) { return _blockWrongTouch(touch->getLocation()); };

    auto* finishTouch = TouchListener::create();
    finishTouch->onTouchBegan = [this](Touch* touch, Event*) { return _watchTouch(touch->getLocation()); };
    finishTouch->onTouchEnded = [this](Touch* touch, Event*) {
        // The mode is read again at the lift, since the step may have changed while the finger was
        // down.
        if (finishMode == NoviceGuideInfo::FinishMode::TouchEndedInArea &&
            touchRect.containsPoint(touch->getLocation()))
            runStepContinuity();
    };

    auto* keys = KeyListener::create();
    // Press and release share one filter, so the game does not get half of a blocked key.
    keys->onKeyPressed = keys->onKeyReleased = [this](KeyCode key, Event* event) { _filterKey(key, event); };

    EventDispatcher* dispatcher = getEventDispatcher();
    dispatcher->addListener(wrongTap, this);
    dispatcher->addFixedListener(finishTouch, kFinishTouchPriority);
    dispatcher->addFixedListener(keys, kKeyFilterPriority);
    auto* nextStep = dispatcher->addCustomListener(NoviceGuideDelegate::kNextStepEvent,
                                                   [this](EventCustom* event) { _onGetNextStepRequest(event); });

    listeners = {wrongTap, finishTouch, keys, nextStep};
    // Off until `showUp`, so a new guide blocks nothing.
    setEnabled(false);
}

void NoviceGuide::setEnabled(bool enabled) {
    for (const auto& listener : listeners) listener->setEnabled(enabled);
}

void NoviceGuide::enableControl() {
    GameUtils::getInstance()->setGlobalTouchAndKeyEnabled(true);
}
void NoviceGuide::disableControl() {
    GameUtils::getInstance()->setGlobalTouchAndKeyEnabled(false);
}

bool NoviceGuide::_blockWrongTouch(Vec2 location) {
    if (touchRect.containsPoint(location)) return false;
    // Without a callback the touch is still blocked, just with no tip.
    if (wrongTouchTips) _replaceTips(wrongTipsNode, wrongTouchTips(location));
    return true;
}

/// True when the end of the touch matters. Moving on waits a tick, so that the game gets the touch under this step.
bool NoviceGuide::_watchTouch(Vec2 location) {
    using enum NoviceGuideInfo::FinishMode;
    if (finishMode == AnyTouch || (finishMode == TouchBeganInArea && touchRect.containsPoint(location)))
        runStepContinuityDelay(0);
    return finishMode == TouchEndedInArea;
}

void NoviceGuide::_filterKey(KeyCode key, Event* event) {
    using enum NoviceGuideInfo::KeyMode;
    // With no step there are no key rules, so the key passes.
    if (!currentStep) return;
    const bool blocked = currentStep->keyMode == BlockAll ||
                         (currentStep->keyMode == AllowListed && !currentStep->allowedKeys.contains(key));
    if (!blocked) return;
    event->stopPropagation();
    if (wrongKeyTips) _replaceTips(wrongTipsNode, wrongKeyTips(key));
}

void NoviceGuide::_onGetNextStepRequest(EventCustom* event) {
    const auto* sender = static_cast<NoviceGuideDelegate*>(event->getUserData());
    // A null sender moves any step on. A delegate does so only while it is marked as the trigger,
    // so a click on some other button does not advance the guide.
    if (!sender || sender->isTriggerNextGuideStep()) runStepContinuity();
}

// Areas

void NoviceGuide::enableArea(const Rect& touchArea, const Rect& hole) {
    holeRect = hole;
    auto* shape = Sprite::create();
    // With this anchor the position is the lower left corner: a hole at (100, 50) of size 80 by 40
    // covers x from 100 to 180 and y from 50 to 90.
    shape->setAnchorPoint(Anchor::kBottomLeft);
    shape->setPosition(hole.origin);
    shape->setContentSize(hole.size);
    enableArea(touchArea, shape);
}

void NoviceGuide::enableArea(const Rect& touchArea, Node* hole) {
    // The touch area and the hole are independent, so the area that takes touches may be larger or
    // smaller than the bright one.
    touchRect = touchArea;
    GameUtils::changeNodeParent(hole, holes, false, false);
}

void NoviceGuide::enableAreaWithChangeGlobalZOrder(Node* node) {
    GameUtils::setGlobalZOrderRecursively(node, kRaisedGlobalZOrder);
}

void NoviceGuide::disableAllArea() {
    touchRect = holeRect = Rect();
    // Only Raise steps lift their target, so the global order of other targets is left alone. With
    // no current step the mode is unknown, and the target is reset as well.
    if (lastTarget && (!currentStep || currentStep->targetMode == NoviceGuideInfo::TargetMode::Raise)) {
        GameUtils::setGlobalZOrderRecursively(lastTarget, 0);
        if (targetDelegate) targetDelegate->setTriggerNextGuideStep(false);
    }
    // Cleared only after the reset above, which still needs both pointers.
    lastTarget = nullptr;
    targetDelegate = nullptr;
    holes->removeAllChildren();
    // The wrong-input tip has its own slot and is not removed here.
    _replaceTips(tipsNode, nullptr);
}

void NoviceGuide::setLayoutOpacity(uint8_t opacity) {
    darkness->setBackGroundColorOpacity(opacity);
}

// Tips

void NoviceGuide::setHideShowNode(bool hide) {
    if (tipsNode) tipsNode->setVisible(!hide);
}

// Pointers are used again and again, so they keep their animations.
void NoviceGuide::_replaceTips(RefPtr<Node>& slot, Node* node) {
    if (slot) slot->removeFromParent(false);
    // The slot holds a reference before the node changes parent. A null node just empties the
    // slot.
    slot = node;
    if (node) GameUtils::changeNodeParent(node, this, false, false);
}
