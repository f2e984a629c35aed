// The scroll view's frame: set-up, position limits, scripted scrolls and geometry.
#include "ui/scroll/ScrollContainer.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/ClippingRectangleNode.h"
#include "ui/scroll/ScrollInnerContainerNormal.h"

namespace {

// Separate tags let a scripted scroll be stopped while a bounce goes on.
constexpr int kScrollTag = 638563;
constexpr int kBounceTag = 638564;

/// A cell counts as centred within this squared distance, so that rounding cannot start one snap after another.
constexpr float kCentredDistanceSquared = 0.1f;

/// Where a span has to start to lie inside the view; the near edge wins when it cannot fit.
float startInView(float start, float length, float viewStart, float viewLength) {
    return start < viewStart ? viewStart : std::min(start, viewStart + viewLength - length);
}

/// The share of `whole` that `other` covers.
float coveredShare(const Rect& whole, const Rect& other) {
    const float area = whole.size.width * whole.size.height;
    // An empty rectangle has no share to cover, and the division below would fail on it.
    if (area == 0) return 0;
    const float width = std::min(whole.getMaxX(), other.getMaxX()) - std::max(whole.getMinX(), other.getMinX());
    const float height = std::min(whole.getMaxY(), other.getMaxY()) - std::max(whole.getMinY(), other.getMinY());
    // Rectangles that lie apart give negative extents, and two of those would multiply to a
    // positive area. For two 100 by 100 squares shifted by 50 on both axes the share is 50 * 50 /
    // 10000 = 0.25.
    return std::max(width, 0.f) * std::max(height, 0.f) / area;
}

}  // namespace

ScrollContainer* ScrollContainer::create(Size viewSize, Size innerSize, ScrollInnerContainer* inner) {
    return createRef<ScrollContainer>(viewSize, innerSize, inner);
}

ScrollContainer::~ScrollContainer() {
    // The content may be held elsewhere, and outlive its view.
    if (inner) inner->setScrollContainer(nullptr);
}

bool ScrollContainer::init(Size viewSize, Size innerSize, ScrollInnerContainer* content) {
    if (!Node::init()) return false;
    setAnchorPoint(Anchor::kBottomLeft);
    setCascadeOpacityEnabled(true);

    clippingNode = ClippingRectangleNode::create();
    clippingNode->setAnchorPoint(Anchor::kBottomLeft);
    clippingNode->setClippingEnabled(true);
    clippingNode->setCascadeOpacityEnabled(true);
    addChild(clippingNode);
    // Has to follow the creation of the clipping node, which takes its size from here, and precede
    // setInnerContainerSize, whose limits depend on the view size.
    setContentSize(viewSize);

    inner = content ? content : ScrollInnerContainerNormal::create();
    inner->setScrollContainer(this);
    clippingNode->addChild(inner);
    setInnerContainerSize(innerSize);

    _setTouchListenerEnabled(true);
    return true;
}

void ScrollContainer::setContentSize(Size size) {
    Node::setContentSize(size);
    // Until `init` has made the clipping node, a size reaches only this node.
    if (!clippingNode) return;
    clippingNode->setContentSize(size);
    clippingNode->setClippingRegion(Rect({}, size));
}

void ScrollContainer::onExit() {
    Node::onExit();
    setEnabled(false);
    setMouseWheelScaleEnabled(false);
}

void ScrollContainer::setClippingEnabled(bool on) {
    clippingNode->setClippingEnabled(on);
}

void ScrollContainer::setInnerContainerOnChangeCallback(std::function<void()> callback) {
    inner->setOnChangeCallback(std::move(callback));
}

// The order matters: the limits are computed from the new size, and the position is then clamped
// to those limits.
void ScrollContainer::setInnerContainerSize(Size size) {
    inner->setContentSize(size);
    _refreshInnerContainerPosLimit();
    _refreshInnerContainerPos();
}

// Content smaller than the view may rest anywhere inside it; larger content has to cover it.
void ScrollContainer::_refreshInnerContainerPosLimit() {
    // On each axis the limits run between 0 and the spare room. A view of 300 with content of 500
    // at scale 2 has -700 to spare, so the origin may rest from -700 to 0; content of 200 at scale
    // 1 may rest from 0 to 100. The minimum thus never exceeds the maximum, as std::clamp
    // requires.
    const float scale = getInnerContainerScale();
    const float spareX = getContentSize().width - inner->getContentSize().width * scale;
    const float spareY = getContentSize().height - inner->getContentSize().height * scale;
    minPosition = {std::min(spareX, 0.f), std::min(spareY, 0.f)};
    maxPosition = {std::max(spareX, 0.f), std::max(spareY, 0.f)};
}

// Tells whether the position is within the limits and, if asked, hands back the nearest one that
// is. `position` is a copy, so a caller may pass the same variable for both arguments.
bool ScrollContainer::_inPlaceRules(Vec2 position, Vec2* clamped) const {
    const Vec2 nearest(std::clamp(position.x, minPosition.x, maxPosition.x),
                       std::clamp(position.y, minPosition.y, maxPosition.y));
    const bool inPlace = nearest == position;
    if (clamped) *clamped = nearest;
    return inPlace;
}

// Jumps to the nearest allowed position at once and, unlike _moveInnerTo, makes no onChange call
// of its own.
void ScrollContainer::_refreshInnerContainerPos() {
    Vec2 nearest;
    if (!_inPlaceRules(inner->getPosition(), &nearest)) inner->setPosition(nearest);
}

// Eases the content back to its nearest allowed position. While the action runs, onChange is
// scheduled so that the moving content is followed; the closing callback ends that and clears the
// flag.
void ScrollContainer::_refreshInnerContainerPosWithBounce() {
    Vec2 nearest;
    if (_inPlaceRules(inner->getPosition(), &nearest)) return;

    inBounce = true;
    inner->scheduleOnChange();
    auto* bounce =
        Sequence::create(Ease::create(Curve::QuadraticOut, MoveTo::create(moveConfig.bounceBackDuration, nearest)),
                         CallFunc::create([this] {
                             inBounce = false;
                             inner->unscheduleOnChange();
                         }));
    // Only one bounce may drive the position. The flag and the schedule of a replaced bounce stay
    // on for the new one, whose callback clears them.
    inner->stopActionByTag(kBounceTag);
    inner->runAction(bounce, kBounceTag);
}

void ScrollContainer::_moveInnerTo(Vec2 position) {
    inner->setPosition(position);
    inner->onChange();
}

// The offset is in view units and moves the content, not the view; `direction` plays no part. With
// limits of -700 to 0, an offset of 250 from -100 aims at 150 and is cut to 0, a move of 100.
void ScrollContainer::scrollByDifferPos(Vec2 offset, float duration, bool ignoreLimits) {
    Vec2 target = inner->getPosition() + offset;
    if (!ignoreLimits) _inPlaceRules(target, &target);
    // Other motions would compete for the position. This also clears inScriptedScroll and the
    // onChange schedule, so it has to come before both are set below.
    stopAllMove();

    if (duration == 0) {
        _moveInnerTo(target);
        if (inner->isSpecAreaModeEnabled()) {
            // With no candidate, the first cell to check itself takes the place unconditionally,
            // and nearer cells then replace it. The choice is thus made at once for the new
            // position.
            inner->setBackupSelectedCell(nullptr);
            for (ScrollContainerCell* cell : inner->getCells()) cell->checkSelected();
        }
        return;
    }

    inScriptedScroll = true;
    inner->scheduleOnChange();
    auto* scroll =
        Sequence::create(MoveTo::create(duration, target), CallFunc::create([this] { _finishScriptedScroll(); }));
    inner->runAction(scroll, kScrollTag);
}

// Ends the schedule, then reports the final position once more. The flag falls last, so isInMoved
// still answers true during that onChange call.
void ScrollContainer::_finishScriptedScroll() {
    inner->unscheduleOnChange();
    inner->onChange();
    const ScrollContainerCell* selected = inner->isSpecAreaModeEnabled() ? inner->getSelectedCell() : nullptr;
    // The limit is on the squared length: an offset of (0.2, 0.2) gives 0.08 and counts as
    // centred, (0.3, 0.2) gives 0.13 and does not.
    if (selected && selected->getOffsetFromSpecAreaToThisCell().lengthSquared() < kCentredDistanceSquared) {
        inner->setNeedToRefreshSpecAreaMove(false);
    }
    inScriptedScroll = false;
}

// The offset is the goal less where the point is now. At scale 2 and position -100, inner point
// 200 shows at 300; to bring it to 150 the content moves by -150.
void ScrollContainer::scrollPosToPos(Vec2 innerPos, Vec2 viewPos, float duration, bool ignoreLimits) {
    scrollByDifferPos(viewPos - getPositionInClippingView(innerPos), duration, ignoreLimits);
}

// Shares become points by the sizes at the time of the call, so 0.5 of a view 300 wide is 150. A
// later resize does not redirect a running scroll.
void ScrollContainer::scrollPosToNorPos(Vec2 innerPos, Vec2 viewNorPos, float duration, bool ignoreLimits) {
    scrollPosToPos(innerPos, _viewPoint(viewNorPos), duration, ignoreLimits);
}

void ScrollContainer::scrollNorPosToPos(Vec2 innerNorPos, Vec2 viewPos, float duration, bool ignoreLimits) {
    scrollPosToPos(_innerPoint(innerNorPos), viewPos, duration, ignoreLimits);
}

void ScrollContainer::scrollNorPosToNorPos(Vec2 innerNorPos, Vec2 viewNorPos, float duration, bool ignoreLimits) {
    scrollPosToPos(_innerPoint(innerNorPos), _viewPoint(viewNorPos), duration, ignoreLimits);
}

// For content wider than the view the maximum is 0, where both left edges meet; the minimum brings
// the right edges together.
void ScrollContainer::scrollToShowLeftSide(float duration) {
    scrollByDifferPos({maxPosition.x - inner->getPositionX(), 0}, duration);
}

void ScrollContainer::scrollToShowRightSide(float duration) {
    scrollByDifferPos({minPosition.x - inner->getPositionX(), 0}, duration);
}

// Y grows upwards, so the minimum shows the top: content 1000 high in a view of 300 rests at -700,
// which puts its top edge at 300.
void ScrollContainer::scrollToShowTopSide(float duration) {
    scrollByDifferPos({0, minPosition.y - inner->getPositionY()}, duration);
}

void ScrollContainer::scrollToShowBottomSide(float duration) {
    scrollByDifferPos({0, maxPosition.y - inner->getPositionY()}, duration);
}

bool ScrollContainer::moveInnerRectToView(const Rect& innerRect, float duration) {
    const Rect view = getViewRectInInnerContainer();
    const Vec2 target(startInView(innerRect.origin.x, innerRect.size.width, view.origin.x, view.size.width),
                      startInView(innerRect.origin.y, innerRect.size.height, view.origin.y, view.size.height));
    const bool moves = target != innerRect.origin;
    // A scroll by nothing halts a motion that would carry the rectangle out of view again.
    if (moves || inInertia || inScriptedScroll) {
        // The difference is in inner units, while the scroll wants view units: 50 inner units at
        // scale 2 are a move of 100.
        scrollByDifferPos((target - innerRect.origin) * getInnerContainerScale(), duration);
    }
    return moves;
}

// Stopping an action skips its closing callback, so the flags are cleared by hand. The schedule
// ends last and unconditionally, since stopScrollMove leaves it on during a bounce.
void ScrollContainer::stopAllMove() {
    _endInertia();
    stopScrollMove();
    inner->stopActionByTag(kBounceTag);
    inBounce = false;
    inner->unscheduleOnChange();
}

void ScrollContainer::stopScrollMove() {
    if (!inScriptedScroll) return;
    inner->stopActionByTag(kScrollTag);
    inScriptedScroll = false;
    // A bounce relies on the same onChange schedule and still needs it.
    if (!inBounce) inner->unscheduleOnChange();
}

// The margin is in inner units, as it is applied after the scale is divided out. At scale 2,
// position -100 and margin 10, a view 300 wide starts at 100 / 2 - 10 = 40 and is 150 + 20 = 170
// wide.
Rect ScrollContainer::getViewRectInInnerContainer(Vec2 margin) const {
    const float scale = getInnerContainerScale();
    const Vec2 origin = _viewToInner({0, 0}) - margin;
    return Rect(origin.x, origin.y, getContentSize().width / scale + 2 * margin.x,
                getContentSize().height / scale + 2 * margin.y);
}

bool ScrollContainer::isPointInClippingView(Vec2 innerPoint, Vec2 margin) const {
    return getViewRectInInnerContainer(margin).containsPoint(innerPoint);
}

bool ScrollContainer::isRectInClippingView(const Rect& innerRect, Vec2 margin) const {
    const Rect view = getViewRectInInnerContainer(margin);
    // Both rectangles are parallel to the axes, so two opposite corners settle it for the whole.
    return view.containsPoint(innerRect.origin) && view.containsPoint({innerRect.getMaxX(), innerRect.getMaxY()});
}

bool ScrollContainer::isRectIntersectClippingView(const Rect& innerRect, Vec2 margin) const {
    return getViewRectInInnerContainer(margin).intersectsRect(innerRect);
}

// The inverse of _viewToInner: scale first, then shift by the container's position.
Vec2 ScrollContainer::getPositionInClippingView(Vec2 innerPoint) const {
    return innerPoint * getInnerContainerScale() + inner->getPosition();
}

Rect ScrollContainer::getRectInClippingView(const Rect& innerRect) const {
    const float scale = getInnerContainerScale();
    const Vec2 origin = getPositionInClippingView(innerRect.origin);
    return Rect(origin.x, origin.y, innerRect.size.width * scale, innerRect.size.height * scale);
}

// The inner rectangle is brought into view space first, so that both areas are in the same units.
// One of 50 by 50 at scale 2 counts as 100 by 100; if half of it lies in a view rectangle of 200
// by 200, the result is 0.5 here and 0.125 in the ByView variant.
float ScrollContainer::getAreaValueWithInnerRectAndViewRectByInner(const Rect& innerRect, const Rect& viewRect) const {
    return coveredShare(getRectInClippingView(innerRect), viewRect);
}

float ScrollContainer::getAreaValueWithInnerRectAndViewRectByView(const Rect& innerRect, const Rect& viewRect) const {
    return coveredShare(viewRect, getRectInClippingView(innerRect));
}

// Uses the unscaled content size, because getPositionInClippingView applies the scale later.
Vec2 ScrollContainer::_innerPoint(Vec2 innerNorPos) const {
    return inner->getContentSize().at(innerNorPos);
}

Vec2 ScrollContainer::_viewPoint(Vec2 viewNorPos) const {
    return clippingNode->getContentSize().at(viewNorPos);
}

// Needs a scale other than 0. At scale 2 and position -100, view point 300 is inner point 200.
Vec2 ScrollContainer::_viewToInner(Vec2 viewPoint) const {
    return (viewPoint - inner->getPosition()) / getInnerContainerScale();
}
