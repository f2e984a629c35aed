/*
 * Loads, shows and destroys one placement through Java, and squares its stored state with what
 * Java says. Changes of state go through the controller, and before the matching Java call, so
 * that a quick answer finds them already made. Empty slots and destroyed units turn back at the
 * start of each operation.
 */
#include "services/ads/AdsUnit.h"

#include "engine/base/Log.h"
#include "services/ads/AdsGroupController.h"
#include "services/ads/AdsGroupPlatformTool.h"

AdsUnit::AdsUnit(AdsGroupController& controller, const AdsUnitConfig& config, int key, int queueID)
    : AdsUnitConfig(config), key(key), queueID(queueID), controller(controller) {}

bool AdsUnit::isTimeout() const {
    // With a limit of 30, an ad loaded at minute 100 is still good at 130 and too old at 131.
    return _isUsable() && ready && limitMinutes != 0 &&
           AdsGroupController::getNowTimeInMinute() - readyTime > limitMinutes;
}

bool AdsUnit::isReady() const {
    return _isUsable() && ready && !isTimeout();
}

bool AdsUnit::refreshReadyState(bool force) {
    if (!_isUsable()) {
        return false;
    }
    const bool readyHere = isReady();
    // When both sides agree there is nothing to correct. Otherwise the controller is told of
    // Java's view, and the state is read again below.
    if ((isAutoLoad && !force) || AdsGroupPlatformTool::isAdsReady(this) == readyHere) {
        return readyHere;
    }
    if (readyHere) {
        controller._onPlacementLoadError(placementID, false, force);
    } else {
        controller._onPlacementReady(placementID, force);
    }
    return isReady();
}

bool AdsUnit::isInNoFillWithRefreshNoFillState() {
    if (!noFill || isEmptySlot()) {
        return false;
    }
    if (AdsGroupController::getNowTimeInSecond() - noFillTime < noFillWait) {
        Log::debug("AdsGroupController: {} load fail by In No Fill Status!", name);
        return true;
    }
    controller._onUnitClearNoFillState(this);
    return false;
}

bool AdsUnit::load() {
    if (!_isUsable()) {
        return false;
    }
    // Held from the checks until Java is asked, so that two threads can't both find the unit idle
    // and request it twice.
    const std::lock_guard lock(controller.loadingMutex);
    if (isInNoFillWithRefreshNoFillState()) {
        return false;
    }
    if (isAutoLoad) {
        refreshReadyState(true);
    }
    if (loading || isReady()) {
        return false;
    }
    // An auto-load unit isn't marked as loading here, so this request doesn't make a queue's
    // loader wait for it.
    if (!isAutoLoad) {
        controller._onUnitChangeLoading(this, true);
    }
    Log::debug("AdsGroupController: {} -> Load", name);
    AdsGroupPlatformTool::loadAds(this);
    return true;
}

bool AdsUnit::show() {
    if (!_isUsable()) {
        return false;
    }
    if (!isReady() || !AdsGroupPlatformTool::isAdsReady(this)) {
        // Ends the show without a reward, so that the requester isn't left waiting, before a new
        // ad is asked for.
        controller._onUnitClosed(this, false);
        load();
        return false;
    }
    Log::debug("AdsGroupController: {} -> Show", name);
    controller._onUnitShow(this);
    AdsGroupPlatformTool::showAds(this);
    return true;
}

void AdsUnit::destroy() {
    if (_isUsable()) {
        controller._onUnitChangeDestroy(this, true);
        AdsGroupPlatformTool::destroyAds(this);
    }
}

void AdsUnit::_clearReady() {
    ready = false;
    readyTime = 0;
    loading = false;
}
