/*
 * Keeps the waits for balls as a stored map from ball id to starting second, beside a daily number
 * of videos. Nothing ticks here: secondsLeft compares the start with the clock at each call, so a
 * wait goes on while the game is closed. A video shortens a wait by moving its start back.
 * renewVideos has to run before videosLeft can speak for the current day.
 */
#include "game/screens/roles/TimeUnlock.h"

#include <algorithm>

#include "core/DataCoder.h"
#include "core/GameUtils.h"
#include "game/model/tables/BallInfo.h"

namespace {

constexpr char kDayKey[] = "Unlock Day";
constexpr char kVideosKey[] = "Unlock Time";
constexpr int kVideosADay = 4;
constexpr int kSecondsOffAVideo = 6 * 3600;

DataCoder* store() {
    return DataCoder::getInstance();
}

int64_t now() {
    return GameUtils::getLocalTime() / 1000;
}

std::map<int, int> loadStartTimes() {
    std::map<int, int> startTimes;
    store()->loadMap(BallInfo::kStartTimesKey, startTimes);
    return startTimes;
}

}  // namespace

void time_unlock::start(const BallInfo& ball) {
    std::map<int, int> startTimes = loadStartTimes();
    // emplace leaves an existing entry alone and reports false, so a second call neither restarts
    // the wait nor writes to the store.
    if (startTimes.emplace(ball.id, static_cast<int>(now())).second)
        store()->saveMap(BallInfo::kStartTimesKey, startTimes);
}

std::optional<int> time_unlock::secondsLeft(const BallInfo& ball) {
    const std::map<int, int> startTimes = loadStartTimes();
    const auto started = startTimes.find(ball.id);
    if (started == startTimes.end()) return std::nullopt;
    // Started at 1000 with an unlockTime of 7200, a ball has 1000 - 4600 + 7200 = 3600 seconds
    // left at 4600. An overdue wait would be negative and gives 0.
    return static_cast<int>(std::max<int64_t>(started->second - now() + ball.unlockTime, 0));
}

std::string time_unlock::format(int seconds) {
    if (seconds <= 0) return DataCoder::getStringByTextID("time_left_zero");
    int secs = 0, minutes = 0, hours = 0, days = 0;
    GameUtils::formatTimeWithSeconds(seconds, &secs, &minutes, &hours, &days);
    const auto text = [](const char* id, int larger, int smaller) {
        return DataCoder::formatString(DataCoder::getStringByTextID(id), larger, smaller);
    };
    // The largest unit that isn't zero picks the text: 100000 seconds are 1 day, 3 hours, 46
    // minutes and 40 seconds, and only the day and the hours are shown.
    if (days > 0) return text("time_left_days", days, hours);
    if (hours > 0) return text("time_left_hours", hours, minutes);
    if (minutes > 0) return text("time_left_minutes", minutes, secs);
    return DataCoder::formatString(DataCoder::getStringByTextID("time_left_seconds"), secs);
}

void time_unlock::renewVideos() {
    const int today = static_cast<int>(GameUtils::getInstance()->getLocalDay());
    int day = 0;
    // A day that could not be loaded counts as a new one, as on the first run.
    if (store()->loadValue(kDayKey, &day) == UserFileState::Present && day == today) return;
    store()->saveValue(kDayKey, today);
    // The number is set, not added to, so videos left over from an earlier day are lost.
    store()->saveValue(kVideosKey, kVideosADay);
}

int time_unlock::videosLeft() {
    int videos = 0;
    store()->loadValue(kVideosKey, &videos);
    return videos;
}

void time_unlock::spendVideo(const BallInfo& ball) {
    std::map<int, int> startTimes = loadStartTimes();
    const auto started = startTimes.find(ball.id);
    // A ball whose wait has not begun costs no video.
    if (started == startTimes.end()) return;
    started->second -= kSecondsOffAVideo;
    store()->saveMap(BallInfo::kStartTimesKey, startTimes);
    store()->saveValue(kVideosKey, videosLeft() - 1);
}
