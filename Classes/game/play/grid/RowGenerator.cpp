/*
 * Draws the cells of a new row in passes over newRow. generate places a strip, opens gaps and sets
 * moving blocks beside them, then puts pickups into gaps and turns the undecided rest into
 * squares, some of which become special. Each pass works on what the earlier ones left, so their
 * order matters. previousRow, emptyRuns, lastEmptyCount and pendingItems carry over from row to
 * row. start has to run before the first generate, and levels should then come one at a time,
 * because nextOtherItemLevel is tested for equality.
 */
#include "game/play/grid/RowGenerator.h"

#include <algorithm>
#include <span>

#include "engine/base/Random.h"
#include "game/model/BlockType.h"
#include "game/model/UserInfo.h"
#include "game/play/grid/LevelSetting.h"

namespace {

// Cells that are still to get a block.
constexpr int kUndecided = -1;
// Used only inside _openCells, where it keeps the second loop, which draws from undecided cells,
// from reopening a gap that was just closed.
constexpr int kMustBeFilled = 1;

constexpr int kDoubleFirstLevel = 10;
constexpr int kChestFirstLevel = 16;
constexpr int kGoldenFirstLevel = 20, kGoldenPeriod = 20;
constexpr int kStripFirstLevel = 24;
constexpr int kLuckyFirstLevel = 45, kLuckyPeriod = 40;
constexpr int kMovingFirstLevel = 50;
constexpr int kGemsFirstLevel = 60, kGemsPeriod = 10;

/// The first time that a player gets to these levels, a lucky block lends a ball.
constexpr std::pair<int, int> kBallsOnLoan[] = {{25, 107}, {95, 105}};

int columnCount() {
    return static_cast<int>(GlobalSetting::GS_GRID_COUNT_IN_MAP.width);
}

bool chance(int percent) {
    return Random::between(1, 100) <= percent;
}

int anyOf(const std::vector<int>& columns) {
    return columns.empty() ? RowGenerator::kNoColumn
                           : columns[Random::between(0, static_cast<int>(columns.size()) - 1)];
}

/// The index of the share that a percent roll falls in; their count when it falls in none.
int drawShare(std::span<const int16_t> percents) {
    // With shares of 20 and 30, a roll of 35 leaves 15 after the first and -15 after the second,
    // so the index is 1. A roll of 51 or more passes both and gives 2.
    int roll = Random::between(1, 100);
    int index = 0;
    while (index < std::ssize(percents) && (roll -= percents[index]) > 0) ++index;
    return index;
}

}  // namespace

void RowGenerator::start(int startLevel) {
    setting = &LevelSetting::forLevel(startLevel);
    nextOtherItemLevel = startLevel + Random::between(setting->otherItemMinGap, setting->otherItemMaxGap);
    lastEmptyCount = 0;
    previousRow.clear();
}

RowGenerator::Row RowGenerator::generate(int newLevel, bool endless) {
    level = newLevel;
    setting = &LevelSetting::forLevel(level);
    newRow.assign(columnCount(), kUndecided);

    _placeStrip();
    _openCells();
    _placeMovingBlocks();
    // Taken before any pickup goes in, because a gap that holds one still counts as a gap for the
    // next row.
    previousRow = newRow;
    if (endless) _convertOne(BLOCK_FREE, ITEM_ADD_BALL);
    _queueItems();
    _shapeSquares();

    Row row{.cells = newRow};
    if (endless) _chooseLuckyAndGolden(row);
    return row;
}

std::vector<int> RowGenerator::_columnsWith(std::initializer_list<int> codes) const {
    std::vector<int> columns;
    for (int column = 0; column < std::ssize(newRow); ++column) {
        if (std::ranges::count(codes, newRow[column]) > 0) columns.push_back(column);
    }
    return columns;
}

bool RowGenerator::_convertOne(int from, int to) {
    const int column = anyOf(_columnsWith({from}));
    if (column != kNoColumn) newRow[column] = to;
    return column != kNoColumn;
}

void RowGenerator::_placeStrip() {
    if (!_isDue(kStripFirstLevel, setting->stripPeriod)) return;
    // The last column is left out, since the tail needs the cell to the right.
    const int column = Random::between(0, columnCount() - 2);
    newRow[column] = BLOCK_STRIP;
    newRow[column + 1] = BLOCK_STRIP_TAIL;
}

void RowGenerator::_openCells() {
    // Each gap of the last row either may go on, or is closed.
    std::vector<int> gaps;
    std::vector<bool> closed(newRow.size());
    if (previousRow.empty()) emptyRuns.assign(newRow.size(), 0);
    for (int column = 0; column < std::ssize(previousRow); ++column) {
        if (previousRow[column] != BLOCK_FREE || newRow[column] != kUndecided) continue;
        // A new gap has a run of 0. With a limit of 2 it is continued at runs 0 and 1 and closed
        // at 2, so it spans three rows at most.
        const bool tooLong = setting->maxEmptyRun >= 1 && emptyRuns[column] >= setting->maxEmptyRun;
        closed[column] = tooLong || chance(setting->forcedFillPercent);
        gaps.push_back(column);
    }

    const int wanted = _drawEmptyCount();
    int opened = 0;
    // A closed gap does not count toward wanted, so drawing goes on until enough gaps are
    // continued or none is left. Only in the second case does the next loop open other columns.
    // Gaps that are not drawn stay undecided and get a block.
    while (opened < wanted && !gaps.empty()) {
        const int column = anyOf(gaps);
        std::erase(gaps, column);
        newRow[column] = closed[column] ? kMustBeFilled : BLOCK_FREE;
        emptyRuns[column] = closed[column] ? 0 : emptyRuns[column] + 1;
        if (!closed[column]) ++opened;
    }
    for (; opened < wanted; ++opened) {
        const int column = anyOf(_columnsWith({kUndecided}));
        if (column == kNoColumn) break;
        newRow[column] = BLOCK_FREE;
        emptyRuns[column] = 0;
    }
    std::ranges::replace(newRow, kMustBeFilled, kUndecided);
    lastEmptyCount = opened;
}

int RowGenerator::randomEmptyBlockCount() const {
    const int index = drawShare(setting->emptyCountWeights);
    return index < std::ssize(setting->emptyCountWeights) ? index + 1 : 0;
}

int RowGenerator::_drawEmptyCount() const {
    constexpr int kMostDraws = 31;
    int count = 0;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        // Only a flagged repeat of the last row's count is drawn again. The limit ends the loop
        // when the weights allow hardly any other count; the repeat then stands.
        count = randomEmptyBlockCount();
        if (count == 0 || count != lastEmptyCount || !setting->redrawOnRepeat[count - 1]) break;
    }
    return count;
}

void RowGenerator::_placeMovingBlocks() {
    if (level < kMovingFirstLevel || !chance(setting->movingPercent)) return;
    const auto isFree = [this](int column) {
        return column >= 0 && column < columnCount() && newRow[column] == BLOCK_FREE;
    };
    int toPlace = Random::between(setting->movingMin, setting->movingMax);
    // Failed tries use up attempts too: for 2 blocks there are 21, and the row may end up with
    // fewer blocks than were drawn.
    for (int attemptsLeft = toPlace + 19; toPlace > 0 && attemptsLeft > 0; --attemptsLeft) {
        const int column = Random::between(0, columnCount() - 1);
        if (newRow[column] != kUndecided || (!isFree(column - 1) && !isFree(column + 1))) continue;
        newRow[column] = BLOCK_MOVING;
        --toPlace;
    }
}

int RowGenerator::randomOtherItem() const {
    constexpr int kItems[] = {ITEM_SCATTER, ITEM_ROW_HIT, ITEM_COLUMN_HIT, ITEM_AREA_HIT, BLOCK_FREE};
    // The order of the shares has to match kItems; a roll beyond them all picks its last entry,
    // BLOCK_FREE.
    return kItems[drawShare(std::array{setting->scatterPercent, setting->rowHitPercent, setting->columnHitPercent,
                                       setting->areaHitPercent})];
}

void RowGenerator::_queueItems() {
    if (_isDue(0, setting->goldPeriod)) pendingItems.push_back(ITEM_GOLD);
    if (level != nextOtherItemLevel) return;
    nextOtherItemLevel += Random::between(setting->otherItemMinGap, setting->otherItemMaxGap);
    pendingItems.push_back(randomOtherItem());
}

void RowGenerator::_fillCells() {
    const auto isNewToTheRow = [this](int item) { return std::ranges::count(newRow, item) == 0; };
    for (int& cell : newRow) {
        if (cell == kUndecided) cell = BLOCK_SQUARE;
        if (cell != BLOCK_FREE) continue;
        // The oldest waiting pickup that the row does not hold yet is taken, so two of gold that
        // wait together go into different rows.
        const auto item = std::ranges::find_if(pendingItems, isNewToTheRow);
        if (item == pendingItems.end()) continue;
        cell = *item;
        pendingItems.erase(item);
    }
}

void RowGenerator::_shapeSquares() {
    const int doubles =
        _isDue(kDoubleFirstLevel, setting->doublePeriod) ? Random::between(setting->doubleMin, setting->doubleMax) : 0;
    const bool shaped = chance(setting->shapePercent);
    const int oneOrTwo = chance(setting->twoShapesPercent) ? 2 : 1;
    const int triangles = setting->sixShapes ? 6 : oneOrTwo;
    // Squares exist only from here on, and the conversions below all draw from them. Chest and
    // gems come first, so they are served before doubles and triangles when squares are few.
    _fillCells();

    if (_isDue(kChestFirstLevel, setting->chestPeriod)) _convertOne(BLOCK_SQUARE, BLOCK_CHEST);
    if (_isDue(kGemsFirstLevel, kGemsPeriod) && UserInfo::getInstance()->canGemsBlockOccurAtLayer(level))
        _convertOne(BLOCK_SQUARE, BLOCK_GEMS);
    for (int i = 0; i < doubles; ++i) _convertOne(BLOCK_SQUARE, BLOCK_DOUBLE);
    for (int i = 0; shaped && i < triangles; ++i) {
        const int column = anyOf(_columnsWith({BLOCK_SQUARE}));
        // This relies on the triangle codes lying next to each other in BlockType, with UL first
        // and LR last.
        if (column != kNoColumn) newRow[column] = Random::between(int{BLOCK_TRIANGLE_UL}, int{BLOCK_TRIANGLE_LR});
    }
}

void RowGenerator::_chooseLuckyAndGolden(Row& row) const {
    for (const auto& [loanLevel, ball] : kBallsOnLoan) {
        if (level == loanLevel && UserInfo::getInstance()->getMaxLevel() < level) row.luckyBall = ball;
    }
    if (row.luckyBall != 0 || _isDue(kLuckyFirstLevel, kLuckyPeriod))
        row.luckyColumn = anyOf(_columnsWith({BLOCK_SQUARE, BLOCK_DOUBLE, BLOCK_MOVING}));

    if (!_isDue(kGoldenFirstLevel, kGoldenPeriod)) return;
    std::vector<int> candidates = _columnsWith({BLOCK_SQUARE, BLOCK_MOVING});
    // Keeps one block from being both, should the periods ever let both fall on one level. Now
    // lucky blocks are due at 45, 85, 125 and so on, or on loan at 25 and 95, and golden ones at
    // multiples of 20.
    std::erase(candidates, row.luckyColumn);
    row.goldenColumn = anyOf(candidates);
}
