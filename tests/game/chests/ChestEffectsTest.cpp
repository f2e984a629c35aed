/*
 * Applies chest rewards and curses straight through the game's auto-item call, with no chest
 * broken and no window opened, and then reads the grid and the gold. The test sets up the field
 * before it calls `use`. Random outcomes are checked by bounds, and effects that take time are
 * given some seconds of play before the counts are read.
 */
#include <set>

#include "game/chests/ChestTest.h"

using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

class ChestEffectsTest : public ChestTest {
protected:
    void use(ChestType type) { game->_useAutoItem(type, {320, 568}); }
};

TEST_F(ChestEffectsTest, CursedBlocksKeepToTheirRows) {
    const struct {
        ChestType curse;
        int fewest, most, lowestRow, highestRow;
    } cases[] = {
        {kChestBlockRow, 7, 7, 2, topRow()},
        {kChestBlockColumn, topRow(), topRow(), 1, topRow()},
        {kChestDoubleBlocks, 1, 5, 2, topRow() - 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.curse);
        std::set<int> rows;
        // The set gathers rows over sixty draws, and its two ends must equal the bounds, so a row
        // outside them fails and so does a bound that no draw reaches.
        for (int draw = 0; draw < 60; ++draw) {
            clearGrid();
            use(expected.curse);
            EXPECT_THAT(std::ssize(grid()->getNumberBlocks()), AllOf(Ge(expected.fewest), Le(expected.most)));
            for (const NumberBlock* block : grid()->getNumberBlocks()) rows.insert(block->getRow());
        }
        EXPECT_EQ(*rows.begin(), expected.lowestRow);
        EXPECT_EQ(*rows.rbegin(), expected.highestRow);
    }
}

TEST_F(ChestEffectsTest, NothingIsAddedWhereThereIsNoRoom) {
    std::vector<Vec2> cells = grid()->getEmptyCells(0, static_cast<float>(topRow() + 1));
    // The last two cells stay free for the two pickups, so the three curses find no room. The
    // total is the filled cells, the setup's corner block and the two pickups.
    cells.resize(cells.size() - 2);
    for (const Vec2 cell : cells) placeNumber(static_cast<int>(cell.x), static_cast<int>(cell.y), 1);
    for (const ChestType type : {kChestPickups, kChestPickups, kChestBlockRow, kChestBlockColumn, kChestDoubleBlocks})
        use(type);
    EXPECT_EQ(grid()->getBlocks().size(), cells.size() + 3);
    EXPECT_EQ(countOf(ITEM_ROW_HIT) + countOf(ITEM_COLUMN_HIT) + countOf(ITEM_SCATTER), 2);
}

TEST_F(ChestEffectsTest, CountsAreDoubledWeakenedAndBroken) {
    // Takes the corner block as well, so that the hammer can leave the grid empty.
    clearGrid();
    const NumberBlock* block = placeNumber(3, 3, 50);
    use(kChestDoubleCounts);
    runSeconds(2);
    EXPECT_EQ(block->getRestCount(), 100);
    use(kChestAngelLight);
    runSeconds(2);
    EXPECT_THAT(block->getRestCount(), AllOf(Ge(10), Le(70)));

    const int gold = game->getVirtualGold();
    use(kChestSuperHammer);
    use(kChestGoldBag);
    runSeconds(7);
    EXPECT_TRUE(grid()->getNumberBlocks().empty());
    EXPECT_EQ(game->getVirtualGold(), gold + 500);
}

}  // namespace
