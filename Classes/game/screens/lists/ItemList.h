#pragma once

#include <functional>
#include <vector>

#include "game/screens/lists/TableViewFixed.h"

/// A list along one axis, vertical at first, whose cells are filled by callbacks. Given a slot, it is a
/// carousel: whenever it comes to rest, the nearest cell moves onto that slot.
class ItemList : public Node, public TableViewDataSource, public TableViewDelegate {
public:
    using CellCallback = std::function<void(Node* cell, int index)>;
    using SizeCallback = std::function<Size(int index)>;

    static ItemList* create(Size size);
    using Node::init;
    bool init(Size size);

    TableViewFixed* getTableView() const { return table; }
    void setCellSize(Size size) { cellSize = size; }
    Size getCellSize() const { return cellSize; }
    /// Of the list's node; the table keeps the size that it was made with.
    void setTableSize(Size size) { setContentSize(size); }
    Size getTableSize() const { return getContentSize(); }
    void setBackgroundImage(Node* image) { _replaceImage(backgroundImage, image, -1); }
    Node* getBackgroundImage() const { return backgroundImage; }
    void setFrontImage(Node* image) { _replaceImage(frontImage, image, 1); }
    Node* getFrontImage() const { return frontImage; }

    /// Fills a new, empty cell for its index.
    void setCallbackForCreateCell(CellCallback callback) { onCreateCell = std::move(callback); }
    /// Refills a recycled cell.
    void setCallbackForSetCell(CellCallback callback) { onSetCell = std::move(callback); }
    void setCallbackForTouch(CellCallback callback) { onTouch = std::move(callback); }
    void setCallbackDidScroll(std::function<void()> callback) { onScroll = std::move(callback); }
    /// An answer of (0, 0) stands for the list's cell size.
    void setCallbackForReturnCellSize(SizeCallback callback) { sizeOfCell = std::move(callback); }

    void appendCell(int count);
    void removeCell(int count);
    void clearCells();
    int getCellsCount() const { return cellCount; }
    /// Null when that cell is not on screen.
    TableViewCell* getCell(int index) const { return table->cellAtIndex(index); }
    std::vector<TableViewCell*> getUsedCells() const { return table->getUsedCells(); }
    /// The cell that was touched last.
    TableViewCell* getSelectedCell() const { return getCell(selectedIndex); }
    int getSelectedCellIndex() const { return selectedIndex; }
    void setSelectedCellIndex(int index) { selectedIndex = index; }

    void reloadTable() { table->reloadData(); }
    void reloadCellPositions() { table->setContentOffset({}); }
    void enableBounce(bool on) { table->setBounceable(on); }
    void stopMove() { table->stopMove(); }

    /// `rect` is the slot, in the list's space; `speed` is in design pixels a second.
    void enableSpecSelectMode(const Rect& rect, float speed);
    void disableSpecSelectMode();
    /// The first cell whose middle is in the slot, or null.
    TableViewCell* getSpecSelectedCell() const;
    /// The share of the slot that the cell covers, from 0 to 1.
    float getSpecSelectedCellArea(const Node* cell) const;
    /// Brings the cell to the slot or, without one, to the start of the view. A vertical list counts from its top.
    void cellScrollToSpecArea(int index, float duration);

    int numberOfCellsInTableView(TableView*) override { return cellCount; }
    Size tableCellSizeForIndex(TableView*, int index) override;
    TableViewCell* tableCellAtIndex(TableView*, int index) override;
    void tableCellTouched(TableView*, TableViewCell* cell) override;
    void scrollViewDidScroll(ScrollView*) override;

private:
    void checkToMoveSpecPage();
    void _replaceImage(RefPtr<Node>& held, Node* image, int z);
    bool _isVertical() const { return table->getDirection() == ScrollView::Direction::Vertical; }
    float _along(Vec2 point) const { return _isVertical() ? point.y : point.x; }
    float _lengthOf(Size size) const { return _isVertical() ? size.height : size.width; }
    /// How far the content must move along the axis to centre this cell on the slot.
    float _distanceToSlot(const Node* cell) const;

    TableViewFixed* table = nullptr;
    RefPtr<Node> backgroundImage;
    RefPtr<Node> frontImage;
    Size cellSize;
    int cellCount = 0;
    int selectedIndex = 0;
    bool snaps = false;
    Rect slot;
    float snapSpeed = 100;

    CellCallback onCreateCell;
    CellCallback onSetCell;
    CellCallback onTouch;
    std::function<void()> onScroll;
    SizeCallback sizeOfCell;
};
