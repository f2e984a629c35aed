#pragma once

#include <map>
#include <set>
#include <string>

class TableRow;

/// One reward of the chest round.
struct ChestStaticInfo {
    using Table = std::map<int, ChestStaticInfo>;

    int id = 0;
    int type = 0;     // its `ChestType`; the same as the id
    std::string res;  // its picture, without ".png"
    bool isAuto = false;
    bool isAngel = false;
    int weight = 0;
    std::set<int> order;  // the chests, counted from the player's first, that always hold this reward

    bool checkOrder(int chestNumber) const { return order.contains(chestNumber); }

    /// Of two rows with one id the last is kept.
    static void loadInfo(Table* rewards);
    /// The reward that is forced for this chest, or else one drawn by weight; null when there is none to draw.
    static const ChestStaticInfo* getRandomInfoByOrder(const Table& rewards, int chestNumber);

private:
    static void _loadSingleInfo(const TableRow& row, Table* rewards);
};
