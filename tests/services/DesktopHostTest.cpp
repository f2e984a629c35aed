/*
 * Runs the game's services against the desktop host, which stands in for the phone with cards for
 * ads and payments, a script for fixed answers, and files for scores and analytics. Most tests
 * step time by hand: they start a show or payment, wait for its card, tap or press a key, and
 * compare the outcomes that the callbacks noted. The last tests need other footing: a host that
 * runs by itself, and the launcher without a host.
 */
#include <fstream>

#include "core/DataCoder.h"
#include "core/GameUtils.h"
#include "engine/audio/Audio.h"
#include "engine/events/EventDispatcher.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Label.h"
#include "host/DesktopLaunch.h"
#include "host/HostAnalytics.h"
#include "services/EventTracker.h"
#include "services/GameService.h"
#include "services/PurchaseManager.h"
#include "services/SDKManager.h"
#include "services/TrackMediaPlayer.h"
#include "services/ads/AdsGroupController.h"
#include "support/HostedTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Status = PurchaseResult::Status;

constexpr Vec2 kMiddle{320, 568};

// Walks depth first and notes a label before its children, so the texts come out in tree order.
void collectTexts(Node* node, std::vector<std::string>& texts) {
    if (const auto* label = dynamic_cast<Label*>(node)) {
        texts.push_back(label->getString());
    }
    for (Node* child : node->getChildren()) {
        collectTexts(child, texts);
    }
}

class DesktopHostThreads : public HostedTest {
protected:
    static AdsGroupController* ads() { return AdsGroupController::getInstance(); }
    static std::string hostFile(const std::string& name) {
        return FileUtils::getInstance()->getWritablePath() + "host/" + name;
    }

    /// Long enough for any answer to make its way, and for a card to have popped up.
    void wait() { runSeconds(0.5f); }

    // "none" means that no unit was shown, "closed" that one ended without a reward. The wait
    // leaves the card open and ready for input when this returns.
    void show(const std::string& scene) {
        ads()->showAdsScene(scene, "", [this](AdsUnit* unit, bool rewarded) {
            shows.push_back(!unit ? "none" : rewarded ? "rewarded" : "closed");
        });
        wait();
    }

    // An answer may come long after this returns, so the payments stand in the order of the
    // answers and not of the calls.
    void pay(const std::string& product) {
        PurchaseManager::getInstance()->pay(
            product, [this](const PurchaseResult& result) { payments.push_back(result.status); });
        wait();
    }

    // Cards hang on the overlay node, so the texts of the game's own scene stay out.
    std::vector<std::string> cardTexts() {
        std::vector<std::string> texts;
        collectTexts(director()->getOverlayNode(), texts);
        return texts;
    }

    std::vector<std::string> shows;
    std::vector<Status> payments;
};

TEST_F(DesktopHostThreads, EveryShippedSceneHasAnAdReadyAtTheStart) {
    for (const char* scene : {"Open", "Pause", "Game Over", "Background", "Preload Video", "Revive", "Open Chest",
                              "Wheel", "Aim Line", "Double Gold", "Unlock Ball", "Free Gold"}) {
        EXPECT_TRUE(ads()->refreshAdsSceneReadyStatusSmartly(scene, true)) << scene;
    }
}

TEST_F(DesktopHostThreads, AVideoCardRewardsOnlyWhoWatchesItThrough) {
    show("Revive");
    // A tap in the middle does not end a video. With the half second inside show, the card is
    // still up after 2.8 seconds and has paid out by 3.8.
    tap(kMiddle);
    runSeconds(2.3f);
    EXPECT_EQ(host->getTopCardName(), "VideoCard");
    EXPECT_THAT(shows, IsEmpty());
    runSeconds(1);

    show("Revive");
    // This tap lands at (594, 860), near the card's corner, and ends the video early. The 4
    // seconds after it would be enough for a reward, so "closed" shows that none follows.
    tap(kMiddle + Vec2(274, 292));
    runSeconds(4);
    EXPECT_EQ(host->getTopCardName(), "");
    EXPECT_THAT(shows, ElementsAre("rewarded", "closed"));
}

TEST_F(DesktopHostThreads, ACardTakesInputAheadOfTheGameAndItsBlockers) {
    int reachedTheGame = 0;
    auto* touches = TouchListener::create();
    // The counter is above zero after the increment, so this returns false: the listener counts
    // the touch without claiming it.
    touches->onTouchBegan = [&](Touch*, Event*) { return ++reachedTheGame < 0; };
    auto* keys = KeyListener::create();
    keys->onKeyPressed = keys->onKeyReleased = [&](KeyCode, Event*) { ++reachedTheGame; };
    director()->getEventDispatcher()->addListener(touches, scene());
    director()->getEventDispatcher()->addListener(keys, scene());

    // The order matters: the loop ends with input enabled, so the last tap below can reach the
    // game and prove that the listeners work.
    for (const bool gameTakesInput : {false, true}) {
        GameUtils::getInstance()->setGlobalTouchAndKeyEnabled(gameTakesInput);
        show("Pause");
        tap(kMiddle);
        wait();
        show("Pause");
        pressKey(KeyCode::Escape);
        wait();
    }
    // Two rounds with two cards each, one closed by a tap and one by Escape, make four.
    EXPECT_EQ(shows, std::vector<std::string>(4, "closed"));
    EXPECT_EQ(reachedTheGame, 0);
    tap(kMiddle);
    EXPECT_EQ(reachedTheGame, 1);
}

TEST_F(DesktopHostThreads, AScriptAnswersWithoutCards) {
    for (const char* answer : {"watch", "skip", "fail"}) {
        script("video", answer);
        ads()->refreshAdsSceneReadyStatusSmartly("Wheel", false);
        show("Wheel");
    }
    EXPECT_THAT(shows, ElementsAre("rewarded", "closed", "none"));

    for (const char* answer : {"ok", "cancel", "fail", "late"}) {
        script("pay", answer);
        pay("Helmet");
    }
    // The "late" payment is still open here, so the one made without a network overtakes it:
    // Unavailable comes fourth, and the late success last, even though the network is off by then.
    script("network", "off");
    pay("Helmet");
    runSeconds(HostScript::kLatePaymentSeconds);
    EXPECT_THAT(payments,
                ElementsAre(Status::Succeeded, Status::Failed, Status::Failed, Status::Unavailable, Status::Succeeded));
    // "late" is an answer for payments only, and the script refuses it for videos.
    EXPECT_FALSE(host->getScript().set("video", "late"));
}

TEST_F(DesktopHostThreads, TheBackgroundAdComesOnlyWhereItIsAllowed) {
    // Plays a return to the game and names the card on top. The Escape closes that card, so each
    // check starts from an empty screen.
    const auto cardAfterReturn = [this] {
        host->onEnterForeground();
        wait();
        const std::string card = host->getTopCardName();
        pressKey(KeyCode::Escape);
        wait();
        return card;
    };
    EXPECT_EQ(cardAfterReturn(), "MessageCard");
    // The video is still up when the player returns, and no page may cover it.
    show("Revive");
    EXPECT_EQ(cardAfterReturn(), "VideoCard");
    ads()->setBackgroundPageEnabled(false);
    EXPECT_EQ(cardAfterReturn(), "");
    // Enabled again first, so that the switched-off page ads are the only reason left for the
    // empty screen.
    ads()->setBackgroundPageEnabled(true);
    ads()->setNoAds(AdsType::Page, true);
    EXPECT_EQ(cardAfterReturn(), "");
}

TEST_F(DesktopHostThreads, OwnedProductsComeBackAfterThePlayersDataIsWiped) {
    ASSERT_EQ(PurchaseManager::getInstance()->getPurchaseInfos().size(), 6u);
    for (const auto& [key, product] : PurchaseManager::getInstance()->getPurchaseInfos()) {
        pay(key);
        EXPECT_EQ(host->getTopCardName(), "StoreSheet");
        // The two buttons lie 132 to either side of the middle: at x = 188 the purchase is called
        // off, at x = 452 it is confirmed. "Forever Line" is called off, so it must not come back
        // below.
        tap(kMiddle + Vec2(key == "Forever Line" ? -132 : 132, -255));
        wait();
        EXPECT_EQ(payments.back(), key == "Forever Line" ? Status::Failed : Status::Succeeded);
    }
    // The host keeps its record of owned products outside this folder, so wiping the player's data
    // leaves it whole.
    std::filesystem::remove_all(DataCoder::getInstance()->getUserDataPath());
    restart();

    std::vector<std::string> restored;
    for (auto& [key, product] : PurchaseManager::getInstance()->getPurchaseInfos()) {
        // These callbacks must be in place before the restore starts, as it reports through them.
        // They refer to a local list, so they must not be called after the test.
        product.paymentFinishedStaticCallback = [&](const PurchaseResult& result) {
            EXPECT_EQ(result.status, Status::Restored);
            restored.push_back(result.purchaseInfo->key);
        };
    }
    PurchaseManager::getInstance()->restoreUserCannotConsumedGoodsByInfoStaticCallback({});
    wait();
    EXPECT_THAT(restored, testing::UnorderedElementsAre("No Ads", "Thunder Ball"));
    // Buying an owned product again gives it back instead of opening a new sale.
    pay("No Ads");
    EXPECT_EQ(payments.back(), Status::Restored);
}

TEST_F(DesktopHostThreads, ScoresAndAchievementsAreKeptAndShown) {
    // Holds the values 0 to 12 out of order, with 12 twice.
    for (const int score : {3, 12, 0, 12, 1, 2, 4, 5, 6, 7, 8, 9, 10}) {
        GameService::getInstance()->uploadScore("Layers", score);
    }
    GameService::getInstance()->unlockAchievement("a_moneybags");
    GameService::getInstance()->unlockAchievement("a_moneybags");
    restart();

    GameService::getInstance()->showLeaderboard("Layers");
    wait();
    // Contains compares whole texts, so "Layer 12" or "Layer 10" does not pass for "Layer 1". The
    // repeated 12 has one row, and the list ends before 1.
    EXPECT_THAT(cardTexts(), testing::AllOf(testing::Contains("Layer 12").Times(1), testing::Contains("Layer 2"),
                                            testing::Not(testing::Contains("Layer 1"))));
    pressKey(KeyCode::Escape);

    GameService::getInstance()->showAchievements();
    wait();
    // The achievement was unlocked twice but is earned once.
    EXPECT_THAT(cardTexts(), testing::Contains("1 of 19 earned"));
    // The right arrow leads from the last page back to the first. No label on a page may be blank.
    for (const char* page : {"1 / 3", "2 / 3", "3 / 3", "1 / 3"}) {
        EXPECT_THAT(cardTexts(), testing::AllOf(testing::Contains(page), testing::Not(testing::Contains(""))));
        pressKey(KeyCode::RightArrow);
    }
}

TEST_F(DesktopHostThreads, TheAnalyticsLogStaysBounded) {
    const std::string filler(1000, 'x');
    // Each event writes over 1000 bytes, so the loop writes about three times the limit and the
    // log has to be rotated.
    for (int event = 0; event < 3 * HostAnalytics::kMaxLogBytes / 1000; ++event) {
        EventTracker::getInstance()->trackEvent("Filler", filler);
    }
    EventTracker::getInstance()->trackPurchase("No Ads", 1, 0, 3);
    // The files are read only after the host has settled, so that pending lines are in them.
    host->settle();

    EXPECT_THAT(FileUtils::getInstance()->getStringFromFile(hostFile("analytics.log")),
                testing::EndsWith("\ttrackPurchase\tNo Ads\t1\t0\t3\n"));
    for (const char* log : {"analytics.log", "analytics.old.log"}) {
        // One file may pass the limit by its last line, hence the allowance of 2000 bytes.
        EXPECT_LT(std::filesystem::file_size(hostFile(log)), HostAnalytics::kMaxLogBytes + 2 * filler.size());
    }
}

TEST_F(DesktopHostThreads, TrackSoundsPlayThroughTheMixer) {
    const std::string sound = tempDir() + "click.mp3";
    std::ofstream(sound) << "never decoded, as there is no sound card";
    // The same file gets the same number, 1, in both calls. No preload returned 2, so playing it
    // gives -1 and leaves no trace in the history.
    EXPECT_EQ(TrackMediaPlayer::preloadEffect(0, sound), 1);
    EXPECT_EQ(TrackMediaPlayer::preloadEffect(2, sound), 1);

    Audio::getInstance()->clearHistory();
    std::thread([] { TrackMediaPlayer::playEffect(0, 1); }).join();
    EXPECT_EQ(TrackMediaPlayer::playEffect(0, 2), -1);
    EXPECT_THAT(Audio::getInstance()->getHistory(), ElementsAre(PlayedSound{PlayedSound::Kind::Sound, sound}));
}

TEST_F(DesktopHostThreads, TheLanguageComesFromTheOptionElseFromTheLocale) {
    struct Case {
        const char* option;
        const char* locale;
        const char* language;
        const char* country;
    };
    // The option wins if it is a plain code. Otherwise the locale is cut at "." or "@", so
    // "de_DE@euro" gives de_DE with country DE, while "C" and "POSIX" give no language.
    for (const Case& given : {Case{"", "en_US.UTF-8", "en_US", "US"},
                              {"", "de_DE@euro", "de_DE", "DE"},
                              {"", "ar", "ar", ""},
                              {"", "C.UTF-8", "", ""},
                              {"", "POSIX", "", ""},
                              {"ar", "en_US.UTF-8", "ar", ""},
                              {"ar_EG", "C", "ar_EG", "EG"},
                              // Nothing but a plain code may choose the folder that the texts come from.
                              {"", "../../tmp.UTF-8", "", ""},
                              {"../ar", "de_DE", "de_DE", "DE"}}) {
        setenv("LC_ALL", given.locale, 1);
        // The old host must be gone before the next one is built.
        host.reset();
        host.emplace(DesktopHost::Options{.language = given.option, .stepped = true});
        EXPECT_EQ(SDKManager::getInstance()->getSystemLanguage(), given.language) << given.option << given.locale;
        EXPECT_EQ(SDKManager::getInstance()->getCountry(), given.country) << given.option << given.locale;
    }
    unsetenv("LC_ALL");
}

using FreeRunningHostThreads = EngineTest;

TEST_F(FreeRunningHostThreads, AnswersByItselfAndCanGoWhileAdsLoad) {
    // The first round drops the host while its ads may still be loading, the second only once one
    // is ready. Either way no loader may be left running.
    for (const bool waitForTheAd : {false, true}) {
        restart();
        DesktopHost host({});
        VeltoGlobalSetting::gameInit();
        host.start();
        if (waitForTheAd) {
            EXPECT_TRUE(runUntil([] { return AdsGroupController::getInstance()->isAdsSceneReady("Revive"); }));
        }
    }
    EXPECT_TRUE(AdsGroupController::getInstance()->areLoadersAtRest());
}

TEST(DesktopLaunch, AFailureThatNothingHandledEndsTheProgramWithItsReasonInOneLine) {
    testing::internal::CaptureStderr();
    // An exception that leaves the body becomes the failure status and one line on stderr, led by
    // the program's name. A normal return value, such as 3, passes through unchanged.
    const int status =
        DesktopLaunch::runMain("pumletopia", []() -> int { throw std::runtime_error("the disk is full"); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "pumletopia: the disk is full\n");
    EXPECT_EQ(status, EXIT_FAILURE);
    EXPECT_EQ(DesktopLaunch::runMain("pumletopia", [] { return 3; }), 3);
}

}  // namespace
