/*
 * Checks cloud saves, requests between players, and sign-in with its friends, email and pictures.
 * Cloud answers come from the desktop host, while graph requests go to a local server that records
 * them. Tests start a request, let time pass or poll until the answer is in, and compare what the
 * callbacks noted; many restart to see what was stored.
 */
#include <filesystem>

#include "core/DataCoder.h"
#include "core/GameUtils.h"
#include "engine/events/Event.h"
#include "engine/storage/FileUtils.h"
#include "host/HostAccount.h"
#include "services/online/DataSync.h"
#include "services/online/LoginManager.h"
#include "support/HostedTest.h"
#include "support/LoopbackServer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class CloudSaveThreads : public HostedTest {
protected:
    static DataSync* cloud() { return DataSync::getInstance(); }

    auto noteWrite() {
        return [this](bool ok) { answers.push_back(ok ? "written" : "failed"); };
    }

    auto noteRead() {
        return [this](int64_t version, const std::string& data) {
            answers.push_back(fmt::format("{} {}", version, data));
        };
    }

    std::vector<std::string> answers;
};

TEST_F(CloudSaveThreads, ASafeWriteReplacesOnlyAnOlderVersion) {
    // The third write has the same version as the second, so it is not newer and the stored data
    // stays. It still reports "written", so the callback alone does not tell whose data won.
    for (const auto& [version, data] : {std::pair(4, "old"), {5, "two\nlines"}, {5, "rival"}}) {
        cloud()->safeWriteUserData(version, data, noteWrite(), 1);
        // Longer than the time-out of 1 second, so each write is answered before the next starts.
        runSeconds(2);
    }
    restart();
    cloud()->readUserData(noteRead(), 1);
    runSeconds(2);
    EXPECT_THAT(answers, ElementsAre("written", "written", "written", "5 two\nlines"));
}

TEST_F(CloudSaveThreads, EachRequestFailsAtItsOwnTimeOutAndALateAnswerIsDropped) {
    script("network", "off");
    cloud()->readUserData(noteRead(), 3);
    cloud()->writeUserData(1, "", noteWrite(), 1);
    // A request without a callback must also time out without harm.
    cloud()->safeWriteUserData(1, "", nullptr, 1);
    runSeconds(2);
    // After 2 seconds only the write with its time-out of 1 has failed; the read started earlier
    // but may take 3.
    EXPECT_THAT(answers, ElementsAre("failed"));
    runSeconds(2);
    // The read has already been answered with version -1 and no data, so this answer adds nothing.
    cloud()->onReadUserDataFinished(1, 9, "late");
    EXPECT_THAT(answers, ElementsAre("failed", "-1 "));
}

TEST_F(CloudSaveThreads, NoPayloadSpoilsAListOfRequests) {
    // Quotes, braces and a final backslash would break a list that is joined without escaping.
    const std::string nasty = R"(a "quote", -x={ and a \)";
    for (const std::string& payload : {nasty, std::string("plain"), std::string("gone")}) {
        cloud()->pushOtherUserRequest(HostAccount::kPlayer, {.t = 2, .i = 7, .d = payload}, nullptr, 1);
    }
    // The requests are numbered -1, -2, -3 in the order they were pushed, so this removes "gone".
    cloud()->deleteUserRequest(2, "-3", nullptr, 1);
    cloud()->clearAndReadUserRequest(2, nullptr, 1);
    runSeconds(0.5f);
    DataSync::RequestList& list = cloud()->getUserRequestList(2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list["-1"].d, nasty);
    EXPECT_EQ(list["-2"].i, 7);
}

class SignInThreads : public HostedTest {
protected:
    // The & must become %26 in an address. Searching for "cret" finds the token in both its raw
    // and its escaped form.
    static constexpr char kToken[] = "se&cret";

    LoginManager* network() {
        // Set on each call, because a restart builds a new manager that does not know the local
        // server.
        LoginManager::getInstance()->setGraphURL(server.url());
        return LoginManager::getInstance();
    }

    /// The host signs in its player, but has no token to give.
    void signIn() {
        network()->login(nullptr);
        runSeconds(0.1f);
        network()->onLoginResult(true, kToken);
        runSeconds(1.1f);
    }

    void expectTheTokenNowhere() {
        std::string lastLogin;
        DataCoder::getInstance()->loadValue("_LM_LI", &lastLogin);
        // The stored login ends at the tab, where the token once followed.
        EXPECT_EQ(lastLogin, "local\t");
        EXPECT_THAT(logLines(), testing::Each(Not(HasSubstr("cret"))));
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tempDir())) {
            EXPECT_THAT(FileUtils::getInstance()->getStringFromFile(entry.path()), Not(HasSubstr("cret"))) << entry;
        }
    }

    LoopbackServer server;
};

TEST_F(SignInThreads, AFailureComesASecondLaterAndItsCallbackMayTryAgain) {
    std::vector<bool> results;
    script("network", "off");
    network()->login([&](bool first) {
        results.push_back(first);
        script("network", "on");
        network()->login([&](bool second) { results.push_back(second); });
    });
    // Nothing may arrive before a full second. The second login starts inside the first one's
    // callback, with the network on, and has succeeded by 2.25 seconds.
    runSeconds(0.95f);
    EXPECT_THAT(results, ElementsAre());
    runSeconds(1.3f);
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(SignInThreads, FriendsAndEmailComeFromTheGraphAndAreCached) {
    server.answer("/v3.0/local", R"({"email": "me@example.org"})");
    server.answer("/v3.0/local/friends", R"({"data": [{"id": "8", "name": "Ann Lee", "first_name": "Ann"},
                                                      {"id": "../escape", "name": "Eve"}, {"name": "Nobody"}, 5]})");
    signIn();
    std::vector<UserGraph> friends;
    // The list is copied inside the callback, as the pointer is only good for its duration.
    network()->getFriendsList([&](std::vector<UserGraph>* list) { friends = *list; });
    ASSERT_TRUE(runUntil([&] { return !friends.empty() && network()->getUserGraph()->isEmailAvailable(); }));
    // Only Ann stays: "../escape" is no plain id, "Nobody" has none, and 5 is no object.
    EXPECT_EQ(friends.size(), 1u);
    EXPECT_THAT(server.requests(),
                testing::Contains(
                    testing::Field(&LoopbackServer::Request::target,
                                   "/v3.0/local/friends?fields=id,name,first_name&limit=1000&access_token=se%26cret")));
    expectTheTokenNowhere();

    // Email and names are read back here from what was stored before the restart.
    restart();
    EXPECT_EQ(network()->getUserGraph()->getEmail(), "me@example.org");
    UserGraph ann;
    ann.reloadByID("8");
    EXPECT_EQ(ann.getFirstName(), "Ann");
}

TEST_F(SignInThreads, ATokenThatAnOlderVersionStoredIsMovedOut) {
    // Stored before the manager is first asked for, as it moves the token out when it starts.
    DataCoder::getInstance()->saveValue("_LM_LI", std::string("local\t") + kToken);
    network();
    expectTheTokenNowhere();

    restart();
    network()->login(nullptr);
    runSeconds(0.1f);
    bool failed = false;
    // The server has no answer set for this, so the list is null. What counts is that the request
    // still carries the token after the restart.
    network()->getFriendsList([&](std::vector<UserGraph>* list) { failed = !list; });
    ASSERT_TRUE(runUntil([&] { return failed; }));
    EXPECT_THAT(server.requests(),
                testing::Contains(testing::Field(&LoopbackServer::Request::target, HasSubstr("se%26cret"))));
}

TEST_F(SignInThreads, APictureIsFetchedOnceAndEveryDownloadSaysWhenItHasEnded) {
    server.answer("/v3.0/8/picture", FileUtils::getInstance()->getStringFromFile("res/icon.png"));
    network();
    std::vector<std::string> ended;
    GameUtils::bindCustomListener(scene(), UserGraph::kHeadEvent, [&](EventCustom* event) {
        ended.push_back(*static_cast<std::string*>(event->getUserData()));
    });
    UserGraph ann, stranger;
    ann.reloadByID("8");
    stranger.reloadByID("9");
    EXPECT_TRUE(ann.downloadHead({50, 60}));
    // The first download is under way, so this starts no second one; further down, the stored
    // picture is the reason.
    EXPECT_FALSE(ann.downloadHead({50, 60}));
    EXPECT_TRUE(stranger.downloadHead({50, 60}));
    // The stranger's download fails, as the server has no picture for it, but it reports its end
    // too.
    ASSERT_TRUE(runUntil([&] { return ended.size() == 2; }));
    EXPECT_THAT(ended, testing::UnorderedElementsAre("8_50_60", "9_50_60"));
    EXPECT_FALSE(ann.downloadHead({50, 60}));
    EXPECT_NE(ann.createHeadSprite({50, 60}), nullptr);
    EXPECT_EQ(stranger.createHeadSprite({50, 60}), nullptr);
}

TEST(UserGraphTest, AHeadFileNameGivesItsSizeBack) {
    // The numbers are height, then width. A lone number is the width, so "8_50" gives 0 and 50,
    // and a name without one is refused though its id is still read.
    for (const auto& [name, height, width] : {std::tuple("8_50_60", 50, 60), {"8_50", 0, 50}, {"8", 0, 0}}) {
        std::string id;
        HeadSize size;
        EXPECT_EQ(UserGraph::parseHeadFileName(name, id, size), width != 0);
        EXPECT_EQ(std::tie(id, size.height, size.width), std::tuple("8", height, width));
    }
}

}  // namespace
