/*
 * Holds nodes only for the cells that cross the visible span of a scrolling list. Measuring turns
 * the source's sizes into a running sum of start distances; refreshing turns the scroll offset
 * into an index range, recycles the cells outside it and asks the source for the missing ones.
 * Cells pass between usedCells, sorted by index, and freeCells, which the source draws on through
 * dequeueCell. Measuring has to come before placing or refreshing, since both read cellStarts.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

#include "engine/events/Event.h"

namespace {

int indexOf(const RefPtr<TableViewCell>& cell) {
    return cell->getIdx();
}

}  // namespace

TableViewCell* TableViewCell::create() {
    return createRef<TableViewCell>();
}

TableView* TableView::create(TableViewDataSource* dataSource, Size viewSize) {
    auto* table = makeRef<TableView>();
    return table->initWithDataSource(dataSource, viewSize) ? table : nullptr;
}

bool TableView::initWithDataSource(TableViewDataSource* source, Size viewSize) {
    if (!source || !initWithViewSize(viewSize)) return false;
    dataSource = source;
    // The qualified call skips this class's override, which could go on to ask the source for
    // cells during creation.
    ScrollView::setDirection(Direction::Vertical);
    _measureCells();
    return true;
}

void TableView::setDelegate(TableViewDelegate* value) {
    tableDelegate = value;
    ScrollView::setDelegate(value);
}

void TableView::setDirection(Direction value) {
    if (value == getDirection() || value == Direction::Both) return;
    ScrollView::setDirection(value);
    // A refresh leaves cells that are already in use where they stand, so those placed along the
    // old axis have to go first.
    _recycleAll();
    _measureCells();
    getContainer()->setPosition(0, minContainerOffset().y);
    _refreshCells();
}

void TableView::reloadData() {
    _recycleAll();
    _measureCells();
    didScroll();
}

void TableView::removeCellAtIndex(int index) {
    if (index < 0 || index >= _cellCount()) return;
    if (TableViewCell* cell = cellAtIndex(index)) _recycle(cell);
    // The count comes from the source, so the source must have dropped its entry before this call.
    _measureCells();
    for (TableViewCell* cell : getUsedCells()) {
        // Removing index 3 turns 4 and 5 into 3 and 4 and leaves 2 alone, so usedCells stays
        // sorted.
        const int newIndex = cell->getIdx() > index ? cell->getIdx() - 1 : cell->getIdx();
        newIndex < _cellCount() ? _placeCell(cell, newIndex) : _recycle(cell);
    }
}

TableViewCell* TableView::dequeueCell() {
    if (freeCells.empty()) return nullptr;
    TableViewCell* cell = freeCells.back();
    // The list may hold the last reference, so the cell is kept alive by the autorelease before
    // pop_back drops it.
    cell->retain();
    cell->autorelease();
    freeCells.pop_back();
    return cell;
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = std::ranges::find(usedCells, index, indexOf);
    return found == usedCells.end() ? nullptr : found->get();
}

std::vector<TableViewCell*> TableView::getUsedCells() const {
    return {usedCells.begin(), usedCells.end()};
}

void TableView::didScroll() {
    _refreshCells();
    ScrollView::didScroll();
}

int TableView::_indexAt(float distance) const {
    // With starts 0, 40, 100 a distance of 39 gives 0, 40 gives 1, -5 gives -1 and 100 gives 2,
    // the count.
    return static_cast<int>(std::ranges::upper_bound(cellStarts, distance) - cellStarts.begin()) - 1;
}

void TableView::_measureCells() {
    const int count = dataSource->numberOfCellsInTableView(this);
    cellStarts = {0};
    for (int index = 0; index < count; ++index) {
        const Size size = dataSource->tableCellSizeForIndex(this, index);
        // A negative size counts as 0, because the binary search in _indexAt needs ascending
        // starts.
        cellStarts.push_back(cellStarts.back() + std::max(_along(size.at(Anchor::kTopRight)), 0.0f));
    }
    const Size view = getViewSize();
    const float length = cellStarts.back();
    getContainer()->setContentSize(_isHorizontal() ? Size(length, view.height) : Size(view.width, length));
}

void TableView::_refreshCells() {
    // The source may have shrunk without a reload, and must not be asked for cells that it no longer has.
    if (dataSource->numberOfCellsInTableView(this) != _cellCount()) _measureCells();

    // The offset falls as the list scrolls on, hence the minus. At offset -300, zoom 2 and a view
    // of 200, the visible span is 150 to 250 in cell units.
    const float start = _along(-getContentOffset()) / getZoomScale();
    const float length = _along(getViewSize().at(Anchor::kTopRight)) / getZoomScale();
    const int first = std::max(_indexAt(start), 0);
    const int last = std::min(_indexAt(start + length), _cellCount() - 1);

    // Recycling before showing lets the source dequeue these nodes at once. The loop walks a copy,
    // as _recycle erases from usedCells.
    for (TableViewCell* cell : getUsedCells()) {
        if (cell->getIdx() < first || cell->getIdx() > last) _recycle(cell);
    }
    for (int index = first; index <= last; ++index) {
        if (!cellAtIndex(index)) _showCell(index);
    }
}

void TableView::_showCell(int index) {
    TableViewCell* cell = dataSource->tableCellAtIndex(this, index);
    // The index is tested again because the source's code has just run and may have made the table
    // measure a shorter list.
    if (!cell || index >= _cellCount()) return;
    _placeCell(cell, index);
    usedCells.insert(std::ranges::upper_bound(usedCells, index, {}, indexOf), cell);
    getContainer()->addChild(cell);
}

void TableView::_placeCell(TableViewCell* cell, int index) {
    cell->setIdx(index);
    cell->setAnchorPoint(Anchor::kBottomLeft);
    cell->setPosition(_isHorizontal() ? Vec2(cellStarts[index], 0) : Vec2(0, cellStarts[index]));
}

// Taken by value: the reference keeps the cell alive while it leaves usedCells and its parent,
// even when the argument was an element of usedCells.
void TableView::_recycle(RefPtr<TableViewCell> cell) {
    if (std::erase(usedCells, cell) == 0) return;
    // The unhighlight and recycle calls both come before the index is reset, so the delegate can
    // still read it.
    if (cell == touchedCell) _takeTouchedCell();
    if (tableDelegate) tableDelegate->tableCellWillRecycle(this, cell);
    cell->setIdx(TableViewCell::kNoIndex);
    // Without clean-up, so that the looping actions that a cell was built with go on when it comes back.
    cell->removeFromParent(false);
    freeCells.push_back(std::move(cell));
}

void TableView::_recycleAll() {
    while (!usedCells.empty()) _recycle(usedCells.back());
}

bool TableView::onTouchBegan(Touch* touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    _takeTouchedCell();
    if (!isDragging()) return true;

    touchedCell = cellAtIndex(_indexAt(_along(getContainer()->convertToNodeSpace(touch->getLocation()))));
    if (touchedCell && tableDelegate) tableDelegate->tableCellHighlight(this, touchedCell);
    return true;
}

void TableView::onTouchMoved(Touch* touch) {
    ScrollView::onTouchMoved(touch);
    if (isTouchMoved()) _takeTouchedCell();
}

void TableView::onTouchEnded(Touch* touch) {
    // Taken before the base class handles the end of the touch, and held by reference, so the cell
    // outlives any recycling until the delegate is told.
    const RefPtr<TableViewCell> cell = _takeTouchedCell();
    const bool clicked = cell && isVisibleInTree() && containsWorldPoint(touch->getLocation());
    ScrollView::onTouchEnded(touch);
    if (clicked && tableDelegate) tableDelegate->tableCellTouched(this, cell);
}

void TableView::onTouchCancelled(Touch* touch) {
    _takeTouchedCell();
    ScrollView::onTouchCancelled(touch);
}

RefPtr<TableViewCell> TableView::_takeTouchedCell() {
    // The member is emptied before the delegate runs, so a nested call finds nothing and the
    // unhighlight is sent once.
    RefPtr<TableViewCell> cell = std::exchange(touchedCell, nullptr);
    if (cell && tableDelegate) tableDelegate->tableCellUnhighlight(this, cell);
    return cell;
}
