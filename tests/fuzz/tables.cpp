// The encoded tables of res/table: each input is one scrambled table, read through the table reader and every cell
// parser that the game's rows use, and as the framework's settings table.
#include "FuzzEngine.h"
#include "core/GameSettings.h"
#include "core/StaticInfo.h"
#include "core/VeltoValueMap.h"
#include "services/ServiceTables.h"

namespace {

constexpr char kTable[] = "table/fuzz.json";
// This is the path from which the settings are read. The scratch folder is searched first, so an
// input stored here stands in for the baked table.
constexpr char kSettingsTable[] = "table/table_game_settings.json";

// Sends one cell through the parsers one by one, whatever type it was meant for. The values are
// dropped, since a parser has only to get through the text.
void readCell(const VeltoValueMap& cell) {
    const std::string text = cell.asString();
    cell.asInt();
    cell.asFloat();
    cell.asLongLong();
    cell.asBool();

    int ints[3] = {};
    float floats[3] = {};
    int16_t shorts[3] = {};
    // Each call offers three places, while the text may hold fewer parts or more, so the parsers
    // must cope with both.
    StaticInfo::loadStringsInfoToInt(text, {&ints[0], &ints[1], &ints[2]});
    StaticInfo::loadStringsInfoToFloat(text, {&floats[0], &floats[1], &floats[2]});
    StaticInfo::loadStringsInfoToShort(text, {&shorts[0], &shorts[1], &shorts[2]});
    // Each group that the outer call splits off is split again by the inner one, as with cells
    // that nest two levels.
    StaticInfo::loadStringsInfoToGroup(
        text, [](const char* group) { StaticInfo::loadStringsInfoToSubGroup(group, [](const char*) {}); });

    std::vector<int> intVector;
    std::vector<int16_t> shortVector;
    std::set<int> intSet;
    std::set<int16_t> shortSet;
    // The same text is read as a list and as a set, in int and in 16 bits, so a number may fit one
    // width and not the other.
    StaticInfo::loadStringInfoToIntVector(text, &intVector);
    StaticInfo::loadStringInfoToShortVector(text, &shortVector);
    StaticInfo::loadStringInfoToIntSet(text, &intSet);
    StaticInfo::loadStringInfoToShortSet(text, &shortSet);

    ValueVector items;
    StaticInfo::loadSingleGroupData(cell, &items);
    StaticInfo::loadMultiGroupData(cell, [](int, const ValueVector&) {});
    StaticInfo::getColorFromHexString(text);
}

void readRow(const VeltoValueMap& row) {
    row.forEach([](const std::string&, const VeltoValueMap& cell) { readCell(cell); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz_engine::bytesOf(data, size);
    // Both files are replaced for every input, before anything reads them, so no table of an
    // earlier input is left over.
    fuzz_engine::putFile(fuzz_engine::scratchAssets() + kTable, bytes);
    fuzz_engine::putFile(fuzz_engine::scratchAssets() + kSettingsTable, bytes);

    std::string firstId;
    StaticInfo::loadBaseInfo(kTable, [&firstId](const VeltoValueMap& row) {
        // Keeps the first id that is not empty; a row without one leaves the choice to the next
        // row.
        if (firstId.empty()) firstId = row["id"].asString();
        readRow(row);
    });
    // The lookups are chained to reach real rows: an id found in the table is looked up, and the
    // id which that returns is where the group search begins.
    const std::string nextId = StaticInfo::loadOneBaseInfoByID(kTable, firstId, [](const VeltoValueMap&) {});
    StaticInfo::loadGroupBaseInfos(
        kTable, nextId, [](const rapidjson::Value&, const Value&) { return true; }, Value(),
        [](const VeltoValueMap&) {});
    // The services have a table reader of their own; its rows go through the same cell parsers.
    services::forEachTableRow(kTable, [](const std::string&, const VeltoValueMap& row) { readRow(row); });
    // The settings object lives on from input to input, so it must be told to read its table
    // again.
    GameSettings::getInstance()->reloadStaticInfos();
    return 0;
}
