#pragma once

#include "game/model/BlockType.h"
#include "game/play/objects/BaseObject.h"

class FiniteTimeAction;
class GridMapLayer;

/// Something that lies in the grid: a number block or a pickup.
class BaseBlock : public BaseObject {
public:
    enum class BlockClass { Number = 0, Item = 1 };

    static BaseBlock* create(const b2FixtureDef* fixture, Vec2 position);
    using BaseObject::init;
    virtual bool init(const b2FixtureDef* fixture, Vec2 position);

    static Size getGridSize() { return m_gridSize; }
    static void setGridSize(Size cell) { m_gridSize = cell; }

    BlockClass getBlockClass() const { return blockClass; }
    /// The column and row of its lower left cell; row 0 is at the bottom.
    Vec2 getPositionForGrid() const { return cell; }
    void setPositionForGrid(Vec2 position) { cell = {std::trunc(position.x), std::trunc(position.y)}; }
    int getRow() const { return static_cast<int>(cell.y); }
    Size getSizeForGrid() const { return cells; }
    void setSizeForGrid(Size size) { cells = {std::trunc(size.width), std::trunc(size.height)}; }
    bool isGridCapturedByThis(Vec2 otherCell) const;

    Size getBlockSize() const { return blockSize; }
    void setBlockSize(Size pixels) { blockSize = pixels; }
    Rect getLocalBlockBox() const { return {-blockSize.centre(), blockSize}; }
    /// In the grid's space.
    Rect getBlockBox() const { return {getPosition() - blockSize.centre(), blockSize}; }

    virtual void setGridLayer(GridMapLayer* layer) { grid = layer; }
    GridMapLayer* getGridLayer() const { return grid; }
    /// Leaves the grid, which destroys the block.
    void destroyFromGridLayer();
    /// Stops colliding, plays `onDestroyAction` and goes. Safe inside a contact.
    virtual void destroyBlock();
    virtual FiniteTimeAction* onDestroyAction();

protected:
    BlockClass blockClass = BlockClass::Number;
    GridMapLayer* grid = nullptr;

private:
    static inline Size m_gridSize{90, 90};

    Size blockSize;
    Vec2 cell;
    Size cells{1, 1};
};
