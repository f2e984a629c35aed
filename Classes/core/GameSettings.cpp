/*
 * Turns the first row of a JSON table into strings and two lookup maps, then passes the server
 * address to `HttpSender`. The search path must be added before the table is read, and the row
 * filled before its address is used.
 */
#include "core/GameSettings.h"

#include <rapidjson/document.h>

#include "core/DataCoder.h"
#include "core/HttpSender.h"
#include "core/VeltoGlobalSetting.h"
#include "core/VeltoValueMap.h"

namespace {

// A cell holding just "-" counts as empty.
std::string textOrEmpty(const VeltoValueMap& cell) {
    return cell.asString() == "-" ? "" : cell.asString();
}

}  // namespace

void GameSettings::_init() {
    VeltoGlobalSetting::checkToAddSearchPath();
    reloadStaticInfos();
    HttpSender::getInstance()->setServerURL(row.serverUrl);
}

void GameSettings::reloadStaticInfos() {
    rapidjson::Document table;
    DataCoder::readJsonDocFromEncodeFile("table/table_game_settings.json", table, true, true);
    const VeltoValueMap cells = VeltoValueMap(table).getFrontValue();
    row = {.gameName = cells["gameName"].asString(),
           .androidId = cells["androidID"].asString(),
           .iosId = cells["iosID"].asString(),
           .serverUrl = textOrEmpty(cells["serverUrl"]),
           .iosKeyValues = _parseKeyValues(textOrEmpty(cells["iosKeyValues"])),
           .gameKeyValues = _parseKeyValues(textOrEmpty(cells["gameKeyValues"]))};
}

// The line "speed:10" is cut into "speed" and ":10", and then loses the colon. A line without a
// colon becomes a key with an empty value, and a repeated key keeps its first value.
GameSettings::KeyValues GameSettings::_parseKeyValues(const std::string& cell) {
    KeyValues values;
    for (const std::string& line : DataCoder::cutStringToLines(cell)) {
        const std::string key = line.substr(0, line.find(':'));
        std::string value = line.substr(key.size());
        std::erase(value, ':');
        if (!key.empty()) values.emplace(key, value);
    }
    return values;
}

const std::string& GameSettings::_valueOf(const KeyValues& values, const std::string& key) {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string kMissing;
    const auto found = values.find(key);
    return found == values.end() ? kMissing : found->second;
}
