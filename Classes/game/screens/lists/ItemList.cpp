/*
 * Answers a table's questions about its cells through callbacks and can pull the nearest cell onto
 * a slot. The table asks for sizes and cells, and the list creates or refills them. In slot mode a
 * scheduled check waits until the table is at rest, then runs a tagged move on the table's
 * container. A touch or another scroll marks the table as moving, and the next check then drops
 * that move.
 */
#include "game/screens/lists/ItemList.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"

namespace {

constexpr char kSnapSchedule[] = "checkToMoveSpecPage";
constexpr float kCentred = 0.001f;    // design pixels off the slot
constexpr float kOutOfReach = 10000;  // design pixels: no cell so far away is brought to the slot

}  // namespace

ItemList* ItemList::create(Size size) {
    return createRef<ItemList>(size);
}

bool ItemList::init(Size size) {
    if (!Node::init()) return false;
    setContentSize(size);
    table = TableViewFixed::create(this, size);
    table->setDelegate(this);
    addChild(table);
    return true;
}

// Null just takes the old image away. The held reference keeps the old image alive until it has
// left its parent, so passing the same image again also works.
void ItemList::_replaceImage(RefPtr<Node>& held, Node* image, int z) {
    if (held) held->removeFromParent();
    held = image;
    if (image) addChild(image, z);
}

// Cells

void ItemList::appendCell(int count) {
    cellCount += count;
    table->reloadData();
    // New cells change the content's limits, and this lets the content settle within them.
    table->updateCellPositions();
}

void ItemList::removeCell(int count) {
    // Removing 8 of 5 cells leaves 0, not -3.
    cellCount = std::max(cellCount - count, 0);
    table->reloadData();
}

void ItemList::clearCells() {
    removeCell(cellCount);
}

Size ItemList::tableCellSizeForIndex(TableView*, int index) {
    const Size size = sizeOfCell ? sizeOfCell(index) : Size();
    return size == Size() ? cellSize : size;
}

TableViewCell* ItemList::tableCellAtIndex(TableView*, int index) {
    // A recycled cell still has the children from its former index, so it goes to the refill
    // callback. Sending it to the create callback would add a second set.
    if (TableViewCell* recycled = table->dequeueCell()) {
        if (onSetCell) onSetCell(recycled, index);
        return recycled;
    }
    TableViewCell* cell = TableViewCell::create();
    cell->setContentSize(cellSize);
    if (onCreateCell) onCreateCell(cell, index);
    return cell;
}

void ItemList::tableCellTouched(TableView*, TableViewCell* cell) {
    selectedIndex = cell->getIdx();
    if (onTouch) onTouch(cell, selectedIndex);
}

void ItemList::scrollViewDidScroll(ScrollView*) {
    if (onScroll) onScroll();
}

// The slot

void ItemList::enableSpecSelectMode(const Rect& rect, float speed) {
    snaps = true;
    slot = rect;
    snapSpeed = speed;
    table->setStopMovedBouce(true);
    // The check has to keep running, as nothing tells the list when the table comes to rest.
    schedule([this](float) { checkToMoveSpecPage(); }, kSnapSchedule);
}

void ItemList::disableSpecSelectMode() {
    snaps = false;
    table->setStopMovedBouce(false);
    unschedule(kSnapSchedule);
}

float ItemList::_distanceToSlot(const Node* cell) const {
    const Rect box = cell->getBoundingBox();
    // A cell's box is in the content's space, and adding the content offset brings it into the
    // list's. With the slot's middle at 300, an offset of -200 and a cell's middle at 450, the
    // cell stands at 250 and the content must move by 50.
    return _along(slot.origin + slot.size.centre() - (table->getContentOffset() + box.origin + box.size.centre()));
}

TableViewCell* ItemList::getSpecSelectedCell() const {
    const Vec2 offset = table->getContentOffset();
    const Vec2 shift = _isVertical() ? Vec2(0, offset.y) : Vec2(offset.x, 0);
    for (TableViewCell* cell : getUsedCells()) {
        const Rect box = cell->getBoundingBox();
        if (slot.containsPoint(box.origin + box.size.centre() + shift)) return cell;
    }
    return nullptr;
}

float ItemList::getSpecSelectedCellArea(const Node* cell) const {
    // A cell outside the table has no position to compare.
    if (!cell->getParent()) return 0;
    const Rect box = cell->getBoundingBox();
    const float cellStart = _along(table->getContentOffset() + box.origin);
    const float slotStart = _along(slot.origin);
    const float slotLength = _lengthOf(slot.size);
    // For a slot from 100 to 200 and a cell from 150 to 250 the overlap is 50, a share of 0.5.
    // Cells that don't touch the slot give a negative overlap, which counts as 0.
    const float covered =
        std::min(cellStart + _lengthOf(box.size), slotStart + slotLength) - std::max(cellStart, slotStart);
    return covered > 0 ? covered / slotLength : 0;
}

void ItemList::cellScrollToSpecArea(int index, float duration) {
    float before = 0;
    // Sizes are summed, not read from cells, because the cells before this one may not exist at
    // the moment.
    for (int earlier = 0; earlier < index; ++earlier) before += _lengthOf(tableCellSizeForIndex(table, earlier));
    const float toSlot =
        snaps ? _along(slot.origin + slot.size.centre() - tableCellSizeForIndex(table, index).centre()) : 0;

    Vec2 offset = table->getContentOffset();
    if (_isVertical()) {
        offset.y = table->minContainerOffset().y + before - toSlot;
    } else {
        // With cells 100 wide, index 2 has 200 before it. A slot centred at 300 gives toSlot = 250
        // and, for a maximum offset of 0, an offset of 50. Without a slot it is -200.
        offset.x = toSlot - before - table->maxContainerOffset().x;
    }
    table->scrollToOffsetInDuration(offset, duration);
}

void ItemList::checkToMoveSpecPage() {
    Node* content = table->getContainer();
    if (table->isInTouchOrMoved()) return content->stopActionByTag(TableViewFixed::kSnapTag);
    // The move shifts the container behind the table's back, so the table has to be told on each
    // check. Returning here also prevents a second move.
    if (content->getActionByTag(TableViewFixed::kSnapTag)) return table->refreshCellOccur();

    const std::vector<TableViewCell*> cells = getUsedCells();
    if (cells.empty()) return;
    const float distance = _distanceToSlot(
        std::ranges::min(cells, {}, [this](const Node* cell) { return std::abs(_distanceToSlot(cell)); }));
    // Without the small tolerance, rounding would start new moves for a cell that already sits on
    // the slot.
    if (std::abs(distance) < kCentred || std::abs(distance) >= kOutOfReach) return;
    const Vec2 target = content->getPosition() + (_isVertical() ? Vec2(0, distance) : Vec2(distance, 0));
    // The time follows from the distance, so the speed stays the same: 50 pixels at 100 a second
    // take half a second.
    content->runAction(MoveTo::create(std::abs(distance) / snapSpeed, target), TableViewFixed::kSnapTag);
}
