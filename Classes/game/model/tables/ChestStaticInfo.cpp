/*
 * Loads the chest rewards and picks one for a given chest. A reward that lists the chest's number
 * wins outright; otherwise the weights decide.
 */
#include "game/model/tables/ChestStaticInfo.h"

#include "core/StaticInfo.h"
#include "engine/base/Random.h"
#include "game/model/tables/TableRow.h"

void ChestStaticInfo::loadInfo(Table* rewards) {
    rewards->clear();
    TableRow::forEach("table/table_chest.json", [rewards](const TableRow& row) { _loadSingleInfo(row, rewards); });
}

void ChestStaticInfo::_loadSingleInfo(const TableRow& row, Table* rewards) {
    ChestStaticInfo reward;
    reward.id = reward.type = row.number("id");
    reward.res = row.text("res");
    reward.isAuto = row.number("isAuto") != 0;
    reward.isAngel = row.number("isAngel") != 0;
    reward.weight = row.number("weight");
    StaticInfo::loadStringInfoToIntSet(row.text("order"), &reward.order);
    (*rewards)[reward.id] = reward;
}

// The result points into `rewards`, so it is valid only while that table is unchanged. If two
// rewards claim the chest, the lower id wins.
const ChestStaticInfo* ChestStaticInfo::getRandomInfoByOrder(const Table& rewards, int chestNumber) {
    int totalWeight = 0;
    for (const auto& [id, reward] : rewards) {
        if (reward.checkOrder(chestNumber)) return &reward;
        totalWeight += reward.weight;
    }
    // Without any weight the range of the draw would be empty.
    if (totalWeight <= 0) return nullptr;

    int draw = Random::between(0, totalWeight - 1);
    for (const auto& [id, reward] : rewards) {
        // With weights 10 and 30, a draw of 12 falls to 2 and then to -28, which picks the second.
        draw -= reward.weight;
        if (draw < 0) return &reward;
    }
    return nullptr;
}
