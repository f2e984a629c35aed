/*
 * Asks the ads servers for a newer order and stores the answer as local copies of the ads tables.
 * requireServerAdsOrder tries the main server and, if that gives nothing, the second one; the
 * final answer goes to _onServerAdsOrder, which checks the version, converts the sections into the
 * row form that the table loader reads and writes them one after the other. The only state it
 * changes in memory is orderInFlight: the copies take effect when reloadStaticInfos next runs.
 */
#include <rapidjson/document.h>

#include <algorithm>

#include "core/DataCoder.h"
#include "core/HttpSender.h"
#include "core/VeltoValueMap.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "services/ads/AdsGroupController.h"
#include "services/ads/AdsServerCopies.h"

namespace {

constexpr float kOrderTimeout = 3;

// A section that is present but null counts as missing too. hasError has to be asked first,
// because the JSON value is dereferenced right after it.
bool isMissing(const VeltoValueMap& section) {
    return section.hasError() || section.getJsonValue()->IsNull();
}

/// The server may send a cell as a number or a boolean; our tables hold texts.
std::string cellText(const VeltoValueMap& cell) {
    const rapidjson::Value* json = cell.getJsonValue();
    if (json && json->IsBool()) {
        return json->GetBool() ? "1" : "0";
    }
    // A number passes through an integer, so 30 becomes "30" with no decimal point.
    return json && json->IsNumber() ? std::to_string(cell.asLongLong()) : cell.asString();
}

/// The members of a JSON object that came as text; none when it does not parse.
ValueMap parseCells(const std::string& text) {
    ValueMap row;
    rapidjson::Document cells;
    if (DataCoder::getJsonDocFromString(text.c_str(), cells)) {
        // try_emplace keeps the first of two members with the same name.
        VeltoValueMap(cells).forEach(
            [&row](const std::string& column, const VeltoValueMap& cell) { row.try_emplace(column, cellText(cell)); });
    }
    return row;
}

// A missing cell reads as 0, so the checks on subQueue and type below treat absent and zero alike.
int intCell(const ValueMap& row, const char* column) {
    const auto cell = row.find(column);
    return cell == row.end() ? 0 : VeltoValueMap(cell->second).asInt();
}

std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> pieces;
    DataCoder::cutStringByFlag(text, pieces, ',');
    return pieces;
}

// "3,12,1" gives need 3, version 12 and control 1. A shorter text is filled up with empty pieces,
// so that the three indexes exist.
adsServerCopies::Version parseVersion(const std::string& text) {
    std::vector<std::string> pieces = splitAtCommas(text);
    pieces.resize(3);
    const auto number = [&pieces](int index) { return DataCoder::fastConvertStringToInt(pieces[index].c_str()); };
    return {number(0), number(1), number(2)};
}

// With current version 10, an offer of need 8 and version 10 passes, since an equal version may be
// saved again. Version 9 is refused as older, and need 11 is refused because this version is below
// what the offer asks for.
bool isAcceptable(const adsServerCopies::Version& offer, int current) {
    if (current < offer.need) {
        Log::debug("AdsGroupController: Server version need {}, but this version is {}, exit!", offer.need, current);
        return false;
    }
    if (offer.version < current) {
        Log::debug("AdsGroupController: Server version is {}, but this version is higher {}, exit!", offer.version,
                   current);
        return false;
    }
    return true;
}

bool writeTable(const char* file, const ValueMap& rows) {
    return DataCoder::writeValueMapToEncodeFile(adsServerCopies::pathOf(file), rows, false);
}

}  // namespace

void AdsGroupController::requireServerAdsOrder() {
    // One request runs at a time. The flag stays up through the switch to the second server and
    // falls in _onServerAdsOrder; a call made in between is dropped, not queued.
    if (orderInFlight) {
        return;
    }
    orderInFlight = true;
    _sendAdsOrder(adsSetting.mainServer, [this](const VeltoValueMap* data) {
        if (data) {
            _onServerAdsOrder(data);
            return;
        }
        Log::debug("AdsGroupController: Main server request failed!");
        _sendAdsOrder(adsSetting.secondServer, [this](const VeltoValueMap* second) { _onServerAdsOrder(second); });
    });
}

void AdsGroupController::_sendAdsOrder(const std::string& server,
                                       const std::function<void(const VeltoValueMap*)>& onAnswer) {
    // The handler holds its own copy of onAnswer, since the reply may come after this method has
    // returned. The map passed on lives only as long as the call, so onAnswer must not keep the
    // pointer.
    const auto onReply = [onAnswer](const rapidjson::Value* json, const std::string&) {
        const VeltoValueMap data = json ? VeltoValueMap(*json) : VeltoValueMap();
        onAnswer(json ? &data : nullptr);
    };
    HttpSender* http = HttpSender::getInstance();
    // HttpSender is shared, so its usual server is put back at once. This relies on
    // sendServerRequest taking the URL during the call and not later.
    const std::string usualServer = http->getServerURL();
    http->setServerURL(server);
    http->sendServerRequest("advertisA.json", "gameId=" + adsSetting.appID + "&table=5", onReply, kOrderTimeout);
    http->setServerURL(usualServer);
}

void AdsGroupController::_onServerAdsOrder(const VeltoValueMap* data) {
    orderInFlight = false;
    if (!data) {
        Log::debug("AdsGroupController: Request order failed!");
        return;
    }
    Log::debug("AdsGroupController: Request order succeed!");

    const adsServerCopies::Version offer = parseVersion(data->at("version").asString());
    const VeltoValueMap groupSection = data->at("four");
    const VeltoValueMap unitSection = data->at("thr");
    const VeltoValueMap sceneSection = data->at("one");
    const VeltoValueMap argsSection = data->at("two");
    // A refused offer, or one without groups, leaves the copies saved earlier as they are. Past
    // this point a failure deletes them.
    if (!isAcceptable(offer, adsSetting.version) || isMissing(groupSection)) {
        return;
    }
    const bool complete = !isMissing(unitSection) && !isMissing(sceneSection) && !isMissing(argsSection);
    // The chain stops at the first write that fails, so the version is stored last and only after
    // the tables and the args have been written.
    const bool saved = complete && _saveServerAdsGroup(groupSection) && _saveServerAdsUnits(unitSection) &&
                       _saveServerAdsScene(sceneSection) && _saveServerAdsArgs(argsSection) &&
                       _saveServerAdsVersion(offer.need, offer.version, offer.control);
    if (!saved) {
        // Half of one order does not fit half of another; the shipped tables always fit.
        _deleteServerAdsInfos();
    }
}

bool AdsGroupController::_saveServerAdsGroup(const VeltoValueMap& section) {
    ValueMap rows;
    section.forEach([&rows](const std::string& id, const VeltoValueMap& source) {
        // The server separates the unit ids with commas and our tables with bars: "12,15,9,"
        // becomes "12|15|9|" and, without its last bar, "12|15|9".
        std::string order = cellText(source["idData"]);
        std::ranges::replace(order, ',', '|');
        if (order.ends_with('|')) {
            order.pop_back();
        }
        ValueMap row = parseCells(source["keydata"].asString());
        // Set after the parsed cells, so these columns win over members of the same name in
        // keydata. The id is repeated inside the row because the loader reads it there and ignores
        // the row's key.
        row["id"] = Value(id);
        row["type"] = Value(cellText(source["state"]));
        row["order"] = Value(order);
        // The loading bar adds subQueue to the positions done to find the end of a window, so a
        // missing or zero size becomes 1.
        if (intCell(row, "subQueue") == 0) {
            row["subQueue"] = Value(1);
        }
        rows[id] = Value(std::move(row));
    });
    return writeTable(adsServerCopies::kGroup, rows);
}

bool AdsGroupController::_saveServerAdsUnits(const VeltoValueMap& section) {
    ValueMap rows;
    section.forEach([&rows](const std::string& id, const VeltoValueMap& source) {
        const std::string text = source.asString();
        // The text is a name, a comma and a JSON object, as in Alpha,{"type":"2"}. The cut is at
        // the first comma, because the object may hold more of them.
        const size_t comma = text.find(',');
        ValueMap row = comma == std::string::npos ? ValueMap() : parseCells(text.substr(comma + 1));
        // An entry without a comma, with cells that do not parse or with type 0 still leaves a
        // row, but gets no id or name here.
        if (intCell(row, "type") != 0) {
            row["id"] = Value(id);
            row["name"] = Value(text.substr(0, comma));
        }
        rows[id] = Value(std::move(row));
    });
    return writeTable(adsServerCopies::kUnits, rows);
}

bool AdsGroupController::_saveServerAdsScene(const VeltoValueMap& section) {
    ValueMap rows;
    section.forEach([&rows](const std::string&, const VeltoValueMap& source) {
        const std::vector<std::string> pieces = splitAtCommas(source.asString());
        if (!pieces.empty()) {
            // "Shop,12" ties scene Shop to queue 12, and "Shop" alone ties it to queue 0. A later
            // entry for the same scene replaces the earlier one.
            const std::string queueID = pieces.size() > 1 ? pieces[1] : "0";
            rows[pieces[0]] = Value(ValueMap{{"id", Value(pieces[0])}, {"queueID", Value(queueID)}});
        }
    });
    return writeTable(adsServerCopies::kScene, rows);
}

bool AdsGroupController::_saveServerAdsArgs(const VeltoValueMap& section) {
    // The file is written even when the section holds no map, so the args of an earlier order do
    // not live on beside the new tables.
    const std::string text = section.isMap() ? section.getFrontValue().asString() : "";
    return DataCoder::writeStringToEncodeFile(adsServerCopies::pathOf(adsServerCopies::kArgs), text);
}

bool AdsGroupController::_saveServerAdsVersion(int need, int version, int control) {
    return adsServerCopies::writeVersion({need, version, control});
}

void AdsGroupController::_deleteServerAdsInfos() {
    using namespace adsServerCopies;
    for (const char* file : {kSetting, kGroup, kUnits, kScene, kArgs}) {
        FileUtils::getInstance()->removeFile(pathOf(file));
    }
}
