#pragma once

#include "engine/base/Geometry.h"

/// The game's tuning constants and feature switches, and the grid's fit to the screen.
class GlobalSetting {
public:
    GlobalSetting() = delete;

    static constexpr bool GS_THERE_ARE_PAY = true;
    static constexpr bool GS_THERE_ARE_ADD_AIM_LINE = true;
    static constexpr bool GS_THERE_ARE_ADS = true;
    static constexpr bool GS_THERE_ARE_VOICE = true;
    static constexpr bool GS_THERE_ARE_SHARE = false;
    static constexpr bool GS_THERE_ARE_RANKING = false;
    /// While set, the next trip to the background only pauses the director, so that the scene stays drawn.
    static inline bool CHANGE_STOP_TO_PAUSE_ONCE = false;

    static constexpr int GS_GEMS_COUNT_EXCHANGE = 99;
    static constexpr int GS_HELMET_COUNT_EXCHANGE = 5;
    static constexpr int GS_ENERGY_RECOVER_TIME = 300;  // seconds for each point
    static constexpr int GS_LAYERS_FOR_STAGE_MODE_PRELOAD = 3;

    static constexpr int GS_GOLD_FOR_5_ENERGY = 500;
    static constexpr int GS_GOLD_FOR_UNLOCK_ALL = 24000;
    static constexpr int GS_GOLD_FOR_5_WATER = 2000;
    static constexpr int GS_GOLD_FOR_5_THUNDER = 1000;
    static constexpr int GS_GOLD_FOR_5_EYES = 500;
    static constexpr int GS_GOLD_FOR_5_HAMMER = 5;
    static constexpr int GS_GOLD_FOR_100_LAYER = 100;
    static constexpr int GS_GOLD_FOR_50_LAYER = 50;
    static constexpr int GS_GOLD_FOR_AIM_LINE = 500;
    static constexpr int GS_GOLD_FOR_GOLD_MULTI = 60;

    static constexpr float GS_DURATION_AFTER_SCATTER_BALL_OCCUR = 8;  // seconds
    static constexpr float GS_ITEM_BLOCK_RADIUS = 20;
    static constexpr float GS_COLL_LAYER_FROM_BOTTOM = 110;  // the line where balls return
    static constexpr float GS_GRID_LAYER_FROM_RIGHT = 5;
    static constexpr float GS_GRID_LAYER_FROM_LEFT = 5;
    static constexpr Size GS_MAX_DESIGN_SIZE{640, 1136};
    static constexpr Size GS_GRID_SIZE{90, 90};

    // Set by `refreshResolution`.
    static inline Size GS_DESIGN_SIZE = GS_MAX_DESIGN_SIZE;
    static inline Size GS_GRID_COUNT_IN_MAP{7, 9};  // columns and visible rows
    static inline float GS_GRID_LAYER_FROM_BOTTOM = 126;
    static inline int GS_IS_WIDESCREEN_MODE = 0;  // 0 on tall screens, 1 on medium ones, 2 on short ones

    // The lucky wheel draws a number from start to end, and gives the first item whose value is at least that.
    static constexpr int LUCKY_GLOBAL_START = 1;
    static constexpr int LUCKY_GLOBAL_END = 100;
    static constexpr int LUCKY_ITEM_NONE = 10;
    static constexpr int LUCKY_ITEM_CHANGE_BALL = 17;
    static constexpr int LUCKY_ITEM_100CRI_BALL = 27;
    static constexpr int LUCKY_ITEM_50CRI_BALL = 37;
    static constexpr int LUCKY_ITEM_ADD_10_BALL = 47;
    static constexpr int LUCKY_ITEM_3B_HALF = 57;
    static constexpr int LUCKY_ITEM_1HAMMER = 67;
    static constexpr int LUCKY_ITEM_2HAMMER = 72;
    static constexpr int LUCKY_ITEM_1EYE = 82;
    static constexpr int LUCKY_ITEM_2EYE = 87;
    static constexpr int LUCKY_ITEM_1CRI_WATER = 91;
    static constexpr int LUCKY_ITEM_2CRI_WATER = 92;
    static constexpr int LUCKY_ITEM_1THUNDER = 96;
    static constexpr int LUCKY_ITEM_2THUNDER = 97;
    static constexpr int LUCKY_ITEM_20GOLD = 99;
    static constexpr int LUCKY_ITEM_50GOLD = 100;
    static inline int m_lastLuckyItemsGroupIndex = -1;

    /// Chooses the design size and the number of grid rows for the view's shape. Call it before any scene is made.
    static void refreshResolution();
    /// Connects each real-money product to what grants it when its payment ends outside a shop.
    static void initPurchaseStaticCallback();
    /// The wheel's odds are fixed, so there is nothing to refresh.
    static void refreshLuckyItems(int, bool) {}
};
