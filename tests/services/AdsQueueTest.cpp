/*
 * Drives the ads controller through its queues against a recorded Java side and a virtual clock.
 * Units load window by window, and shows and waits end in callbacks. A test describes queue 1 with
 * startAds, lets time pass with run, plays the ad network with notify or makeReady, then compares
 * the Java calls, shows and waits. As notify speaks from a second thread, what belongs to the main
 * thread is looked at after a frame has run.
 */
#include "AdsTest.h"
#include "core/DataCoder.h"
#include "engine/base/Clock.h"
#include "ui/bars/VeltoLoadingBar.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Result = TypicalRewardedVideoLoadResult;

class AdsThreads : public AdsTest {
protected:
    // A finished show is noted as "A true" or "B false", and as "- false" when the callback got no
    // unit. The thread check covers each show, whichever thread reported its end.
    void show(const std::string& scene) {
        ads()->showAdsScene(scene, "Tester", [this](AdsUnit* unit, bool rewarded) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            shows.push_back(fmt::format("{} {}", unit ? unit->name : "-", rewarded));
        });
    }

    static TypicalRewardedVideoDynamicInfo request() {
        return {.sceneName = "Video", .by = "", .queue = ads()->getQueue(1)};
    }

    VeltoLoadingBar* startWaiting() {
        auto* bar = createRef<VeltoLoadingBar>();
        scene()->addChild(bar);
        ads()->startLoadTypicalRewardedVideo(request(), bar, [this](Result result) { waits.push_back(result); });
        return bar;
    }

    // Taken while the fixture is built, which happens on the thread that then runs the test body.
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> shows;
    std::vector<Result> waits;
};

TEST_F(AdsThreads, EachQueueGetsItsOwnInstanceOfAUnit) {
    // Entry 8 names no unit and drops out, while 0 stays as an entry of its own. Both entries of
    // unit 3 share one instance, key 300. Unit 5 sits in both queues and so has two instances, 500
    // here and 501 in queue 2.
    startAds(R"("order": "0|3|5|3|8", "subQueue": -4)");

    std::vector<int> keys;
    for (const AdsUnit* unit : ads()->getQueue(1)->getUnits()) {
        keys.push_back(unit->key);
    }
    EXPECT_THAT(keys, ElementsAre(0, 300, 500, 300));
    EXPECT_EQ(ads()->getAdsSceneSubQueueCount("Video"), 4);
    EXPECT_THAT(java.take("doAdsInit"), ElementsAre("doAdsInit(1, 2, )", "doAdsInit(2, 1, appC)"));

    // The notice carries a placement and no key, so it readies both instances of P.
    makeReady("P");
    EXPECT_TRUE(ads()->getAdsUnit(500)->isReady());
    EXPECT_TRUE(ads()->getAdsUnit(501)->isReady());
}

TEST_F(AdsThreads, TheOrderRotatesWithTheShowCounter) {
    // Type 2 shifts the whole order by subQueue * shows: 2 * 1 turns ABCD into CDAB. Type 3 turns
    // each window within itself: AB becomes BA, or ABC becomes BCA with D left alone. INT_MAX * 3
    // does not fit an int; divided by 4 it leaves 1, hence BCDA. Type 0 loads nothing.
    const struct {
        int type, subQueue, shows;
        const char* expected;
    } cases[] = {{1, 2, 1, "ABCD"}, {2, 2, 1, "CDAB"},       {3, 2, 1, "BADC"},
                 {3, 3, 1, "BCAD"}, {2, INT_MAX, 3, "BCDA"}, {0, 2, 0, ""}};
    for (const auto& row : cases) {
        // The counter must be stored before startAds, as the order is settled from it there.
        DataCoder::getInstance()->saveValue("AQ1", row.shows);
        startAds(
            fmt::format(R"("order": "1|2|3|4", "initLoad": 1, "type": {}, "subQueue": {})", row.type, row.subQueue));
        // With a time-out of 3 seconds, 3.5 seconds are enough for the second window to load too.
        run(3.5f);
        EXPECT_EQ(takeLoads(), row.expected) << "type " << row.type;
    }
}

TEST_F(AdsThreads, SilentUnitsTimeOutWindowByWindow) {
    startAds(R"("order": "1|2")");
    EXPECT_EQ(ads()->trackAndPreloadTypicalRewardedVideo(request()), Result::NotReady);
    const VeltoLoadingBar* bar = startWaiting();
    EXPECT_FALSE(ads()->isBackgroundPageEnabled());
    EXPECT_EQ(takeLoads(), "A");

    // The second window opens at 3 seconds: not yet at 2.9, but by 3.25. At 5.9 the bar stands
    // near 5.9 / 7, about 84 percent, and nothing is answered until both windows have run out at
    // 6.
    run(2.9f);
    EXPECT_EQ(takeLoads(), "");
    run(0.35f);
    EXPECT_EQ(takeLoads(), "B");
    run(2.65f);
    EXPECT_NEAR(bar->getPercent(), 5.9f / 7 * 100, 2);
    EXPECT_THAT(waits, IsEmpty());

    run(0.7f);
    EXPECT_THAT(waits, ElementsAre(Result::NotReady));
    EXPECT_TRUE(ads()->isBackgroundPageEnabled());
}

TEST_F(AdsThreads, WithoutATimeOutOnlyAnAnswerOpensTheNextWindow) {
    startAds(R"("order": "0|1|2", "subTimeout": 0)");
    const VeltoLoadingBar* bar = startWaiting();
    run(30);
    EXPECT_EQ(takeLoads(), "A");
    // Entry 0 asks Java for nothing and holds nobody up, so two of the three entries have had
    // their turn: 200 / 3, about 66.7 percent.
    EXPECT_NEAR(bar->getPercent(), 200.f / 3, 0.1f);

    notify("onAdsLoadError", 0, "A");
    run(0.3f);
    EXPECT_EQ(takeLoads(), "B");
    makeReady("B");
    run(0.25f);
    EXPECT_THAT(waits, ElementsAre(Result::Ready));
    EXPECT_TRUE(ads()->isBackgroundPageEnabled());
}

TEST_F(AdsThreads, InvisibleUnitsCountOnlyInsideTheOpenedWindows) {
    startAds(R"("order": "1|2")", R"("invisibleMode": 1)");
    makeReady("B");
    // B sits in the second window, so looking into one window misses it and looking into two finds
    // it. With 0 it is found as well.
    EXPECT_FALSE(ads()->isAdsSceneReady("Video", 1));
    EXPECT_TRUE(ads()->isAdsSceneReady("Video", 2));
    EXPECT_TRUE(ads()->isAdsSceneReady("Video", 0));
}

TEST_F(AdsThreads, AnAdExpiresAndANoFillBacksOff) {
    startAds(R"("order": "1")", R"("limitMinutes": 5, "noFillWait": 60)");
    AdsUnit* unit = ads()->getAdsUnit(100);
    makeReady("A");
    // At exactly 5 minutes the ad still counts, so load refuses; one minute later it has expired.
    // The wait after a no fill ends on the second: refused at 59, allowed at 60.
    Clock::advance(5 * 60);
    EXPECT_FALSE(unit->load());
    Clock::advance(60);
    EXPECT_TRUE(unit->load());

    notify("onAdsLoadError", 1, "A");
    Clock::advance(59);
    EXPECT_FALSE(unit->load());
    Clock::advance(1);
    EXPECT_TRUE(unit->load());
}

TEST_F(AdsThreads, AShowEndsInOneCallbackAndIsCounted) {
    startAds(R"("order": "1|2", "closeLoad": 1)");
    makeReady("A");
    makeReady("B");
    java.take();

    show("Video");
    EXPECT_THAT(java.take(), ElementsAre("trackEvent(Ads_All_Show, A at Video)",
                                         "trackEvent(Ads_Video_Show, A at Video by Tester)", "showAds(2, 1, 100, A)"));
    // A is still showing, so this call is turned down at once, which puts "- false" first in the
    // list.
    show("Video");
    notify("onAdsClicked", 100, "");
    // Key 777 belongs to no unit, and the second close of 100 finds no show left to end. Neither
    // adds a callback.
    notify("onAdsClosed", 777, "1");
    notify("onAdsClosed", 100, "1");
    notify("onAdsClosed", 100, "1");
    run(kFrame);
    EXPECT_THAT(java.take(), Contains("trackEvent(Video_Click)"));

    show("Video");
    notify("onAdsClosed", 200, "0");
    run(kFrame);
    EXPECT_THAT(shows, ElementsAre("- false", "A true", "B false"));
    EXPECT_EQ(takeLoads(), "A");

    ads()->trackTypicalCompleteRewardedVideo();
    EXPECT_THAT(java.take(), ElementsAre("trackSumValue(Daily_Video, 1)"));
    restart();
    int counted = 0;
    DataCoder::getInstance()->loadValue("AQ1", &counted);
    // A and B were shown; the call that was turned down does not count.
    EXPECT_EQ(counted, 2);
}

TEST_F(AdsThreads, AShowThatCannotStartCallsBackAtOnce) {
    startAds(R"("order": "1", "type": 0)");
    // Each answers once, even the scene whose queue is missing, so that whoever waits for the show goes on.
    for (const char* scene : {"Unknown", "None", "Orphan", "Video", "Background"}) {
        const auto before = std::ssize(shows);
        show(scene);
        EXPECT_THAT(std::vector(shows.begin() + before, shows.end()), ElementsAre("- false")) << scene;
    }

    notify("onAdsReady", 0, "P");  // but Java no longer has it
    // Unlike in the cases above, the callback names the unit here, though no showAds goes out.
    show("Background");
    EXPECT_EQ(shows.back(), "P false");
    EXPECT_THAT(java.take("showAds"), IsEmpty());
}

TEST_F(AdsThreads, NoAdsAndMuteSurviveARestartAndSpareTheVideos) {
    startAds(R"("order": "1")");
    ads()->setNoAds(AdsType::Page, true);
    ads()->setAdsMuted(true);
    restart();
    startAds(R"("order": "1")");
    EXPECT_THAT(java.take("setAdsMuted"), ElementsAre("setAdsMuted(true)"));
    EXPECT_TRUE(PlatformBridge::getNativeBool("isNoPageAds", 0, ""));

    ads()->loadAllAdsScene();
    EXPECT_EQ(takeLoads(), "A");
    makeReady("P");
    // Page ads stay off even for an ad that Java holds ready.
    EXPECT_FALSE(ads()->refreshAdsSceneReadyStatusSmartly("Background", true));
}

TEST_F(AdsThreads, TheBackgroundAdWaitsForTheMainThread) {
    startAds(R"("order": "1")");
    makeReady("P");
    java.take();
    // The notifying thread has been joined when this returns, so the empty list below shows that
    // the request waits for a frame and is not merely late.
    notify("showBackgroundAdsScene", 0, "");
    EXPECT_THAT(java.take(), IsEmpty());
    run(kFrame);
    EXPECT_THAT(java.take(),
                testing::IsSupersetOf({"trackEvent(Ads_Page_Require, Background)", "showAds(1, 2, 500, P)"}));
}

TEST_F(AdsThreads, LoadersSurviveRestartsAmidAnswersAndStopAtExit) {
    startAds(R"("order": "1|2|5", "subTimeout": 0)");
    std::jthread network([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const char* notice : {"onAdsReady", "onAdsLoadError"}) {
                PlatformBridge::callNativeVoid(notice, 0, "P");
            }
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });
    for (int round = 0; round < 50; ++round) {
        ads()->loadAdsScene("Video", round % 2 == 0, true);
        ads()->loadAdsScene("Background", false, true);
        run(0.1f);
    }
    // Assigning an empty jthread requests the stop and joins, so no notice can arrive during the
    // count below.
    network = {};
    EXPECT_EQ(std::ranges::count(takeLoads(), 'A'), 1) << "a unit that is loading is not asked for again";

    notify("onAdsLoadError", 0, "P");
    // The test ends with this load still open, so the loaders have to stop in the middle of it.
    ads()->loadAdsScene("Video", true, true);
    EXPECT_LT(ads()->getAdsSceneLoadingPercent("Video", nullptr, nullptr, nullptr), 100);
}

}  // namespace
