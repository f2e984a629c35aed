/*
 * Turns touches on a node's box into events for one callback. hitTest decides whether a touch is
 * claimed at its start, and again at its end whether it counts as Ended or Canceled. The listener
 * exists only while touches are enabled, so its pointer also serves as the on/off state.
 */
#include "engine/widgets/Widget.h"

#include "engine/events/EventDispatcher.h"
#include "engine/widgets/Layout.h"

Widget* Widget::create() {
    return createRef<Widget>();
}

Widget::Widget() {
    setAnchorPoint(Anchor::kCentre);
}

Widget::~Widget() = default;

void Widget::setTouchEnabled(bool on) {
    if (on == isTouchEnabled()) return;
    if (!on) {
        getEventDispatcher()->removeListener(touchListener);
        touchListener.reset();
        return;
    }

    touchListener = TouchListener::create();
    // The setting is kept in a field as well, because it can be chosen while there is no listener.
    touchListener->setSwallowTouches(swallowTouches);
    touchListener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    touchListener->onTouchMoved = [this](Touch*, Event*) { onTouchEvent(TouchEventType::Moved); };
    touchListener->onTouchEnded = [this](Touch* touch, Event*) {
        onTouchEvent(hitTest(touch->getLocation()) ? TouchEventType::Ended : TouchEventType::Canceled);
    };
    touchListener->onTouchCancelled = [this](Touch*, Event*) { onTouchEvent(TouchEventType::Canceled); };
    getEventDispatcher()->addListener(touchListener, this);
}

void Widget::setSwallowTouches(bool on) {
    swallowTouches = on;
    if (touchListener) touchListener->setSwallowTouches(on);
}

bool Widget::hitTest(Vec2 worldPoint) const {
    if (!enabled || !isVisibleInTree() || !containsWorldPoint(worldPoint)) return false;
    // Every clipping Layout above must contain the point too, so a widget half outside such a
    // panel takes touches only on the half inside.
    for (const Node* above = getParent(); above; above = above->getParent()) {
        const auto* panel = dynamic_cast<const Layout*>(above);
        if (panel && panel->isClippingEnabled() && !panel->containsWorldPoint(worldPoint)) return false;
    }
    return true;
}

bool Widget::onTouchBegan(Touch* touch) {
    if (!hitTest(touch->getLocation())) return false;
    onTouchEvent(TouchEventType::Began);
    return true;
}

void Widget::onTouchEvent(TouchEventType type) {
    if (const TouchCallback callback = touchCallback) callback(this, type);
}
