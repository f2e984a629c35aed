/*
 * Reads the game's settings table, either one row by its id or all rows into a map. Both ways
 * build the row through `readSettings`, so a new column is added there once.
 */
#include "game/model/tables/GameStaticInfo.h"

#include "core/StaticInfo.h"
#include "game/model/tables/TableRow.h"

namespace {

constexpr char kTable[] = "table/table_settings.json";

std::map<int, int> parsePairs(const std::string& cell) {
    std::map<int, int> pairs;
    StaticInfo::loadStringsInfoToGroup(cell, [&](const char* group) {
        int key = 0;
        int value = 0;
        StaticInfo::loadStringsInfoToInt(group, {&key, &value});
        // A key that is given twice keeps its first value, as `emplace` does not overwrite.
        pairs.emplace(key, value);
    });
    return pairs;
}

GameStaticInfo readSettings(const TableRow& row) {
    // A lone "-" in the table means no address and becomes an empty text.
    const std::string serverUrl = row.text("serverUrl");
    return {
        .id = row.number("id"),
        .gameID = row.text("gameID"),
        .stageCount = row.number("stageCount"),
        .adsStage = row.number("adsStage"),
        .adsGiftStage = row.number("adsGiftStage"),
        .superBlorp = row.number("superBlorp"),
        .endlessStage = row.number("endlessStage"),
        .serverTimeout = row.number("serverTimeout"),
        .serverUrl = serverUrl == "-" ? "" : serverUrl,
        .pageInterval = parsePairs(row.text("pageInterval")),
    };
}

}  // namespace

void GameStaticInfo::loadOneInfoByID(const std::string& id, GameStaticInfo* info) {
    // The whole struct is replaced, so no field of an earlier row survives in `info`.
    StaticInfo::loadOneBaseInfoByID(kTable, id,
                                    [info](const VeltoValueMap& cells) { *info = readSettings(TableRow(cells)); });
}

void GameStaticInfo::loadAllInfos(std::map<int, GameStaticInfo>* infos) {
    infos->clear();
    TableRow::forEach(kTable, [infos](const TableRow& row) { (*infos)[row.number("id")] = readSettings(row); });
}
