#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"
#include "game/play/grid/LevelSetting.h"
#include "game/play/grid/RowGenerator.h"

class BaseBall;
class BaseBlock;
class NumberBlock;
class Sprite;

/// The grid of blocks and pickups. Each turn a new row comes in above the top and everything moves down; a number
/// block in row 0 ends the game. A cell is (column, row), from the lower left.
class GridMapLayer : public Layer {
public:
    static GridMapLayer* create();
    bool init() override;

    /// Sets the level for a game that is resumed or starts deeper down. Blocks stay.
    void startByLevel(int startLevel);
    /// Empties the grid, at level 0.
    void restart();
    void clearPreloadBlocksInStageMode() { preloadRows = 0; }

    /// The level of the newest row.
    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }
    void levelUp() { ++level; }
    const LevelSetting* getLevelSetting() const { return getLevelSettingByLevel(level); }
    static const LevelSetting* getLevelSettingByLevel(int level) { return &LevelSetting::forLevel(level); }

    /// Gives the lowest row of a number block after the move. The callback runs when the move is over.
    int createRowAndMoveDown();
    void setMoveDownCallback(std::function<void()> callback) { moveDownCallback = std::move(callback); }
    bool isGameOver() const { return gameOver; }
    void setGameOver(bool over) { gameOver = over; }

    /// The middle of something that covers `cells` from this cell up and right.
    static Vec2 convertGridPosToLayerPos(Vec2 cell, Size cells = {1, 1});
    static Vec2 convertLayerPosToGridPos(Vec2 position, Size cells = {1, 1});

    /// Both are in the order of adding. Walk a copy to break or remove blocks.
    const std::vector<BaseBlock*>& getBlocks() const { return blocks; }
    const std::vector<NumberBlock*>& getNumberBlocks() const { return numberBlocks; }
    BaseBlock* getBlockInGrid(Vec2 cell) const;
    /// Those from `firstRow` to `lastRow`, column by column.
    std::vector<Vec2> getEmptyCells(float firstRow, float lastRow) const;
    /// Not inside a contact.
    void addBlock(BaseBlock* block, Vec2 cell);
    /// Destroys the block, if it is on the grid.
    void removeBlock(BaseBlock* block);
    void checkAndClearContactedItems();
    void clearBlocks();

    bool checkPerfect() const { return numberBlocks.empty(); }
    bool checkOneRowClean(int row) const;
    /// The lowest row of a number block; the number of rows when there is none.
    int getRowCountToGameOver() const;

    /// What the three hitting pickups do: each block in reach loses 1.
    void hitRow(const BaseBlock* item);
    void hitCloumn(const BaseBlock* item);
    void hit9Rect(const BaseBlock* item);
    /// A frame has room for one sound of theirs. The scene calls this as each begins.
    static void clearHitEffectCount() { m_hitEffectCount = 0; }
    /// Puts a scatter pickup in the way of a ball that only goes from wall to wall.
    void addScatterInBallRow(const BaseBall* ball);

    void setBlocksHideNumberByLevel(const std::vector<NumberBlock*>& row) const;
    /// Hides the numbers of a `share` of the blocks or, when that is 0, of `least` to `most` of them.
    static void blocksHideNumber(std::vector<NumberBlock*> row, float share, int least, int most);

private:
    void _addEndlessRow();
    void _addStageRow();
    int _moveDown();
    void _onAfterMoveDown(float);
    bool _checkGameOver();
    Sprite* _hitArea(Vec2 centre, Size size, const char* animation, const char* sound);

    static inline int m_hitEffectCount = 0;

    std::vector<BaseBlock*> blocks;
    std::vector<NumberBlock*> numberBlocks;
    std::function<void()> moveDownCallback;
    RowGenerator generator;
    int level = 0;
    int preloadRows = 0;  // a stage opens with some rows already in place
    bool gameOver = false;
};
