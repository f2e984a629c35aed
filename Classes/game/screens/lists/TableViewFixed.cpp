/*
 * Adds timed scrolling and a flag for being in motion to the engine's table. Touches, coasting and
 * scrolls set the flag, and stopMove or the end of a timed scroll clears it unless a finger is
 * dragging. Owners poll it before they move the container themselves, so each path that ends a
 * movement has to update it.
 */
#include "game/screens/lists/TableViewFixed.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"

namespace {

constexpr ScrollView::Tuning kTuning{.edgeResistance = 0.02f, .inertiaRate = 0.98f, .stopDistance = 0.98f};
constexpr float kStopDistanceWithoutBounce = 8;
constexpr int kScrollTag = 282;
constexpr char kScrollSchedule[] = "checkScrollAnim";

}  // namespace

TableViewFixed* TableViewFixed::create(TableViewDataSource* dataSource, Size viewSize) {
    auto* table = makeRef<TableViewFixed>();
    table->setTuning(kTuning);
    return table->initWithDataSource(dataSource, viewSize) ? table : nullptr;
}

void TableViewFixed::scrollToOffsetInDuration(Vec2 offset, float duration) {
    moving = true;
    Node* content = getContainer();
    if (duration <= 0) {
        content->stopActionByTag(kSnapTag);
        setContentOffset(offset);
        return;
    }
    content->stopActionByTag(kScrollTag);
    // The action moves the container directly, so checkScrollAnim runs beside it to keep the cells
    // up to date. Restarting by tag keeps two scrolls from pulling at once.
    content->runAction(
        Sequence::create(MoveTo::create(duration, offset), CallFunc::create([this] { _endScrollAnim(); })), kScrollTag);
    didScroll();
    schedule([this](float) { checkScrollAnim(); }, kScrollSchedule);
}

void TableViewFixed::checkScrollAnim() {
    if (!isDragging()) return didScroll();
    // A finger takes over from the scroll. Stopping the sequence also drops its closing call, so
    // the end has to be handled here.
    getContainer()->stopActionByTag(kScrollTag);
    _endScrollAnim();
}

void TableViewFixed::_endScrollAnim() {
    // When a drag has cut the scroll short, the table is still moving.
    moving = isDragging();
    unschedule(kScrollSchedule);
    didScroll();
}

void TableViewFixed::stopMove() {
    moving = false;
    stopCoasting();
    relocateContainer(true);
}

bool TableViewFixed::onTouchBegan(Touch* touch) {
    // The table never hears the end of a touch that it has not claimed, and would go on counting as moving.
    if (!TableView::onTouchBegan(touch)) return false;
    moving = true;
    return true;
}

void TableViewFixed::onTouchEnded(Touch* touch) {
    // First, as the click on a cell may start a scroll.
    moving = isTouchMoved();
    TableView::onTouchEnded(touch);
}

void TableViewFixed::onTouchCancelled(Touch* touch) {
    // A cancelled touch that has moved leaves the flag on, as coasting may follow, and stopMove
    // clears it at the end.
    moving = isTouchMoved();
    TableView::onTouchCancelled(touch);
}

void TableViewFixed::deaccelerateScrolling(float) {
    if (isDragging()) return stopCoasting();
    moving = true;

    // The next offset is tested before it is applied. With stopsBounce on, one that reaches a
    // limit is dropped, so the content never goes past an edge.
    const Vec2 offset = getContentOffset() + scrollDistance;
    const bool outOfRange = isBounceable() && !stopsBounce
                                ? reachesLimit(offset, minBounceOffset(), maxBounceOffset())
                                : reachesLimit(offset, minContainerOffset(), maxContainerOffset());
    if (!(stopsBounce && outOfRange)) {
        setContentOffset(offset);
        scrollDistance *= getTuning().inertiaRate;
    }
    const float speed = std::max(std::abs(scrollDistance.x), std::abs(scrollDistance.y));
    // At a rate of 0.98, a fling of 20 a step falls to 8 after 46 steps, but takes 150 to reach
    // 0.98. Coasting that starts without speed ends in its first step, and stopMove then settles
    // the content.
    if (outOfRange || speed <= (stopsBounce ? kStopDistanceWithoutBounce : getTuning().stopDistance)) stopMove();
}
