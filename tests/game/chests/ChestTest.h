/*
 * Gives chest tests a common field and short ways to the grid, the item bar and their contents.
 * The video script is set before the game starts, so chests pay out unless a test changes it.
 */
#pragma once

#include <algorithm>

#include "game/GameTest.h"
#include "game/play/blocks/NumberBlock.h"
#include "game/play/chests/ChestIconButton.h"
#include "game/play/chests/KKPumletItemBarUI.h"
#include "game/play/grid/GridMapLayer.h"

/// A game at layer 20 with an empty field, but for a block in a far corner that keeps turns from being perfect clears.
class ChestTest : public GameTest {
protected:
    static constexpr int kTough = 9999;

    void SetUp() override {
        GameTest::SetUp();
        script("video", "watch");
        startGame(20);
        resetField();
    }

    void resetField() {
        clearGrid();
        // This block is a BLOCK_SQUARE like the others from `placeNumber`, so
        // `countOf(BLOCK_SQUARE)` includes it: an otherwise empty field gives 1.
        placeNumber(0, topRow(), kTough);
    }

    // Rows count from 0, so the top one is the height less one.
    static int topRow() { return static_cast<int>(GlobalSetting::GS_GRID_COUNT_IN_MAP.height) - 1; }
    GridMapLayer* grid() const { return game->getGridLayer(); }
    KKPumletItemBarUI* bar() const { return game->_itemBar; }

    NumberBlock* placeNumber(int column, int row, int count) {
        return static_cast<NumberBlock*>(place(BLOCK_SQUARE, column, row, count));
    }

    int countOf(BlockType type) const {
        return static_cast<int>(std::ranges::count(game->getBlocks(), int{type}, &BaseBlock::getType));
    }

    std::vector<int> barItems() const {
        std::vector<int> types;
        for (const ChestIconButton* item : bar()->getBarButtonList()) types.push_back(item->getChestType());
        return types;
    }
};
