// The scroll view under the fingers: touches, the drag, and the inertia that follows it.
#include <algorithm>
#include <cmath>

#include "engine/events/EventDispatcher.h"
#include "ui/scroll/ScrollContainer.h"

namespace {

constexpr const char* kSpeedStep = "checkTouchMoveSpeed";
constexpr const char* kInertiaStep = "inertiaMove";

// A slow frame counts as an ordinary one, so that a hitch does not swallow a flick.
constexpr float kSlowFrame = 0.017f;
constexpr float kOrdinaryFrame = 0.0167f;

/// One axis of the content's travel: where it may rest, and how far beyond it may be pulled.
struct Travel {
    float min;
    float max;
    float overscroll;

    /// Keeps a position inside the overscroll band; reaching the band's end takes the speed away.
    float stopAtBand(float position, float& speed) const {
        // With limits of -300 and 0 and an overscroll of 100, a position of -420 becomes -400.
        // Landing exactly on -400 also takes the speed away.
        const float low = min - overscroll;
        const float high = max + overscroll;
        if (position > low && position < high) return position;
        speed = 0;
        return position <= low ? low : high;
    }

    // A step that ends inside the limits passes unchanged. One that pulls further out is damped as
    // a whole, even the part still inside: from -5, with a maximum of 0, a resistance of 0.5 and a
    // delta of 20, the result is 5 and not 15. Moving back towards the limits is not damped.
    float drag(float position, float delta, float resistance, float& speed) const {
        const float moved = position + delta;
        if (moved >= min && moved <= max) return moved;
        const bool pullsFurtherOut = moved < min ? delta < 0 : delta > 0;
        return stopAtBand(pullsFurtherOut ? position + delta * resistance : moved, speed);
    }

    /// 1 inside the limits, falling to 0 at the end of the band.
    float damping(float position) const {
        // With a maximum of 0, a position of 0.6 is cut to 0 and so counts as inside.
        const float whole = std::trunc(position);
        const float outside = std::max(min - whole, whole - max);
        if (outside <= 0) return 1;
        // With an overscroll of 100, 25 points outside give 0.75. Without a band there is nothing
        // to divide by, and the speed goes at once.
        return overscroll == 0 ? 0 : std::max(0.f, 1 - outside / overscroll);
    }
};

}  // namespace

void ScrollContainer::setEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    _setTouchListenerEnabled(on);
    if (on) return;
    // Switching off acts as if the fingers had lifted: dragged content may still run on by
    // inertia, and a pinch still bounces back to its resting limits.
    fingers.clear();
    _releaseContent();
    _endPinch();
}

void ScrollContainer::_setTouchListenerEnabled(bool on) {
    if (on && !touchListener) {
        touchListener = TouchListener::create();
        touchListener->setSwallowTouches(true);
        touchListener->onTouchBegan = [this](Touch* touch, Event* event) { return _onTouchBegan(touch, event); };
        touchListener->onTouchMoved = [this](Touch* touch, Event* event) { _onTouchMoved(touch, event); };
        touchListener->onTouchEnded = [this](Touch* touch, Event* event) { _onTouchEnded(touch, event); };
        touchListener->onTouchCancelled = [this](Touch* touch, Event* event) { _onTouchCancelled(touch, event); };
        getEventDispatcher()->addListener(touchListener, this);
    }
    if (touchListener) touchListener->setEnabled(on);
}

void ScrollContainer::_removeTouchListener() {
    if (!touchListener) return;
    touchListener->setEnabled(false);
    getEventDispatcher()->removeListener(touchListener);
    touchListener = nullptr;
}

void ScrollContainer::setSwallowTouches(bool swallow) {
    if (touchListener) touchListener->setSwallowTouches(swallow);
}

void ScrollContainer::setManualTouchArea(bool on, const Rect& area) {
    manualTouchArea = on ? std::optional(area) : std::nullopt;
}

void ScrollContainer::getTouchArea(Rect& out) const {
    // The area is in this node's own coordinates, since `_onTouchBegan` converts the touch before
    // testing it. Without a manual area it follows the present content size.
    out = manualTouchArea.value_or(Rect({}, getContentSize()));
}

bool ScrollContainer::_onTouchBegan(Touch* touch, Event*) {
    Rect area;
    getTouchArea(area);
    if (!area.containsPoint(convertToNodeSpace(touch->getLocation()))) return false;

    _forgetFinger(touch->getId());  // its end is lost when it lifts while this node is paused
    fingers.push_back({touch->getId(), touch->getLocation()});
    stopAllMove();
    // One finger drags; a second ends the drag through `_endDrag` rather than `_releaseContent`,
    // so that no inertia starts under the fingers.
    if (fingers.size() == 1) {
        _startDrag();
        // `_turnPage` later compares this cell and position with those after the drag.
        if (inner->getPageViewThreshold() != 0) inner->setPageViewTouchBeganCellToSelectedCell();
    } else {
        _endDrag();
        if (touchScaleEnabled && !pinching) _startPinch();
    }
    return true;
}

void ScrollContainer::_onTouchMoved(Touch* touch, Event*) {
    const auto finger = std::ranges::find(fingers, touch->getId(), &Finger::id);
    if (finger == fingers.end()) return;
    // Stored even when this finger moves nothing, because a pinch measures between two fingers.
    finger->location = touch->getLocation();

    if (fingers.size() == 1) {
        if (touchMoveEnabled && direction != Direction::None) _dragBy(touch->getDelta());
    } else if (touchScaleEnabled && pinching && finger - fingers.begin() < 2) {
        _pinch();
    }
}

void ScrollContainer::_onTouchEnded(Touch* touch, Event*) {
    _forgetFinger(touch->getId());
    // Two remaining fingers go on pinching. With one left the pinch ends but the content is not
    // released, and the next move of that finger can start a drag.
    if (fingers.size() >= 2) return;
    if (fingers.empty()) _releaseContent();
    _endPinch();
}

void ScrollContainer::_onTouchCancelled(Touch* touch, Event* event) {
    _onTouchEnded(touch, event);
}

void ScrollContainer::_forgetFinger(int id) {
    std::erase_if(fingers, [id](const Finger& finger) { return finger.id == id; });
}

void ScrollContainer::_startDrag() {
    // `_dragBy` calls this on every move, and a second start would reset the position from which
    // the speed is measured.
    if (dragging) return;
    dragging = true;
    lastInnerPosition = inner->getPosition();
    schedule([this](float dt) { _checkTouchMoveSpeed(dt); }, kSpeedStep);
}

void ScrollContainer::_endDrag() {
    dragging = false;
    unschedule(kSpeedStep);
}

void ScrollContainer::_dragBy(Vec2 delta) {
    // The finger left over from a pinch starts its drag only now.
    _startDrag();
    if (direction == Direction::Horizontal) delta.y = 0;
    if (direction == Direction::Vertical) delta.x = 0;

    const Travel alongX{minPosition.x, maxPosition.x, moveConfig.overscrollX};
    const Travel alongY{minPosition.y, maxPosition.y, moveConfig.overscrollY};
    _moveInnerTo({alongX.drag(inner->getPositionX(), delta.x, moveConfig.dragResistance, speed.x),
                  alongY.drag(inner->getPositionY(), delta.y, moveConfig.dragResistance, speed.y)});
}

void ScrollContainer::_checkTouchMoveSpeed(float dt) {
    if (!inertiaEnabled || dt <= 0) return;
    // The speed comes from the content's travel, not the finger's, so the resistance is already in
    // it, and holding still before lifting brings it to zero. 10 points in a frame of 0.05 seconds
    // count as about 599 points per second instead of 200.
    speed = (inner->getPosition() - lastInnerPosition) / (dt > kSlowFrame ? kOrdinaryFrame : dt);
    lastInnerPosition = inner->getPosition();
}

void ScrollContainer::_releaseContent() {
    if (dragging) {
        _endDrag();
        _startInertiaMove();
    } else {
        _refreshInnerContainerPosWithBounce();
    }
}

void ScrollContainer::_startInertiaMove() {
    if (!inertiaEnabled) {
        stopInertiaMove();
        return;
    }
    inInertia = true;
    schedule([this](float dt) { _inertiaMove(dt); }, kInertiaStep);
}

void ScrollContainer::_inertiaMove(float dt) {
    const Travel alongX{minPosition.x, maxPosition.x, moveConfig.overscrollX};
    const Travel alongY{minPosition.y, maxPosition.y, moveConfig.overscrollY};
    Vec2 position = inner->getPosition();

    // The decay is per frame, whatever `dt` is. With the default settings a speed of 1000 becomes
    // 965 inside the limits and 482.5 outside them.
    speed *= moveConfig.inertiaDecay;
    if (moveConfig.outOfPlaceDamping < 1 && !_inPlaceRules(position)) speed *= moveConfig.outOfPlaceDamping;
    if (moveConfig.limitInertiaToOverscroll) {
        speed.x *= alongX.damping(position.x);
        speed.y *= alongY.damping(position.y);
    }
    // Squares are compared, so a stop speed of 10 is tested as 100. It must be above zero, or this
    // test never ends the inertia.
    if (speed.lengthSquared() < moveConfig.inertiaStopSpeed * moveConfig.inertiaStopSpeed) {
        stopInertiaMove();
        return;
    }

    position += speed * dt;
    if (moveConfig.limitInertiaToOverscroll) {
        // An axis that reaches the end of its band loses its speed while the other goes on. Once
        // both are still, the test above ends the inertia and the bounce follows.
        position = {alongX.stopAtBand(position.x, speed.x), alongY.stopAtBand(position.y, speed.y)};
    }
    _moveInnerTo(position);
}

void ScrollContainer::stopInertiaMove() {
    _endInertia();
    _refreshInnerContainerPosWithBounce();
}

void ScrollContainer::_endInertia() {
    inInertia = false;
    speed = {0, 0};
    unschedule(kInertiaStep);
}
