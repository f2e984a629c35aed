// The wall clock, the time zone, and the web time with its cache file.

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>

#include "core/DataCoder.h"
#include "core/GameUtils.h"
#include "core/HttpSender.h"
#include "core/LittleEndian.h"
#include "engine/base/Clock.h"

namespace {

// Clock readings in microseconds are divided by this to get the milliseconds that the rest of the
// file uses.
constexpr int64_t kMicrosPerMs = 1000;
constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kMaxClockDrift = 9999;

/// The web-time file; all in milliseconds.
struct SavedWebTime {
    int64_t monotonicAtSave = 0;
    int64_t wallAtSave = 0;
    int64_t webTimeAtFetch = 0;
    int64_t fetchStamp = 0;

    static std::string path() { return DataCoder::getInstance()->getUserDataPath() + "wt.vtm"; }

    void write() const {
        std::string bytes;
        // The order and the eight-byte width must match read(), which takes the fields back by
        // position.
        for (const int64_t field : {monotonicAtSave, wallAtSave, webTimeAtFetch, fetchStamp}) {
            little_endian::append(bytes, field);
        }
        DataCoder::writeStringToFile(bytes, path());
    }

    static std::optional<SavedWebTime> read() {
        // No clock reads this much; the bound keeps the sums made with a damaged file from overflowing.
        constexpr int64_t kMaxReading = INT64_MAX / kMicrosPerMs / 2;
        const std::string file = DataCoder::readStringFromNonGameResPackFile(path());
        std::string_view bytes = file;
        SavedWebTime saved;
        for (int64_t* field : {&saved.monotonicAtSave, &saved.wallAtSave, &saved.webTimeAtFetch, &saved.fetchStamp}) {
            *field = little_endian::take<int64_t>(bytes).value_or(-1);
            // A file that ends early gives -1 for the missing field, so it is rejected here
            // together with negative and oversized values.
            if (*field < 0 || *field > kMaxReading) return std::nullopt;
        }
        if (saved.webTimeAtFetch == 0) return std::nullopt;
        return saved;
    }

    /// The two clocks advance alike until the device restarts or someone sets the date.
    bool isCurrent() const {
        // If 60,000 ms pass on both clocks, the drift is 0. If the date was also set an hour
        // ahead, wallElapsed is 3,660,000, the drift is -3,600,000 and the file is refused.
        const int64_t monotonicElapsed = Clock::monotonicMillis() - monotonicAtSave;
        const int64_t wallElapsed = GameUtils::getLocalTime() - wallAtSave;
        const auto drift = static_cast<int32_t>(monotonicElapsed - wallElapsed);
        return -kMaxClockDrift <= drift && drift <= kMaxClockDrift;
    }
};

}  // namespace

int64_t GameUtils::getLocalTime() {
    return Clock::wallMillis();
}

int GameUtils::getTimeZone(bool refresh) {
    if (!refresh) return timeZone;
    const std::time_t now = getLocalTime() / kSecond;
    std::tm local{};
    // localtime_r need not reread the zone by itself, so a zone changed while the game runs could
    // be missed without this.
    tzset();
    localtime_r(&now, &local);
    // Whole hours, cut toward zero: 19,800 seconds east of UTC (+5:30) gives 5.
    timeZone = static_cast<int>(local.tm_gmtoff * kSecond / kHour);
    // Folds offsets beyond twelve hours to the other side: 13 becomes -11.
    if (std::abs(timeZone) > 12) timeZone += timeZone > 0 ? -24 : 24;
    return timeZone;
}

// Uses the zone last stored by getTimeZone(true). At 1,700,000,000,000 ms the day is 19675 in zone
// 0 but 19676 in zone 8.
int64_t GameUtils::_dayOf(int64_t time) const {
    return (time + timeZone * kHour) / kDay;
}

int64_t GameUtils::getLocalDay() const {
    return _dayOf(getLocalTime());
}

// Counts on from the fetch by the monotonic clock, so setting the device's date later does not
// move it. 0 means that no web time is known.
uint64_t GameUtils::getWebTime() const {
    return webTimeAtFetch == 0 ? 0 : webTimeAtFetch + (Clock::monotonicMicros() - fetchStamp) / kMicrosPerMs;
}

int64_t GameUtils::getLocalDayByWebTime() const {
    return webTimeAtFetch == 0 ? 0 : _dayOf(_webNow());
}

void GameUtils::refreshWebTime(std::function<void(int64_t)> callback, float timeout) {
    // A request without a callback is dropped while another is under way; one with a callback is
    // still sent, because its caller waits for the answer.
    if (webTimeRequested && !callback) return;
    webTimeRequested = true;
    const auto onAnswer = [this, callback = std::move(callback)](int64_t webTime) {
        webTimeRequested = false;
        // A failed request leaves the earlier web time and its file as they were; the callback
        // still hears of the 0.
        if (webTime != 0) {
            _setWebTime(webTime);
            _saveWebTime();
        }
        if (callback) callback(webTime);
    };
    HttpSender::getInstance()->checkWebTime(onAnswer, timeout);
}

void GameUtils::useLocalTimeInsteadOfWebTime() {
    // Fills a gap without writing the cache file; a later answer from the time service replaces
    // it.
    if (webTimeAtFetch == 0) _setWebTime(getLocalTime());
}

void GameUtils::_setWebTime(int64_t time) {
    webTimeAtFetch = time;
    fetchStamp = Clock::monotonicMicros();
    dispatchCustomEvent(kWebTimeEvent);
}

void GameUtils::_saveWebTime() {
    const std::scoped_lock lock(webTimeFileLock);
    // The first two readings are taken now, as a pair for the drift check; the last two belong to
    // the moment of the fetch.
    SavedWebTime{Clock::monotonicMillis(), getLocalTime(), webTimeAtFetch, fetchStamp / kMicrosPerMs}.write();
}

bool GameUtils::refreshWebTimeFromSaveData() {
    std::unique_lock lock(webTimeFileLock);
    const std::optional<SavedWebTime> saved = SavedWebTime::read();
    // Released before the event goes out, so that no listener runs while the file is locked.
    lock.unlock();
    if (!saved || !saved->isCurrent()) return false;
    // _setWebTime() would stamp this old time with the present moment and lose the time since the
    // fetch. With the saved stamp, a time fetched ten minutes ago reads ten minutes later.
    webTimeAtFetch = saved->webTimeAtFetch;
    fetchStamp = saved->fetchStamp * kMicrosPerMs;
    dispatchCustomEvent(kWebTimeEvent);
    return true;
}

void GameUtils::sleepFor(int microseconds) {
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}

void GameUtils::formatTimeWithSeconds(int seconds, int* secs, int* mins, int* hours, int* days) {
    formatTimeWithMilliSeconds(seconds * kSecond, secs, mins, hours, days, nullptr);
}

void GameUtils::formatTimeWithMilliSeconds(int64_t ms, int* secs, int* mins, int* hours, int* days, int64_t* rest) {
    const std::pair<int*, int64_t> units[] = {{days, kDay}, {hours, kHour}, {mins, kMinute}, {secs, kSecond}};
    for (const auto& [amount, length] : units) {
        // A unit that is not asked for stays in the remainder and goes to the next smaller one:
        // 90,061,000 ms is 1 day, 1 hour, 1 minute and 1 second, or 25 hours, 1 minute and 1
        // second without days.
        if (!amount) continue;
        *amount = static_cast<int>(ms / length);
        ms %= length;
    }
    if (rest) *rest = ms;
}
