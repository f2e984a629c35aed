/*
 * Holds the wheel's prize table and looks up its rows. A row ties a code to the sector where the
 * wheel stops and to the text shown for it, so the draw, the turn and the result window in
 * LuckyLayer work from the same data.
 */
#include "game/play/wheel/LuckyPrize.h"

#include <algorithm>

#include "game/model/GlobalSetting.h"

namespace {

using Setting = GlobalSetting;

// Rows must stay in ascending code order, because getRandomResult searches them by bisection.
// Sectors need no order: sector 4 is reached at (16 - 4) * 22.5 = 270 degrees.
constexpr LuckyPrize kPrizes[] = {
    {Setting::LUCKY_ITEM_NONE, 0, Setting::GS_THERE_ARE_ADS ? 17 : 2},
    {Setting::LUCKY_ITEM_CHANGE_BALL, 8, 1},
    {Setting::LUCKY_ITEM_100CRI_BALL, 6, 10},
    {Setting::LUCKY_ITEM_50CRI_BALL, 14, 9},
    {Setting::LUCKY_ITEM_ADD_10_BALL, 4, 7},
    {Setting::LUCKY_ITEM_3B_HALF, 12, 8},
    {Setting::LUCKY_ITEM_1HAMMER, 1, 11},
    {Setting::LUCKY_ITEM_2HAMMER, 9, 14},
    {Setting::LUCKY_ITEM_1EYE, 5, 13},
    {Setting::LUCKY_ITEM_2EYE, 13, 12},
    {Setting::LUCKY_ITEM_1CRI_WATER, 15, 6},
    {Setting::LUCKY_ITEM_2CRI_WATER, 7, 3},
    {Setting::LUCKY_ITEM_1THUNDER, 11, 4},
    {Setting::LUCKY_ITEM_2THUNDER, 3, 5},
    {Setting::LUCKY_ITEM_20GOLD, 10, 15},
    {Setting::LUCKY_ITEM_50GOLD, 2, 16},
};

}  // namespace

std::span<const LuckyPrize> LuckyPrize::all() {
    return kPrizes;
}

const LuckyPrize* LuckyPrize::find(int code) {
    const LuckyPrize* prize = std::ranges::find(kPrizes, code, &LuckyPrize::code);
    return prize == std::end(kPrizes) ? nullptr : prize;
}

std::string LuckyPrize::frame() const {
    if (sector == 0) return Setting::GS_THERE_ARE_ADS ? "l0_b.png" : "l0_a.png";
    return 'l' + std::to_string(sector) + ".png";
}
