/*
 * Moves a container node behind a clipped view by dragging, pinching, timed glides and coasting.
 * Touches fill `fingers`: the first one drags, a second turns the gesture into a zoom. When the
 * last finger lifts after a drag, coasting repeats the last move, shrinking it each frame, and
 * then glides back within the limits if needed. Offset changes go through _moveContainer, which
 * reports them by didScroll. Glide and coast are separate scheduled jobs, and a new touch
 * interrupts both.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"

namespace {

constexpr const char* kCoastSchedule = "ScrollView.coast";
constexpr const char* kGlideSchedule = "ScrollView.glide";

constexpr float kPixelsPerInch = 160;
constexpr float kSpringBackTime = 0.15f;
constexpr Vec2 kOvershootShare{0.2f, 0.2f};  // of the view

Vec2 clamped(Vec2 point, Vec2 min, Vec2 max) {
    return {std::clamp(point.x, min.x, max.x), std::clamp(point.y, min.y, max.y)};
}

}  // namespace

ScrollView* ScrollView::create(Size viewSize) {
    auto* view = makeRef<ScrollView>();
    return view->initWithViewSize(viewSize) ? view : nullptr;
}

ScrollView::ScrollView() : container(Node::create()) {}

ScrollView::~ScrollView() = default;

bool ScrollView::initWithViewSize(Size viewSize) {
    if (!Node::init()) return false;
    setContentSize(viewSize);
    container->setContentSize(viewSize);
    addChild(container);

    auto* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    // The switch blocks only new touches here; setTouchEnabled lets go of those already held.
    listener->onTouchBegan = [this](Touch* touch, Event*) { return touchEnabled && onTouchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](Touch* touch, Event*) { onTouchCancelled(touch); };
    getEventDispatcher()->addListener(listener, this);
    return true;
}

void ScrollView::setTouchEnabled(bool on) {
    touchEnabled = on;
    if (!on) _letGo();
}

void ScrollView::pause() {
    // A paused node never hears the end of its touches.
    _letGo();
    Node::pause();
}

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    renderer.pushClipRect({{}, getViewSize()}, updateWorldTransform(parentToWorld));
    Node::visit(renderer, parentToWorld);
    renderer.popClip();
}

// Offsets and limits

Vec2 ScrollView::getContentOffset() const {
    return container->getPosition();
}

void ScrollView::setContentOffset(Vec2 offset) {
    // A glide still running would overwrite the new offset on its next step.
    unschedule(kGlideSchedule);
    _moveContainer(bounceable ? offset : _withinLimits(offset));
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float duration) {
    if (duration <= 0) {
        setContentOffset(offset);
        return;
    }
    const auto step = [this, from = getContentOffset(), offset, duration](float dt) {
        glideTime += dt;
        if (glideTime < duration) {
            // Moves the container directly, since setContentOffset would unschedule this very
            // glide. In a glide of 0.15 s from 0 to 90, the offset is 30 after 0.05 s.
            _moveContainer(from + (offset - from) * (glideTime / duration));
        } else {
            setContentOffset(offset);
        }
    };
    glideTime = 0;
    schedule(step, kGlideSchedule);
}

void ScrollView::_moveContainer(Vec2 offset) {
    container->setPosition(offset);
    didScroll();
}

void ScrollView::didScroll() {
    if (delegate) delegate->scrollViewDidScroll(this);
}

// For a view 300 high, content 1000 high gives y from -700 (top shown) to 0 (bottom shown).
// Content 200 high gives 100 for both limits, which holds it at the top. The minimum never exceeds
// the maximum, as std::clamp requires.
Vec2 ScrollView::minContainerOffset() const {
    const Size spare = getViewSize() - container->getContentSize() * getZoomScale();
    return {std::min(spare.width, 0.0f), spare.height};
}

Vec2 ScrollView::maxContainerOffset() const {
    return {0, std::max(minContainerOffset().y, 0.0f)};
}

Vec2 ScrollView::minBounceOffset() const {
    return minContainerOffset() - getViewSize().at(kOvershootShare);
}

Vec2 ScrollView::maxBounceOffset() const {
    return maxContainerOffset() + getViewSize().at(kOvershootShare);
}

// Touching a limit counts, and one scrolling axis is enough.
bool ScrollView::reachesLimit(Vec2 offset, Vec2 min, Vec2 max) const {
    return (direction != Direction::Vertical && (offset.x <= min.x || offset.x >= max.x)) ||
           (direction != Direction::Horizontal && (offset.y <= min.y || offset.y >= max.y));
}

Vec2 ScrollView::_alongDirection(Vec2 move) const {
    return {direction == Direction::Vertical ? 0 : move.x, direction == Direction::Horizontal ? 0 : move.y};
}

// An axis that does not scroll keeps its offset, even outside the limits.
Vec2 ScrollView::_withinLimits(Vec2 offset) const {
    const Vec2 inside = clamped(offset, minContainerOffset(), maxContainerOffset());
    return {direction == Direction::Vertical ? offset.x : inside.x,
            direction == Direction::Horizontal ? offset.y : inside.y};
}

void ScrollView::relocateContainer(bool animated) {
    const Vec2 inside = _withinLimits(getContentOffset());
    if (inside != getContentOffset()) setContentOffsetInDuration(inside, animated ? kSpringBackTime : 0);
}

// Zoom

void ScrollView::setZoomLimits(float min, float max) {
    // Unusable limits are ignored as a pair. The minimum must be above 0 because setZoomScale
    // divides by the current scale.
    if (min <= 0 || max < min) return;
    minZoom = min;
    maxZoom = max;
    setZoomScale(getZoomScale());
}

void ScrollView::setZoomScale(float scale) {
    const float oldScale = getZoomScale();
    const float newScale = std::clamp(scale, minZoom, maxZoom);
    if (newScale == oldScale) return;
    // What lies in the middle of the view stays there.
    const Vec2 middle = getViewSize().centre();
    container->setScale(newScale);
    // The scale is set first, as the limits depend on it. With the middle at 150 and the offset at
    // -50, going from zoom 1 to 2 gives 150 - 200 * 2 = -250; content point 200 is in the middle
    // before and after.
    setContentOffset(_withinLimits(middle + (getContentOffset() - middle) * (newScale / oldScale)));
}

float ScrollView::getZoomScale() const {
    return container->getScale();
}

// Needs at least one finger; with just one, front and back are the same and the spread is 0.
float ScrollView::_fingerSpread() const {
    return fingers.front().point.distance(fingers.back().point);
}

// Touch

bool ScrollView::containsTouch(const Touch* touch) const {
    return std::ranges::find(fingers, touch->getId(), &Finger::id) != fingers.end();
}

bool ScrollView::onTouchBegan(Touch* touch) {
    // Refuses a third finger, and a second one once the first has begun to scroll.
    const bool fingerWanted = fingers.size() < 2 && !touchMoved;
    if (!fingerWanted || !isVisibleInTree() || !containsWorldPoint(touch->getLocation())) return false;

    fingers.push_back({touch->getId(), convertToNodeSpace(touch->getLocation())});
    dragging = fingers.size() == 1;
    // Fingers 100 apart at zoom 2 store 50; spreading them to 150 then asks for zoom 3.
    spreadAtZoomOne = _fingerSpread() / getZoomScale();
    // Must be read before the glide is unscheduled below. A coast is not stopped here: it ends
    // itself on its next frame when it sees `dragging`.
    caughtInMotion = caughtInMotion || isScheduled(kGlideSchedule) || isScheduled(kCoastSchedule);
    scrollDistance = {};
    unschedule(kGlideSchedule);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    const auto finger = std::ranges::find(fingers, touch->getId(), &Finger::id);
    if (finger == fingers.end() || !isVisibleInTree()) return;

    const Vec2 point = convertToNodeSpace(touch->getLocation());
    if (dragging) {
        _drag(*finger, point);
        return;
    }
    // After a pinch, a finger that stays down only has its point tracked; dragging needs a fresh
    // touch once all are up.
    finger->point = point;
    if (fingers.size() == 2 && spreadAtZoomOne > 0) setZoomScale(_fingerSpread() / spreadAtZoomOne);
}

void ScrollView::_drag(Finger& finger, Vec2 point) {
    Vec2 move = _alongDirection(point - finger.point);
    if (!touchMoved) {
        // The finger's stored point is left alone here, so slow moves add up until they reach the
        // threshold, 7 pixels with the default tuning.
        if (move.length() < tuning.moveThreshold * kPixelsPerInch) return;
        // The content would jump if it made up for the way to the threshold.
        move = {};
    }
    const Vec2 offset = getContentOffset();
    const Vec2 inside = _withinLimits(offset);
    // Beyond a limit, a move of 10 pixels shifts the content by 3.5 with the default tuning. Each
    // axis is judged by itself.
    if (offset.x != inside.x) move.x *= tuning.edgeResistance;
    if (offset.y != inside.y) move.y *= tuning.edgeResistance;

    finger.point = point;
    touchMoved = true;
    scrollDistance = move;
    setContentOffset(offset + move);
}

void ScrollView::onTouchEnded(Touch* touch) {
    _release(touch);
}

void ScrollView::onTouchCancelled(Touch* touch) {
    _release(touch);
}

void ScrollView::_release(const Touch* touch) {
    const bool wasOurs = std::erase_if(fingers, [&](const Finger& finger) { return finger.id == touch->getId(); }) > 0;
    if (!wasOurs || !fingers.empty()) return;
    // A touch that merely stopped a motion has a scroll distance of zero, so its first coasting
    // frame just brings the content back within the limits.
    if (touchMoved || caughtInMotion) startCoasting();
    dragging = touchMoved = caughtInMotion = false;
}

void ScrollView::_letGo() {
    // Touches taken away must not fling the content.
    if (!fingers.empty()) scrollDistance = {};
    while (!fingers.empty()) {
        Touch lost(fingers.back().id, convertToWorldSpace(fingers.back().point));
        onTouchCancelled(&lost);
        // onTouchCancelled is virtual and an override may not release the finger. This call makes
        // sure the loop ends, and does nothing if the finger is already gone.
        _release(&lost);
    }
}

// Coasting

void ScrollView::startCoasting() {
    schedule([this](float dt) { deaccelerateScrolling(dt); }, kCoastSchedule);
}

void ScrollView::stopCoasting() {
    unschedule(kCoastSchedule);
}

// Works per frame and ignores the elapsed time. With the default tuning a distance of 20 becomes
// 19, then 18.05, until it is at most 1.
void ScrollView::deaccelerateScrolling(float) {
    if (dragging) {
        stopCoasting();
        return;
    }
    const Vec2 min = bounceable ? minBounceOffset() : minContainerOffset();
    const Vec2 max = bounceable ? maxBounceOffset() : maxContainerOffset();
    const Vec2 offset = getContentOffset() + scrollDistance;
    setContentOffset(offset);
    scrollDistance *= tuning.inertiaRate;

    const bool isSlow = std::max(std::abs(scrollDistance.x), std::abs(scrollDistance.y)) <= tuning.stopDistance;
    // Tests the requested offset, which may lie past the limits even when setContentOffset has
    // held the container within them.
    if (isSlow || reachesLimit(offset, min, max)) {
        stopCoasting();
        relocateContainer(true);
    }
}
