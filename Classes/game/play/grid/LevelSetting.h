#pragma once

#include <array>
#include <cstdint>

/// How hard the new rows are over a range of levels. A period means "on every so many levels".
struct LevelSetting {
    static constexpr int kNoEnd = -1;
    static const LevelSetting& forLevel(int level);

    int32_t id;
    int32_t fromLevel;
    int32_t toLevel;
    std::array<int16_t, 6> emptyCountWeights;  // percent chances of 1 to 6 empty cells
    std::array<bool, 6> redrawOnRepeat;        // whether that count is avoided twice in a row
    int16_t doubleMin, doubleMax;
    int16_t twoShapesPercent;
    int16_t movingPercent, movingMin, movingMax;
    int16_t shapePercent;  // of rows that get triangles
    int16_t goldPeriod;
    int16_t otherItemMinGap, otherItemMaxGap;
    int16_t rowHitPercent, columnHitPercent, areaHitPercent, scatterPercent;
    int16_t forcedFillPercent;  // that a column which was left empty is closed
    int16_t maxEmptyRun;        // 0 for no limit
    int16_t extraRows, extraRowsPeriod;
    int16_t aimLineCut;
    int16_t doublePeriod;
    int16_t stripPeriod;
    bool sixShapes;
    int16_t chestPeriod;
};
