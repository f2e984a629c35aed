#pragma once

#include <functional>
#include <map>
#include <vector>

#include "ui/scroll/ScrollInnerContainer.h"

/// Scroll content for long lists. It knows a count and a rule for each cell's rectangle, and keeps nodes only for the
/// cells in view; a node that scrolls out is hidden in a pool until another index needs it.
class ScrollInnerContainerRecycled : public ScrollInnerContainer {
public:
    using FillCell = std::function<void(int index, ScrollContainerCell*)>;
    using CreateCell = std::function<ScrollContainerCell*()>;
    using BoxAtIndex = std::function<Rect(int index)>;

    /// Cache modes. Any value above 1 acts as kCacheUntilOutgrown, and a negative one never rebuilds the cache.
    /// With kNoCache and more than 32 cells, the box callback runs on several threads at once.
    static constexpr int kNoCache = 0;
    static constexpr int kCacheEachScan = 1;
    static constexpr int kCacheUntilOutgrown = 2;

    /// A list whose rectangles come from `boxAtIndex`. `initCell` fills a new node, `setCell` a reused one; an empty
    /// `createCell` makes plain cells.
    static ScrollInnerContainerRecycled* create(FillCell initCell, FillCell setCell, BoxAtIndex boxAtIndex,
                                                CreateCell createCell = nullptr);
    /// A grid of equal cells.
    static ScrollInnerContainerRecycled* create(FillCell initCell, FillCell setCell, Size cellSize,
                                                CreateCell createCell = nullptr);

    ScrollInnerContainerRecycled() : ScrollInnerContainer(Type::Recycled) {}

    using ScrollInnerContainer::init;
    virtual bool init(FillCell initCell, FillCell setCell, BoxAtIndex boxAtIndex, CreateCell createCell);
    virtual bool init(FillCell initCell, FillCell setCell, Size cellSize, CreateCell createCell);

    // Count

    int getCellsCount() const override { return count; }
    void addCells(int added, bool refresh = true);
    /// Takes cells off the end.
    void removeCells(int removed, bool refresh = true);
    void setCellsCount(int newCount, bool refresh = true);
    void clearCells() { removeCells(count, true); }

    // Setting up

    void setMethodForInitCellCallback(FillCell callback) { initCellCallback = std::move(callback); }
    void setMethodForSetCellCallback(FillCell callback) { setCellCallback = std::move(callback); }
    void setMethodForCreateCellCallback(CreateCell callback) { createCellCallback = std::move(callback); }
    void setBoundingBoxAtIndexCallback(BoxAtIndex callback) { boxCallback = std::move(callback); }
    /// Runs after a node has gone into the pool.
    void setRecycleCellExtraCallback(CellCallback callback) { recycleCallback = std::move(callback); }

    /// `inRule`: cells stand in rows, and the box callback gives only their sizes. `sizeInRule`: the content's size
    /// follows from those rows.
    void setRefreshCellsInRuleEnabled(bool inRule, bool sizeInRule);
    bool isRefreshCellsInRuleEnabled() const { return placesInRule; }
    void enableDefaultCellSize(Size size);
    void disableDefaultCellSize() { usesDefaultSize = false; }
    Size getDefaultCellSize() const { return defaultSize; }
    /// Cells within this distance of the view count as in view.
    void setViewGainSizeForRecycleCells(Vec2 gain) { viewGain = gain; }
    void setManualRefreshCellsBoundingBoxesCache(int mode) { cacheMode = mode; }
    void refreshCellsBoundingBoxesCache();

    // Geometry

    Vec2 getCellPosition(int index) const;
    Rect getCellBoundingBoxAtIndex(int index) const;
    /// Appends the rectangle of every index.
    void getAllCellsBoundingBoxes(std::vector<Rect>& out) const;
    bool getDifferPosForCellToSpecArea(int index, Vec2& offset) override;
    using ScrollInnerContainer::scrollCellToSpecArea;
    void scrollCellToSpecArea(ScrollContainerCell* cell, float duration) override;
    void scrollCellToView(int index, float duration);
    void scrollCellToViewMiddle(int index, float duration);

    // Nodes

    std::deque<ScrollContainerCell*>& getUsedCells() { return cells; }
    const std::vector<RefPtr<ScrollContainerCell>>& getRecycledCells() const { return pool; }
    /// Null when that cell is not in view.
    ScrollContainerCell* getUsedCellAtIndex(int index) const;
    /// Fills that cell again, if it is in view.
    void setCellInView(int index);
    /// Places the cells in view again and, unless `keepContent`, fills them again.
    void refreshCellsInView(bool keepContent);
    void refreshCellsInViewByUsingCache(bool keepContent);
    void refreshCellsForNewAndRecycle();

    /// Nothing is animated here: any value but 0 also fills the cells in view again.
    void refreshCellsPos(float refill) override;
    void onChange() override;

private:
    using BoxesByIndex = std::map<int, Rect>;

    Rect _callbackBox(int index) const { return boxCallback ? boxCallback(index) : Rect(); }
    void _resizeToRows();
    BoxesByIndex _checkCellsInView();
    BoxesByIndex _scanGrid(const Rect& view) const;
    BoxesByIndex _scanBoxes(const Rect& view) const;
    void _recycleCell(ScrollContainerCell* cell);
    void _pullCell(int index, const Rect& box);
    void _placeCell(ScrollContainerCell* cell, const Rect& box, bool keepContent);

    FillCell initCellCallback;
    FillCell setCellCallback;
    CreateCell createCellCallback;
    BoxAtIndex boxCallback;
    CellCallback recycleCallback;

    int count = 0;
    std::vector<RefPtr<ScrollContainerCell>> pool;
    bool placesInRule = false;
    bool sizesInRule = false;
    bool usesDefaultSize = false;
    Size defaultSize;
    Vec2 viewGain;
    std::vector<Rect> boxCache;
    int cacheMode = kCacheEachScan;
};
