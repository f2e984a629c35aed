/*
 * Keeps scroll cells in an ordered list and lays them out in rows of `cellsPerRow`. Changes to the
 * list also renew the index stored in the cells, so that it agrees with their place in the list.
 * Layout is a separate pass: it computes a target for each cell from its left and upper
 * neighbours, enlarges the content to hold them, then moves the cells there at once or by an
 * action. Without `refresh`, cells stay put until the next pass.
 */
#include "ui/scroll/ScrollInnerContainerNormal.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "ui/scroll/ScrollContainer.h"

namespace {
constexpr int kCellMoveTag = 638566;
}

ScrollInnerContainerNormal* ScrollInnerContainerNormal::create() {
    return createRef<ScrollInnerContainerNormal>();
}

void ScrollInnerContainerNormal::pushBackCell(ScrollContainerCell* cell, bool refresh, float duration) {
    insertCell(getCellsCount(), cell, refresh, duration);
}

void ScrollInnerContainerNormal::insertCell(int index, ScrollContainerCell* cell, bool refresh, float duration) {
    if (!cell) return;
    const bool appends = !_hasIndex(index);
    cell->setIndex(appends ? getCellsCount() : index);
    cell->setParentInnerContainer(this);
    cells.insert(cells.begin() + cell->getIndex(), cell);
    addChild(cell);
    _startCell(cell);
    // An appended cell already holds the last index, but one inserted earlier pushes the later
    // cells up by one, so their stored indices must be written again.
    if (!appends) {
        if (isSpecAreaModeEnabled()) cell->checkSelected();
        _renumberCells();
    }
    if (refresh) refreshCellsPos(duration);
}

void ScrollInnerContainerNormal::removeCell(int index, bool shrink, bool refresh, float duration) {
    ScrollContainerCell* cell = getCellAtIndex(index);
    if (!cell) return;
    // Must come before the cell leaves the list, because `_shrinkBy` still counts it and subtracts
    // one.
    if (shrink) _shrinkBy(cell);
    _forgetCell(cell);
    cell->setParentInnerContainer(nullptr);
    cell->removeFromParent();
    _renumberCells();
    if (refresh) refreshCellsPos(duration);
}

// A cell that is not in the list gives an index equal to the count, for which the other overload
// does nothing.
void ScrollInnerContainerNormal::removeCell(ScrollContainerCell* cell, bool shrink, bool refresh, float duration) {
    removeCell(static_cast<int>(std::ranges::find(cells, cell) - cells.begin()), shrink, refresh, duration);
}

void ScrollInnerContainerNormal::popBackCell(bool shrink, bool refresh, float duration) {
    removeCell(getCellsCount() - 1, shrink, refresh, duration);
}

void ScrollInnerContainerNormal::popFrontCell(bool shrink, bool refresh, float duration) {
    removeCell(0, shrink, refresh, duration);
}

void ScrollInnerContainerNormal::clearCell(bool shrink) {
    while (!cells.empty()) popBackCell(false, false, 0);
    if (shrink) _resizeToCoverView({0, 0});
}

void ScrollInnerContainerNormal::sortCells(const Comparator& comesBefore) {
    std::stable_sort(cells.begin(), cells.end(), comesBefore);
    _renumberCells();
}

ScrollContainerCell* ScrollInnerContainerNormal::getCellAtIndex(int index) const {
    return _hasIndex(index) ? cells[index] : nullptr;
}

void ScrollInnerContainerNormal::_renumberCells() {
    int index = 0;
    for (ScrollContainerCell* cell : cells) cell->setIndex(index++);
}

// Only a cell whose departure empties a row or a column frees space. With 3 per row, going from 7
// cells to 6 empties the last row, so the height shrinks; going from 3 to 2 leaves the first row a
// column short, so the width shrinks.
void ScrollInnerContainerNormal::_shrinkBy(ScrollContainerCell* leaving) {
    const int remaining = getCellsCount() - 1;
    const ScrollContainerMargin& space = leaving->getMargin();
    Size size = getContentSize();
    if (remaining < cellsPerRow) size.width -= space.left + leaving->getContentSize().width + space.right;
    if (remaining % cellsPerRow == 0) size.height -= space.top + leaving->getContentSize().height + space.bottom;
    _resizeToCoverView(size);
}

void ScrollInnerContainerNormal::refreshCellsPos(float duration) {
    // `_growToFitTargets` takes a maximum and a minimum, which are undefined for an empty list.
    if (cells.empty()) return;

    // The height is not known until all are placed, so the targets first hang down from y = 0.
    for (int index = 0; index < getCellsCount(); ++index) cells[index]->setTargetPos(_targetFromTopLeft(index));
    _growToFitTargets();

    for (ScrollContainerCell* cell : cells) {
        cell->setTargetPosY(cell->getTargetPos().y + getContentSize().height);
        // A move still running from an earlier pass would pull the cell toward its old target; the
        // tag leaves other actions alone.
        cell->stopActionByTag(kCellMoveTag);
        if (duration == 0) {
            cell->setPosition(cell->getTargetPos());
        } else {
            cell->runAction(MoveTo::create(duration, cell->getTargetPos()), kCellMoveTag);
        }
    }
}

// Reads the targets of the cells above and before, so targets must be set in rising index order.
// With a top margin of 10 and cells 100 high with margins of 5, the first row lands at y = -115,
// and the next starts at -120 and lands at -225.
Vec2 ScrollInnerContainerNormal::_targetFromTopLeft(int index) const {
    ScrollContainerCell* above = getCellAtIndex(index - cellsPerRow);
    Vec2 start(margin.left, above ? above->getTargetPos().y - above->getMargin().bottom : -margin.top);
    if (index % cellsPerRow != 0) {
        ScrollContainerCell* before = cells[index - 1];
        start.x = before->getTargetPos().x + before->getContentSize().width + before->getMargin().right;
        if (above) start.x = std::max(start.x, above->getTargetPos().x);
    }
    ScrollContainerCell* cell = cells[index];
    return {start.x + cell->getMargin().left, start.y - cell->getMargin().top - cell->getContentSize().height};
}

void ScrollInnerContainerNormal::_growToFitTargets() {
    auto* rightmost = std::ranges::max(cells, {}, [](ScrollContainerCell* cell) { return cell->getTargetPos().x; });
    auto* lowest = std::ranges::min(cells, {}, [](ScrollContainerCell* cell) { return cell->getTargetPos().y; });
    const float width =
        rightmost->getTargetPos().x + rightmost->getContentSize().width + rightmost->getMargin().right + margin.right;
    // Targets are still negative here: a lowest one of -225 with bottom margins of 5 and 10 needs
    // a height of 5 + 225 + 10 = 240, which later lifts that cell to y = 15.
    const float height = lowest->getMargin().bottom - lowest->getTargetPos().y + margin.bottom;

    const Size size = getContentSize();
    if (width > size.width || height > size.height) {
        _resizeToCoverView({std::max(width, size.width), std::max(height, size.height)});
    }
}

void ScrollInnerContainerNormal::scrollCellToSpecArea(ScrollContainerCell* cell, float duration) {
    if (cell && scrollContainer) scrollContainer->scrollByDifferPos(_offsetToSpecArea(cell->getMiddle()), duration);
}

bool ScrollInnerContainerNormal::getDifferPosForCellToSpecArea(int index, Vec2& offset) {
    if (!_hasIndex(index)) return false;
    offset = _offsetToSpecArea(cells[index]->getMiddle());
    return true;
}
