#pragma once

#include <string>

#include "engine/base/Singleton.h"

/// Sends analytics to the Java side, and counts the player's days and rewarded videos. For the main thread.
class EventTracker : public Singleton<EventTracker> {
public:
    static constexpr const char* kJavaClass = "com/zevodezade/lib/tracker/EventTracker";

    /// Also rolls the counters over when a new local day has begun.
    static EventTracker* getInstance();

    /// Counts one rewarded video watched to its end.
    void gainOneAdsCount();
    int getOneDayAdsCount() const { return oneDayAdsCount.value; }
    int getTotalAdsCount() const { return totalAdsCount.value; }
    /// The install day counts as 1.
    int getDaysSinceInstall() const { return daysSinceInstall.value; }
    /// The number of days on which the game ran.
    int getDaysTotalActivity() const { return daysTotalActivity.value; }

    void trackEvent(const std::string& name);
    void trackEvent(const std::string& name, const std::string& value);
    void trackEvent(const std::string& name, int number);
    void trackEvent(const std::string& name, const std::string& key, const std::string& value);
    void trackEvent(const std::string& name, const std::string& firstKey, const std::string& firstValue,
                    const std::string& secondKey, const std::string& secondValue);
    /// An event with two values, under the keys `name` and `name` + "_2".
    void _trackEvent(const std::string& name, const std::string& firstValue, const std::string& secondValue);
    void trackSumValue(const std::string& name, double value);

    void trackPurchase(double amount, double price);
    void trackPurchase(const std::string& product, int count, double value, double price);
    void trackPlayerLevel(int level);
    void trackLimitStageStart(const std::string& stage);
    void trackLimitStageSuccess(const std::string& stage);
    void trackLimitStageFailed(const std::string& stage);
    void trackLimitUseItems(const std::string& item, int count, double value);
    void trackLimitBuyItems(const std::string& item, int count, double value);
    void trackLimitGetItems(const std::string& item, int count, double value);
    void trackLimitGetCoins(double value);

    void doTrackAdsVideoClick();
    void doTrackAdsPageClick();

private:
    friend class Singleton<EventTracker>;

    /// A number that is saved in the key store whenever it changes.
    struct Counter {
        const char* key;
        int value = 0;

        void load();
        void set(int newValue);
    };

    void _init();
    void _refreshDayData();
    void _doTrackStartGame();
    void _doTrackDailyActivityCount();

    Counter installDay{"ET_DI"};
    Counter lastActiveDay{"ET_DLA"};
    Counter daysSinceInstall{"ET_DFI"};
    Counter daysTotalActivity{"ET_DTA"};
    Counter oneDayAdsCount{"ET_ODAC"};
    Counter totalAdsCount{"ET_TAC"};
};
