/*
 * Checks how new ad tables from a server are fetched, stored as copies and used from the next
 * start. A loopback server plays both the main and the second server, and each test orders tables,
 * restarts the ads and reads back the version and the tables in use. The built-in tables have
 * version 3, so a 3 after a restart means that no copies are in force.
 */
#include "AdsTest.h"
#include "core/HttpSender.h"
#include "services/ads/AdsServerCopies.h"
#include "support/LoopbackServer.h"

namespace {

// These members follow "version" inside "data". Their rows mix sound entries with odd ones, such
// as empty columns, a missing number, a repeated key and a line without a colon, to show what is
// kept of each.
constexpr const char* kSections = R"(
    "four": {"7": {"idData": "8,0,", "state": 2, "keydata": "{\"subQueue\": 0, \"subTimeout\": 4, \"closeLoad\": true}"}},
    "thr": {"8": "Say \"hi\",{\"type\": 1, \"placementID\": \"new\"}", "9": "No columns"},
    "one": {"x": "Fresh,7", "y": "Bare", "z": ","},
    "two": {"any": "a:1\r\nx:y:z\nplain\na:3"})";

class AdsOrder : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // The main server's address gets no answer set up, so an order has to move on to the
        // second one.
        writeAsset("ads/ads_setting.json",
                   fmt::format(
                       R"({{"1": {{"appID": "1234", "version": 3, "mainServer": "{0}down/", "secondServer": "{0}"}}}})",
                       server.url()));
        start();
    }

    void start() { startAds(R"("order": "1")"); }

    /// Has the second server answer with these members of "data", and waits for the answer to be dealt with.
    void order(const std::string& members) {
        const auto answers = [this] {
            return std::ranges::count(logLines(), "AdsGroupController: Request order succeed!");
        };
        // Earlier orders leave the same line in the log, so only a higher count proves that this
        // one was answered.
        const auto before = answers();
        server.answer("/advertisA.json", R"({"resultCode": 1, "data": {)" + members + "}}");
        ads()->requireServerAdsOrder();
        // Asking again while the first request is under way must not send another, and the first
        // test counts the requests for that.
        ads()->requireServerAdsOrder();
        ASSERT_TRUE(runUntil([&] { return answers() > before; }));
    }

    int versionAfterRestart() {
        restart();
        start();
        return ads()->getAdsSetting().version;
    }

    LoopbackServer server;
};

TEST_F(AdsOrder, TheSecondServersTablesCountFromTheNextStart) {
    HttpSender::getInstance()->setServerURL("http://game.invalid/");
    // Empty parts of the version are passed over, so this text gives version 7 and control version
    // 11.
    order(std::string(R"("version": "2,,7,11",)") + kSections);

    const auto requests = server.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(std::ranges::count(requests, "/advertisA.json", &LoopbackServer::Request::path), 1);
    EXPECT_EQ(requests.back().body, "gameId=1234&table=5");
    // Orders go to their own address and must leave the one set for the rest of the game as it
    // was.
    EXPECT_EQ(HttpSender::getInstance()->getServerURL(), "http://game.invalid/");
    EXPECT_EQ(std::filesystem::file_size(adsServerCopies::pathOf(adsServerCopies::kSetting)), 12u);
    EXPECT_EQ(ads()->getAdsScene("Fresh"), nullptr);

    EXPECT_EQ(versionAfterRestart(), 7);
    EXPECT_EQ(ads()->getAdsControlVersion(), 11);
    // The server's tables replace the built-in ones as a whole, so a scene that they do not list
    // is gone.
    EXPECT_EQ(ads()->getAdsScene("Video"), nullptr);
    EXPECT_EQ(ads()->getAdsScene("Bare")->queueID, 0);
    EXPECT_EQ(ads()->getAdsSceneSubQueueCount("Fresh"), 2);
    EXPECT_EQ(ads()->getAdsSceneSubQueueTimeout("Fresh"), 4);
    EXPECT_EQ(ads()->getQueue(7)->type, AdsQueueType::RotateOrder);
    EXPECT_TRUE(ads()->getQueue(7)->closeLoad);
    EXPECT_EQ(ads()->getAdsUnit(800)->name, "Say \"hi\"");
    // Each line is split at its first colon, so "y:z" stays whole. The line without a colon is
    // dropped, and the first of the two values for "a" wins.
    EXPECT_THAT(ads()->getAdsSetting().extraArgs,
                testing::ElementsAre(testing::Pair("a", "1"), testing::Pair("x", "y:z")));

    // The build's 9 is above the 7 of the stored copies, so the copies no longer count.
    writeAsset("ads/ads_setting.json", R"({"1": {"version": 9}})");
    EXPECT_EQ(versionAfterRestart(), 9);
    EXPECT_NE(ads()->getAdsScene("Video"), nullptr) << "a newer build goes back to its own tables";
}

TEST_F(AdsOrder, AnUnfitOrderIsRefusedAndAHalfOneDropsTheCopies) {
    order(std::string(R"("version": "1,5",)") + kSections);
    ASSERT_EQ(versionAfterRestart(), 5);

    // Refused orders leave version 5 in force: a first number of 6, an older version, a version
    // that is no text, and a missing "four". The nulls stand before the full table of the same key
    // and are the ones that count. The last case has to stay last, for it drops the copies and
    // returns to 3.
    const std::pair<std::string, int> cases[] = {
        {std::string(R"("version": "6,9",)") + kSections, 5},
        {std::string(R"("version": "1,4",)") + kSections, 5},
        {std::string(R"("version": [9],)") + kSections, 5},
        {std::string(R"("version": "1,9", "four": null,)") + kSections, 5},
        {std::string(R"("version": "1,9", "two": null,)") + kSections, 3},
    };
    for (const auto& [members, expected] : cases) {
        order(members);
        EXPECT_EQ(versionAfterRestart(), expected) << members.substr(0, 40);
    }
    EXPECT_FALSE(std::filesystem::exists(adsServerCopies::pathOf(adsServerCopies::kGroup)));
}

TEST_F(AdsOrder, WrongTypesAndHugeNumbersLeaveTheSoundRowsWorking) {
    // Scene "Video" leads to queue 1, whose list holds numbers too large, negative or not numbers
    // at all, and finally 8. Row 8 is the one with a placement, so "G" must be the only load.
    order(R"("version": "0,5,99999999999999999999",
        "four": {"1": {"idData": "2147483647,99999999999999,-1,x,8", "state": "3",
                       "keydata": "{\"subQueue\": 2147483647, \"subTimeout\": 1e300, \"duration\": [], \"initLoad\": 1}"},
                 "2": 5, "x": {"idData": {}, "state": [], "keydata": "{"}},
        "thr": {"2147483647": "Huge,{\"type\": 1}", "8": "Good,{\"type\": 1, \"placementID\": \"G\"}", "3": [], "4": ",[1]"},
        "one": {"a": "Video,1", "b": 17, "c": "Lost,99999999999999"}, "two": [1])");
    ASSERT_EQ(versionAfterRestart(), 5);
    EXPECT_EQ(takeLoads(), "G");
    makeReady("G");
    EXPECT_TRUE(ads()->isAdsSceneReady("Video"));
}

TEST_F(AdsOrder, AFailedOrderWritesNothingAndAllowsTheNext) {
    // An answer that is no JSON counts as a failure, which must also end the request, or the order
    // below would never be sent.
    server.answer("/advertisA.json", "<html>");
    ads()->requireServerAdsOrder();
    ASSERT_TRUE(
        runUntil([this] { return std::ranges::count(logLines(), "AdsGroupController: Request order failed!") > 0; }));
    EXPECT_FALSE(adsServerCopies::readVersion());

    order(std::string(R"("version": "1,5",)") + kSections);
    EXPECT_EQ(versionAfterRestart(), 5);
}

TEST_F(AdsOrder, ASilentMainServerIsGivenUpWhileFramesGoOn) {
    // The connection is accepted but never answered, so only a time limit can bring the order on
    // to the second server, and frames must keep running meanwhile.
    server.staySilent("/down/advertisA.json");
    order(std::string(R"("version": "1,5",)") + kSections);
    EXPECT_EQ(versionAfterRestart(), 5);
}

}  // namespace
