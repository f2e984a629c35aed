/*
 * Turns each ad step into an event for all ads and, if the type has a name, one for that type.
 */
#include "services/ads/AdsAnalytics.h"

#include "engine/base/Log.h"
#include "services/EventTracker.h"

namespace {

const char* nameOf(AdsType type) {
    switch (type) {
        case AdsType::Video:
            return "Video";
        case AdsType::Page:
            return "Page";
        case AdsType::Native:
            return "Native";
        case AdsType::Other:
            return "Other";
    }
    // Reached by a number outside the enum; only the event for all ads is then sent.
    return nullptr;
}

}  // namespace

void trackAdsStep(const std::string& step, AdsType type, const std::string& text, const std::string& by) {
    EventTracker* tracker = EventTracker::getInstance();
    tracker->trackEvent("Ads_All_" + step, text);
    if (const char* typeName = nameOf(type)) {
        // Step "Show" of a Page with text "Pause" and by "menu" sends "Ads_Page_Show" with "Pause
        // by menu".
        const std::string event = std::string("Ads_") + typeName + "_" + step;
        const std::string detail = by.empty() ? text : text + " by " + by;
        tracker->trackEvent(event, detail);
        Log::debug("{}: {}", event, detail);
    }
}
