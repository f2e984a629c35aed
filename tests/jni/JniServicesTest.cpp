/*
 * Runs the services that rely on Java, from device queries and analytics to ads, purchases and
 * leaderboards, against fixtures that note each call. Most tests call a C++ service and compare
 * the notes with the expected names and arguments, which shows the mapping of names, number types
 * and overloads. Ads and purchases also answer back, and those answers reach their callbacks only
 * when frames run, so the order of calling, running frames and checking matters.
 */
#include "JvmTest.h"
#include "services/EventTracker.h"
#include "services/GameService.h"
#include "services/PurchaseManager.h"
#include "services/SDKManager.h"
#include "services/TrackMediaPlayer.h"
#include "services/ads/AdsGroupController.h"
#include "services/ads/AdsGroupPlatformTool.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using JniServices = JvmTest;

TEST_F(JniServices, DeviceAndTrackPlayer) {
    SDKManager* device = SDKManager::getInstance();
    EXPECT_TRUE(device->getNetworkState());
    EXPECT_TRUE(device->isAutoSyncTime());
    EXPECT_TRUE(device->getBoolAndroidOneStr("isYes", "yes"));
    EXPECT_EQ(device->getVersionCode(), 42);
    EXPECT_EQ(device->getVersionName(), "4.2");
    EXPECT_EQ(device->getSystemLanguage(), "en_US");
    EXPECT_EQ(device->getCountry(), "US");
    EXPECT_EQ(device->getDeviceID(), "device");

    device->setClipboardText("copy");
    device->goAppStore("link");
    // Rating the game uses the same Java method as the store link, only without an argument.
    device->goAppRating();
    device->removeSplash();
    // All four calls name the same Java method, so the argument types alone have to pick the right
    // overload.
    device->setIntAndroid("set", 1);
    device->setTwoIntAndroid("set", 2, 3);
    device->setBoolAndroid("set", true);
    device->set2StringAndroid("set", "a", "b");
    EXPECT_THAT(takeCalls(), ElementsAre("setClipboardText(copy)", "goAppStore(link)", "goAppStore()", "removeSplash()",
                                         "set(1)", "set(2, 3)", "set(true)", "set(a, b)"));

    EXPECT_EQ(TrackMediaPlayer::preloadEffect(1, "hit.mp3"), 7);
    // The 7 is the answer to the preloading above, handed on to say which sound to play.
    EXPECT_EQ(TrackMediaPlayer::playEffect(1, 7), 8);
    TrackMediaPlayer::stopTrack(2);
    EXPECT_THAT(takeCalls(), ElementsAre("preloadEffect(1, hit.mp3)", "playEffect(1, 7)", "stopTrack(2)"));
}

TEST_F(JniServices, Analytics) {
    EventTracker* tracker = EventTracker::getInstance();
    tracker->trackEvent("Plain");
    tracker->trackEvent("Pay", 5);
    tracker->trackEvent("Pair", "a", "b");
    // Unlike the pair above, this form gives each value a key: the first goes under the event's
    // name and the second under that name with "_2" added.
    tracker->_trackEvent("Level", "a", "b");
    // Sums, prices and coins cross as doubles, so 2 is noted as 2.0, while levels and counts stay
    // whole numbers.
    tracker->trackSumValue("Sum", 2);
    tracker->trackPurchase(100, 0.5);
    tracker->trackPurchase("Hat", 1, 0, 3);
    tracker->trackPlayerLevel(9);
    tracker->trackLimitStageStart("1");
    tracker->trackLimitStageSuccess("2");
    tracker->trackLimitStageFailed("3");
    tracker->trackLimitUseItems("Hammer", 1, 2);
    tracker->trackLimitBuyItems("Hammer", 3, 4);
    tracker->trackLimitGetItems("Hammer", 5, 6);
    tracker->trackLimitGetCoins(7);
    EXPECT_THAT(takeCalls(),
                ElementsAreArray({"trackEvent(Plain)", "trackEvent(Pay, 5)", "trackEvent(Pair, a, b)",
                                  "trackEvent(Level, Level, a, Level_2, b)", "trackSumValue(Sum, 2.0)",
                                  "trackPurchase(100.0, 0.5)", "trackPurchase(Hat, 1, 0.0, 3.0)", "trackPlayerLevel(9)",
                                  "trackLimitStageStart(1)", "trackLimitStageSuccess(2)", "trackLimitStageFailed(3)",
                                  "trackLimitUseItems(Hammer, 1, 2.0)", "trackLimitBuyItems(Hammer, 3, 4.0)",
                                  "trackLimitGetItems(Hammer, 5, 6.0)", "trackLimitGetCoins(7.0)"}));
}

TEST_F(JniServices, AdsLoadOnTheLoaderThreadAndShow) {
    JavaClass(AdsGroupPlatformTool::kJavaClass).call("start");
    EXPECT_THAT(takeCalls(), ElementsAre("doAdsInit(1, 1, )", "doAdsInit(1, 2, )", "setAdsMuted(false)"));
    AdsGroupController* ads = AdsGroupController::getInstance();
    // Loading goes on in another thread, so the test waits for the scene to be ready instead of
    // counting frames.
    ASSERT_TRUE(runUntil([ads] { return ads->isAdsSceneReady("Revive"); }));

    AdsUnit* watched = nullptr;
    // The unit is kept only if the video was rewarded, so one pointer tells both that the answer
    // came and that it was a good one.
    ads->showAdsScene("Revive", "", [&watched](AdsUnit* unit, bool rewarded) { watched = rewarded ? unit : nullptr; });
    EXPECT_EQ(watched, nullptr) << "the answer waits for the main thread";
    runFrames();
    ASSERT_NE(watched, nullptr);

    ads->closeAdsUnit(watched);
    watched->destroy();
    // Only these three notes are required, in any order, since loading may note other calls around
    // them.
    EXPECT_THAT(takeCalls(), testing::IsSupersetOf(
                                 {"showAds(1, 1, 100, video)", "doAdsClose(1, 1, video)", "destroyAds(1, 1, video)"}));
}

TEST_F(JniServices, Purchases) {
    PurchaseManager* store = PurchaseManager::getInstance();
    std::vector<std::string> results;
    // The callback writes into a local list, so the frames that deliver the results must run
    // before the test ends.
    const auto record = [&results](const PurchaseResult& result) {
        results.push_back(fmt::format("{} {}: {}", int(result.status), result.purchaseInfo->key, result.message));
    };
    // Restored goods have no purchase call to bring a callback along, so theirs is registered
    // beforehand under the key of the goods.
    store->setPurchaseInfoPaymentFinishedStaticCallback("No Ads", record);
    store->pay("Helmet", record);
    store->restoreUserCannotConsumedGoodsByInfoStaticCallback({});
    EXPECT_THAT(results, testing::IsEmpty());

    runFrames();
    // Only the payment is noted as a call. The key is translated to the store's own name on the
    // way out, and the result comes back under the game's key.
    EXPECT_THAT(takeCalls(), ElementsAre("platformPay(1, helmet, true)"));
    // The payment brings status 0 and Java's text, while the restored goods bring status 1 and an
    // empty message.
    EXPECT_THAT(results, ElementsAre("0 Helmet: Paid 🙂", "1 No Ads: "));
}

TEST_F(JniServices, LeaderboardsAndAchievements) {
    GameService* service = GameService::getInstance();
    service->showAllLeaderboards();
    service->showLeaderboard("Layers");
    service->showAchievements();
    EXPECT_THAT(takeCalls(), ElementsAre("showAllLeaderboards()", "showLeaderboard(layers)", "showAchievements()"));

    // One matcher serves twice, because the saved entries are sent again in the same order even
    // though both went out at once before. The score does not fit 32 bits, and the achievement
    // loses its "a_" prefix.
    const auto uploads = ElementsAre("unlockAchievement(moneybags)", "uploadScore(layers, 5000000000)");
    service->unlockAchievement("a_moneybags");
    service->uploadScore("Layers", 5'000'000'000);
    EXPECT_THAT(takeCalls(), uploads);
    runFrames();
    service->uploadAllSavedScoresAndAchievements();
    EXPECT_THAT(takeCalls(), uploads);
}

}  // namespace
