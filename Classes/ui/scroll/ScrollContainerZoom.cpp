// The scroll view's scale: pinch, wheel, scripted zooms and the bounce back inside the resting limits.
#include <algorithm>
#include <cmath>

#include "engine/events/EventDispatcher.h"
#include "ui/scroll/ScrollContainer.h"

namespace {

constexpr const char* kScaleStep = "innerContainerScaleStep";
constexpr float kScalePerWheelNotch = 0.04f;
constexpr float kScalePerPinchPoint = 0.01f;

float restingScale(float scale, const ScrollContainerScaleConfig& config) {
    // The maximum is tested first, so it wins for larger scales even if the minimum is set above
    // it, a case that `std::clamp` does not allow.
    return scale > config.maxScale ? config.maxScale : std::max(scale, config.minScale);
}

}  // namespace

void ScrollContainer::setMouseWheelScaleEnabled(bool on) {
    if (on == isMouseWheelScaleEnabled()) return;
    if (on) {
        wheelListener = WheelListener::create();
        wheelListener->onScroll = [this](Vec2, Vec2 scroll, Event*) { _onMouseWheel(scroll.y); };
        getEventDispatcher()->addListener(wheelListener, this);
    } else {
        getEventDispatcher()->removeListener(wheelListener);
        wheelListener = nullptr;
    }
}

void ScrollContainer::_onMouseWheel(float amount) {
    // The wheel has a listener of its own that `setEnabled` does not switch, hence the test here.
    if (!enabled || amount == 0) return;
    // A positive amount shrinks the content. The result stays at the resting limits, so the wheel
    // needs no bounce: from 0.98 an amount of -1 gives 1.02, which the default maximum cuts to 1.
    const float scale = restingScale(getInnerContainerScale() - amount * kScalePerWheelNotch, scaleConfig);
    setInnerContainerScaleWithClippingNodeNorPos(scale, {0.5f, 0.5f});
}

float ScrollContainer::_fingerDistance() const {
    return fingers[0].location.distance(fingers[1].location);
}

void ScrollContainer::_startPinch() {
    stopAllScale();
    pinching = true;
    // The pivot stays fixed in inner coordinates for the whole pinch, so only the distance between
    // the fingers matters from here on, not where they move together.
    pinchPivot = inner->convertToNodeSpace((fingers[0].location + fingers[1].location) / 2);
    lastPinchDistance = _fingerDistance();
}

void ScrollContainer::_pinch() {
    const float distance = _fingerDistance();
    const float change = (distance - lastPinchDistance) * scaleConfig.pinchSpeed * kScalePerPinchPoint;
    lastPinchDistance = distance;

    // A step that ends past a resting limit while pushing outwards is damped as a whole. With the
    // default settings, 50 points more between the fingers are a change of 0.1; from 0.95 that
    // would reach 1.05, but gives 0.97. Steps back inwards count in full.
    const float damped = getInnerContainerScale() + change * scaleConfig.overflowPinchFactor;
    float scale = getInnerContainerScale() + change;
    if (scale > scaleConfig.maxScale) {
        scale = std::min(change > 0 ? damped : scale, scaleConfig.maxScaleOverflow);
    } else if (scale < scaleConfig.minScale) {
        scale = std::max(change < 0 ? damped : scale, scaleConfig.minScaleOverflow);
    }
    setInnerContainerScaleWithInnerPos(scale, pinchPivot);
}

void ScrollContainer::_endPinch() {
    if (!pinching) return;
    pinching = false;
    _startInnerContainerScaleBounce();
}

void ScrollContainer::setInnerContainerScaleWithInnerPos(float scale, Vec2 innerPivot) {
    lastScalePivot = innerPivot;
    // An inner point p shows at position + p * scale, so this shift keeps the pivot in place: from
    // scale 1 to 0.8, a pivot at 100 moves the position by 20, and 20 + 80 is 100 again. It must
    // come before `setScale`, while the old scale can still be read.
    inner->setPosition(inner->getPosition() + innerPivot * (getInnerContainerScale() - scale));
    inner->setScale(scale);
    _refreshInnerContainerPosLimit();
    _refreshInnerContainerPos();
    inner->onChange();
}

void ScrollContainer::setInnerContainerScaleWithInnerNorPos(float scale, Vec2 innerNorPos) {
    setInnerContainerScaleWithInnerPos(scale, _innerPoint(innerNorPos));
}

void ScrollContainer::setInnerContainerScaleWithClippingNodePos(float scale, Vec2 viewPoint) {
    setInnerContainerScaleWithInnerPos(scale, _viewToInner(viewPoint));
}

void ScrollContainer::setInnerContainerScaleWithClippingNodeNorPos(float scale, Vec2 viewNorPos) {
    setInnerContainerScaleWithClippingNodePos(scale, _viewPoint(viewNorPos));
}

void ScrollContainer::startInnerContainerScaleWithInnerPos(float scale, Vec2 innerPivot, float duration) {
    _startZoom(scale, innerPivot, duration, false);
}

void ScrollContainer::startInnerContainerScaleWithInnerNorPos(float scale, Vec2 innerNorPos, float duration) {
    startInnerContainerScaleWithInnerPos(scale, _innerPoint(innerNorPos), duration);
}

void ScrollContainer::startInnerContainerScaleWithClippingNodePos(float scale, Vec2 viewPoint, float duration) {
    // The view point is converted once, at the start; from then on the zoom holds on to that inner
    // point.
    startInnerContainerScaleWithInnerPos(scale, _viewToInner(viewPoint), duration);
}

void ScrollContainer::startInnerContainerScaleWithClippingNodeNorPos(float scale, Vec2 viewNorPos, float duration) {
    startInnerContainerScaleWithClippingNodePos(scale, _viewPoint(viewNorPos), duration);
}

void ScrollContainer::_startZoom(float scale, Vec2 pivot, float duration, bool isBounce) {
    stopAllScale();
    // Each later step divides by the duration, so zero is applied at once instead.
    if (duration <= 0) {
        setInnerContainerScaleWithInnerPos(scale, pivot);
        return;
    }
    zoom = Zoom{getInnerContainerScale(), scale, pivot, duration, 0, isBounce};
    schedule([this](float dt) { _innerContainerScaleStep(dt); }, kScaleStep);
}

void ScrollContainer::_innerContainerScaleStep(float dt) {
    zoom->elapsed += dt;
    const Zoom step = *zoom;  // the on-change callback may stop the zoom, or start another
    const bool finished = step.elapsed >= step.duration;
    // Stopping comes before the last scale is applied, because afterwards it would cancel a zoom
    // that the callback had just started.
    if (finished) stopAllScale();
    // A zoom from 1 to 0.6 over 0.2 seconds stands at 0.9 after 0.05. The last step takes the
    // exact goal, so a long frame cannot overshoot it.
    setInnerContainerScaleWithInnerPos(finished ? step.to : std::lerp(step.from, step.to, step.elapsed / step.duration),
                                       step.pivot);
    if (finished && !step.isBounce) _startInnerContainerScaleBounce();
}

void ScrollContainer::stopInnerContainerScale() {
    // A running bounce is not dropped here; if the scale is still outside the limits, the next
    // line starts it afresh from where it stands.
    if (zoom && !zoom->isBounce) stopAllScale();
    _startInnerContainerScaleBounce();
}

void ScrollContainer::stopAllScale() {
    zoom.reset();
    unschedule(kScaleStep);
}

void ScrollContainer::_startInnerContainerScaleBounce() {
    const float scale = getInnerContainerScale();
    if (scale < scaleConfig.minScale) {
        _startZoom(scaleConfig.minScale, lastScalePivot, scaleConfig.bounceTimeToMin, true);
    } else if (scale > scaleConfig.maxScale) {
        _startZoom(scaleConfig.maxScale, lastScalePivot, scaleConfig.bounceTimeToMax, true);
    }
}

void ScrollContainer::_refreshInnerContainerScale() {
    const float scale = restingScale(getInnerContainerScale(), scaleConfig);
    // The comparison keeps a scale already at rest from being reported as a change.
    if (scale != getInnerContainerScale()) setInnerContainerScaleWithInnerPos(scale, lastScalePivot);
}
