#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

class AdsQueue;
class AdsUnit;

enum class AdsType : std::int8_t { Video = 1, Page = 2, Native = 3, Other = 4 };

/// One kind of ad at one network. The Java side is initialised once for each.
struct AdsPlatformTypeKey {
    std::int8_t platform = 0;
    AdsType type = AdsType::Video;

    auto operator<=>(const AdsPlatformTypeKey&) const = default;
};

/// A place in the game that asks for an ad by name, and the queue that serves it.
struct AdsScene {
    std::string id;
    int queueID = 0;  // 0: none
};

/// Told once how a show ended. `unit` is null when there was nothing to show; `rewarded` is true only for a video that
/// was watched to its end.
using AdsShowCallback = std::function<void(AdsUnit* unit, bool rewarded)>;

enum class TypicalRewardedVideoLoadResult { Ready = 0, NotReady = 1, NoNetwork = 2, NoQueue = 3 };

using TypicalRewardedVideoCallback = std::function<void(TypicalRewardedVideoLoadResult)>;

/// One request for a rewarded video.
struct TypicalRewardedVideoDynamicInfo {
    std::string sceneName;
    std::string by;             // who asks, for analytics
    bool windowed = false;      // invisible units count only once the loader has reached them
    AdsScene* scene = nullptr;  // from `AdsGroupController::getAdsScene`
    AdsQueue* queue = nullptr;  // from `AdsGroupController::getQueue`
};
