/*
 * Simulates an ad network whose results come from the script. Loading runs on the host's thread,
 * marks the placement as loaded or not, and tells the game which. Showing uses the placement up,
 * then either puts up a card or closes at once. Both ways end in `_reportClosed`, which hands the
 * game its key back with the reward.
 */
#include "host/HostAds.h"

#include "engine/base/Clock.h"
#include "engine/java/JavaMethodTable.h"
#include "host/HostCards.h"
#include "host/HostThread.h"
#include "host/cards/MessageCard.h"
#include "host/cards/VideoCard.h"
#include "services/PlatformBridge.h"
#include "services/ads/AdsGroupPlatformTool.h"
#include "services/ads/AdsTypes.h"

namespace {

using Answer = HostScript::Ad;

constexpr int kTips = 8;

bool isVideo(int type) {
    return type == static_cast<int>(AdsType::Video);
}

}  // namespace

// The clock picks the first tip, so that each start does not open with the same one.
HostAds::HostAds(const HostContext& context)
    : HostService(context), tipsShown(static_cast<unsigned>(Clock::wallSeconds())) {
    using Text = const std::string&;
    const std::string ads = AdsGroupPlatformTool::kJavaClass;
    java.define(ads, "isAdsReady", [this](int, int type, Text placement) { return _isReady(type, placement); });
    java.define(ads, "loadAds",
                [this](int, int type, Text placement) { thread.post([=, this] { _finishLoad(type, placement); }); });
    java.define(ads, "showAds", [this](int, int type, int key, Text placement) { _show(type, key, placement); });
    java.define(ads, "destroyAds", [this](int, int, Text placement) { _setLoaded(placement, false); });
}

Answer HostAds::_scriptFor(int type) const {
    return isVideo(type) ? script.video : script.page;
}

bool HostAds::_isReady(int type, const std::string& placement) {
    const std::lock_guard lock(mutex);
    // The script is asked again here, so an ad that loaded earlier stops being ready once the
    // script says `Fail`.
    return loaded.contains(placement) && _scriptFor(type) != Answer::Fail;
}

void HostAds::_setLoaded(const std::string& placement, bool isLoaded) {
    // The set is shared between the threads that call Java and the host's thread, which finishes
    // loads.
    const std::lock_guard lock(mutex);
    if (isLoaded) {
        loaded.insert(placement);
    } else {
        loaded.erase(placement);
    }
}

void HostAds::_finishLoad(int type, const std::string& placement) {
    const bool found = script.network && _scriptFor(type) != Answer::Fail;
    _setLoaded(placement, found);
    PlatformBridge::callNativeVoid(found ? "onAdsReady" : "onAdsLoadError", 0, placement);
}

void HostAds::_show(int type, int key, const std::string& placement) {
    // An ad is good for one show: the game must load the placement again before it is ready once
    // more.
    _setLoaded(placement, false);
    const Answer answer = _scriptFor(type);
    if (answer != Answer::Card) {
        // With no card, a video earns its reward if the script says `Watch`. A page ad earns none,
        // whatever the script says.
        _reportClosed(key, isVideo(type) && answer == Answer::Watch);
    } else if (isVideo(type)) {
        cards.show<VideoCard>(_nextTip(), [this, key](bool watched) { _reportClosed(key, watched); });
    } else {
        cards.show<MessageCard>("host_page_title", _nextTip(), [this, key](bool) { _reportClosed(key, false); });
    }
}

std::string HostAds::_nextTip() {
    // A counter at 1003 gives "host_tip_3", and the next one "host_tip_4"; after 7 comes 0.
    // Overflow does not disturb the round, as the range of an unsigned is a multiple of 8.
    return "host_tip_" + std::to_string(tipsShown++ % kTips);
}

void HostAds::_reportClosed(int key, bool rewarded) {
    // Posted, so that the game gets its answer from the host's thread and not from inside its own
    // call to show the ad.
    thread.post([=] { PlatformBridge::callNativeVoid("onAdsClosed", key, rewarded ? "1" : "0"); });
}
