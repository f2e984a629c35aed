/*
 * Carries what happens to an ad over to the units and queues it concerns. State follows the
 * placement rather than the single unit: one placementID can sit in several queues, so most
 * handlers fetch the units that share it through getPlacementUnits and write the same flags to
 * them. Readiness and load failures arrive by placementID, closes and clicks by unit key. A show
 * clears the readiness, and a close ends the show in its queue, runs the callback and may start
 * the next load.
 */
#include "engine/base/Log.h"
#include "services/EventTracker.h"
#include "services/ads/AdsAnalytics.h"
#include "services/ads/AdsGroupController.h"

/// The instances that a report about a placement reaches. Unless forced, it stops short of the first auto-load unit.
std::vector<AdsUnit*> AdsGroupController::_getReportedUnits(const std::string& placementID, bool force) const {
    std::vector<AdsUnit*> reported;
    for (const auto& [placement, unit] : getPlacementUnits(placementID)) {
        if (unit->isAutoLoad && !force) {
            break;
        }
        reported.push_back(unit);
    }
    return reported;
}

void AdsGroupController::_onPlacementReady(const std::string& placementID, bool force) {
    const std::vector<AdsUnit*> reported = _getReportedUnits(placementID, force);
    for (AdsUnit* unit : reported) {
        // In this order a loader never takes a fresh ad for an expired or a failed one.
        unit->readyTime = getNowTimeInMinute();
        unit->ready = true;
        unit->loading = false;
    }
    if (!reported.empty()) {
        Log::debug("AdsGroupController: {} -> Ready", reported.front()->name);
    }
}

void AdsGroupController::_onPlacementLoadError(const std::string& placementID, bool noFill, bool force) {
    const std::vector<AdsUnit*> reported = _getReportedUnits(placementID, force);
    for (AdsUnit* unit : reported) {
        // A unit with noFillWait 0 does not enter the no-fill state; for it, the failure just
        // clears the readiness. The time is set first, so a unit newly marked noFill already has
        // its noFillTime.
        if (noFill && unit->noFillWait != 0) {
            unit->noFillTime = getNowTimeInSecond();
            unit->noFill = true;
        }
        unit->_clearReady();
    }
    if (!reported.empty()) {
        const AdsUnit* first = reported.front();
        Log::debug("AdsGroupController: {} -> {}", first->name, first->noFill ? "Load Fail by No Fill" : "Load Fail");
    }
}

void AdsGroupController::_onUnitChangeLoading(const AdsUnit* unit, bool loading) {
    for (const auto& [placement, instance] : getPlacementUnits(unit->placementID)) {
        instance->loading = loading;
        // Starting a load drops the old readiness. Ending one leaves ready alone, so a result set
        // by _onPlacementReady survives.
        if (loading) {
            instance->ready = false;
        }
    }
}

void AdsGroupController::_onUnitChangeDestroy(const AdsUnit* unit, bool destroyed) {
    for (const auto& [placement, instance] : getPlacementUnits(unit->placementID)) {
        instance->destroyed = destroyed;
    }
}

void AdsGroupController::_onUnitClearNoFillState(const AdsUnit* unit) {
    for (const auto& [placement, instance] : getPlacementUnits(unit->placementID)) {
        instance->noFill = false;
        instance->noFillTime = 0;
    }
}

void AdsGroupController::_onUnitShow(const AdsUnit* unit) {
    for (const auto& [placement, instance] : getPlacementUnits(unit->placementID)) {
        instance->_clearReady();
    }
    // The readiness is cleared even when the queue is gone, as after removeQueue; only the
    // tracking needs the queue, for the scene and the origin of the show.
    if (const AdsQueue* queue = getQueue(unit->queueID)) {
        const AdsQueue::ShowOrigin origin = queue->getShowOrigin();
        trackAdsStep("Show", unit->type, unit->name + " at " + origin.sceneName, origin.by);
    }
}

// The unit must outlive the callback, since its queueID is read once more afterwards. A callback
// that calls removeQueue keeps to this, because that erases the queue and leaves its units in
// place.
void AdsGroupController::_onUnitClosed(AdsUnit* unit, bool rewarded) {
    Log::debug("AdsGroupController: {} -> Close", unit->name);
    if (AdsQueue* queue = getQueue(unit->queueID)) {
        // endShow hands the callback over before it runs, so the show has already ended in the
        // queue when the callback is called.
        if (const AdsShowCallback callback = queue->endShow()) {
            callback(unit, rewarded);
        }
    }
    // Looked up again, since the callback may have destroyed the scene.
    if (AdsQueue* queue = getQueue(unit->queueID); queue && queue->closeLoad) {
        queue->load(false, true);
    }
}

void AdsGroupController::_onUnitClosedEvent(int key, bool rewarded) {
    // A key that no longer belongs to a unit, for instance after a reload with other tables, is
    // ignored.
    if (AdsUnit* unit = getAdsUnit(key)) {
        _onUnitClosed(unit, rewarded);
    }
}

void AdsGroupController::_onUnitClickedEvent(int key) {
    const AdsUnit* unit = getAdsUnit(key);
    if (!unit) {
        return;
    }
    Log::debug("AdsGroupController: {} -> Click", unit->name);
    // A click on a unit that is neither a video nor a page is logged but not tracked.
    if (unit->type == AdsType::Video) {
        EventTracker::getInstance()->doTrackAdsVideoClick();
    } else if (unit->type == AdsType::Page) {
        EventTracker::getInstance()->doTrackAdsPageClick();
    }
}
