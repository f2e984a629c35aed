/*
 * Checks that the day and video counters survive a restart and follow the wall clock in both
 * directions.
 */
#include "ServicesTest.h"
#include "engine/base/Clock.h"
#include "services/EventTracker.h"

namespace {

using testing::ElementsAre;
using Analytics = ServicesTest;

constexpr int64_t kDay = 24 * 60 * 60;

std::tuple<int, int, int, int> counters() {
    const EventTracker* tracker = EventTracker::getInstance();
    return {tracker->getDaysSinceInstall(), tracker->getDaysTotalActivity(), tracker->getOneDayAdsCount(),
            tracker->getTotalAdsCount()};
}

TEST_F(Analytics, CountsDaysAndVideosAcrossRestarts) {
    EXPECT_THAT(java.take("track"), ElementsAre("trackEvent(Start_Game)", "trackSumValue(Login_Day_Count, 1)"));
    EventTracker::getInstance()->gainOneAdsCount();

    restart();
    EXPECT_THAT(java.take("track"), ElementsAre("trackEvent(Start_Game)"));
    EXPECT_EQ(counters(), std::tuple(1, 1, 1, 1));

    Clock::setWallSeconds(kStartTime + 3 * kDay);
    // The install day counts as day 1, so three days later is day 4, but only the second active
    // day. Reading the counters is what notices the new day.
    EXPECT_EQ(counters(), std::tuple(4, 2, 0, 1));
    EXPECT_THAT(java.take("track"), ElementsAre("trackSumValue(Login_Day_Count, 2)"));

    Clock::setWallSeconds(kStartTime - 2 * kDay);
    // A clock set back before the install gives day 1, never less.
    EXPECT_EQ(counters(), std::tuple(1, 2, 0, 1));
}

}  // namespace
