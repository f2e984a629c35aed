#pragma once

#include <functional>

#include "ui/scroll/ScrollInnerContainer.h"

/// Scroll content that keeps a node for every cell, laid out in rows from the top left.
///
/// Where cells come or go, `refresh` lays them out again over `duration` seconds, and `shrink` gives the freed space
/// back: the layout itself only ever enlarges the content.
class ScrollInnerContainerNormal : public ScrollInnerContainer {
public:
    using Comparator = std::function<bool(ScrollContainerCell*, ScrollContainerCell*)>;

    static ScrollInnerContainerNormal* create();

    ScrollInnerContainerNormal() : ScrollInnerContainer(Type::Normal) {}

    void pushBackCell(ScrollContainerCell* cell, bool refresh = true, float duration = 0);
    /// An index past the end appends.
    void insertCell(int index, ScrollContainerCell* cell, bool refresh = true, float duration = 0);
    void removeCell(int index, bool shrink, bool refresh, float duration);
    void removeCell(ScrollContainerCell* cell, bool shrink, bool refresh, float duration);
    void popBackCell(bool shrink, bool refresh, float duration);
    void popFrontCell(bool shrink, bool refresh, float duration);
    void clearCell(bool shrink);
    /// Reorders and renumbers the cells; they move at the next `refreshCellsPos`.
    void sortCells(const Comparator& comesBefore);
    /// Null outside the list.
    ScrollContainerCell* getCellAtIndex(int index) const;

    void refreshCellsPos(float duration) override;
    using ScrollInnerContainer::scrollCellToSpecArea;
    void scrollCellToSpecArea(ScrollContainerCell* cell, float duration) override;
    bool getDifferPosForCellToSpecArea(int index, Vec2& offset) override;

private:
    void _renumberCells();
    void _shrinkBy(ScrollContainerCell* leaving);
    Vec2 _targetFromTopLeft(int index) const;
    void _growToFitTargets();
};
