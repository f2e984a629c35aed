/*
 * Draws long runs of rows from the row generator and checks rules that must hold whatever the
 * random numbers are. A shared helper plays twenty seeded games from level 1 upwards and passes
 * each row to the check of the test. A row holds seven cells, besides the marks for a lucky and a
 * golden block. One test leaves the generator aside and checks that the level settings follow on
 * from each other without a gap.
 */
#include <algorithm>
#include <numeric>

#include "engine/base/Random.h"
#include "game/GameTest.h"
#include "game/play/grid/LevelSetting.h"
#include "game/play/grid/RowGenerator.h"

namespace {

using Row = RowGenerator::Row;
constexpr int kNone = RowGenerator::kNoColumn;

class RowGeneratorTest : public GameTest {
protected:
    /// Goes through games of many seeds, and stops at the first row that fails a check.
    void forEachRow(int lastLevel, bool endless, const std::function<void(int level, const Row&)>& check) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            // Seeding before the generator starts makes a failing game repeatable. Levels are then
            // drawn in ascending order from one generator, as a row can depend on those before it.
            Random::seed(seed);
            RowGenerator generator;
            generator.start(0);
            for (int level = 1; level <= lastLevel; ++level) {
                const Row row = generator.generate(level, endless);
                check(level, row);
                // HasFailure also sees the EXPECTs inside check. The ASSERT leaves only this
                // helper, so the lines after the call in a test still run.
                ASSERT_FALSE(HasFailure()) << "level " << level << ": " << testing::PrintToString(row.cells);
            }
        }
    }

    static long count(const Row& row, int type) { return std::ranges::count(row.cells, type); }
    // A pickup counts as open, since a cell with an item does not close the column.
    static bool isOpen(int cell) { return cell == BLOCK_FREE || isItemType(cell); }
    // With first 24 and period 10 this holds for 24, 34, 44 and so on.
    static bool isDue(int level, int first, int period) { return level >= first && (level - first) % period == 0; }
};

TEST_F(RowGeneratorTest, TheSettingsCoverEveryLevelWithSharesThatAddUp) {
    int nextLevel = 0;
    for (int id = 1; id <= 25; ++id) {
        // Asking for the level right after the previous row's last one proves that the ranges
        // neither overlap nor leave a hole.
        const LevelSetting& row = LevelSetting::forLevel(nextLevel);
        ASSERT_EQ(row.id, id);
        EXPECT_EQ(row.fromLevel, nextLevel);
        EXPECT_EQ(std::reduce(row.emptyCountWeights.begin(), row.emptyCountWeights.end(), 0), 100);
        EXPECT_EQ(row.rowHitPercent + row.columnHitPercent + row.areaHitPercent + row.scatterPercent, 100);
        nextLevel = row.toLevel + 1;
    }
    // The last row must also serve levels of any height.
    EXPECT_EQ(LevelSetting::forLevel(INT_MAX).id, 25);
}

TEST_F(RowGeneratorTest, EveryRowHasOneExtraBallAndItsSpecialBlocksOnlyWhenTheyAreDue) {
    std::map<int, int> firstLevels;
    forEachRow(2100, true, [&](int level, const Row& row) {
        ASSERT_EQ(row.cells.size(), 7u);
        EXPECT_EQ(count(row, ITEM_ADD_BALL), 1);
        for (int item = ITEM_SCATTER; item <= ITEM_AREA_HIT; ++item) EXPECT_LE(count(row, item), 1);
        // Strips must come exactly when due, except at 194, which is 24 + 17 * 10 and would be
        // due. Gems and chests below may stay away on a due level, so their check is an upper
        // limit.
        EXPECT_EQ(count(row, BLOCK_STRIP), isDue(level, 24, 10) && level != 194);
        EXPECT_LE(count(row, BLOCK_GEMS), isDue(level, 60, 10));
        EXPECT_LE(count(row, BLOCK_CHEST), isDue(level, 16, LevelSetting::forLevel(level).chestPeriod));

        for (int column = 0; column < 7; ++column) {
            const int cell = row.cells[column];
            // Outside the row counts as a closed square. A moving block in column 0 or 6 therefore
            // needs its one real neighbour to be open, and a strip cannot begin in column 6.
            const int left = column > 0 ? row.cells[column - 1] : int{BLOCK_SQUARE};
            const int right = column < 6 ? row.cells[column + 1] : int{BLOCK_SQUARE};
            EXPECT_TRUE(isOpen(cell) || isNumberBlockType(cell) || cell == BLOCK_STRIP_TAIL);
            EXPECT_EQ(cell == BLOCK_STRIP, right == BLOCK_STRIP_TAIL);
            EXPECT_TRUE(cell != BLOCK_MOVING || isOpen(left) || isOpen(right));
            // try_emplace stores the level only for a kind not met before. The minimum is still
            // needed, because each seed starts again at level 1 and may meet the kind earlier.
            int& first = firstLevels.try_emplace(cell, level).first->second;
            first = std::min(first, level);
        }
    });
    for (const auto& [type, level] :
         {std::pair{ITEM_GOLD, 3}, {BLOCK_DOUBLE, 10}, {BLOCK_CHEST, 16}, {BLOCK_MOVING, 50}, {BLOCK_GEMS, 60}}) {
        EXPECT_EQ(firstLevels[type], level) << "type " << type;
    }
    EXPECT_EQ(firstLevels.size(), 18u) << "every kind of cell comes up";
}

TEST_F(RowGeneratorTest, LuckyAndGoldenBlocksComeOnTheirLevelsWhereABlockSuits) {
    forEachRow(2100, true, [](int level, const Row& row) {
        const long plain = count(row, BLOCK_SQUARE) + count(row, BLOCK_MOVING);
        // On these two levels the row names a ball, even if no block in it can be lucky. On 45,
        // 85, 125 and so on a lucky block comes without one.
        const int loan = level == 25 ? 107 : level == 95 ? 105 : 0;
        EXPECT_EQ(row.luckyBall, loan);
        EXPECT_EQ(row.luckyColumn != kNone,
                  (loan != 0 || isDue(level, 45, 40)) && plain + count(row, BLOCK_DOUBLE) > 0);
        // A double block can be lucky but not golden, so it is left out here.
        EXPECT_EQ(row.goldenColumn != kNone, level % 20 == 0 && plain > 0);
    });
}

TEST_F(RowGeneratorTest, WhatAPlayerHasHadOnceDoesNotComeAgain) {
    user()->setMaxLevel(95);
    user()->breakOccurGemsBlock(60);
    // The run ends at 69 because gems are due again at 70. Of the lucky levels up to there, 25
    // must be skipped and just 45 may remain.
    forEachRow(69, true, [](int level, const Row& row) {
        EXPECT_EQ(count(row, BLOCK_GEMS), 0);
        EXPECT_TRUE(row.luckyColumn == kNone || level == 45);
    });
}

TEST_F(RowGeneratorTest, EarlyGapsVaryInNumberAndNoneRunsOnForMoreThanFourRows) {
    std::array<int, 7> runs{};
    int longestRun = 0;
    long lastGaps = 0;
    forEachRow(99, true, [&](int level, const Row& row) {
        // Level 1 marks a new seed, and runs of open cells must not carry over from the game
        // before.
        if (level == 1) runs = {};
        for (int column = 0; column < 7; ++column) runs[column] = isOpen(row.cells[column]) ? runs[column] + 1 : 0;
        longestRun = std::max(longestRun, std::ranges::max(runs));

        // Columns that must be closed can leave fewer gaps than were drawn.
        const long gaps = std::ranges::count_if(row.cells, isOpen);
        // A row with at most one gap may not follow another such row.
        EXPECT_TRUE(level == 1 || gaps > 1 || lastGaps > 1);
        lastGaps = gaps;
    });
    // Equality, not a limit: runs of four do occur, and none reaches five.
    EXPECT_EQ(longestRun, 4);
}

TEST_F(RowGeneratorTest, AStageHasNoExtraBallsAndNoLuckyOrGoldenBlocks) {
    forEachRow(100, false, [](int, const Row& row) {
        EXPECT_EQ(count(row, ITEM_ADD_BALL), 0);
        EXPECT_EQ(row.luckyColumn, kNone);
        EXPECT_EQ(row.goldenColumn, kNone);
    });
}

}  // namespace
