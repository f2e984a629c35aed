/*
 * Forwards analytics calls to a Java class and keeps a few saved counters of days and ads. The
 * counters are loaded once in _init(), and getInstance() then checks the local day on every call,
 * so a game left running past midnight rolls over at the next use. The tracking methods hold no
 * state and pass their arguments straight on.
 */
#include "services/EventTracker.h"

#include <algorithm>

#include "core/DataCoder.h"
#include "core/GameUtils.h"
#include "engine/java/JavaClass.h"

namespace {
constexpr JavaClass kJava(EventTracker::kJavaClass);
}

void EventTracker::Counter::load() {
    // Zeroed first, so a key for which loadValue() writes nothing counts as 0.
    value = 0;
    DataCoder::getInstance()->loadValue(key, &value);
}

void EventTracker::Counter::set(int newValue) {
    // The day check sets counters on every getInstance(), so unchanged values are kept from being
    // saved again and again.
    if (value != newValue) {
        value = newValue;
        DataCoder::getInstance()->saveValue(key, value);
    }
}

EventTracker* EventTracker::getInstance() {
    EventTracker* tracker = Singleton::getInstance();
    tracker->_refreshDayData();
    return tracker;
}

void EventTracker::_init() {
    // Loading must come first: with an install day still at 0, the day check would take today for
    // the install day and save it.
    for (Counter* counter :
         {&installDay, &lastActiveDay, &daysSinceInstall, &daysTotalActivity, &oneDayAdsCount, &totalAdsCount}) {
        counter->load();
    }
    _doTrackStartGame();
    _refreshDayData();
}

void EventTracker::_refreshDayData() {
    const int today = static_cast<int>(GameUtils::getInstance()->getLocalDay());
    // 0 means that no install day is saved yet, so this happens on the first run.
    if (installDay.value == 0) {
        installDay.set(today);
    }
    // Installed on day 100, day 105 gives 6. If the clock is set back to day 98 the sum is -1, and
    // the lower bound makes it 1.
    daysSinceInstall.set(std::max(today - installDay.value + 1, 1));
    // A clock set back doesn't count as a new day, so the daily ad count isn't cleared. Several
    // days away still add just one active day.
    if (lastActiveDay.value < today) {
        oneDayAdsCount.set(0);
        daysTotalActivity.set(daysTotalActivity.value + 1);
        lastActiveDay.set(today);
        _doTrackDailyActivityCount();
    }
}

void EventTracker::gainOneAdsCount() {
    // The day was rolled over by getInstance(), so the ad is counted for the current day as long
    // as callers fetch the tracker anew.
    oneDayAdsCount.set(oneDayAdsCount.value + 1);
    totalAdsCount.set(totalAdsCount.value + 1);
}

void EventTracker::_doTrackStartGame() {
    trackEvent("Start_Game");
}

void EventTracker::_doTrackDailyActivityCount() {
    trackSumValue("Login_Day_Count", daysTotalActivity.value);
}

void EventTracker::doTrackAdsVideoClick() {
    trackEvent("Video_Click");
}

void EventTracker::doTrackAdsPageClick() {
    trackEvent("Page_Click");
}

void EventTracker::trackEvent(const std::string& name) {
    kJava.call("trackEvent", name);
}

void EventTracker::trackEvent(const std::string& name, const std::string& value) {
    kJava.call("trackEvent", name, value);
}

void EventTracker::trackEvent(const std::string& name, int number) {
    // Goes out as text through the overload with two strings, so the Java side sees no separate
    // form for numbers.
    trackEvent(name, std::to_string(number));
}

void EventTracker::trackEvent(const std::string& name, const std::string& key, const std::string& value) {
    kJava.call("trackEvent", name, key, value);
}

void EventTracker::trackEvent(const std::string& name, const std::string& firstKey, const std::string& firstValue,
                              const std::string& secondKey, const std::string& secondValue) {
    kJava.call("trackEvent", name, firstKey, firstValue, secondKey, secondValue);
}

void EventTracker::_trackEvent(const std::string& name, const std::string& firstValue, const std::string& secondValue) {
    trackEvent(name, name, firstValue, name + "_2", secondValue);
}

void EventTracker::trackSumValue(const std::string& name, double value) {
    kJava.call("trackSumValue", name, value);
}

void EventTracker::trackPurchase(double amount, double price) {
    // Shares its Java name with the form below that names a product; the arguments alone tell them
    // apart.
    kJava.call("trackPurchase", amount, price);
}

void EventTracker::trackPurchase(const std::string& product, int count, double value, double price) {
    kJava.call("trackPurchase", product, count, value, price);
}

void EventTracker::trackPlayerLevel(int level) {
    kJava.call("trackPlayerLevel", level);
}

void EventTracker::trackLimitStageStart(const std::string& stage) {
    kJava.call("trackLimitStageStart", stage);
}

void EventTracker::trackLimitStageSuccess(const std::string& stage) {
    kJava.call("trackLimitStageSuccess", stage);
}

void EventTracker::trackLimitStageFailed(const std::string& stage) {
    kJava.call("trackLimitStageFailed", stage);
}

void EventTracker::trackLimitUseItems(const std::string& item, int count, double value) {
    // Use, buy and get pass the same three arguments in the same order and differ only in the Java
    // method called.
    kJava.call("trackLimitUseItems", item, count, value);
}

void EventTracker::trackLimitBuyItems(const std::string& item, int count, double value) {
    kJava.call("trackLimitBuyItems", item, count, value);
}

void EventTracker::trackLimitGetItems(const std::string& item, int count, double value) {
    kJava.call("trackLimitGetItems", item, count, value);
}

void EventTracker::trackLimitGetCoins(double value) {
    kJava.call("trackLimitGetCoins", value);
}
