#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>

#include "engine/scene/Node.h"
#include "ui/scroll/ScrollContainerCell.h"

class ScrollContainer;

/// The content that a ScrollContainer moves: cells in rows.
///
/// With `enableSpecAreaMode` a fixed rectangle of the view, the snap area, selects the cell nearest to its middle, and
/// the content snaps that cell into it once scrolling stops. Each frame the cells compete to be the "backup" cell,
/// which the next `update` makes the selected one.
class ScrollInnerContainer : public Node {
public:
    enum class Type : std::uint8_t { Normal = 0, Recycled = 1 };
    using CellCallback = std::function<void(ScrollContainerCell*)>;

    bool init() override;
    void update(float dt) override;

    Type getInnerContainerType() const { return type; }
    void setScrollContainer(ScrollContainer* container) { scrollContainer = container; }
    ScrollContainer* getScrollContainer() const { return scrollContainer; }

    // Layout

    virtual void refreshCellsPos(float duration) = 0;
    virtual std::deque<ScrollContainerCell*>& getCells() { return cells; }
    virtual int getCellsCount() const { return static_cast<int>(cells.size()); }
    /// Lays the cells out again; a change through `getMargin` waits for the next layout.
    void setMargin(const ScrollContainerMargin& value);
    ScrollContainerMargin& getMargin() { return margin; }
    void setMaxCellsCountInX(int count) { cellsPerRow = std::max(count, 1); }
    int getMaxCellsCountInX() const { return cellsPerRow; }

    void setCellsUpdateCallback(ScrollContainerCell::UpdateCallback callback);
    void setCellsUpdateEnable(bool on);

    // Movement

    /// The scroll container calls this on every movement.
    virtual void onChange();
    /// Also switches the callback on.
    void setOnChangeCallback(std::function<void()> callback);
    void setOnChangeEnabled(bool on) { onChangeEnabled = on; }
    bool isOnChangeEnabled() const { return onChangeEnabled; }
    /// Reports a movement every frame, for as long as an action moves the content.
    void scheduleOnChange();
    void unscheduleOnChange();

    // Snap area

    /// `area` is in view coordinates and `moveSpeed` in points per second. With a `pageViewThreshold`, a drag over that
    /// share of the area turns to the neighbouring cell even though the old one is still the nearest.
    virtual void enableSpecAreaMode(const Rect& area, bool moveToSelected, float moveSpeed, float inertiaStopSpeed,
                                    float pageViewThreshold);
    virtual void disableSpecAreaMode();
    bool isSpecAreaModeEnabled() const { return specAreaMode; }
    const Rect& getSpecArea() const { return specArea; }
    Vec2 getSpecAreaMidPoint() const { return {specArea.getMidX(), specArea.getMidY()}; }
    float getPageViewThreshold() const { return pageView.threshold; }
    void showDebugSpecArea(bool show);

    void setOnSelectedCellChangedCallback(CellCallback callback) { onSelectedCellChanged = std::move(callback); }
    /// The callback follows at the next `update`.
    void setSelectedCell(ScrollContainerCell* cell);
    ScrollContainerCell* getSelectedCell() const { return selectedCell; }
    void setBackupSelectedCell(ScrollContainerCell* cell);
    ScrollContainerCell* getBackupSelectedCell() const { return backupCell; }
    void setNeedToRefreshSpecAreaMove(bool due) { snapDue = due; }
    void setPageViewTouchBeganCellToSelectedCell();
    /// The snap area's middle in inner coordinates, and its squared distance from the backup cell.
    void _getCalValueForSelected(Vec2& point, float& distance) const;

    virtual void scrollCellToSpecArea(int index, float duration);
    virtual void scrollCellToSpecArea(ScrollContainerCell* cell, float duration) = 0;
    /// False when there is no such neighbour of the selected cell.
    virtual bool scrollNextCellToSpecArea(float duration);
    virtual bool scrollPreviousCellToSpecArea(float duration);
    virtual bool getDifferPosForCellToSpecArea(int index, Vec2& offset) = 0;
    /// With nothing selected, both give the first cell.
    virtual bool getNextCellIndex(int* index);
    virtual bool getPreviousCellIndex(int* index);

protected:
    explicit ScrollInnerContainer(Type type) : type(type) {}

    virtual void _calValueForBackupSelected();
    virtual void _onChange(float dt);
    virtual void _moveToSelectedCell();

    bool _hasIndex(int index) const { return index >= 0 && index < getCellsCount(); }
    /// Gives a cell that comes into use the per-frame work that is switched on.
    void _startCell(ScrollContainerCell* cell);
    /// Drops every pointer to a cell that is about to leave.
    void _forgetCell(ScrollContainerCell* cell);
    /// Resizes the content, though never below the view.
    void _resizeToCoverView(Size size);
    /// The scroll that puts an inner point in the middle of the snap area, along the axes that scroll.
    Vec2 _offsetToSpecArea(Vec2 innerPoint);

    ScrollContainer* scrollContainer = nullptr;
    std::deque<ScrollContainerCell*> cells;  // owned as children
    ScrollContainerMargin margin;
    int cellsPerRow = 1;

private:
    struct PageView {
        float threshold = 0;
        float distance = 0;  // the threshold in points
        ScrollContainerCell* startCell = nullptr;
        Vec2 startPosition;
    };

    void _updateSelection();
    bool _turnPage();
    void _snapBy(Vec2 offset);
    bool _offerIndex(int candidate, int* index) const;

    const Type type;
    ScrollContainerCell::UpdateCallback cellsUpdateCallback;
    bool cellsUpdateEnabled = false;
    std::function<void()> onChangeCallback;
    bool onChangeEnabled = false;

    bool specAreaMode = false;
    Rect specArea;
    Vec2 specPoint;  // the snap area's middle in inner coordinates
    bool snaps = true;
    bool snapDue = false;
    float snapSpeed = 400;
    PageView pageView;

    CellCallback onSelectedCellChanged;
    ScrollContainerCell* selectedCell = nullptr;
    int selectedIndex = -1;
    bool selectionChanged = false;
    ScrollContainerCell* backupCell = nullptr;
    float backupDistance = 0;  // squared
};
