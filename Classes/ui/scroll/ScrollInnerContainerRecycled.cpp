/*
 * Shows a long list with few nodes by matching the used cells to the indices whose rectangles
 * touch the view. A pass collects those rectangles, hides used cells whose index is no longer
 * among them in a pool, then takes nodes from the pool, or creates them, for indices that have
 * none. Rectangles come from a fixed grid, from rows of sizes given by the callback, or straight
 * from the callback, and outside the grid a cache may hold them. A node is listed in `cells` while
 * in use and in `pool` while hidden.
 */
#include "ui/scroll/ScrollInnerContainerRecycled.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <thread>
#include <utility>

#include "ui/scroll/ScrollContainer.h"

namespace {

constexpr int kMostCellsForOneThread = 32;
constexpr int kScanWorkers = 3;

/// The first and the last of `steps` equal steps that a stretch touches; first > last when it touches none.
std::pair<int, int> stepsBetween(float from, float to, float stepLength, int steps) {
    const auto stepAt = [=](float distance) {
        // Clamping comes before the cast because a float outside the range of int has no defined
        // conversion. With 5 steps of 100, the stretch 250 to 420 gives 2 and 4, while -300 to
        // -150 gives 0 and -1, an empty range.
        return static_cast<int>(std::fmin(std::fmax(distance / stepLength, -1.0), steps));
    };
    return {std::max(stepAt(from), 0), std::min(stepAt(to), steps - 1)};
}

Vec2 middleOf(const Rect& box) {
    return {box.getMidX(), box.getMidY()};
}

}  // namespace

ScrollInnerContainerRecycled* ScrollInnerContainerRecycled::create(FillCell initCell, FillCell setCell,
                                                                   BoxAtIndex boxAtIndex, CreateCell createCell) {
    return createRef<ScrollInnerContainerRecycled>(std::move(initCell), std::move(setCell), std::move(boxAtIndex),
                                                   std::move(createCell));
}

ScrollInnerContainerRecycled* ScrollInnerContainerRecycled::create(FillCell initCell, FillCell setCell, Size cellSize,
                                                                   CreateCell createCell) {
    return createRef<ScrollInnerContainerRecycled>(std::move(initCell), std::move(setCell), cellSize,
                                                   std::move(createCell));
}

bool ScrollInnerContainerRecycled::init(FillCell initCell, FillCell setCell, BoxAtIndex boxAtIndex,
                                        CreateCell createCell) {
    if (!ScrollInnerContainer::init()) return false;
    initCellCallback = std::move(initCell);
    setCellCallback = std::move(setCell);
    boxCallback = std::move(boxAtIndex);
    createCellCallback = std::move(createCell);
    return true;
}

bool ScrollInnerContainerRecycled::init(FillCell initCell, FillCell setCell, Size cellSize, CreateCell createCell) {
    // The callbacks are stored first, because setting the cell size refreshes at once.
    if (!init(std::move(initCell), std::move(setCell), BoxAtIndex(), std::move(createCell))) return false;
    enableDefaultCellSize(cellSize);
    return true;
}

void ScrollInnerContainerRecycled::addCells(int added, bool refresh) {
    if (added < 1) return;
    count += added;
    if (refresh) refreshCellsPos(0);
}

void ScrollInnerContainerRecycled::removeCells(int removed, bool refresh) {
    removed = std::min(removed, count);
    if (removed < 1) return;
    // A copy is walked because `_recycleCell` erases from `cells`. The test uses the old count:
    // taking 3 off 10 recycles the indices from 7 up.
    for (ScrollContainerCell* cell : std::deque(cells)) {
        if (cell->getIndex() >= count - removed) _recycleCell(cell);
    }
    count -= removed;
    if (refresh) refreshCellsPos(0);
}

void ScrollInnerContainerRecycled::setCellsCount(int newCount, bool refresh) {
    const int change = std::max(newCount, 0) - count;
    if (change > 0) addCells(change, true);
    if (change < 0) removeCells(-change, true);
    if (refresh) refreshCellsPos(0);
}

void ScrollInnerContainerRecycled::setRefreshCellsInRuleEnabled(bool inRule, bool sizeInRule) {
    placesInRule = inRule;
    sizesInRule = sizeInRule;
}

void ScrollInnerContainerRecycled::enableDefaultCellSize(Size size) {
    defaultSize = size;
    usesDefaultSize = true;
    setRefreshCellsInRuleEnabled(true, true);
    refreshCellsPos(0);
}

void ScrollInnerContainerRecycled::refreshCellsBoundingBoxesCache() {
    // `getAllCellsBoundingBoxes` appends, so the old entries must go first.
    boxCache.clear();
    getAllCellsBoundingBoxes(boxCache);
}

Vec2 ScrollInnerContainerRecycled::getCellPosition(int index) const {
    if (!placesInRule) return _callbackBox(index).origin;

    const int column = index % cellsPerRow;
    const int row = index / cellsPerRow;
    Vec2 position(margin.left, getContentSize().height - margin.top);
    // The position is the lower left corner, hence `row + 1`. With 3 per row, index 7 is row 2,
    // column 1: cells of 100 by 50, margins of 10 and a content height of 500 put it at (110,
    // 340).
    if (usesDefaultSize) return position + Vec2(column * defaultSize.width, -(row + 1) * defaultSize.height);

    // With 3 per row, index 7 adds the width of 6 to its left and the heights of 1, 4 and 7, its
    // own column down to itself.
    for (int before = index - column; before < index; ++before) position.x += _callbackBox(before).size.width;
    for (int above = column; above <= index; above += cellsPerRow) position.y -= _callbackBox(above).size.height;
    return position;
}

Rect ScrollInnerContainerRecycled::getCellBoundingBoxAtIndex(int index) const {
    if (!placesInRule) return _callbackBox(index);
    return Rect(getCellPosition(index), usesDefaultSize ? defaultSize : _callbackBox(index).size);
}

void ScrollInnerContainerRecycled::getAllCellsBoundingBoxes(std::vector<Rect>& out) const {
    if (!placesInRule || usesDefaultSize) {
        for (int index = 0; index < count; ++index) out.push_back(getCellBoundingBoxAtIndex(index));
        return;
    }

    // Running totals, since getCellPosition would add up the whole column again for every cell.
    std::vector<float> columnBottoms(std::min(cellsPerRow, count), getContentSize().height - margin.top);
    float x = 0;
    for (int index = 0; index < count; ++index) {
        const int column = index % cellsPerRow;
        const Size size = _callbackBox(index).size;
        if (column == 0) x = margin.left;
        columnBottoms[column] -= size.height;
        out.push_back(Rect(x, columnBottoms[column], size.width, size.height));
        x += size.width;
    }
}

bool ScrollInnerContainerRecycled::getDifferPosForCellToSpecArea(int index, Vec2& offset) {
    if (!_hasIndex(index)) return false;
    offset = _offsetToSpecArea(middleOf(getCellBoundingBoxAtIndex(index)));
    return true;
}

void ScrollInnerContainerRecycled::scrollCellToSpecArea(ScrollContainerCell* cell, float duration) {
    // A pooled or foreign cell is ignored, since its index says nothing about the present list.
    if (std::ranges::find(cells, cell) != cells.end()) scrollCellToSpecArea(cell->getIndex(), duration);
}

void ScrollInnerContainerRecycled::scrollCellToView(int index, float duration) {
    if (!scrollContainer || !_hasIndex(index)) return;
    scrollContainer->moveInnerRectToView(getCellBoundingBoxAtIndex(index), duration);
}

void ScrollInnerContainerRecycled::scrollCellToViewMiddle(int index, float duration) {
    if (!scrollContainer || !_hasIndex(index)) return;
    scrollContainer->scrollPosToNorPos(middleOf(getCellBoundingBoxAtIndex(index)), {0.5f, 0.5f}, duration);
}

ScrollContainerCell* ScrollInnerContainerRecycled::getUsedCellAtIndex(int index) const {
    // Nodes join `cells` in the order they are pulled, not by index, so the list has to be
    // searched.
    const auto found = std::ranges::find(cells, index, &ScrollContainerCell::getIndex);
    return found == cells.end() ? nullptr : *found;
}

void ScrollInnerContainerRecycled::setCellInView(int index) {
    ScrollContainerCell* cell = getUsedCellAtIndex(index);
    if (cell && setCellCallback) setCellCallback(index, cell);
}

void ScrollInnerContainerRecycled::refreshCellsInView(bool keepContent) {
    // The set callback may recycle or pull cells, which would invalidate a walk over `cells`
    // itself.
    for (ScrollContainerCell* cell : std::deque(cells)) {
        _placeCell(cell, getCellBoundingBoxAtIndex(cell->getIndex()), keepContent);
    }
}

void ScrollInnerContainerRecycled::refreshCellsInViewByUsingCache(bool keepContent) {
    for (ScrollContainerCell* cell : std::deque(cells)) {
        if (cell->getIndex() < std::ssize(boxCache)) _placeCell(cell, boxCache[cell->getIndex()], keepContent);
    }
}

void ScrollInnerContainerRecycled::_placeCell(ScrollContainerCell* cell, const Rect& box, bool keepContent) {
    cell->setPosition(box.origin);
    cell->setContentSize(box.size);
    if (!keepContent && setCellCallback) setCellCallback(cell->getIndex(), cell);
}

void ScrollInnerContainerRecycled::refreshCellsPos(float refill) {
    // The size comes first, since positions in rows are measured from the content's top edge. The
    // last step is needed for cells that stay in view, as the pass before it does not move them.
    if (placesInRule && sizesInRule) _resizeToRows();
    refreshCellsForNewAndRecycle();
    refreshCellsInView(refill == 0);
}

void ScrollInnerContainerRecycled::_resizeToRows() {
    if (!scrollContainer) return;
    const float right = count > 0 ? getCellBoundingBoxAtIndex(std::min(cellsPerRow, count) - 1).getMaxX() : margin.left;
    const float width = right + margin.right;

    // With no height, the rectangles hang down from y = 0.
    setContentSize({width, 0});
    // Three rows of 50 under a top margin of 10 end at y = -160, so with a bottom margin of 10 the
    // height is 170. An empty list leaves just the two margins.
    const float bottom = count > 0 ? getCellPosition(count - 1).y : -margin.top;
    _resizeToCoverView({width, margin.bottom - bottom});
}

void ScrollInnerContainerRecycled::onChange() {
    refreshCellsForNewAndRecycle();
    ScrollInnerContainer::onChange();
}

void ScrollInnerContainerRecycled::refreshCellsForNewAndRecycle() {
    if (!scrollContainer) return;
    const BoxesByIndex inView = _checkCellsInView();
    // Recycling goes first so that the nodes it frees can serve the indices pulled below; the
    // other way round, scrolling would create more nodes.
    for (ScrollContainerCell* cell : std::deque(cells)) {
        if (!inView.contains(cell->getIndex())) _recycleCell(cell);
    }
    // A callback may change the count or refresh the list, so each index is checked when its turn comes.
    for (const auto& [index, box] : inView) {
        if (index < count && !getUsedCellAtIndex(index)) _pullCell(index, box);
    }
}

ScrollInnerContainerRecycled::BoxesByIndex ScrollInnerContainerRecycled::_checkCellsInView() {
    const Rect view = scrollContainer->getViewRectInInnerContainer(viewGain);
    if (usesDefaultSize) return _scanGrid(view);

    // In this mode only a count above the cache's size causes a rebuild, so rectangles that change
    // under the same count need a call to `refreshCellsBoundingBoxesCache`.
    const bool outgrown = cacheMode >= kCacheUntilOutgrown && std::ssize(boxCache) < count;
    if (cacheMode == kCacheEachScan || outgrown) refreshCellsBoundingBoxesCache();
    return _scanBoxes(view);
}

ScrollInnerContainerRecycled::BoxesByIndex ScrollInnerContainerRecycled::_scanGrid(const Rect& view) const {
    BoxesByIndex inView;
    // Keeps zero out of the divisions in `stepsBetween`; no cell then counts as in view.
    if (defaultSize.width <= 0 || defaultSize.height <= 0) return inView;

    const float top = getContentSize().height - margin.top;
    const auto [firstColumn, lastColumn] =
        stepsBetween(view.getMinX() - margin.left, view.getMaxX() - margin.left, defaultSize.width, cellsPerRow);
    // Rows count downward while y grows upward, so the view's upper edge gives the first row. The
    // added row holds a part-filled end: 7 cells at 3 per row need 7 / 3 + 1 = 3. For 6 cells that
    // row is empty, and the check against `count` skips it.
    const auto [firstRow, lastRow] =
        stepsBetween(top - view.getMaxY(), top - view.getMinY(), defaultSize.height, count / cellsPerRow + 1);

    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const int index = row * cellsPerRow + column;
            if (index >= count) break;
            inView.emplace(index, getCellBoundingBoxAtIndex(index));
        }
    }
    return inView;
}

ScrollInnerContainerRecycled::BoxesByIndex ScrollInnerContainerRecycled::_scanBoxes(const Rect& view) const {
    BoxesByIndex inView;
    std::mutex inViewMutex;
    const auto scan = [&](int start, int end) {
        const bool cached = cacheMode != kNoCache;
        // The cache can be shorter than the count, for instance in a mode that never rebuilds it.
        if (cached) end = std::min(end, static_cast<int>(boxCache.size()));
        for (int index = start; index < end; ++index) {
            const Rect box = cached ? boxCache[index] : getCellBoundingBoxAtIndex(index);
            if (!box.intersectsRect(view)) continue;
            // Only hits take the lock, so the rectangles are tested in parallel; the map's order
            // by index makes the result the same whichever thread is first.
            const std::scoped_lock lock(inViewMutex);
            inView.emplace(index, box);
        }
    };

    if (count <= kMostCellsForOneThread) {
        scan(0, count);
        return inView;
    }
    // The calling thread also takes the remainder: of 50 cells the workers scan 12 each, and it
    // scans 36 to 49.
    const int share = count / (kScanWorkers + 1);
    std::array<std::jthread, kScanWorkers> workers;
    for (int i = 0; i < kScanWorkers; ++i) workers[i] = std::jthread(scan, i * share, (i + 1) * share);
    scan(kScanWorkers * share, count);
    // The workers write to `inView`, so they must finish before it is returned; their destructors
    // would join only after the return value is formed.
    for (std::jthread& worker : workers) worker.join();
    return inView;
}

void ScrollInnerContainerRecycled::_recycleCell(ScrollContainerCell* cell) {
    // A walk over a copy can reach a cell that a callback has already recycled; without this check
    // it would enter the pool twice.
    if (std::erase(cells, cell) == 0) return;
    cell->setIsRecycledCell(true);
    pool.emplace_back(cell);
    cell->setVisible(false);
    cell->unscheduleAllCallbacks();
    if (recycleCallback) recycleCallback(cell);
}

void ScrollInnerContainerRecycled::_pullCell(int index, const Rect& box) {
    const bool isNew = pool.empty();
    ScrollContainerCell* cell = nullptr;
    if (isNew) {
        cell = createCellCallback ? createCellCallback() : ScrollContainerCell::create();
        if (!cell) return;
        addChild(cell);
        cell->setParentInnerContainer(this);
    } else {
        cell = pool.back();
        pool.pop_back();
        // A pooled node has stayed a child of this container, so it is shown again and not added.
        cell->setVisible(true);
    }

    // The node is listed with its index before it is filled, so a refresh from within the callback
    // finds the index taken and does not pull it again.
    cells.push_back(cell);
    cell->setIndex(index);
    _placeCell(cell, box, true);
    _startCell(cell);
    if (isSpecAreaModeEnabled()) cell->checkSelected();

    // A new node gets the init callback and a reused one the set callback; an empty callback is
    // skipped. The recycled mark is cleared only afterwards, so a set callback can still see it on
    // a reused node.
    if (const FillCell& fill = isNew ? initCellCallback : setCellCallback) fill(index, cell);
    cell->setIsRecycledCell(false);
}
