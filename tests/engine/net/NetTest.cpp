/*
 * Sends requests and downloads to a small server on the same machine and checks that replies come
 * back whole, once, and on the thread that asked. Replies arrive while frames run, so tests wait
 * with runUntil and then look at what the callbacks stored. Failures get as much room as
 * successes: bad addresses, error codes, a server that never answers, files that can't be written
 * and a downloader destroyed in its own callback.
 */
#include <thread>

#include "engine/net/Downloader.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using testing::HasSubstr;
using testing::Not;

class NetThreadsTest : public EngineTest {
protected:
    /// Also holds the client to one reply, later, on this thread.
    HttpResponse fetch(const HttpRequest& request) {
        std::vector<HttpResponse> replies;
        // The initializer runs here, so sender is the thread that calls send, and the callback is
        // compared with it.
        HttpClient::getInstance()->send(request, [&, sender = std::this_thread::get_id()](const HttpResponse& reply) {
            EXPECT_EQ(std::this_thread::get_id(), sender);
            replies.push_back(reply);
        });
        // The callback must not run inside send itself.
        EXPECT_TRUE(replies.empty());
        runUntil([&] { return !replies.empty(); });
        // Gives a wrongly repeated reply the time to show up before the count is checked.
        runFrames(5);
        EXPECT_EQ(replies.size(), 1u) << request.url;
        // With no reply the caller gets an empty response, so its checks fail instead of the
        // program crashing.
        return replies.empty() ? HttpResponse() : replies.front();
    }

    LoopbackServer server;
};

TEST_F(NetThreadsTest, CarriesAnyBytesBothWays) {
    server.answerWith("/echo", [](const auto& request) {
        return LoopbackServer::Reply{200, request.method + " " + request.target + " " + request.body};
    });
    // The length is given because the text holds a zero byte, at which the string would otherwise
    // end.
    const std::string body("a=\0\xff", 4);

    EXPECT_EQ(fetch({.url = server.url() + "echo?x=1"}).body, "GET /echo?x=1 ");
    EXPECT_EQ(fetch({server.url() + "echo", HttpRequest::Method::Post}).body, "POST /echo ");
    const HttpResponse reply = fetch({server.url() + "echo", HttpRequest::Method::Post, body});
    EXPECT_TRUE(reply.succeeded);
    EXPECT_EQ(reply.body, "POST /echo " + body);
}

TEST_F(NetThreadsTest, EveryFailureIsOneReplyThatKeepsTheQuerySecret) {
    server.answer("/busy", "try later", 503);
    FileUtils::getInstance()->writeFile(tempDir() + "private", "text");
    // The temporary server is gone at the end of this line, which leaves an address where nobody
    // listens.
    const std::string closedPort = LoopbackServer().url();
    // The number is the server's status code, or 0 where no HTTP answer came at all.
    const std::pair<std::string, int> cases[] = {
        {server.url() + "busy?token=secret", 503},
        {server.url() + "nowhere?token=secret", 404},
        {closedPort + "?token=secret", 0},
        {"http://:30000/?token=secret", 0},
        {"", 0},
        {"file://" + tempDir() + "private", 0},
    };
    for (const auto& [url, code] : cases) {
        const HttpResponse reply = fetch({.url = url});
        EXPECT_FALSE(reply.succeeded) << url;
        EXPECT_EQ(reply.code, code) << url;
        // An error must say something, but without the query of the address. The log is held to
        // the same rule below.
        EXPECT_THAT(reply.error, testing::AllOf(Not(testing::IsEmpty()), Not(HasSubstr("secret"))));
    }
    EXPECT_THAT(logLines(), Not(testing::Contains(HasSubstr("secret"))));
}

TEST_F(NetThreadsTest, ASilentServerRunsIntoTheTimeOutOfItsSendingAndHoldsUpNobody) {
    server.staySilent("/silent");
    server.answer("/quick", "here");
    HttpClient* client = HttpClient::getInstance();
    std::optional<HttpResponse> timedOut;
    bool patientAnswered = false;
    // The time-out counts as it stands when a request is sent. Raising it to 1000 afterwards must
    // not lengthen the wait of the first request, while the second one gets the long wait.
    client->setTimeoutForRead(1);
    client->send({.url = server.url() + "silent"}, [&](const HttpResponse& reply) { timedOut = reply; });
    client->setTimeoutForRead(1000);
    client->send({.url = server.url() + "silent"}, [&](const HttpResponse&) { patientAnswered = true; });

    // Answered while both silent requests are open, so they don't block the others.
    EXPECT_EQ(fetch({.url = server.url() + "quick"}).body, "here");
    ASSERT_TRUE(runUntil([&] { return timedOut.has_value(); }));
    EXPECT_FALSE(timedOut->succeeded);

    // The patient request is still waiting here and has to end without its callback being run.
    restart();
    EXPECT_FALSE(patientAnswered);
}

TEST_F(NetThreadsTest, DownloadsEndInExactlyOneOutcomeEach) {
    const std::string picture(300'000, 'p');
    server.answer("/picture", picture);
    FileUtils* files = FileUtils::getInstance();
    // This file plays two parts: the failed download to the same path must leave its text alone,
    // and as it is no folder, "kept/below" can't be written.
    files->writeFile(tempDir() + "kept", "old");

    Downloader downloader;
    std::vector<std::string> outcomes;
    std::int64_t lastProgress = 0;
    downloader.onDataTaskSuccess = [&](const DownloadTask& task, const std::string& data) {
        outcomes.push_back(task.identifier + (data == picture ? " whole" : " wrong"));
    };
    downloader.onFileTaskSuccess = [&](const DownloadTask& task) { outcomes.push_back(task.identifier + " stored"); };
    downloader.onTaskError = [&](const DownloadTask& task, int code, const std::string&) {
        outcomes.push_back(task.identifier + " failed " + std::to_string(code));
    };
    downloader.onTaskProgress = [&](const DownloadTask& task, std::int64_t received, std::int64_t) {
        if (task.identifier == "file") lastProgress = received;
    };

    std::vector<std::string> expected(10, "data whole");
    for (int i = 0; i < 10; ++i) downloader.createDownloadDataTask(server.url() + "picture", "data");
    // Nothing here creates the folder "new"; the download has to do so.
    downloader.createDownloadFileTask(server.url() + "picture", tempDir() + "new/picture", "file");
    downloader.createDownloadFileTask(server.url() + "nowhere", tempDir() + "kept", "missing");
    downloader.createDownloadFileTask(server.url() + "picture", tempDir() + "kept/below", "unwritable");
    // The unwritable one fails with 200, as the server did its part and only the storing went
    // wrong.
    expected.insert(expected.end(), {"file stored", "missing failed 404", "unwritable failed 200"});

    // Waits for 13 outcomes in whatever order they come. A task that reported twice would spoil
    // the comparison that follows.
    ASSERT_TRUE(runUntil([&] { return outcomes.size() == expected.size(); }));
    EXPECT_THAT(outcomes, testing::UnorderedElementsAreArray(expected));
    // Compared by hand, since EXPECT_EQ would print both long texts on a failure.
    EXPECT_TRUE(files->getStringFromFile(tempDir() + "new/picture") == picture);
    EXPECT_EQ(files->getStringFromFile(tempDir() + "kept"), "old");
    EXPECT_EQ(lastProgress, std::ssize(picture));
}

TEST_F(NetThreadsTest, ADownloaderDestroyedByItsOwnCallbackFallsSilent) {
    auto downloader = std::make_unique<Downloader>();
    int callCount = 0;
    downloader->onTaskError = [&](const DownloadTask&, int, const std::string&) {
        // Destroys the downloader along with the function that is running. The closure must last
        // until it returns, as the next line still uses a capture.
        downloader.reset();
        ++callCount;
    };
    // An empty address fails, so five errors are due; after the first one the other four must not
    // be reported.
    for (int i = 0; i < 5; ++i) downloader->createDownloadDataTask("");
    ASSERT_TRUE(runUntil([&] { return !downloader; }));
    runFrames(5);
    EXPECT_EQ(callCount, 1);
}
