// Day counters and named timers. They go by web time, so moving the device's clock gains nothing.

#include <algorithm>

#include "core/DataCoder.h"
#include "core/GameUtils.h"

namespace {

constexpr const char* kFirstDaysKey = "_GU_DFI";
constexpr const char* kLastDaysKey = "_GU_DLI";
constexpr const char* kTotalDaysKey = "_GU_DTI";
constexpr const char* kTodaysCountsKey = "_GU_ODI";
constexpr const char* kCountDayKey = "_GU_PLS";
constexpr const char* kCountUpStartsKey = "_GU_SCT";
constexpr const char* kCountDownStartsKey = "_GU_SAC";
constexpr const char* kCountDownLengthsKey = "_GU_SAD";

DataCoder* store() {
    return DataCoder::getInstance();
}

/// Saves only when the entry changes.
template <class Map>
void putAndSave(const char* key, Map& map, const std::string& name, typename Map::mapped_type value) {
    // try_emplace leaves an existing entry alone, so a new name is saved even when its value is 0,
    // while a repeated value costs no write.
    const auto [entry, inserted] = map.try_emplace(name, value);
    if (!inserted && entry->second == value) return;
    entry->second = value;
    store()->saveMap(key, map);
}

template <class Map>
void eraseAndSave(const char* key, Map& map, const std::string& name) {
    if (map.erase(name) > 0) store()->saveMap(key, map);
}

}  // namespace

void GameUtils::_loadDayImpressionsData() {
    store()->loadMap(kLastDaysKey, lastDays);
    store()->loadMap(kFirstDaysKey, firstDays);
    store()->loadMap(kTotalDaysKey, totalDays);
    store()->loadMap(kTodaysCountsKey, todaysCounts);
    store()->loadValue(kCountDayKey, &countDay);
}

void GameUtils::reloadSimpleTimers() {
    store()->loadMap(kCountUpStartsKey, countUpStarts);
}

void GameUtils::reloadSimpleAntiTimers() {
    store()->loadMap(kCountDownStartsKey, countDownStarts);
    store()->loadMap(kCountDownLengthsKey, countDownLengths);
}

void GameUtils::refreshWebDayImpressionAvailableIfNeeded() {
    // The null callback keeps repeated calls from piling up requests, and -1 leaves the time-outs
    // unchanged.
    if (!isWebDayImpressionAvailable()) refreshWebTime(nullptr, -1);
}

// Counts a name at most once per web day. A first call on day 19676 stores total 1, a second one
// that day returns false, and one on day 19677 stores total 2.
bool GameUtils::logWebDayImpression(const std::string& name) {
    if (!isWebDayImpressionAvailable()) return false;
    const int today = static_cast<int>(getLocalDayByWebTime());
    if (!firstDays.contains(name)) putAndSave(kFirstDaysKey, firstDays, name, today);
    // Must be read before lastDays is written: once today is stored there, the index is 0.
    const int ordinal = getTodayNextWebDayImpressionIndex(name);
    if (ordinal == 0) return false;
    putAndSave(kLastDaysKey, lastDays, name, today);
    putAndSave(kTotalDaysKey, totalDays, name, ordinal);
    return true;
}

int GameUtils::getWebDayImpressionsCount(const std::string& name) const {
    return isWebDayImpressionAvailable() && totalDays.contains(name) ? totalDays.at(name) : 0;
}

int GameUtils::getTodayNextWebDayImpressionIndex(const std::string& name) const {
    if (!isWebDayImpressionAvailable()) return 0;
    // With >= instead of ==, a day that moves back, as after a change of time zone, does not let a
    // name count again.
    const bool countedToday = lastDays.contains(name) && lastDays.at(name) >= getLocalDayByWebTime();
    return countedToday ? 0 : getWebDayImpressionsCount(name) + 1;
}

int GameUtils::getWebDaysSinceFirstImpression(const std::string& name) const {
    if (!isWebDayImpressionAvailable() || !firstDays.contains(name)) return 0;
    // The first day counts as 1: first seen on day 19676, day 19678 gives 3. A current day before
    // the first one is held at 0.
    return std::max(0, static_cast<int>(getLocalDayByWebTime() - firstDays.at(name) + 1));
}

// Starts a new day's counts when needed, so even a plain query may clear and save them.
int& GameUtils::_todaysCount(const std::string& name) {
    int64_t today = getLocalDayByWebTime();
    // The device's day serves only while no web day is known and no count day is stored. Once one
    // is stored, a missing web time leaves the day at 0 and the counts stay.
    if (today == 0 && countDay == 0) today = getLocalDay();
    if (countDay < today) {
        // The counts go first: stopped in between, yesterday's must not pass for today's.
        todaysCounts.clear();
        store()->saveMap(kTodaysCountsKey, todaysCounts);
        countDay = static_cast<int>(today);
        store()->saveValue(kCountDayKey, countDay);
    }
    // An unknown name gets an entry of 0 here. The reference is meant for immediate use, since the
    // next change of day clears the map.
    return todaysCounts[name];
}

int GameUtils::getOneDaySubImpressionCount(const std::string& name) {
    return _todaysCount(name);
}

void GameUtils::gainOneDaySubImpressionCount(const std::string& name, int amount) {
    // A change of nothing is dropped before it can start a new day or write to the store.
    if (amount == 0) return;
    _todaysCount(name) += amount;
    store()->saveMap(kTodaysCountsKey, todaysCounts);
}

void GameUtils::startSimpleClockTimer(const std::string& name, bool restart) {
    if (!isSimpleClockAvailable()) return;
    // What is stored is the web time of the start, so the timer runs on while the game is closed.
    // Without restart, a running timer keeps its start.
    if (restart || !countUpStarts.contains(name)) putAndSave(kCountUpStartsKey, countUpStarts, name, _webNow());
}

void GameUtils::removeSimpleClockTimer(const std::string& name) {
    if (isSimpleClockAvailable()) eraseAndSave(kCountUpStartsKey, countUpStarts, name);
}

// Failures are told by their sign: the setters below treat a negative result as an error code, and
// a running timer never reads below 0.
int64_t GameUtils::getSimpleClockTime(const std::string& name) const {
    if (!isSimpleClockAvailable()) return kNoWebTime;
    if (!countUpStarts.contains(name)) return kNoSuchTimer;
    return std::max<int64_t>(0, _webNow() - countUpStarts.at(name));
}

int64_t GameUtils::setSimpleClockTimer(const std::string& name, int64_t elapsed) {
    if (const int64_t error = getSimpleClockTime(name); error < 0) return error;
    elapsed = std::max<int64_t>(0, elapsed);
    // Moves the start back to fit: at time 1,000,000 an elapsed 30,000 stores 970,000, and 5,000
    // ms later the timer reads 35,000.
    putAndSave(kCountUpStartsKey, countUpStarts, name, _webNow() - elapsed);
    return elapsed;
}

int64_t GameUtils::gainSimpleClockTimer(const std::string& name, int64_t delta) {
    if (const int64_t error = getSimpleClockTime(name); error < 0) return error;
    // A delta may be negative. With 30,000 elapsed, -50,000 gives -20,000, which
    // setSimpleClockTimer() raises to 0.
    return setSimpleClockTimer(name, _webNow() - countUpStarts.at(name) + delta);
}

void GameUtils::startSimpleAntiClockTimerWithMilliSeconds(const std::string& name, int64_t duration, bool restart) {
    if (!isSimpleClockAvailable()) return;
    // The length is replaced even when the timer keeps its start. With 20,000 of 60,000 ms gone, a
    // call with 90,000 and no restart leaves 70,000.
    putAndSave(kCountDownLengthsKey, countDownLengths, name, duration);
    if (restart || !countDownStarts.contains(name)) putAndSave(kCountDownStartsKey, countDownStarts, name, _webNow());
}

void GameUtils::startSimpleAntiClockTimerWithSeconds(const std::string& name, int seconds, bool restart) {
    // The multiplication is done in 64 bits; in 32 bits it would overflow beyond about 24 days.
    startSimpleAntiClockTimerWithMilliSeconds(name, int64_t{1000} * seconds, restart);
}

void GameUtils::removeSimpleAntiClockTimer(const std::string& name) {
    if (!isSimpleClockAvailable()) return;
    eraseAndSave(kCountDownStartsKey, countDownStarts, name);
    eraseAndSave(kCountDownLengthsKey, countDownLengths, name);
}

int64_t GameUtils::getSimpleAntiClockTime(const std::string& name) const {
    if (!isSimpleClockAvailable()) return kNoWebTime;
    // Both entries are needed, so a timer with only a start or only a length counts as absent.
    if (!countDownStarts.contains(name) || !countDownLengths.contains(name)) return kNoSuchTimer;
    return std::max<int64_t>(0, countDownStarts.at(name) + countDownLengths.at(name) - _webNow());
}

int64_t GameUtils::setSimpleAntiClockTimerLeftDuration(const std::string& name, int64_t left) {
    if (const int64_t error = getSimpleAntiClockTime(name); error < 0) return error;
    const int64_t duration = countDownLengths.at(name);
    left = std::max<int64_t>(0, std::min(left, duration));
    // The length stays and the start moves. At time 1,000,000 with a length of 60,000, a left of
    // 20,000 stores 960,000, and 960,000 + 60,000 - 1,000,000 is 20,000 again.
    putAndSave(kCountDownStartsKey, countDownStarts, name, _webNow() + left - duration);
    return left;
}

int64_t GameUtils::cutSimpleAntiClockTimerLeftDuration(const std::string& name, int64_t cut) {
    if (const int64_t error = getSimpleAntiClockTime(name); error < 0) return error;
    // A negative cut gives time back, but the start may not pass the present, so no more than the
    // full length is left. With 20,000 of 60,000 gone, a cut of -50,000 leaves 60,000.
    putAndSave(kCountDownStartsKey, countDownStarts, name, std::min(countDownStarts.at(name) - cut, _webNow()));
    return getSimpleAntiClockTime(name);
}
