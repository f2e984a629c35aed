/*
 * Checks the cloud save and the sign-in against Java fixtures that note each call. Requests go out
 * through the C++ singletons, their answers arrive while frames run, and the notes show what
 * reached Java and in which order.
 */
#include "JvmTest.h"
#include "services/online/DataSync.h"
#include "services/online/LoginManager.h"

namespace {

using testing::ElementsAre;
using JniOnline = JvmTest;

TEST_F(JniOnline, CloudSave) {
    DataSync* cloud = DataSync::getInstance();
    cloud->login();
    runFrames();
    EXPECT_TRUE(cloud->isLogin());

    std::vector<std::string> answers;
    // The version is beyond 32 bits, as is the one read back, so a narrowing anywhere on the way
    // would show.
    cloud->writeUserData(
        6'000'000'000, "data", [&](bool ok) { answers.push_back(fmt::format("{}", ok)); }, 5);
    cloud->readUserData(
        [&](int64_t version, const std::string& data) { answers.push_back(fmt::format("{} {}", version, data)); }, 5);
    // A request without a callback is still sent and still takes the next number, so the numbers
    // run from 1 to 7.
    cloud->readUserDataVersion(nullptr, 5);
    cloud->readOtherUserData("you", nullptr, 5);
    // The request crosses as one JSON text with its keys in alphabetical order and its numbers
    // written as strings.
    cloud->pushOtherUserRequest("you", {.t = 2, .i = 3, .d = "hi"}, nullptr, 5);
    cloud->clearAndReadUserRequest(2, nullptr, 5);
    cloud->deleteUserRequest(2, "-a", nullptr, 5);
    cloud->cancelPlatformWrite();
    cloud->logout();
    runFrames();
    EXPECT_THAT(answers, ElementsAre("true", "5000000000 Zoë"));
    EXPECT_THAT(takeCalls(), ElementsAre("writeUserData(1, 6000000000, data)", "readUserData(2)",
                                         "readUserDataVersion(3)", "readOtherUserData(4, you)",
                                         R"(pushOtherUserRequest(5, you, 2, {"d":"hi","i":"3","t":"2"}))",
                                         "clearAndReadUserRequest(6, 2)", "deleteUserRequest(7, 2, -a)",
                                         "cancelPlatformWrite()", "logout()"));
}

TEST_F(JniOnline, OnlyAReadThatTimesOutIsCancelledOnTheJavaSide) {
    DataSync::getInstance()->deleteUserRequest(2, "-a", nullptr, 1);
    DataSync::getInstance()->readOtherUserData("you", nullptr, 1);
    // Both limits of one second run out, yet a single cancel is noted. Deleting comes first, so
    // the read's cancel cannot be mistaken for a missing one.
    runSeconds(1.1f);
    EXPECT_THAT(takeCalls(),
                ElementsAre("deleteUserRequest(1, 2, -a)", "readOtherUserData(2, you)", "cancelPlatformWrite()"));
}

TEST_F(JniOnline, SignIn) {
    LoginManager* network = LoginManager::getInstance();
    network->login(nullptr);
    runSeconds(1.1f);
    EXPECT_TRUE(network->isLogin());
    EXPECT_EQ(network->getUserGraph()->getFirstName(), "Zoë");
    network->logout();
    // Signing in leaves no note of its own, so the sign-out stands alone.
    EXPECT_THAT(takeCalls(), ElementsAre("logout()"));
}

}  // namespace
