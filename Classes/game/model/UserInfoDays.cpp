// What renews from day to day: allowances, daily tasks and the sign-in.
#include <fmt/format.h>

#include "core/DataCoder.h"
#include "core/GameUtils.h"
#include "core/StaticInfo.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "game/model/UserInfo.h"
#include "ui/buttons/SpriteButtonRedPoint.h"

namespace {

constexpr char kTaskRecordKey[] = "TASK_RECORD";
constexpr char kFinishedTasksKey[] = "TASK_FINISH_STATE";
constexpr float kWebTimeTimeout = 3;
constexpr int kFreeAimLinesPerDay = 3;
constexpr int kVideosPerDay = 10;
constexpr int kGemExchangesPerDay = 3;
constexpr int kSignInDays = 7;

/// Days since 2016-07-14, by the device's clock in UTC.
int calendarDay() {
    constexpr int kFirstDay = 16996;
    return static_cast<int>(Clock::wallSeconds() / 86400) - kFirstDay;
}

}  // namespace

int UserInfo::getServerDay() const {
    return static_cast<int>(GameUtils::getInstance()->getLocalDayByWebTime());
}

void UserInfo::loadServerDay(std::function<void()> callback) {
    // The argument is ignored and the day is read from GameUtils again, which is why the direct
    // call below can pass 0.
    const auto finish = [this, callback = std::move(callback)](int64_t) {
        serverDay = getServerDay();
        if (callback) callback();
    };
    GameUtils* utils = GameUtils::getInstance();
    if (utils->getWebTime() != 0) {
        finish(0);
    } else {
        utils->refreshWebTime(finish, kWebTimeTimeout);
    }
}

int UserInfo::getGameDays() {
    if (serverDay == 0) return 0;
    // The first known day is kept as the start: with a start of 100, day 100 gives 1 and day 106
    // gives 7.
    if (firstDay == 0) firstDay.set(serverDay);
    return serverDay - firstDay + 1;
}

// Allowances

int UserInfo::getAddLineCount() {
    const int today = calendarDay();
    // A new day sets the count to 3 whatever was left, so unused extensions do not add up. If day
    // 10 is stored and the clock says 8, the count drops to 0, is still 0 on day 10 and renews on
    // day 11.
    if (freeAimLinesDay < today) {
        freeAimLinesDay.set(today);
        setAddLineCount(kFreeAimLinesPerDay);
    } else if (freeAimLinesDay > today) {
        setAddLineCount(0);  // the clock was put back
    }
    return freeAimLines;
}

void UserInfo::cutAddLineCount() {
    if (freeAimLines > 0) setAddLineCount(freeAimLines - 1);
}

void UserInfo::refreshWatchAdCount() {
    if (serverDay == 0) {
        // Only the copy in memory becomes 0, so the stored count survives and the last branch can
        // load it once the day is known.
        videosLeft.setInMemory(0);
    } else if (videosDay < serverDay) {
        videosDay.set(serverDay);
        videosLeft.set(kVideosPerDay);
    } else {
        videosLeft.load();
    }
}

int UserInfo::refreshGemsExchangeRestCount() {
    // Reads the web day directly, so the result does not depend on loadServerDay having refreshed
    // the cached copy.
    if (const int today = getServerDay(); gemExchangeDay < today) {
        gemExchangeDay.set(today);
        recoveryGemsExchangeRestCount();
    }
    return gemExchangesLeft;
}

void UserInfo::recoveryGemsExchangeRestCount() {
    gemExchangesLeft.set(kGemExchangesPerDay);
}

int UserInfo::getOneYuanGiftState() const {
    // Taken is tested first, because a gift taken today may also have been paid for today. A taken
    // day ahead of the clock still counts as taken, so putting the clock back does not renew the
    // gift.
    if (dailyGiftTakenDay >= calendarDay()) return 2;
    return dailyGiftPaidDay == calendarDay() ? 1 : 0;
}

void UserInfo::breakOneYuanPay() {
    dailyGiftPaidDay.set(calendarDay());
}

void UserInfo::breakGetOneYuanPay() {
    dailyGiftTakenDay.set(calendarDay());
}

// Tasks

void UserInfo::loadTaskRecord() {
    taskRecord.loadFromEncodeString(UserDefault::getInstance()->getStringForKey(kTaskRecordKey));
}

void UserInfo::saveTaskRecord() {
    UserDefault::getInstance()->setStringForKey(kTaskRecordKey, taskRecord.exportToEncodeString());
}

void UserInfo::_renewTaskRecord() {
    taskRecord.clear();
    // Stored at once, or the next loadTaskRecord would bring the old counters back.
    saveTaskRecord();
}

void UserInfo::countWatchedVideo() {
    ++taskRecord[TaskCounter::VideosWatched];
    SpriteButtonRedPoint::dispatchRefreshEvent("Task", nullptr);
    saveTaskRecord();
}

void UserInfo::finishTask(int id) {
    finishedTasks.insert(id);
    saveTaskFinishedState();
}

void UserInfo::loadTaskFinishState() {
    StoredText stored(kFinishedTasksKey);
    stored.load();
    finishedTasks.clear();
    StaticInfo::loadStringInfoToIntSet(stored.get(), &finishedTasks);
}

void UserInfo::saveTaskFinishedState() {
    // The set is sorted, so tasks 7 and 3 are stored as "3|7".
    StoredText(kFinishedTasksKey).set(fmt::format("{}", fmt::join(finishedTasks, "|")));
}

void UserInfo::refreshTaskFinishState() {
    // An unknown server day is 0 and does not pass a stored day, so progress is kept until the day
    // is known.
    if (taskDay >= serverDay) return;
    taskDay.set(serverDay);
    finishedTasks.clear();
    saveTaskFinishedState();
    _renewTaskRecord();
}

int UserInfo::isKeepAdCanShow() {
    const auto daysSigned = static_cast<int>(signInDays.get().size());
    const bool signedToday = lastSignInDay >= getGameDays();
    // The text holds one character per sign-in day: after 3 of them day 4 is advertised, and after
    // 7 nothing is. Once logKeepAdDay has copied the last sign-in day, the result is 0 until the
    // next sign-in.
    return signedToday && daysSigned >= 1 && daysSigned < kSignInDays && lastKeepAdDay < lastSignInDay ? daysSigned + 1
                                                                                                       : 0;
}
