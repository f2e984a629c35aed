/*
 * Runs HttpSender against a small server on the loopback address and checks what its callbacks are
 * told. Every callback turns its result into text and adds it to replies; awaitOneReply then runs
 * frames until one arrives. A test therefore sets the server's answer, sends the request, and
 * compares one string.
 */
#include <rapidjson/document.h>

#include "CoreTest.h"
#include "core/HttpSender.h"
#include "core/VeltoValueMap.h"
#include "support/LoopbackServer.h"

namespace {

class HttpRequests : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        sender()->setServerURL(server.url());
    }

    static HttpSender* sender() { return HttpSender::getInstance(); }

    std::string awaitOneReply() {
        // A callback must not run inside the call that sends the request, so nothing may be there
        // yet.
        EXPECT_TRUE(replies.empty()) << "answered within the call";
        EXPECT_TRUE(runUntil([&] { return !replies.empty(); }));
        // A few more frames give a second, unwanted reply the time to show up.
        runFrames(3);
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? "" : std::exchange(replies, {})[0];
    }

    /// The reply's "data" as text, or the failure.
    std::string serverRequest(float timeout = 20) {
        const auto note = [this](const rapidjson::Value* data, const std::string& text) {
            replies.push_back(data ? VeltoValueMap(*data).asString() : text);
        };
        sender()->sendServerRequest("order.json", "a=1", note, timeout);
        return awaitOneReply();
    }

    const HttpSender::TimeCallback noteTime = [this](uint64_t time) { replies.push_back(std::to_string(time)); };
    LoopbackServer server;
    std::vector<std::string> replies;
};

TEST_F(HttpRequests, TheEnvelopeGivesDataOrACodeAndAText) {
    // Only the number 1 as resultCode, together with data, gives the data. Otherwise the text is a
    // code, a bar and the body: a numeric code is kept, while a code of the wrong type or a body
    // that is no such object gives -777. A 404 reads like an empty answer with code 0, but a 503
    // keeps its status even though its body looks good.
    const struct {
        int status;
        const char* body;
        const char* expectedStart;
    } cases[] = {
        {200, R"({"resultCode":1,"data":"hello"})", "hello"},
        {200, R"({"resultCode":3,"data":1})", R"(3|{"resultCode":3,"data":1})"},
        {200, R"({"resultCode":1})", "1|{"},
        {200, R"({"resultCode":"1","data":1})", "-777|{"},
        {200, "[1]", "-777|[1]"},
        {200, "<html>", "-777|<html>"},
        {200, "", "0|no response"},
        {404, "gone", "0|no response"},
        {503, R"({"resultCode":1,"data":1})", "503|"},
    };
    for (const auto& c : cases) {
        server.answer("/order.json", c.body, c.status);
        EXPECT_THAT(serverRequest(), testing::StartsWith(c.expectedStart));
    }
    EXPECT_EQ(server.requests().at(0).method, "POST");
    EXPECT_EQ(server.requests().at(0).body, "a=1");
}

TEST_F(HttpRequests, ASilentServerTimesOutWhileFramesGoOnAndTheTimeOutSticks) {
    EXPECT_EQ(sender()->getTimeoutForRead(), 5);
    server.staySilent("/order.json");
    const uint64_t framesBefore = director()->getTotalFrames();
    // 3.9 is cut to 3 whole seconds, and both timeouts still hold that value after the request.
    // More than ten frames must pass meanwhile, which shows that waiting doesn't block the game.
    EXPECT_THAT(serverRequest(3.9f), testing::StartsWith("0|"));
    EXPECT_GT(director()->getTotalFrames(), framesBefore + 10);
    EXPECT_EQ(sender()->getTimeoutForConnect(), 3);
    EXPECT_EQ(sender()->getTimeoutForRead(), 3);
}

TEST_F(HttpRequests, WithNoServerAPathIsNeverTakenForAHost) {
    sender()->setServerURL("");
    // The path is the full address of a live server, yet without a server URL the request must
    // fail with code 0 and never reach it.
    sender()->getMessage(server.url(), nullptr, [&](int code, auto&) { replies.push_back(std::to_string(code)); });
    EXPECT_EQ(awaitOneReply(), "0");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpRequests, TheWebTimeIsTheLeadingSecondsOfAGoodReply) {
    // The game's server is set to a port other than the test server's, so a good reply can only
    // have come from the time host.
    sender()->setServerURL("http://127.0.0.1:1/game/");
    sender()->setTimeHost(server.host());
    // The whole seconds before the point are multiplied by 1000. The largest 64-bit number would
    // overflow there and gives 0, as do a leading letter and a negative time. The 503 body starts
    // with a number, so the status has to be checked as well.
    const std::tuple<int, const char*, const char*> cases[] = {
        {200, "1700000000.25 x", "1700000000000"},
        {200, "x1700000000", "0"},
        {200, "-5", "0"},
        {200, "18446744073709551615", "0"},
        {503, "503 Service Unavailable", "0"},
    };
    for (const auto& [status, body, expected] : cases) {
        server.answer("/ts.php", body, status);
        sender()->checkWebTime(noteTime, -1);
        EXPECT_EQ(awaitOneReply(), expected) << body;
    }
    // Asking for the time leaves the game's server URL as it was, and a timeout of -1 leaves the
    // read timeout at 5.
    EXPECT_EQ(sender()->getServerURL(), "http://127.0.0.1:1/game/");
    EXPECT_EQ(sender()->getTimeoutForRead(), 5);
}

TEST_F(HttpRequests, TheGameServerTellsItsTimeAndItsSetting) {
    // This time is already in milliseconds and passes unchanged; a negative number or a number in
    // quotes gives 0.
    for (const auto& [data, expected] : {std::pair{"1700000000000", "1700000000000"}, {"-1", "0"}, {"\"7\"", "0"}}) {
        server.answer("/getServer.json", std::string(R"({"resultCode":1,"data":)") + data + "}");
        sender()->checkServerTime(noteTime, 20);
        EXPECT_EQ(awaitOneReply(), expected);
    }

    const auto askForSetting = [&](const char* body, int status) {
        server.answer("/getCustom.json", body, status);
        sender()->sendServerRequestForGameSetting(
            "7", [&](const char* setting, const std::string& text) { replies.push_back(setting ? setting : text); },
            20);
        return awaitOneReply();
    };
    EXPECT_EQ(askForSetting(R"({"resultCode":1,"data":{"custom":"on"}})", 200), "on");
    // When data has no custom entry the setting is null and the text is the whole body; after an
    // HTTP error it is the status.
    EXPECT_EQ(askForSetting(R"({"resultCode":1,"data":1})", 200), R"({"resultCode":1,"data":1})");
    EXPECT_EQ(askForSetting("oops", 500), "500");
    EXPECT_EQ(server.requests().back().body, "gameId=7");
}

}  // namespace
