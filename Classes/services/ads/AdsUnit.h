#pragma once

#include <atomic>

#include "services/ads/AdsTypes.h"

class AdsGroupController;

/// One row of the units table: one placement at one ad network.
struct AdsUnitConfig {
    int id = 0;
    std::string name;
    std::int8_t platform = 2;
    AdsType type = AdsType::Video;
    int limitMinutes = 0;  // how long a loaded ad stays good; 0: for ever
    std::string appID;
    std::string placementID;
    bool prior = false;          // loaded at every request, whichever window it stands in
    bool isAutoLoad = false;     // the Java side keeps it loaded by itself
    int noFillWait = 0;          // seconds to leave a network alone that had no ad
    bool invisibleMode = false;  // counts as ready only inside the windows opened so far
};

/// A placement as one queue sees it. The main thread, the loaders and Java's threads all read and write its state; the
/// controller keeps the instances of one placement in step.
class AdsUnit : public AdsUnitConfig {
public:
    /// The key of the unit that stands for a gap in a queue's order, and never loads or shows.
    static constexpr int kEmptySlotKey = 0;

    AdsUnit(AdsGroupController& controller, const AdsUnitConfig& config, int key, int queueID);

    bool isEmptySlot() const { return key == kEmptySlotKey; }
    bool isLoading() const { return loading; }
    /// Loaded, but too long ago.
    bool isTimeout() const;
    bool isReady() const;
    /// Asks Java, and takes its word. An auto-load unit asks only when forced.
    bool refreshReadyState(bool force);
    /// Whether the wait after a no-fill still lasts; ends it when it is over.
    bool isInNoFillWithRefreshNoFillState();

    /// True when Java was asked to load.
    bool load();
    /// True when Java was asked to show. Otherwise the queue's callback is told, and the unit loads again.
    bool show();
    /// Final, for every instance of the placement.
    void destroy();

    const int key;  // names this instance to Java
    const int queueID;

private:
    friend class AdsGroupController;

    bool _isUsable() const { return !destroyed && !isEmptySlot(); }
    void _clearReady();

    AdsGroupController& controller;
    std::atomic<bool> ready = false;
    std::atomic<int> readyTime = 0;  // wall-clock minutes
    std::atomic<bool> loading = false;
    std::atomic<bool> noFill = false;
    std::atomic<std::int64_t> noFillTime = 0;  // wall-clock seconds
    std::atomic<bool> destroyed = false;
};
