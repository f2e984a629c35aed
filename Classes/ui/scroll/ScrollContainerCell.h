#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Node.h"
#include "ui/scroll/ScrollContainerMargin.h"

class ScrollContainer;
class ScrollInnerContainer;

/// One entry of a scrolling list. Its position is its bottom-left corner, yet it scales about its middle.
/// Outside a list, the operations that need one do nothing and answer zero.
class ScrollContainerCell : public Node {
public:
    using UpdateCallback = std::function<void(float dt, ScrollContainerCell*)>;

    static ScrollContainerCell* create();

    /// The size and the margin that `init` gives every new cell.
    static void setDefaultSize(Size size) { m_defaultSize = size; }
    static Size getDefaultSize() { return m_defaultSize; }
    static void setDefaultMargin(const ScrollContainerMargin& value) { m_defaultMargin = value; }
    static const ScrollContainerMargin& getDefaultMargin() { return m_defaultMargin; }

    bool init() override;
    void update(float dt) override;
    void setUpdateCallback(UpdateCallback callback) { updateCallback = std::move(callback); }

    void setParentInnerContainer(ScrollInnerContainer* container) { inner = container; }
    ScrollInnerContainer* getParentInnerContainer() const { return inner; }
    ScrollContainer* getScrollContainer() const;

    void setMargin(const ScrollContainerMargin& value) { margin = value; }
    ScrollContainerMargin& getMargin() { return margin; }
    void setIndex(int value) { index = value; }
    int getIndex() const { return index; }
    void setIsRecycledCell(bool value) { recycled = value; }
    bool isRecycledCell() const { return recycled; }

    /// The place that the layout has given the cell; without one, its position.
    Vec2 getTargetPos() const { return target.value_or(getPosition()); }
    void setTargetPos(Vec2 position) { target = position; }
    void setTargetPosX(float x) { target = Vec2(x, getTargetPos().y); }
    void setTargetPosY(float y) { target = Vec2(getTargetPos().x, y); }
    void clearTargetPos() { target.reset(); }

    void setContentSizeWithRefreshPos(Size size);
    /// The middle of the bounding box, in the inner container's coordinates.
    Vec2 getMiddle() const;

    /// Becomes the candidate for selection when nearer to the middle of the snap area than the present one.
    void checkSelected(float dt = 0);
    void startCheckSelected();
    void stopCheckSelected();

    void scrollToSpecArea(float duration);
    void scrollToView(float duration);
    void scrollToViewPos(Vec2 viewPos, float duration);
    void scrollToViewNorPos(Vec2 viewNorPos, float duration);
    void scrollToViewMiddle(float duration);

    bool isIntersectInView() const;
    /// The overlap of the cell and a rectangle of the view, as a share of the rectangle ("ByView") or of the cell.
    float getThisCellAreaRatioInViewByView(const Rect& viewRect) const;
    float getThisCellAreaRatioInViewByThis(const Rect& viewRect) const;
    float getThisCellAreaRatioInSpecAreaByView() const;
    float getThisCellAreaRatioInSpecAreaByThis() const;
    /// From the cell's middle to the snap area's, in view coordinates.
    Vec2 getOffsetFromSpecAreaToThisCell() const;

private:
    static inline Size m_defaultSize{100, 100};
    static inline ScrollContainerMargin m_defaultMargin;

    UpdateCallback updateCallback;
    ScrollInnerContainer* inner = nullptr;
    ScrollContainerMargin margin;
    int index = 0;
    std::optional<Vec2> target;
    bool recycled = false;
};
