#pragma once

/// What a grid cell holds. Saved games store these numbers.
enum BlockType : int {
    BLOCK_FREE = 0,
    BLOCK_STRIP_TAIL = 2,  // the right-hand cell of a strip
    BLOCK_SQUARE = 3,
    BLOCK_TRIANGLE_UL = 4,
    BLOCK_TRIANGLE_UR = 5,
    BLOCK_TRIANGLE_LL = 6,
    BLOCK_TRIANGLE_LR = 7,
    BLOCK_DOUBLE = 8,
    BLOCK_MOVING = 9,
    BLOCK_STRIP = 10,
    BLOCK_CHEST = 11,
    BLOCK_GEMS = 12,
    ITEM_ADD_BALL = 20,
    ITEM_SCATTER = 21,
    ITEM_GOLD = 22,
    ITEM_ROW_HIT = 23,
    ITEM_COLUMN_HIT = 24,
    ITEM_AREA_HIT = 25,
};

constexpr bool isNumberBlockType(int type) {
    return type >= BLOCK_SQUARE && type <= BLOCK_GEMS;
}

constexpr bool isItemType(int type) {
    return type >= ITEM_ADD_BALL && type <= ITEM_AREA_HIT;
}
