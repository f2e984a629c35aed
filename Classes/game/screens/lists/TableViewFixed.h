#pragma once

#include "engine/widgets/TableView.h"

/// A table that coasts far, hardly gives at its edges, and knows whether it is at rest.
class TableViewFixed : public TableView {
public:
    /// Of an action that the table's owner runs on the container to settle it. An instant scroll ends that action.
    static constexpr int kSnapTag = 22;

    static TableViewFixed* create(TableViewDataSource* dataSource, Size viewSize);

    /// After an instant scroll the table counts as moving until it is next touched or stopped.
    void scrollToOffsetInDuration(Vec2 offset, float duration);
    /// Coasts, which settles the content within its limits.
    void updateCellPositions() { startCoasting(); }
    /// Brings the cells up to date after something else has moved the container.
    void refreshCellOccur() { didScroll(); }
    void stopMove();
    bool isInTouchOrMoved() const { return moving; }
    /// When on, a fling ends sooner and never passes an edge.
    void setStopMovedBouce(bool on) { stopsBounce = on; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

protected:
    void deaccelerateScrolling(float dt) override;

private:
    void checkScrollAnim();
    void _endScrollAnim();

    bool moving = false;
    bool stopsBounce = false;
};
