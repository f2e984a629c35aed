#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/base/Singleton.h"
#include "services/ads/AdsQueue.h"
#include "services/ads/AdsSetting.h"
#include "services/ads/AdsUnit.h"

class VeltoLoadingBar;
class VeltoValueMap;

/// The game's one way to advertising. The game names a scene ("Pause", "Revive"), the scene names a queue, and the
/// queue loads and shows its units. An unknown scene is no error: it is never ready, and has nothing to show.
/// For the main thread, except where noted.
class AdsGroupController : public Singleton<AdsGroupController> {
public:
    using PlacementIndex = std::multimap<std::string, AdsUnit*>;
    /// The units of one placement, for a range-for. Not a std::ranges::subrange, which clang-tidy 14 cannot read.
    struct PlacementUnits {
        PlacementIndex::const_iterator first;
        PlacementIndex::const_iterator last;
        PlacementIndex::const_iterator begin() const { return first; }
        PlacementIndex::const_iterator end() const { return last; }
    };

    ~AdsGroupController();

    // The tables (AdsGroupControllerTables.cpp)

    /// Rebuilds scenes, queues and units from the server's copies, or else from the shipped tables.
    void reloadStaticInfos();
    AdsSetting& getAdsSetting() { return adsSetting; }
    int getAdsControlVersion() const { return adsSetting.controlVersion; }
    /// Empty for an unknown key.
    const std::string& getAdsSettingExtraArgs(const std::string& key) const;
    AdsScene* getAdsScene(const std::string& name);
    AdsQueue* getQueue(int id);
    AdsUnit* getAdsUnit(int key);
    PlacementUnits getPlacementUnits(const std::string& placementID) const;
    /// One unit for each network and ad type that some scene can show.
    std::vector<AdsUnit*> getInitUnits();
    void removeQueue(int id);

    // Scenes

    bool isAdsSceneReady(const std::string& name, int windows = 0);
    /// Asks Java about each unit. False when the scene's ad type is switched off.
    bool refreshAdsSceneReadyStatusSmartly(const std::string& name, bool force);
    void loadAdsScene(const std::string& name, bool forShow = false, bool restart = false);
    void loadAllAdsScene();
    void checkAllAdsQueueLoadOnInit();
    void cancelAdsSceneLoading(const std::string& name);
    /// Calls back exactly once: when the ad closes, or at once when there is none.
    void showAdsScene(const std::string& name, const std::string& by = "", const AdsShowCallback& callback = {});
    void trackAndShowTypicalPageWithNoAdsCheck(const std::string& name, const std::string& by = "");
    /// Tells analytics that the scene wanted an ad.
    void countAdsSceneRequire(const std::string& name, const std::string& by = "");
    /// Takes the scene's queue with it.
    void destroyAdsScene(const std::string& name);

    int getAdsSceneSubQueueCount(const std::string& name);
    int getAdsSceneSubQueueMembersCount(const std::string& name);
    int getAdsSceneSubQueueTimeout(const std::string& name);
    int getAdsSceneLoadingDuration(const std::string& name);
    /// The number of windows with a unit that loads on request.
    int getAdsSceneSubQueueCountExcludePureAutoLoadUnitsQueue(const std::string& name, bool excludeInvisible);
    /// See `AdsQueue::getLoadingProgress`.
    float getAdsSceneLoadingPercent(const std::string& name, int* done, int* total, int* windows);

    /// Stops every loader, and waits for it. Call it before the Java side goes away.
    void cancelAllLoading();
    /// True when no loader will do anything until the clock moves on.
    bool areLoadersAtRest() const;

    // Rewarded videos (AdsGroupControllerVideo.cpp)

    /// Counts the request, and says whether a video can be shown right now.
    TypicalRewardedVideoLoadResult trackAndPreloadTypicalRewardedVideo(const TypicalRewardedVideoDynamicInfo& info);
    /// Loads a video while `bar` fills, then reports Ready or NotReady. It reports nothing if the bar goes first.
    void startLoadTypicalRewardedVideo(const TypicalRewardedVideoDynamicInfo& info, VeltoLoadingBar* bar,
                                       const TypicalRewardedVideoCallback& callback);
    void trackTypicalCompleteRewardedVideo();

    // The server's order (AdsGroupControllerOrder.cpp)

    /// Fetches new tables for the next start. One request runs at a time.
    void requireServerAdsOrder();

    // The player's choices

    void setNoAds(AdsType type, bool switchedOff);
    /// From any thread.
    bool isNoAds(AdsType type) const;
    bool isNoPageAds() const { return isNoAds(AdsType::Page); }
    void loadNoAds();
    void clearNoAds();
    void setAdsMuted(bool mute);
    void refreshAdsMutedToPlatform() { setAdsMuted(muted); }
    bool isAdsMuted() const { return muted; }
    void setBackgroundPageEnabled(bool enabled);
    bool isBackgroundPageEnabled() const;

    void closeAdsUnit(AdsUnit* unit);
    void setTempExtraMessage(const std::string& message) { tempExtraMessage = message; }
    const std::string& getTempExtraMessage() const { return tempExtraMessage; }

    /// Held while a unit decides to load, so that two threads never ask for the same one.
    void enterLoadingMutex() { loadingMutex.lock(); }
    void exitLoadingMutex() { loadingMutex.unlock(); }
    static int getNowTimeInMinute();
    static std::int64_t getNowTimeInSecond();

private:
    friend class Singleton<AdsGroupController>;
    friend class AdsGroupPlatformTool;
    friend class AdsUnit;

    struct VideoWait;

    void _init();
    AdsQueue* _getSceneQueue(const std::string& name);

    void _loadMuted();
    void _reloadSetting();
    void _adoptServerVersion();
    void _reloadScenes();
    void _reloadQueues();
    void _reloadUnits();
    AdsUnit* _addUnit(const AdsUnitConfig& config, int key, int queueID);

    // What happens to one unit happens to all of its placement (AdsGroupControllerEvents.cpp). From any thread.
    std::vector<AdsUnit*> _getReportedUnits(const std::string& placementID, bool force) const;
    void _onPlacementReady(const std::string& placementID, bool force);
    void _onPlacementLoadError(const std::string& placementID, bool noFill, bool force);
    void _onUnitChangeLoading(const AdsUnit* unit, bool loading);
    void _onUnitChangeDestroy(const AdsUnit* unit, bool destroyed);
    void _onUnitClearNoFillState(const AdsUnit* unit);
    // On the main thread.
    void _onUnitShow(const AdsUnit* unit);
    void _onUnitClosed(AdsUnit* unit, bool rewarded);
    void _onUnitClosedEvent(int key, bool rewarded);
    void _onUnitClickedEvent(int key);

    void _stepOfLoadTypicalRewardedVideo(float dt, VideoWait& wait);
    void _finishVideoWait(const VideoWait& wait, bool ready);

    void _sendAdsOrder(const std::string& server, const std::function<void(const VeltoValueMap*)>& onAnswer);
    void _onServerAdsOrder(const VeltoValueMap* data);
    static bool _saveServerAdsGroup(const VeltoValueMap& section);
    static bool _saveServerAdsUnits(const VeltoValueMap& section);
    static bool _saveServerAdsScene(const VeltoValueMap& section);
    static bool _saveServerAdsArgs(const VeltoValueMap& section);
    static bool _saveServerAdsVersion(int need, int version, int control);
    static void _deleteServerAdsInfos();

    AdsSetting adsSetting;
    std::unordered_map<std::string, AdsScene> scenes;
    std::map<int, std::unique_ptr<AdsQueue>> queues;
    std::map<int, std::unique_ptr<AdsUnit>> units;
    PlacementIndex placementIndex;
    std::mutex loadingMutex;

    mutable std::mutex noAdsMutex;  // Java reads the set from its own threads
    std::set<int> noAdsTypes;
    bool muted = false;
    bool orderInFlight = false;
    std::string tempExtraMessage;
};
