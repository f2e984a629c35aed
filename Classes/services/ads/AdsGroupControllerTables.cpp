/*
 * Loads the ads tables and builds from them the scenes, queues and units that the controller works
 * with. reloadStaticInfos drops the old objects, reads the setting, which decides between shipped
 * tables and saved server copies, and then builds scenes, queues and units in that order, since
 * units are made by walking the queues. The controller owns queues and units through unique
 * pointers; the queues and placementIndex hold plain pointers to the units. The lookups at the end
 * give null or an empty result for what they do not find.
 */
#include <rapidjson/document.h>

#include <limits>

#include "core/DataCoder.h"
#include "core/StaticInfo.h"
#include "core/VeltoGlobalSetting.h"
#include "engine/storage/FileUtils.h"
#include "services/ServiceTables.h"
#include "services/ads/AdsGroupController.h"
#include "services/ads/AdsServerCopies.h"

namespace {

// An instance's key is its row's id times this, plus the number of earlier queues that use the row.
constexpr int kKeysPerUnit = 100;
// The limit is 21474835: its highest key is 21474835 * 100 + 99 = 2147483599, which still fits an
// int. One id more would end at 2147483699 and overflow.
constexpr int kLargestUnitID = std::numeric_limits<int>::max() / kKeysPerUnit - 1;

void forEachRow(const AdsSetting& setting, const char* shipped, const char* serverCopy,
                const std::function<void(const VeltoValueMap& row)>& read) {
    // The choice is made for each table when it is read, so usesServerCopies has to be settled
    // before the first call. A text that does not parse gives no rows.
    const std::string text = setting.usesServerCopies
                                 ? DataCoder::readStringFromNonGameResPackFile(adsServerCopies::pathOf(serverCopy))
                                 : FileUtils::getInstance()->getStringFromFile(shipped);
    rapidjson::Document table;
    if (DataCoder::getJsonDocFromString(text.c_str(), table)) {
        VeltoValueMap(table).forEach([&](const std::string&, const VeltoValueMap& row) { read(row); });
    }
}

AdsQueueConfig readQueue(const VeltoValueMap& row) {
    // Designated initializers must follow the order in which the fields are declared. The order
    // column is filled in afterwards, because its helper writes into an existing vector.
    AdsQueueConfig config{
        .type = static_cast<AdsQueueType>(row["type"].asInt()),
        .duration = row["duration"].asInt(),
        .subQueue = row["subQueue"].asInt(),
        .subTimeout = row["subTimeout"].asInt(),
        .initLoad = row["initLoad"].asBool(),
        .showLoad = row["showLoad"].asBool(),
        .closeLoad = row["closeLoad"].asBool(),
        .loadMethod = row["loadMethod"].asBool(),
        .order = {},
    };
    StaticInfo::loadStringInfoToIntVector(row["order"].asString(), &config.order);
    return config;
}

AdsUnitConfig readUnit(const VeltoValueMap& row) {
    return {
        .id = row["id"].asInt(),
        .name = row["name"].asString(),
        .platform = static_cast<std::int8_t>(row["platform"].asInt()),
        .type = static_cast<AdsType>(row["type"].asInt()),
        .limitMinutes = row["limitMinutes"].asInt(),
        .appID = services::textCell(row["appID"]),
        .placementID = services::textCell(row["placementID"]),
        .prior = row["prior"].asBool(),
        .isAutoLoad = row["isAutoLoad"].asBool(),
        .noFillWait = row["noFillWait"].asInt(),
        .invisibleMode = row["invisibleMode"].asBool(),
    };
}

}  // namespace

void AdsGroupController::reloadStaticInfos() {
    VeltoGlobalSetting::checkToAddSearchPath();
    // Reset first, because _adoptServerVersion sets the flag only when it accepts the copies.
    // Pointers to queues or units taken before this call are dead after it, and the index is
    // emptied before the units it points to.
    adsSetting.usesServerCopies = false;
    scenes.clear();
    queues.clear();
    placementIndex.clear();
    units.clear();

    loadNoAds();
    _loadMuted();
    _reloadSetting();
    _reloadScenes();
    _reloadQueues();
    _reloadUnits();
}

void AdsGroupController::_reloadSetting() {
    const std::string text = FileUtils::getInstance()->getStringFromFile("ads/ads_setting.json");
    rapidjson::Document table;
    // A text that does not parse ends here, with the earlier settings kept and the shipped tables
    // in use. An empty text goes on, so saved copies can still be adopted.
    if (!text.empty() && !DataCoder::getJsonDocFromString(text.c_str(), table)) {
        return;
    }
    if (const VeltoValueMap row = VeltoValueMap(table).getFrontValue(); !row.hasError()) {
        adsSetting.appID = row["appID"].asString();
        adsSetting.mainServer = row["mainServer"].asString();
        adsSetting.secondServer = row["secondServer"].asString();
        adsSetting.versionNeed = row["versionNeed"].asInt();
        adsSetting.version = row["version"].asInt();
        adsSetting.controlVersion = row["controlVersion"].asInt();
        adsSetting.refreshAdsSettingWithExtraArgsStr(row["extraArgs"].asString());
    }
    _adoptServerVersion();
}

void AdsGroupController::_adoptServerVersion() {
    const auto saved = adsServerCopies::readVersion();
    // Copies win when their version equals the shipped one. With shipped version 12, a saved 12 is
    // used and a saved 11 is ignored, so tables that ship with a newer version are not hidden by
    // an old download.
    if (!saved || saved->version < adsSetting.version) {
        return;
    }
    adsSetting.usesServerCopies = true;
    adsSetting.versionNeed = saved->need;
    adsSetting.version = saved->version;
    adsSetting.controlVersion = saved->control;
    std::string extraArgs;
    // Applied after the extra args of the shipped setting, which _reloadSetting has already read.
    if (DataCoder::readStringFromEncodeFile(adsServerCopies::pathOf(adsServerCopies::kArgs), extraArgs, false)) {
        adsSetting.refreshAdsSettingWithExtraArgsStr(extraArgs);
    }
}

void AdsGroupController::_reloadScenes() {
    forEachRow(adsSetting, "ads/ads_scene.json", adsServerCopies::kScene, [this](const VeltoValueMap& row) {
        const std::string name = row["id"].asString();
        scenes[name] = {name, row["queueID"].asInt()};
    });
}

void AdsGroupController::_reloadQueues() {
    forEachRow(adsSetting, "ads/ads_group.json", adsServerCopies::kGroup, [this](const VeltoValueMap& row) {
        const int id = row["id"].asInt();
        // The queue starts with its order of ids but no units; _reloadUnits adds them. A second
        // row with the same id replaces the first queue.
        queues[id] = std::make_unique<AdsQueue>(*this, readQueue(row));
        queues[id]->initWithID(id);
    });
}

void AdsGroupController::_reloadUnits() {
    std::map<int, AdsUnitConfig> rows;
    forEachRow(adsSetting, "ads/ads_units.json", adsServerCopies::kUnits, [&rows](const VeltoValueMap& row) {
        // Rows whose keys would not fit an int are left out, so the multiplication below cannot
        // overflow.
        if (const AdsUnitConfig config = readUnit(row); config.id >= -kLargestUnitID && config.id <= kLargestUnitID) {
            rows[config.id] = config;
        }
    });

    // One empty slot, standing for id 0, is shared by the queues that list it.
    AdsUnit* emptySlot = _addUnit({}, AdsUnit::kEmptySlotKey, 0);
    std::map<int, int> instanceCounts;
    for (const auto& [queueID, queue] : queues) {
        // An id listed twice in one queue shares one instance, while another queue gets its own.
        // If queue 1 has the order 7, 0, 7 and queue 3, walked later, has 7, then queue 1 holds
        // unit 700, the empty slot and 700 again, and queue 3 holds 701.
        std::map<int, AdsUnit*> instances = {{0, emptySlot}};
        for (const int id : queue->order) {
            // An id without a row is skipped, so a queue can hold fewer units than its order
            // names. The count stops at 100 instances, which keeps the keys of one row clear of
            // the next row's.
            if (!instances.contains(id) && rows.contains(id) && instanceCounts[id] < kKeysPerUnit) {
                instances[id] = _addUnit(rows[id], id * kKeysPerUnit + instanceCounts[id]++, queueID);
            }
            if (instances.contains(id)) {
                queue->addUnit(instances[id]);
            }
        }
    }
}

AdsUnit* AdsGroupController::_addUnit(const AdsUnitConfig& config, int key, int queueID) {
    units[key] = std::make_unique<AdsUnit>(*this, config, key, queueID);
    AdsUnit* unit = units[key].get();
    // The empty slot stays out of the index, so no report about a placement reaches it.
    if (!unit->isEmptySlot()) {
        placementIndex.emplace(unit->placementID, unit);
    }
    return unit;
}

const std::string& AdsGroupController::getAdsSettingExtraArgs(const std::string& key) const {
    // The result is a reference, so the text for an unknown key must outlive the call.
    static const std::string none;
    const auto found = adsSetting.extraArgs.find(key);
    return found == adsSetting.extraArgs.end() ? none : found->second;
}

AdsScene* AdsGroupController::getAdsScene(const std::string& name) {
    return services::findOrNull(scenes, name);
}

AdsQueue* AdsGroupController::getQueue(int id) {
    const auto* queue = services::findOrNull(queues, id);
    return queue ? queue->get() : nullptr;
}

AdsUnit* AdsGroupController::getAdsUnit(int key) {
    const auto* unit = services::findOrNull(units, key);
    return unit ? unit->get() : nullptr;
}

AdsGroupController::PlacementUnits AdsGroupController::getPlacementUnits(const std::string& placementID) const {
    const auto [first, last] = placementIndex.equal_range(placementID);
    return {first, last};
}

std::vector<AdsUnit*> AdsGroupController::getInitUnits() {
    // A set, so a queue used by several scenes is looked at once, and lower queue ids come first.
    std::set<int> queueIDs;
    for (const auto& [name, scene] : scenes) {
        queueIDs.insert(scene.queueID);
    }
    std::map<AdsPlatformTypeKey, AdsUnit*> firstOfEachKind;
    for (const int id : queueIDs) {
        const AdsQueue* queue = getQueue(id);
        if (!queue || queue->type == AdsQueueType::Disabled) {
            continue;
        }
        for (AdsUnit* unit : queue->getUnits()) {
            if (!unit->isEmptySlot()) {
                // try_emplace keeps the first unit of each platform and type. If queues 3 and 5
                // both hold platform 2 with type 1, the unit from queue 3 is returned, and its
                // appID is the one used to initialize that pair.
                firstOfEachKind.try_emplace({unit->platform, unit->type}, unit);
            }
        }
    }
    std::vector<AdsUnit*> kept;
    for (const auto& [kind, unit] : firstOfEachKind) kept.push_back(unit);
    return kept;
}

void AdsGroupController::removeQueue(int id) {
    // The units of the queue stay in units and in placementIndex. Their queueID then leads
    // getQueue to null, which the event handlers allow for.
    queues.erase(id);
}
