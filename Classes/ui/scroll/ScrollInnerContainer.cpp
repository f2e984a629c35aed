/*
 * Looks after the cells of a scrolling list, decides which one is selected and snaps the content
 * to it. Movements arrive through `onChange`, which marks a snap as due, while the cells compete
 * to be the backup cell, measured against the stored middle of the snap area. Each `update` then
 * adopts the backup cell, reports a changed selection and, once the view is at rest, turns a page
 * or centres the selected cell. The scrolling itself is left to the view, so without one nothing
 * snaps.
 */
#include "ui/scroll/ScrollInnerContainer.h"

#include <cmath>
#include <utility>

#include "engine/render/LayerColor.h"
#include "ui/scroll/ScrollContainer.h"

namespace {

using Direction = ScrollContainer::Direction;

constexpr const char* kOnChangeStep = "onChange";
constexpr const char* kDebugAreaName = "DebugSpecArea";

/// The selection is settled before the cells' own updates look at it.
constexpr int kSelectionPriority = -2;

Direction directionOf(const ScrollContainer* view) {
    return view ? view->getDirection() : Direction::None;
}

float pageLength(Size page, Direction direction) {
    if (direction == Direction::Horizontal) return page.width;
    if (direction == Direction::Vertical) return page.height;
    // A view that scrolls both ways, or not at all, uses the diagonal: 300 by 400 gives 500.
    return std::hypot(page.width, page.height);
}

}  // namespace

bool ScrollInnerContainer::init() {
    if (!Node::init()) return false;
    setCascadeOpacityEnabled(true);
    return true;
}

void ScrollInnerContainer::setMargin(const ScrollContainerMargin& value) {
    margin = value;
    refreshCellsPos(0);
}

void ScrollInnerContainer::setCellsUpdateCallback(ScrollContainerCell::UpdateCallback callback) {
    cellsUpdateCallback = std::move(callback);
    for (ScrollContainerCell* cell : cells) cell->setUpdateCallback(cellsUpdateCallback);
}

void ScrollInnerContainer::setCellsUpdateEnable(bool on) {
    cellsUpdateEnabled = on;
    for (ScrollContainerCell* cell : cells) {
        if (on) {
            cell->scheduleUpdate();
        } else {
            cell->unscheduleUpdate();
        }
    }
}

void ScrollInnerContainer::_startCell(ScrollContainerCell* cell) {
    cell->setUpdateCallback(cellsUpdateCallback);
    if (cellsUpdateEnabled) cell->scheduleUpdate();
    if (specAreaMode) cell->startCheckSelected();
}

void ScrollInnerContainer::_forgetCell(ScrollContainerCell* cell) {
    std::erase(cells, cell);
    if (cell == pageView.startCell) pageView.startCell = nullptr;
    // Cleared before the selection, because `setSelectedCell` measures the distance to the backup
    // cell and would otherwise read the one that is leaving.
    if (cell == backupCell) backupCell = nullptr;
    if (cell == selectedCell) setSelectedCell(nullptr);
}

void ScrollInnerContainer::_resizeToCoverView(Size size) {
    if (!scrollContainer) return;
    const Size view = scrollContainer->getContentSize();
    // The content is measured before scaling, so the view's size is divided by the scale: a view
    // 300 wide at scale 0.6 needs content at least 500 wide.
    scrollContainer->setInnerContainerSize(
        {std::max(size.width, view.width / getScaleX()), std::max(size.height, view.height / getScaleY())});
}

void ScrollInnerContainer::onChange() {
    snapDue = true;
    if (onChangeEnabled && onChangeCallback) onChangeCallback();
}

void ScrollInnerContainer::setOnChangeCallback(std::function<void()> callback) {
    onChangeCallback = std::move(callback);
    onChangeEnabled = true;
}

void ScrollInnerContainer::scheduleOnChange() {
    schedule([this](float dt) { _onChange(dt); }, kOnChangeStep);
}

void ScrollInnerContainer::unscheduleOnChange() {
    unschedule(kOnChangeStep);
}

void ScrollInnerContainer::_onChange(float) {
    onChange();
}

void ScrollInnerContainer::enableSpecAreaMode(const Rect& area, bool moveToSelected, float moveSpeed,
                                              float inertiaStopSpeed, float pageViewThreshold) {
    specAreaMode = true;
    specArea = area;
    snaps = moveToSelected;
    snapSpeed = moveSpeed;
    snapDue = selectionChanged = false;
    // Set directly rather than through `setSelectedCell`, so that the clearing is not reported as
    // a change.
    selectedCell = backupCell = nullptr;
    if (scrollContainer) scrollContainer->getInnerContainerMoveConfig().inertiaStopSpeed = inertiaStopSpeed;

    pageView.threshold = pageViewThreshold;
    // Worked out once from the present direction, so a later change of direction needs another
    // call. In a horizontal list, a threshold of 0.2 on an area 300 wide gives 60 points.
    pageView.distance = pageViewThreshold * pageLength(area.size, directionOf(scrollContainer));

    scheduleUpdate(kSelectionPriority);
    for (ScrollContainerCell* cell : cells) cell->startCheckSelected();
}

void ScrollInnerContainer::disableSpecAreaMode() {
    specAreaMode = false;
    selectedCell = backupCell = nullptr;
    pageView = {};
    unscheduleUpdate();
    for (ScrollContainerCell* cell : cells) cell->stopCheckSelected();
}

void ScrollInnerContainer::showDebugSpecArea(bool show) {
    if (!scrollContainer) return;
    // The old marker goes first, so repeated calls do not pile up. It belongs to the view and not
    // to the content, and so stays put while the cells scroll.
    scrollContainer->removeChildByName(kDebugAreaName);
    if (!show) return;

    auto* area = LayerColor::create({Colors::kRed, 100});
    area->setName(kDebugAreaName);
    area->setContentSize(specArea.size);
    area->setPosition(specArea.origin);
    scrollContainer->addChild(area);
}

void ScrollInnerContainer::setSelectedCell(ScrollContainerCell* cell) {
    selectedCell = cell;
    // The index is kept apart from the cell because a cell can be renumbered while it stays
    // selected. A different backup cell takes over again at the next `update`.
    selectedIndex = cell ? cell->getIndex() : -1;
    selectionChanged = snapDue = true;
    _calValueForBackupSelected();
}

void ScrollInnerContainer::setBackupSelectedCell(ScrollContainerCell* cell) {
    backupCell = cell;
    _calValueForBackupSelected();
}

void ScrollInnerContainer::setPageViewTouchBeganCellToSelectedCell() {
    pageView.startCell = selectedCell;
    pageView.startPosition = getPosition();
}

void ScrollInnerContainer::_calValueForBackupSelected() {
    // From view to inner coordinates: a middle at 150, with the content at -300 and a scale of
    // 0.5, is the inner point 900.
    specPoint = (getSpecAreaMidPoint() - getPosition()) / getScaleX();
    if (const ScrollContainerCell* nearest = backupCell ? backupCell : selectedCell) {
        backupDistance = (nearest->getMiddle() - specPoint).lengthSquared();
    }
}

void ScrollInnerContainer::_getCalValueForSelected(Vec2& point, float& distance) const {
    point = specPoint;
    distance = backupDistance;
}

void ScrollInnerContainer::update(float) {
    _updateSelection();
    if (!snaps || !snapDue || !selectedCell || !scrollContainer || scrollContainer->isInMoved()) return;
    // A due snap waits above until the view is at rest. It is cleared before the scroll starts,
    // because the movement that follows may mark the next one.
    snapDue = false;
    if (!_turnPage()) _moveToSelectedCell();
    // Forgotten so that one drag turns at most one page.
    pageView.startCell = nullptr;
}

void ScrollInnerContainer::_updateSelection() {
    // The same node under another index (renumbered, or recycled) is a new selection too.
    if (backupCell && (backupCell != selectedCell || backupCell->getIndex() != selectedIndex)) {
        setSelectedCell(backupCell);
    } else {
        // The content may have moved, so the cells need a fresh point and distance to compete
        // against.
        _calValueForBackupSelected();
    }
    // The flag is cleared before the call, so a selection made inside the callback is reported at
    // the next `update`.
    if (std::exchange(selectionChanged, false) && onSelectedCellChanged) onSelectedCellChanged(selectedCell);
}

bool ScrollInnerContainer::_turnPage() {
    // If the drag itself has already changed the selection, the ordinary snap does the rest.
    if (pageView.threshold == 0 || selectedCell != pageView.startCell) return false;
    // A drag of (-80, 10) gives -90 in the test below and one of (0, 80) gives -80, so both turn
    // forward.
    const Vec2 dragged = getPosition() - pageView.startPosition;
    if (dragged.length() < pageView.distance) return false;

    // Dragging left or up brings the later cells in.
    const bool forward = dragged.x - dragged.y < 0;
    int index = 0;
    // At the end of the list there is no neighbour, and the caller snaps back to the same cell.
    if (!(forward ? getNextCellIndex(&index) : getPreviousCellIndex(&index))) return false;
    Vec2 offset;
    if (getDifferPosForCellToSpecArea(index, offset)) _snapBy(offset);
    return true;
}

void ScrollInnerContainer::_moveToSelectedCell() {
    if (!selectedCell || directionOf(scrollContainer) == Direction::None) return;
    const Vec2 offset = _offsetToSpecArea(selectedCell->getMiddle());
    if (offset != Vec2()) _snapBy(offset);
}

void ScrollInnerContainer::_snapBy(Vec2 offset) {
    // 200 points at a speed of 400 take 0.5 seconds; a speed of zero means no snap.
    if (snapSpeed != 0) scrollContainer->scrollByDifferPos(offset, offset.length() / snapSpeed);
}

Vec2 ScrollInnerContainer::_offsetToSpecArea(Vec2 innerPoint) {
    _calValueForBackupSelected();
    // Back to view points: 60 inner points at a scale of 0.5 are a scroll of 30.
    Vec2 offset = (specPoint - innerPoint) * getScaleX();
    if (directionOf(scrollContainer) == Direction::Horizontal) offset.y = 0;
    if (directionOf(scrollContainer) == Direction::Vertical) offset.x = 0;
    return offset;
}

void ScrollInnerContainer::scrollCellToSpecArea(int index, float duration) {
    Vec2 offset;
    if (scrollContainer && getDifferPosForCellToSpecArea(index, offset)) {
        scrollContainer->scrollByDifferPos(offset, duration);
    }
}

bool ScrollInnerContainer::scrollNextCellToSpecArea(float duration) {
    int index = 0;
    if (!getNextCellIndex(&index)) return false;
    scrollCellToSpecArea(index, duration);
    return true;
}

bool ScrollInnerContainer::scrollPreviousCellToSpecArea(float duration) {
    int index = 0;
    if (!getPreviousCellIndex(&index)) return false;
    scrollCellToSpecArea(index, duration);
    return true;
}

bool ScrollInnerContainer::getNextCellIndex(int* index) {
    return _offerIndex(selectedCell ? selectedCell->getIndex() + 1 : 0, index);
}

bool ScrollInnerContainer::getPreviousCellIndex(int* index) {
    return _offerIndex(selectedCell ? selectedCell->getIndex() - 1 : 0, index);
}

bool ScrollInnerContainer::_offerIndex(int candidate, int* index) const {
    // An index of -1 or one equal to the cell count is refused and leaves the output as it was. A
    // null pointer merely asks whether the cell exists.
    if (!_hasIndex(candidate)) return false;
    if (index) *index = candidate;
    return true;
}
