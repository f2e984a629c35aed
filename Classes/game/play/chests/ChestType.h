#pragma once

/// The rewards of a chest: the ids of the chest table.
enum ChestType : int {
    kChestNone = 0,

    // Blessings, which act at once
    kChestRowBolt = 1,
    kChestColumnBolt = 2,
    kChestAngelLight = 3,
    kChestPickups = 4,
    kChestGoldBag = 5,
    kChestSuperHammer = 6,

    // Offers of a shop
    kChestThunderBallShop = 7,
    kChestForeverLineShop = 8,
    kChestGoldShop = 9,
    kChestNoAdsShop = 10,

    // Curses on the next volley
    kChestSuperGravity = 11,
    kChestRandomEject = 12,
    kChestHalfBalls = 13,

    // Curses on the grid
    kChestBlockRow = 14,
    kChestBlockColumn = 15,
    kChestDoubleCounts = 16,
    kChestDoubleBlocks = 17,

    kChestHelmet = 18,

    // Kept in the item bar
    kChestRowHit = 101,
    kChestColumnHit = 102,
    kChestScatter = 103,
    kChestRushTime = 104,
    kChestGoldBlock = 105,
    kChestBoomBall = 106,
};
