#pragma once

#include <atomic>
#include <string>

#include "engine/base/Singleton.h"

class AdsUnit;

/// The ads system's end of the Java bridge: it starts the system, takes Java's notices, and makes the calls out.
class AdsGroupPlatformTool : public Singleton<AdsGroupPlatformTool> {
public:
    static constexpr const char* kJavaClass = "com/zevodezade/lib/ads/AdsGroupController";

    /// Registers the bridge callbacks, reads the tables and starts the first loads. Java calls it once, as
    /// `initNative`.
    void init();

    /// Whether a page ad may greet the player on return from the background. Off during payments and videos.
    void doPageMode(bool on) { pageMode = on; }
    bool isPageMode() const { return pageMode; }
    bool isNoPageAds() const;
    /// Shows the "Background" ad half a second from now, if page ads are allowed.
    void checkToShowBackgroundPage();

    // Java's notices, from any thread.
    void showBackgroundAdsScene();
    void onAdsReady(const std::string& placementID);
    void onAdsLoadError(const std::string& placementID, bool noFill);
    void onAdsClosed(int key, bool rewarded);
    void onAdsClicked(int key);

    // The calls to Java, from any thread.
    static void _doAdsInit(const AdsUnit* unit);
    static bool isAdsReady(const AdsUnit* unit);
    static void loadAds(const AdsUnit* unit);
    static void showAds(const AdsUnit* unit);
    static void destroyAds(const AdsUnit* unit);
    static void doAdsClose(const AdsUnit* unit);
    static void setAdsMuted(bool muted);

private:
    friend class Singleton<AdsGroupPlatformTool>;

    void _registerCallbacks();

    std::atomic<bool> pageMode = false;
};
