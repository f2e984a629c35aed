/*
 * Loads a queue's units window by window on a separate thread, until one counts as ready or the
 * order is used up. `load` decides whether a run is needed, and `_loadWindows` then alternates
 * between waiting a round and opening the next window. Both threads share `loadingRequested`,
 * which stops the loader when cleared, and `cursor`, from which the progress is worked out. A new
 * run may start only after `_cancelThread` has joined the old one.
 */
#include <algorithm>

#include "engine/base/Clock.h"
#include "services/ads/AdsGroupController.h"
#include "services/ads/AdsQueue.h"

namespace {

// The same length as `kRoundMillis`; the countdown keeps real time only while the two agree.
constexpr float kRoundSeconds = 0.25f;
constexpr std::int64_t kRoundMillis = 250;
constexpr float kTooShortForARound = 0.15f;
constexpr std::chrono::milliseconds kPollStep(1);

}  // namespace

bool AdsQueue::isSwitchedOff() const {
    AdsType firstType{};
    return getFirstUnitType(firstType) && controller.isNoAds(firstType);
}

void AdsQueue::load(bool forShow, bool restart) {
    if (type == AdsQueueType::Disabled || isSwitchedOff()) {
        return;
    }
    for (AdsUnit* unit : units) {
        unit->refreshReadyState(false);
        if (unit->prior) {
            unit->load();
        }
    }
    if (isReady(1, loadMethod && !forShow)) {
        return;
    }
    if (forShow || restart || !loadingRequested) {
        // Needed even after a run that ended by itself: its thread stays joinable, and assigning
        // over it would end the program.
        _cancelThread();
        _openLoadingThread(forShow);
    }
}

void AdsQueue::checkLoadOnInit() {
    if (initLoad) {
        load(false, false);
    }
}

void AdsQueue::cancelLoading() {
    _cancelThread();
    _cancelLoading();
}

float AdsQueue::getLoadingProgress(int* done, int* total, int* windows) const {
    const int opened = cursor;
    // The window opened last is still at work, so it doesn't count as passed: with 6 units,
    // `subQueue` 2 and `cursor` 4, 2 are done and the progress is 2 / 6.
    const int passed = std::max(opened - subQueue, 0);
    if (done) {
        *done = passed;
    }
    if (total) {
        *total = getUnitsCount();
    }
    if (windows) {
        *windows = _windowsHolding(opened);
    }
    return units.empty() || !loadingRequested ? 1.0f : static_cast<float>(passed) / static_cast<float>(units.size());
}

bool AdsQueue::isLoaderAtRest() const {
    return !loaderRunning || Clock::monotonicMillis() < roundEnd;
}

void AdsQueue::_openLoadingThread(bool forShow) {
    cursor = 0;
    roundEnd = 0;
    // Set before the thread starts, or its loop could find the flag false and quit at once.
    loadingRequested = true;
    loaderRunning = true;
    loader = std::thread(&AdsQueue::_loadingThread, this, forShow);
}

void AdsQueue::_cancelThread() {
    loadingRequested = false;
    if (loader.joinable()) {
        loader.join();
    }
}

void AdsQueue::_cancelLoading() {
    loadingRequested = false;
    cursor = 0;
}

void AdsQueue::_loadingThread(bool forShow) {
    LoaderRun run;
    run.restrict = loadMethod && !forShow;
    run.settleMode = run.restrict || subTimeout == 0;
    _loadWindows(run);
    _cancelLoading();
    loaderRunning = false;
}

void AdsQueue::_loadWindows(LoaderRun& run) {
    while (loadingRequested && !isReady(run.windows, run.restrict)) {
        // Taken before the window opens, so it speaks of the earlier requests only. Nothing
        // requested yet counts as settled, which lets the first window open without a wait.
        const bool settled = run.isSettled();
        if (!run.takeTurnToOpenWindow(settled)) {
            _waitRound();
            continue;
        }
        const int begin = cursor;
        // A unit that was held back may count from this window on.
        if (begin > 0 && isReady(++run.windows, run.restrict)) {
            return;
        }
        int end = begin;
        if (!_gainLoadingCount(end)) {
            return;
        }
        cursor = end;
        if (_requestWindow(run, begin, end) || !settled) {
            _waitRound();
        } else {
            // A window of empty slots has no answer to wait for, and the earlier ones are all in,
            // so the next opens at once.
            run.countdown = 0;
        }
    }
}

bool AdsQueue::LoaderRun::isSettled() const {
    return std::ranges::none_of(requested, &AdsUnit::isLoading);
}

bool AdsQueue::LoaderRun::takeTurnToOpenWindow(bool settled) {
    if (settled || settleMode) {
        return settled;
    }
    if (countdown <= kTooShortForARound) {
        return true;
    }
    // Each call stands for one round: a time-out of 1 second goes 0.75, 0.5, 0.25, 0, and the
    // fourth call opens the window.
    countdown -= kRoundSeconds;
    return countdown <= 0;
}

bool AdsQueue::_gainLoadingCount(int& position) const {
    const int left = getUnitsCount() - position;
    if (left > 0) {
        position += std::min(subQueue, left);
    }
    return left > 0;
}

/// False when the window held only empty slots.
bool AdsQueue::_requestWindow(LoaderRun& run, int begin, int end) {
    const size_t requestedBefore = run.requested.size();
    run.countdown = static_cast<float>(subTimeout);
    for (int position = begin; position < end; ++position) {
        if (AdsUnit* unit = _unitAt(position); !unit->isEmptySlot()) {
            run.requested.push_back(unit);
            unit->load();
        }
    }
    return run.requested.size() > requestedBefore;
}

void AdsQueue::_waitRound() {
    roundEnd = Clock::monotonicMillis() + kRoundMillis;
    // Sleeps in short steps, so that a cancel, which joins this thread, needn't wait out the whole
    // round.
    while (loadingRequested && Clock::monotonicMillis() < roundEnd) {
        std::this_thread::sleep_for(kPollStep);
    }
}
