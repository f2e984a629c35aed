/*
 * Checks how GameUtils tells the time and what it builds on it: the web time with its cache file,
 * the local zone and day, the splitting of durations, and timers and daily counts that outlive a
 * restart. Time is driven by hand through Clock, whose wall clock can be set apart from the
 * monotonic one, and the time server is a loopback server that each web test scripts. Only the
 * files carry state across a restart, so a test that restarts is really testing what was saved.
 */
#include <cstdlib>

#include "CoreTest.h"
#include "core/GameUtils.h"
#include "core/HttpSender.h"
#include "core/LittleEndian.h"
#include "engine/base/Clock.h"
#include "support/LoopbackServer.h"

namespace {

constexpr int64_t kHourSeconds = 3600;
constexpr int64_t kDaySeconds = 24 * kHourSeconds;

GameUtils* utils() {
    return GameUtils::getInstance();
}

// The answer and the host are set before a test first touches the web time, because the first
// fetch starts without a test asking for it. The server's text holds a fraction and a trailing
// word, yet kServerTime is whole seconds in milliseconds, so both are dropped.
class WebTime : public CoreTest {
protected:
    static constexpr int64_t kServerTime = 1'700'000'000'000;

    void SetUp() override {
        CoreTest::SetUp();
        server.answer("/ts.php", "1700000000.25 x");
        HttpSender::getInstance()->setTimeHost(server.host());
        GameUtils::bindCustomListener(scene(), "RefreshWebTimeFin", [this](EventCustom*) { ++announcements; });
    }

    // A failed ASSERT only leaves this helper, so the calling test runs on after it.
    void awaitAnswer() {
        ASSERT_TRUE(runUntil([] { return !utils()->isInRefreshWebTime(); }));
    }
    static std::string cachePath() { return files()->getWritablePath() + "userdata/wt.vtm"; }

    LoopbackServer server;
    int announcements = 0;
};

TEST_F(WebTime, IsFetchedAtStartAndThenIgnoresTheDeviceClock) {
    EXPECT_EQ(utils()->getWebTime(), 0u);
    EXPECT_EQ(utils()->getLocalDayByWebTime(), 0);
    // This second request adds no traffic: one request and one announcement are counted in the
    // end.
    utils()->refreshWebTime(nullptr, -1);
    awaitAnswer();
    EXPECT_EQ(utils()->getWebBeginTime(), kServerTime);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(server.requests().size(), 1u);
    // Four fields of eight bytes each, in the order used by the cache test below.
    EXPECT_EQ(std::filesystem::file_size(cachePath()), 32u);

    const uint64_t before = utils()->getWebTime();
    // The wall clock jumps far back while the web time moves on by just the two seconds that pass,
    // so it follows the monotonic clock. Asking for local time changes nothing once a web time is
    // known.
    Clock::setWallSeconds(5);
    Clock::advance(2);
    utils()->useLocalTimeInsteadOfWebTime();
    EXPECT_EQ(utils()->getWebTime(), before + 2000);
}

TEST_F(WebTime, AFailedRefreshKeepsTheKnownTime) {
    awaitAnswer();
    // The body starts with a number that would parse as a time, so the status code has to decide.
    // Starting answer at -1 tells a callback that got 0 from one that never ran.
    server.answer("/ts.php", "503 Service Unavailable", 503);
    int64_t answer = -1;
    utils()->refreshWebTime([&](int64_t time) { answer = time; }, 20);
    awaitAnswer();
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(utils()->getWebBeginTime(), kServerTime);
    EXPECT_EQ(announcements, 1);
}

TEST_F(WebTime, ARestartWithoutAServerCarriesOnFromTheCache) {
    awaitAnswer();
    Clock::advance(2 * kHourSeconds);
    restart();
    awaitAnswer();
    // Still one request, so the time after the restart came from the file. Two hours are 7,200,000
    // ms, far beyond the tolerance of a minute, so the time spent closed must have been added.
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_NEAR(utils()->getWebTime(), kServerTime + 2 * kHourSeconds * 1000, 60'000);
}

TEST_F(WebTime, TheCacheIsRefusedOnceTheClocksDisagreeOrItIsDamaged) {
    awaitAnswer();
    const std::string cache = files()->getStringFromFile(cachePath());
    // Writes a cache whose wall clock has moved by drift against the monotonic clock, then tells
    // whether it is accepted. The limit itself is refused: 9,999 ms passes and 10,000 ms does not,
    // in both directions.
    const auto isTakenWithDrift = [&](int64_t drift) {
        std::string bytes;
        for (const int64_t field : {Clock::monotonicMillis(), Clock::wallMillis() + drift, kServerTime, int64_t{0}}) {
            little_endian::append(bytes, field);
        }
        putFile(cachePath(), bytes);
        return utils()->refreshWebTimeFromSaveData();
    };
    for (const int64_t drift : {9'999, -9'999}) EXPECT_TRUE(isTakenWithDrift(drift)) << drift;
    for (const int64_t drift : {10'000, -10'000}) EXPECT_FALSE(isTakenWithDrift(drift)) << drift;
    // The first is one byte short. The second keeps both clock fields intact, so the refusal has
    // to come from the values after them.
    for (const std::string& damaged : {cache.substr(0, 31), cache.substr(0, 16) + std::string(16, '\x7f')}) {
        putFile(cachePath(), damaged);
        EXPECT_FALSE(utils()->refreshWebTimeFromSaveData());
    }
    // One for the first answer and one for each of the two accepted caches; refused ones announce
    // nothing.
    EXPECT_EQ(announcements, 3);
}

using LocalTime = CoreTest;

TEST_F(LocalTime, TheZoneIsTheSameAtEveryHourAndMovesMidnight) {
    // TZ counts the other way round, so AAA-12 is twelve hours ahead of UTC. Half hours are cut
    // towards zero, and more than twelve hours ahead wraps round by 24: 13 becomes -11. The order
    // matters, as the last zone is still used below.
    const std::pair<const char*, int> zones[] = {
        {"AAA-12", 12},  {"AAA+12", -12}, {"AAA-5:30", 5}, {"AAA+3:30", -3},
        {"AAA-13", -11}, {"AAA-14", -10}, {"AAA-8", 8},
    };
    for (const auto& [zone, hours] : zones) {
        setenv("TZ", zone, 1);
        for (int64_t second = 0; second < kDaySeconds; second += 1700) {
            Clock::setWallSeconds(kStartTime + second);
            EXPECT_EQ(utils()->getTimeZone(true), hours) << zone;
        }
    }
    // The day is still reckoned with the last zone, eight hours ahead, so midnight falls at 16:00
    // UTC.
    unsetenv("TZ");
    Clock::setWallSeconds(100 * kDaySeconds + 16 * kHourSeconds - 1);
    EXPECT_EQ(utils()->getLocalDay(), 100);
    Clock::advance(1);
    EXPECT_EQ(utils()->getLocalDay(), 101);
}

TEST(Durations, ASkippedUnitStaysInTheNextSmallerOne) {
    int secs = 0, mins = 0, hours = 0, days = 0;
    int64_t rest = 0;
    // 90,061 s is one day and 3,661 s; with no place for hours these become 61 minutes and 1
    // second.
    GameUtils::formatTimeWithSeconds(90'061, &secs, &mins, nullptr, &days);
    EXPECT_EQ(std::tuple(days, mins, secs), std::tuple(1, 61, 1));
    // Without days there are 25 hours, and without seconds the rest keeps 1,005 ms.
    GameUtils::formatTimeWithMilliSeconds(90'061'005, nullptr, &mins, &hours, nullptr, &rest);
    EXPECT_EQ(std::tuple(hours, mins, rest), std::tuple(25, 1, 1005));
}

class StoredTimers : public CoreTest {
protected:
    /// Everything but the files is forgotten, and no time passes.
    static void relaunch() {
        // The next utils() call builds a new instance, and switching it to local time gives it a
        // time at once, with no wait for a server.
        GameUtils::destroyInstance();
        utils()->useLocalTimeInsteadOfWebTime();
    }
};

TEST_F(StoredTimers, NothingCountsWithoutAWebTime) {
    utils()->startSimpleClockTimer("t", true);
    utils()->startSimpleAntiClockTimerWithSeconds("t", 5, true);
    EXPECT_FALSE(utils()->logWebDayImpression("t"));
    const auto results = [] {
        return std::array{utils()->getSimpleClockTime("t"),
                          utils()->setSimpleClockTimer("t", 1),
                          utils()->gainSimpleClockTimer("t", 1),
                          utils()->getSimpleAntiClockTime("t"),
                          utils()->setSimpleAntiClockTimerLeftDuration("t", 1),
                          utils()->cutSimpleAntiClockTimerLeftDuration("t", 1)};
    };
    EXPECT_THAT(results(), testing::Each(-1));
    utils()->useLocalTimeInsteadOfWebTime();
    // Now there is a time but no such timer, so the two starts made without a time left nothing
    // behind.
    EXPECT_THAT(results(), testing::Each(-2));
}

TEST_F(StoredTimers, EachDayCountsOnce) {
    relaunch();
    EXPECT_TRUE(utils()->logWebDayImpression("gift"));
    utils()->gainOneDaySubImpressionCount("ads", 3);
    relaunch();
    EXPECT_FALSE(utils()->logWebDayImpression("gift"));
    EXPECT_EQ(utils()->getTodayNextWebDayImpressionIndex("gift"), 0);
    EXPECT_EQ(utils()->getOneDaySubImpressionCount("ads"), 3);

    Clock::advance(2 * kDaySeconds);
    // The index counts days from the first impression, not impressions: one was logged, but two
    // days have passed. The last check below gives 3 because it includes the first day.
    EXPECT_EQ(utils()->getTodayNextWebDayImpressionIndex("gift"), 2);
    EXPECT_TRUE(utils()->logWebDayImpression("gift"));
    EXPECT_EQ(utils()->getOneDaySubImpressionCount("ads"), 0);
    relaunch();
    EXPECT_EQ(utils()->getOneDaySubImpressionCount("ads"), 0);
    EXPECT_EQ(utils()->getWebDayImpressionsCount("gift"), 2);
    EXPECT_EQ(utils()->getWebDaysSinceFirstImpression("gift"), 3);
}

TEST_F(StoredTimers, ACountUpRunsAcrossRestartsAndNeverGoesBelowZero) {
    relaunch();
    utils()->startSimpleClockTimer("t", false);
    Clock::advance(10);
    relaunch();
    // With false a running timer is kept, so the ten seconds still count; with true, further down,
    // it starts again from zero.
    utils()->startSimpleClockTimer("t", false);
    EXPECT_EQ(utils()->getSimpleClockTime("t"), 10'000);
    EXPECT_EQ(utils()->gainSimpleClockTimer("t", 500), 10'500);
    EXPECT_EQ(utils()->gainSimpleClockTimer("t", -99'000), 0);
    utils()->setSimpleClockTimer("t", 70);
    EXPECT_EQ(utils()->getSimpleClockTime("t"), 70);
    utils()->startSimpleClockTimer("t", true);
    EXPECT_EQ(utils()->getSimpleClockTime("t"), 0);
    utils()->removeSimpleClockTimer("t");
    relaunch();
    EXPECT_EQ(utils()->getSimpleClockTime("t"), GameUtils::kNoSuchTimer);
}

TEST_F(StoredTimers, ACountDownStaysBetweenZeroAndItsDuration) {
    relaunch();
    utils()->startSimpleAntiClockTimerWithSeconds("t", 60, false);
    Clock::advance(10);
    // Starting again without a reset replaces the duration but keeps the ten seconds already run:
    // 30 - 10 leaves 20.
    utils()->startSimpleAntiClockTimerWithSeconds("t", 30, false);
    relaunch();
    EXPECT_EQ(utils()->getSimpleAntiClockTime("t"), 20'000);
    EXPECT_EQ(utils()->cutSimpleAntiClockTimerLeftDuration("t", 5'000), 15'000);
    // A negative cut adds time, but no more than the full 30 seconds.
    EXPECT_EQ(utils()->cutSimpleAntiClockTimerLeftDuration("t", -99'000), 30'000);
    EXPECT_EQ(utils()->cutSimpleAntiClockTimerLeftDuration("t", 99'000), 0);
    EXPECT_EQ(utils()->setSimpleAntiClockTimerLeftDuration("t", 99'000), 30'000);
    utils()->setSimpleAntiClockTimerLeftDuration("t", 4'000);
    Clock::advance(1);
    EXPECT_EQ(utils()->getSimpleAntiClockTime("t"), 3'000);
    utils()->removeSimpleAntiClockTimer("t");
    relaunch();
    EXPECT_EQ(utils()->getSimpleAntiClockTime("t"), GameUtils::kNoSuchTimer);
}

}  // namespace
