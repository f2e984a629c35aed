/*
 * Carries out the game's ad requests by scene name: the name leads to a scene, the scene's queue
 * ID to a queue, and the queue loads and shows its units. A scene that is unknown or has queue ID
 * 0 gets a plain default instead, such as not ready, zero windows or 100 percent loaded. The code
 * also keeps the set of ad types switched off, guarded by a mutex, and the mute flag, and stores
 * each of them when it changes.
 */
#include "services/ads/AdsGroupController.h"

#include <algorithm>
#include <utility>

#include "core/DataCoder.h"
#include "core/GameUtils.h"
#include "engine/base/Clock.h"
#include "services/ads/AdsAnalytics.h"
#include "services/ads/AdsGroupPlatformTool.h"

namespace {

constexpr const char* kNoAdsKey = "ads_noads";
constexpr const char* kMutedKey = "ADMUTE";

}  // namespace

AdsGroupController::~AdsGroupController() {
    // Members are destroyed after this body, so the loaders have to stop while the queues and
    // units they work on still exist.
    cancelAllLoading();
}

void AdsGroupController::_init() {
    GameUtils::getInstance()->startMainThreadCheck();
}

AdsQueue* AdsGroupController::_getSceneQueue(const std::string& name) {
    const AdsScene* scene = getAdsScene(name);
    return scene && scene->queueID != 0 ? getQueue(scene->queueID) : nullptr;
}

bool AdsGroupController::isAdsSceneReady(const std::string& name, int windows) {
    const AdsQueue* queue = _getSceneQueue(name);
    return queue && queue->isReady(windows, false);
}

bool AdsGroupController::refreshAdsSceneReadyStatusSmartly(const std::string& name, bool force) {
    const AdsQueue* queue = _getSceneQueue(name);
    if (!queue || queue->isSwitchedOff()) {
        return false;
    }
    bool anyReady = false;
    for (AdsUnit* unit : queue->getUnits()) {
        // `|=` does not stop at the first ready unit as `||` would, so the state of each unit is
        // refreshed.
        anyReady |= unit->refreshReadyState(force);
    }
    return anyReady;
}

void AdsGroupController::loadAdsScene(const std::string& name, bool forShow, bool restart) {
    if (AdsQueue* queue = _getSceneQueue(name)) {
        queue->load(forShow, restart);
    }
}

void AdsGroupController::loadAllAdsScene() {
    for (const auto& [name, scene] : scenes) {
        // If scenes share a queue, it gets one `load` for each of them, none asking for a restart.
        loadAdsScene(name);
    }
}

void AdsGroupController::checkAllAdsQueueLoadOnInit() {
    for (const auto& [id, queue] : queues) {
        queue->checkLoadOnInit();
    }
}

void AdsGroupController::cancelAdsSceneLoading(const std::string& name) {
    if (AdsQueue* queue = _getSceneQueue(name)) {
        queue->cancelLoading();
    }
}

void AdsGroupController::cancelAllLoading() {
    for (const auto& [id, queue] : queues) {
        queue->cancelLoading();
    }
}

bool AdsGroupController::areLoadersAtRest() const {
    // With no queues at all this is true.
    return std::ranges::all_of(queues, [](const auto& entry) { return entry.second->isLoaderAtRest(); });
}

void AdsGroupController::showAdsScene(const std::string& name, const std::string& by, const AdsShowCallback& callback) {
    AdsQueue* queue = _getSceneQueue(name);
    // A disabled queue is treated like a missing one: the callback runs before this returns, with
    // no unit and false, so a caller never waits for an ad that cannot come.
    if (queue && queue->type != AdsQueueType::Disabled) {
        queue->setShowOrigin({name, by});
        queue->show(callback);
    } else if (callback) {
        callback(nullptr, false);
    }
}

void AdsGroupController::trackAndShowTypicalPageWithNoAdsCheck(const std::string& name, const std::string& by) {
    if (isNoPageAds()) {
        return;
    }
    // Counted before the check for a ready ad, so requests that find none are included. Those made
    // while page ads are switched off are not.
    countAdsSceneRequire(name, by);
    if (refreshAdsSceneReadyStatusSmartly(name, true)) {
        showAdsScene(name, by);
    }
}

void AdsGroupController::countAdsSceneRequire(const std::string& name, const std::string& by) {
    const AdsQueue* queue = _getSceneQueue(name);
    // The event goes under the type of the queue's first unit; without such a type nothing is
    // counted.
    if (AdsType type{}; queue && queue->getFirstUnitType(type)) {
        trackAdsStep("Require", type, name, by);
    }
}

void AdsGroupController::destroyAdsScene(const std::string& name) {
    if (const AdsScene* scene = getAdsScene(name); scene && scene->queueID != 0) {
        // The queue goes first because its ID is read from the scene, which the next line
        // destroys. A scene without a queue stays in the map.
        removeQueue(scene->queueID);
        scenes.erase(scenes.find(name));
    }
}

int AdsGroupController::getAdsSceneSubQueueCount(const std::string& name) {
    const AdsQueue* queue = _getSceneQueue(name);
    return queue ? queue->getSubQueueCount() : 0;
}

int AdsGroupController::getAdsSceneSubQueueMembersCount(const std::string& name) {
    const AdsQueue* queue = _getSceneQueue(name);
    return queue ? queue->subQueue : 0;
}

int AdsGroupController::getAdsSceneSubQueueTimeout(const std::string& name) {
    const AdsQueue* queue = _getSceneQueue(name);
    return queue ? queue->subTimeout : 0;
}

int AdsGroupController::getAdsSceneLoadingDuration(const std::string& name) {
    const AdsQueue* queue = _getSceneQueue(name);
    return queue ? queue->duration : 0;
}

int AdsGroupController::getAdsSceneSubQueueCountExcludePureAutoLoadUnitsQueue(const std::string& name,
                                                                              bool excludeInvisible) {
    const AdsQueue* queue = _getSceneQueue(name);
    if (!queue) {
        return 0;
    }
    std::set<int> windows;
    for (int position = 0; position < queue->getUnitsCount(); ++position) {
        const AdsUnit* unit = queue->getUnits()[position];
        if (!unit->isAutoLoad && !(excludeInvisible && unit->invisibleMode)) {
            // With `subQueue` 3, units 0 to 2 form window 0 and units 3 to 5 window 1. If only
            // units 3 and 4 qualify, both insert 1, and the result is one window.
            windows.insert(position / queue->subQueue);
        }
    }
    return static_cast<int>(windows.size());
}

float AdsGroupController::getAdsSceneLoadingPercent(const std::string& name, int* done, int* total, int* windows) {
    if (const AdsQueue* queue = _getSceneQueue(name)) {
        return queue->getLoadingProgress(done, total, windows) * 100;
    }
    // Nothing is left to load, so the counts are 0 and the caller sees 100 percent. Pointers the
    // caller left null are skipped.
    for (int* out : {done, total, windows}) {
        if (out) {
            *out = 0;
        }
    }
    return 100;
}

void AdsGroupController::setNoAds(AdsType type, bool switchedOff) {
    const std::lock_guard lock(noAdsMutex);
    const int code = static_cast<int>(type);
    // `insert` reports whether the type was new and `erase` how many it removed, so switching the
    // same type off twice saves once.
    const bool changed = switchedOff ? noAdsTypes.insert(code).second : noAdsTypes.erase(code) > 0;
    if (changed) {
        DataCoder::getInstance()->saveSet(kNoAdsKey, noAdsTypes);
    }
}

bool AdsGroupController::isNoAds(AdsType type) const {
    const std::lock_guard lock(noAdsMutex);
    return noAdsTypes.contains(static_cast<int>(type));
}

void AdsGroupController::loadNoAds() {
    const std::lock_guard lock(noAdsMutex);
    // Emptied first, so that no type from before the load stays in the set.
    noAdsTypes.clear();
    DataCoder::getInstance()->loadSet(kNoAdsKey, noAdsTypes);
}

void AdsGroupController::clearNoAds() {
    const std::lock_guard lock(noAdsMutex);
    noAdsTypes.clear();
    DataCoder::getInstance()->removeKey(kNoAdsKey);
}

void AdsGroupController::_loadMuted() {
    muted = false;
    DataCoder::getInstance()->loadValue(kMutedKey, &muted);
}

void AdsGroupController::setAdsMuted(bool mute) {
    // The platform is told even when the value is the same, as `refreshAdsMutedToPlatform` passes
    // in `muted` itself and relies on that. `exchange` then stores the new value and returns the
    // old one, so only a real change is saved.
    AdsGroupPlatformTool::setAdsMuted(mute);
    if (std::exchange(muted, mute) != mute) {
        DataCoder::getInstance()->saveValue(kMutedKey, muted);
    }
}

void AdsGroupController::setBackgroundPageEnabled(bool enabled) {
    AdsGroupPlatformTool::getInstance()->doPageMode(enabled);
}

bool AdsGroupController::isBackgroundPageEnabled() const {
    return AdsGroupPlatformTool::getInstance()->isPageMode();
}

void AdsGroupController::closeAdsUnit(AdsUnit* unit) {
    if (unit) {
        AdsGroupPlatformTool::doAdsClose(unit);
    }
}

int AdsGroupController::getNowTimeInMinute() {
    // Rounded down to whole minutes: 119 seconds give 1. This is wall time, which can jump when
    // the device's clock is set.
    return static_cast<int>(getNowTimeInSecond() / 60);
}

std::int64_t AdsGroupController::getNowTimeInSecond() {
    return Clock::wallSeconds();
}
