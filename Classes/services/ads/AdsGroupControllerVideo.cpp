/*
 * Runs the player's wait for a rewarded video, from the request to the answer.
 * trackAndPreloadTypicalRewardedVideo counts the request and tells whether a video is ready;
 * startLoadTypicalRewardedVideo starts the queue and puts a repeating step on the loading bar.
 * Each step reads the queue's progress, moves the bar by windows or by time and ends the wait once
 * a video is ready or the bar is seen full. Background pages are off from the start of the load
 * until the result is reported.
 */
#include "core/GameUtils.h"
#include "services/EventTracker.h"
#include "services/SDKManager.h"
#include "services/ads/AdsGroupController.h"
#include "services/ads/AdsGroupPlatformTool.h"
#include "ui/bars/VeltoLoadingBar.h"

namespace {

using Result = TypicalRewardedVideoLoadResult;

constexpr const char* kStepSchedule = "TypicalAdsLoad";
constexpr float kStepSeconds = 0.05f;
constexpr float kPauseBeforeVideo = 0.1f;

// Bar values in percent, and its speeds in percent a second.
constexpr float kFull = 100;
constexpr float kNearlyFull = 99;
constexpr float kCreepRate = 5;
constexpr float kRushRate = 100;

}  // namespace

/// The player's wait for one video, and the bar that shows it.
struct AdsGroupController::VideoWait {
    enum class Timer { NotStarted, Running, Finished };

    TypicalRewardedVideoDynamicInfo info;
    VeltoLoadingBar* bar = nullptr;  // owns the schedule that owns this
    TypicalRewardedVideoCallback callback;

    float shownProgress = 0;
    Timer timer = Timer::NotStarted;
    float totalSeconds = 0;
    float elapsedSeconds = 0;

    /// With no time-out to go by, the bar creeps towards the end of the window and jumps when one is passed.
    void showWindowsPassed(int done, int positions, float progress) {
        // With 6 positions, windows of 2 and 2 positions done, the current window ends at 4, so
        // the bar creeps towards 66.7 percent.
        const float windowEnd = static_cast<float>(done) + static_cast<float>(info.queue->subQueue);
        float target = positions == 0 ? kFull : windowEnd * kFull / static_cast<float>(positions);
        // A full bar ends the wait, so creeping alone stops at 99 and only real progress can fill
        // it.
        if (target >= kFull) {
            target = kNearlyFull;
        }
        // The step comes back every 0.05 seconds; a new creep starts only when the bar is at rest
        // and not yet at the target.
        if (shownProgress < target && bar->getPercent() != target && !bar->isInChangeRate()) {
            bar->setPercentInRate(target, kCreepRate);
        }
        if (shownProgress != progress) {
            shownProgress = progress;
            bar->setPercentInRate(progress, kRushRate);
        }
    }

    void startTimer(int windowsToLoad) {
        const AdsQueue& queue = *info.queue;
        const float allTimeouts = static_cast<float>(queue.subTimeout) * static_cast<float>(windowsToLoad);
        // A duration set for the queue wins. Otherwise a subTimeout of 5 with 3 windows gives 5 *
        // 3 + 1 = 16 seconds, and with no windows one second is left.
        totalSeconds = queue.duration != 0 ? static_cast<float>(queue.duration) : allTimeouts + 1;
        timer = Timer::Running;
    }

    void showElapsedTime(float dt, bool loaderFinished) {
        if (loaderFinished) {
            // The bar runs to its end instead of jumping there. Once Finished, the steps leave it
            // alone and wait for the shown value to reach 100.
            bar->setPercentInRate(kFull, kRushRate);
            timer = Timer::Finished;
            return;
        }
        elapsedSeconds += dt;
        if (elapsedSeconds >= totalSeconds) {
            bar->setPercent(kFull);
            timer = Timer::Finished;
        } else {
            // 4 of 16 seconds show as 25 percent.
            bar->setPercent(elapsedSeconds * kFull / totalSeconds);
        }
    }
};

Result AdsGroupController::trackAndPreloadTypicalRewardedVideo(const TypicalRewardedVideoDynamicInfo& info) {
    // Counted before the checks, so a request without network or queue counts too.
    countAdsSceneRequire(info.sceneName, info.by);
    if (!SDKManager::getInstance()->getNetworkState()) {
        return Result::NoNetwork;
    }
    if (!info.queue) {
        return Result::NoQueue;
    }
    refreshAdsSceneReadyStatusSmartly(info.sceneName, false);
    // Read before the loading is cancelled, so the cancelling has no part in the answer.
    const bool ready = isAdsSceneReady(info.sceneName, info.windowed ? 1 : 0);
    cancelAdsSceneLoading(info.sceneName);
    return ready ? Result::Ready : Result::NotReady;
}

void AdsGroupController::startLoadTypicalRewardedVideo(const TypicalRewardedVideoDynamicInfo& info,
                                                       VeltoLoadingBar* bar,
                                                       const TypicalRewardedVideoCallback& callback) {
    if (!info.queue) {
        if (callback) {
            callback(Result::NotReady);
        }
        return;
    }
    // Emptied before the first step, which would otherwise take a bar still full from an earlier
    // wait for the end of this one.
    bar->setPercent(0);
    setBackgroundPageEnabled(false);
    info.queue->load(true, false);

    // The schedule's function shares ownership of the wait, which keeps its timer and progress
    // alive between steps.
    const auto wait = std::make_shared<VideoWait>(VideoWait{.info = info, .bar = bar, .callback = callback});
    bar->schedule([this, wait](float dt) { _stepOfLoadTypicalRewardedVideo(dt, *wait); }, kStepSeconds, kStepSchedule);
}

void AdsGroupController::_stepOfLoadTypicalRewardedVideo(float dt, VideoWait& wait) {
    const AdsQueue& queue = *wait.info.queue;
    int done = 0;
    int positions = 0;
    int windows = 0;
    // The call also fills in the three counts. A finished loader gives 1, hence exactly 100, which
    // the comparison with kFull below relies on.
    const float progress = queue.getLoadingProgress(&done, &positions, &windows) * kFull;
    const bool ready = queue.isReady(wait.info.windowed ? windows : 0, false);

    if (queue.subTimeout == 0) {
        wait.showWindowsPassed(done, positions, progress);
    } else if (wait.timer == VideoWait::Timer::NotStarted) {
        wait.startTimer(getAdsSceneSubQueueCountExcludePureAutoLoadUnitsQueue(wait.info.sceneName, false));
    } else if (wait.timer == VideoWait::Timer::Running) {
        wait.showElapsedTime(dt, progress == kFull);
    }

    // The shown value is asked, so a bar still running towards 100 finishes first. If no video is
    // ready by then, one last refresh decides the result.
    if (ready || wait.bar->getPercentShown() >= kFull) {
        _finishVideoWait(wait, ready || refreshAdsSceneReadyStatusSmartly(wait.info.sceneName, true));
    }
}

void AdsGroupController::_finishVideoWait(const VideoWait& wait, bool ready) {
    wait.bar->unschedule(kStepSchedule);
    // The callback and the result are copied, since the report may run after the schedule has let
    // go of the wait. Background pages come back on before the callback runs.
    const auto report = [this, callback = wait.callback, ready] {
        setBackgroundPageEnabled(true);
        if (callback) {
            callback(ready ? Result::Ready : Result::NotReady);
        }
    };
    if (ready) {
        wait.info.queue->cancelLoading();
    } else {
        // The player's next try may find a video waiting.
        wait.info.queue->load(false, true);
    }
    // Only a ready video with someone to tell gets the short pause; a failure is reported at once.
    if (ready && wait.callback) {
        GameUtils::delayCall(wait.bar, kPauseBeforeVideo, report);
    } else {
        report();
    }
}

void AdsGroupController::trackTypicalCompleteRewardedVideo() {
    EventTracker* tracker = EventTracker::getInstance();
    // Raised first, so that the tracked count includes this video.
    tracker->gainOneAdsCount();
    tracker->trackSumValue("Daily_Video", tracker->getOneDayAdsCount());
}
