#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "services/ads/AdsTypes.h"

class AdsGroupController;

/// How a queue's order changes with each show. Any other value leaves the order as written.
enum class AdsQueueType : std::int8_t { Disabled = 0, Fixed = 1, RotateOrder = 2, RotateWindows = 3 };

/// One row of the queues table.
struct AdsQueueConfig {
    AdsQueueType type = AdsQueueType::Disabled;
    int duration = 0;    // seconds on the waiting bar; 0: derived from the time-out
    int subQueue = 1;    // positions in a window, which load together
    int subTimeout = 0;  // seconds before the next window opens; 0: when all have answered
    bool initLoad = false;
    bool showLoad = false;
    bool closeLoad = false;
    bool loadMethod = false;  // background loads wait for every answer, and count only the windows they opened
    std::vector<int> order;   // unit ids; 0 is an empty slot
};

/// An ordered list of ad units. A thread of its own loads them window by window until one is ready; a show takes the
/// first that is. Loads and shows are asked for on the main thread.
class AdsQueue : public AdsQueueConfig {
public:
    /// The scene and requester of the last show, for analytics.
    struct ShowOrigin {
        std::string sceneName;
        std::string by;
    };

    AdsQueue(AdsGroupController& controller, const AdsQueueConfig& config);
    ~AdsQueue();

    /// Also reads the stored show counter.
    void initWithID(int queueID);
    int getID() const { return id; }
    /// Destroys this queue.
    void removeFromParent();

    void addUnit(AdsUnit* unit) { units.push_back(unit); }
    const std::vector<AdsUnit*>& getUnits() const { return units; }
    int getUnitsCount() const { return static_cast<int>(units.size()); }
    /// The number of windows.
    int getSubQueueCount() const;
    /// Whether the player has switched off the type of ad that leads this queue.
    bool isSwitchedOff() const;
    /// False for an empty queue.
    bool getFirstUnitType(AdsType& firstType) const;

    /// With `windows` above 0, units beyond that many windows are held back: the invisible ones, or with `restrict`
    /// all.
    AdsUnit* getReadyUnit(int windows, bool restrict) const;
    bool isReady(int windows, bool restrict) const { return getReadyUnit(windows, restrict) != nullptr; }

    /// Starts the loader unless an ad is ready. A running loader goes on, unless `forShow` or `restart` is set.
    void load(bool forShow, bool restart);
    void checkLoadOnInit();
    /// Returns once the loader has stopped.
    void cancelLoading();
    /// The share of positions in the windows already passed; 1 when no loader runs. Each out-value may be null.
    float getLoadingProgress(int* done, int* total, int* windows) const;
    /// True when the loader will do nothing until the clock moves on, or there is none.
    bool isLoaderAtRest() const;

    /// Calls back exactly once, unless the queue is disabled. With `showLoad` it blocks for 0.4 s.
    void show(const AdsShowCallback& callback = {});
    void setShowOrigin(const ShowOrigin& origin);
    ShowOrigin getShowOrigin() const;
    /// Ends the show in progress, and hands over the callback that waits for it.
    AdsShowCallback endShow();

private:
    /// What one run of the loader has done so far.
    struct LoaderRun {
        bool settleMode = false;  // no time-out: a window opens when the last has answered
        bool restrict = false;
        int windows = 1;
        float countdown = 0;  // seconds left for the current window
        std::vector<const AdsUnit*> requested;

        bool isSettled() const;
        bool takeTurnToOpenWindow(bool settled);
    };

    int _windowsHolding(int positions) const;
    AdsUnit* _unitAt(int position) const;
    bool _isHeldBack(const AdsUnit* unit, int windows, bool restrict) const;
    bool _beginShow(const AdsShowCallback& callback);
    void _countShow();

    void _openLoadingThread(bool forShow);
    void _loadingThread(bool forShow);
    void _loadWindows(LoaderRun& run);
    bool _requestWindow(LoaderRun& run, int begin, int end);
    bool _gainLoadingCount(int& position) const;
    void _waitRound();
    void _cancelThread();
    void _cancelLoading();

    AdsGroupController& controller;
    int id = 0;
    std::string counterKey;
    std::vector<AdsUnit*> units;
    std::atomic<int> showCounter = 0;

    std::thread loader;
    std::atomic<bool> loadingRequested = false;
    std::atomic<bool> loaderRunning = false;
    std::atomic<int> cursor = 0;             // positions opened by this run
    std::atomic<std::int64_t> roundEnd = 0;  // on the monotonic clock, in milliseconds

    mutable std::mutex showMutex;  // guards the rest, and is never held across a call
    bool showing = false;
    AdsShowCallback showCallback;
    ShowOrigin showOrigin;
};
