#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"

class TableView;

/// One row or column of a `TableView`, anchored at its bottom left.
class TableViewCell : public Node {
public:
    static constexpr int kNoIndex = -1;

    static TableViewCell* create();

    /// `kNoIndex` while the cell is off screen.
    int getIdx() const { return index; }
    void setIdx(int value) { index = value; }

private:
    int index = kNoIndex;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, int index) = 0;
    /// Should try `TableView::dequeueCell` before making a new cell.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    /// A touch went down on the cell and came up inside the table without scrolling.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

/// A list along one axis, vertical at first, that holds only the cells on screen and recycles the others.
/// Cell 0 is at the left, or at the bottom.
class TableView : public ScrollView {
public:
    static TableView* create(TableViewDataSource* dataSource, Size viewSize);

    /// Measures the cells. They are first asked for by `reloadData` or a scroll. The source is not retained.
    bool initWithDataSource(TableViewDataSource* source, Size viewSize);

    TableViewDataSource* getDataSource() const { return dataSource; }
    /// Not retained.
    void setDelegate(TableViewDelegate* value);
    /// Measures the cells along the new axis, and goes to the left or the top of the list.
    void setDirection(Direction value) override;

    /// Asks the data source for everything again. The content offset stays.
    void reloadData();
    /// Recycles the cell, measures again and moves the later cells up one index.
    void removeCellAtIndex(int index);

    /// A cell that has left the screen, autoreleased; null when there is none.
    TableViewCell* dequeueCell();
    /// Null when that cell is not on screen.
    TableViewCell* cellAtIndex(int index) const;
    /// The cells on screen, by ascending index.
    std::vector<TableViewCell*> getUsedCells() const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

protected:
    /// Brings the cells on screen up to date, then tells the delegate.
    void didScroll() override;

private:
    bool _isHorizontal() const { return getDirection() == Direction::Horizontal; }
    float _along(Vec2 point) const { return _isHorizontal() ? point.x : point.y; }
    int _cellCount() const { return static_cast<int>(cellStarts.size()) - 1; }
    /// The cell that covers this distance from the start: -1 before the first, the count after the last.
    int _indexAt(float distance) const;
    void _measureCells();
    void _refreshCells();
    void _showCell(int index);
    void _placeCell(TableViewCell* cell, int index);
    void _recycle(RefPtr<TableViewCell> cell);
    void _recycleAll();
    /// Unhighlights the touched cell, and hands it over.
    RefPtr<TableViewCell> _takeTouchedCell();

    TableViewDataSource* dataSource = nullptr;
    TableViewDelegate* tableDelegate = nullptr;
    std::vector<float> cellStarts{0};  // one more than there are cells: the last is the list's length
    std::vector<RefPtr<TableViewCell>> usedCells;
    std::vector<RefPtr<TableViewCell>> freeCells;
    RefPtr<TableViewCell> touchedCell;
};
