#pragma once

#include <deque>
#include <vector>

struct LevelSetting;

/// Decides what the cells of each new row hold. It remembers enough of the rows before to keep gaps from running on
/// for too long, and pickups that found no room.
class RowGenerator {
public:
    static constexpr int kNoColumn = -1;

    struct Row {
        std::vector<int> cells;  // a `BlockType` for each column
        int luckyColumn = kNoColumn;
        int luckyBall = 0;  // the ball that the lucky block lends; 0 when its prize is drawn
        int goldenColumn = kNoColumn;
    };

    /// Forgets the rows before. The first row will be that of `level` + 1.
    void start(int level);
    /// Only an endless game has extra balls, and lucky and golden blocks.
    Row generate(int level, bool endless);

    int randomEmptyBlockCount() const;
    /// A scatter, row, column or area pickup.
    int randomOtherItem() const;

private:
    bool _isDue(int firstLevel, int period) const { return level >= firstLevel && (level - firstLevel) % period == 0; }
    std::vector<int> _columnsWith(std::initializer_list<int> codes) const;
    /// Gives a random cell of one code another, and says whether there was one.
    bool _convertOne(int from, int to);

    void _placeStrip();
    void _openCells();
    int _drawEmptyCount() const;
    void _placeMovingBlocks();
    void _queueItems();
    void _fillCells();
    void _shapeSquares();
    void _chooseLuckyAndGolden(Row& row) const;

    const LevelSetting* setting = nullptr;
    int level = 0;
    int nextOtherItemLevel = 0;
    int lastEmptyCount = 0;
    std::vector<int> newRow;
    std::vector<int> previousRow;  // before its pickups went in
    std::vector<int> emptyRuns;    // for how many rows each column's gap has been continued
    std::deque<int> pendingItems;
};
