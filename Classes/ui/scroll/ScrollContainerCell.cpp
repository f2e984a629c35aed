/*
 * Provides an entry of a scroll view that can scroll itself into place, measure how much of itself
 * shows and compete to be the one nearest a special area. Its box is in the inner container's
 * coordinates, and the ScrollContainer reached through `inner` converts it to the view's. The
 * cells share one candidate, kept by the inner container, which each replaces when it is nearer.
 * Without an inner container the scrolls do nothing and the measurements give zero or false.
 */
#include "ui/scroll/ScrollContainerCell.h"

#include "ui/scroll/ScrollContainer.h"

namespace {
constexpr const char* kSelectionStep = "checkSelected";
}

ScrollContainerCell* ScrollContainerCell::create() {
    return createRef<ScrollContainerCell>();
}

bool ScrollContainerCell::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    // The anchor is the middle but does not count for placing, so code that needs the centre asks
    // getMiddle instead of the position.
    setIgnoreAnchorPointForPosition(true);
    setContentSize(m_defaultSize);
    setCascadeOpacityEnabled(true);
    margin = m_defaultMargin;
    return true;
}

void ScrollContainerCell::update(float dt) {
    if (updateCallback) updateCallback(dt, this);
}

ScrollContainer* ScrollContainerCell::getScrollContainer() const {
    // Either link may be null: a cell can be without an inner container, and an inner container
    // outlives its view with the pointer cleared.
    return inner ? inner->getScrollContainer() : nullptr;
}

void ScrollContainerCell::setContentSizeWithRefreshPos(Size size) {
    setContentSize(size);
    // The size has to be set first, so that the cells are placed by the new one.
    if (inner) inner->refreshCellsPos(0);
}

Vec2 ScrollContainerCell::getMiddle() const {
    const Rect box = getBoundingBox();
    return {box.getMidX(), box.getMidY()};
}

void ScrollContainerCell::checkSelected(float) {
    if (!inner || inner->getBackupSelectedCell() == this) return;
    Vec2 specPoint;
    float distanceToBeat = 0;
    inner->_getCalValueForSelected(specPoint, distanceToBeat);
    // Distances are compared squared. If the value to beat is 400, a cell 15 away has 225 and
    // takes over; a tie keeps the present candidate. With no candidate the value is not looked at.
    if (!inner->getBackupSelectedCell() || (getMiddle() - specPoint).lengthSquared() < distanceToBeat) {
        inner->setBackupSelectedCell(this);
    }
}

void ScrollContainerCell::startCheckSelected() {
    // stopCheckSelected finds the step by this same name.
    schedule([this](float dt) { checkSelected(dt); }, kSelectionStep);
}

void ScrollContainerCell::stopCheckSelected() {
    unschedule(kSelectionStep);
}

void ScrollContainerCell::scrollToSpecArea(float duration) {
    if (inner) inner->scrollCellToSpecArea(this, duration);
}

void ScrollContainerCell::scrollToView(float duration) {
    if (auto* view = getScrollContainer()) view->moveInnerRectToView(getBoundingBox(), duration);
}

void ScrollContainerCell::scrollToViewPos(Vec2 viewPos, float duration) {
    // The limits still apply, so a cell near the end of the content may stop short of the point.
    if (auto* view = getScrollContainer()) view->scrollPosToPos(getMiddle(), viewPos, duration);
}

void ScrollContainerCell::scrollToViewNorPos(Vec2 viewNorPos, float duration) {
    if (auto* view = getScrollContainer()) view->scrollPosToNorPos(getMiddle(), viewNorPos, duration);
}

void ScrollContainerCell::scrollToViewMiddle(float duration) {
    scrollToViewNorPos({0.5f, 0.5f}, duration);
}

bool ScrollContainerCell::isIntersectInView() const {
    const auto* view = getScrollContainer();
    return view && view->isRectIntersectClippingView(getBoundingBox());
}

// The share is of `viewRect`, while the ByThis variant takes it of the cell: a 100 by 100 cell
// wholly inside a 200 by 200 rectangle gives 0.25 here and 1 there.
float ScrollContainerCell::getThisCellAreaRatioInViewByView(const Rect& viewRect) const {
    const auto* view = getScrollContainer();
    return view ? view->getAreaValueWithInnerRectAndViewRectByView(getBoundingBox(), viewRect) : 0;
}

float ScrollContainerCell::getThisCellAreaRatioInViewByThis(const Rect& viewRect) const {
    const auto* view = getScrollContainer();
    return view ? view->getAreaValueWithInnerRectAndViewRectByInner(getBoundingBox(), viewRect) : 0;
}

float ScrollContainerCell::getThisCellAreaRatioInSpecAreaByView() const {
    // The check is needed here because getSpecArea is called before the other method can test
    // `inner`.
    return inner ? getThisCellAreaRatioInViewByView(inner->getSpecArea()) : 0;
}

float ScrollContainerCell::getThisCellAreaRatioInSpecAreaByThis() const {
    return inner ? getThisCellAreaRatioInViewByThis(inner->getSpecArea()) : 0;
}

Vec2 ScrollContainerCell::getOffsetFromSpecAreaToThisCell() const {
    if (!inner) return {};
    // How far the content must move, in view units, to centre the cell. With the middle at 250,
    // scale 1 and position -100 the cell shows at 150; an area centred on 160 gives 10.
    return inner->getSpecAreaMidPoint() - (getMiddle() * inner->getScaleX() + inner->getPosition());
}
