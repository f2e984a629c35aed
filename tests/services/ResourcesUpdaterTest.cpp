/*
 * Runs the resource updater against a local HTTP server and a temporary folder, and checks which
 * files and which version are left afterwards. The fixture ships a manifest of version 1.9;
 * `update` puts an offer on the server, runs a new updater to its end and turns the callback that
 * came into one code. The server and the update folder carry over from one `update` to the next
 * within a test, so later runs build on earlier ones and request counts add up.
 */
#include <filesystem>

#include "core/DataCoder.h"
#include "engine/storage/FileUtils.h"
#include "services/resources/ResourcesUpdater.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using Code = ResourcesUpdater::Code;
using testing::UnorderedElementsAre;

// The published SHA-256 of "abc".
constexpr char kDigest[] = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

class ResourcesUpdaterThreads : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        files->writeFile(tempDir() + "main.manifest", DataCoder::encodeAssetString(manifest("1.9", {})));
        server.answer("/files/a.txt", "abc");
        server.answer("/files/sub/b c.txt", "abc");
    }

    // Paths go into the JSON as they are, so a caller must escape them. Each asset gets the digest
    // of "abc", so a file passes its check only if the server answers with that text. Version "2"
    // with "a.txt" gives an `assets` object with the one key "a.txt".
    std::string manifest(const char* version, std::initializer_list<const char*> paths) const {
        std::string assets;
        for (const char* path : paths) {
            assets += fmt::format(R"({}"{}": {{"sha256": "{}"}})", assets.empty() ? "" : ",", path, kDigest);
        }
        return fmt::format(
            R"({{"version": "{}", "packageUrl": "{}files/", "remoteManifestUrl": "{}latest", "assets": {{{}}}}})",
            version, server.url(), server.url(), assets);
    }

    /// A whole run of a new updater of the shipped manifest against this offer; gives how it ended.
    Code update(const std::string& offer, const std::string& shipped = "main.manifest") {
        server.answer("/latest", offer);
        // The update folder stays when the old updater leaves the scene, so the new one meets what
        // was installed before.
        if (updater) updater->removeFromParent();
        updater = ResourcesUpdater::create(tempDir() + shipped, "main\\");
        scene()->addChild(updater);
        std::optional<Code> end;
        // This callback and the next refer to the local `end`. A test that starts the same updater
        // again must first set its own.
        updater->setOnErrorCallback([&](Code code, const std::string&) { end = code; });
        updater->setOnSuccessCallback(
            [&](bool already) { end = already ? Code::AlreadyUpToDate : Code::UpdateFinished; });
        updater->setOnProgressCallback([this](float percent, float) { progress = percent; });
        updater->startUpdate();
        EXPECT_TRUE(runUntil([&] { return end.has_value(); }));
        // After a timeout the expectation above has failed already, and Progress matches no code
        // that a test waits for.
        return end.value_or(Code::Progress);
    }

    // Lists the top level only, so "sub" stands for itself and not for its files. The order is
    // unspecified, which is why the tests compare without order.
    std::vector<std::string> folder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(updater->getUpdatePath())) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

    // Counts since the server was started, including requests that were answered with an error.
    long requestsFor(const std::string& path) const {
        return std::ranges::count(server.requests(), path, &LoopbackServer::Request::path);
    }

    FileUtils* files = FileUtils::getInstance();
    LoopbackServer server;
    ResourcesUpdater* updater = nullptr;
    float progress = 0;
};

TEST_F(ResourcesUpdaterThreads, AnUpdateIsFetchedOnceKeptScrambledAndCanBeForgotten) {
    // 1.10 counts as newer than 1.9, so the parts are compared as numbers; as text, "1.10" would
    // come first.
    const std::string offer = manifest("1.10", {"a.txt", "sub/b c.txt"});
    ASSERT_EQ(update(offer), Code::UpdateFinished);
    EXPECT_EQ(progress, 100);
    EXPECT_THAT(folder(), UnorderedElementsAre("a.txt", "sub", "main.manifest.remote"));
    EXPECT_THAT(files->getStringFromFile(updater->getUpdatePath() + "main.manifest.remote"),
                testing::Not(testing::HasSubstr("version")));

    EXPECT_EQ(update(offer), Code::AlreadyUpToDate);
    EXPECT_THAT(folder(), UnorderedElementsAre("a.txt", "sub", "main.manifest.remote"));
    EXPECT_EQ(update(manifest("2", {"a.txt"})), Code::UpdateFinished);
    // Three runs fetched the file once: the second was up to date, and the third offered the same
    // digest for a file already in place.
    EXPECT_EQ(requestsFor("/files/a.txt"), 1);

    updater->addUpdatePathToSearchPath();
    EXPECT_EQ(files->getStringFromFile("a.txt"), "abc");
    // Version 2 no longer lists this file, so that update removed it.
    EXPECT_FALSE(files->isFileExist("sub/b c.txt"));
    updater->deleteLocalVersion();
    EXPECT_FALSE(files->isFileExist("a.txt"));
    EXPECT_EQ(updater->getLocalVersion(), "1.9");
}

TEST_F(ResourcesUpdaterThreads, AManifestIsNamedAfterItsLastFolderSeparatorOnly) {
    // The backslash is part of the file name here. The second run finds the stored manifest under
    // the same name and is up to date.
    const std::string shipped = "we\\ird.manifest";
    files->writeFile(tempDir() + shipped, DataCoder::encodeAssetString(manifest("1.9", {})));
    const std::string offer = manifest("2", {"a.txt"});
    ASSERT_EQ(update(offer, shipped), Code::UpdateFinished);
    EXPECT_THAT(folder(), UnorderedElementsAre("a.txt", "we\\ird.manifest.remote"));
    EXPECT_EQ(update(offer, shipped), Code::AlreadyUpToDate);
}

TEST_F(ResourcesUpdaterThreads, AnUpdateWhoseManifestCannotBeStoredIsAnErrorNotASuccess) {
    // This run is needed for its folder: `create_directory` makes one level only, so the update
    // path must exist before the next line.
    ASSERT_EQ(update(manifest("1.9", {})), Code::AlreadyUpToDate);
    // A directory under the manifest's name keeps the file from being written.
    std::filesystem::create_directory(updater->getUpdatePath() + "main.manifest.remote");
    EXPECT_EQ(update(manifest("2", {"a.txt"})), Code::InstallFailed);
}

TEST_F(ResourcesUpdaterThreads, AMissingOrCutFileIsTriedTwiceAndThenNothingChanges) {
    // "ab" arrives complete but does not match the digest of "abc".
    server.answer("/files/cut.txt", "ab");
    for (const std::string bad : {"missing.txt", "cut.txt"}) {
        EXPECT_EQ(update(manifest("2", {"a.txt", bad.c_str()})), Code::UpdateFailed);
        EXPECT_EQ(requestsFor("/files/" + bad), 2);
        // The good file of the same offer was not installed either, as an update takes effect
        // whole or not at all.
        EXPECT_FALSE(files->isFileExist(updater->getUpdatePath() + "a.txt"));
        EXPECT_EQ(updater->getLocalVersion(), "1.9");
    }
}

TEST_F(ResourcesUpdaterThreads, FailedFilesAreForgottenWhenTheServerOffersSomethingElse) {
    // The first offer is the shipped version again, and the second cannot be parsed. After either,
    // there must be nothing left to resume from the failed run.
    for (const std::string& next : {manifest("1.9", {}), std::string("{")}) {
        ASSERT_EQ(update(manifest("2", {"missing.txt"})), Code::UpdateFailed);
        bool ended = false;
        updater->setOnErrorCallback([&](Code, const std::string&) { ended = true; });
        updater->setOnSuccessCallback([&](bool) { ended = true; });
        server.answer("/latest", next);
        updater->startUpdate();
        ASSERT_TRUE(runUntil([&] { return ended; }));
        ASSERT_FALSE(updater->tryToResumeUpdateFromError()) << next;
    }
}

TEST_F(ResourcesUpdaterThreads, AnEarlierUpdaterOfTheFolderDoesNotHearALaterOne) {
    ASSERT_EQ(update(manifest("1.9", {})), Code::AlreadyUpToDate);
    // `update` takes the old updater out of the scene, so this reference keeps it alive through
    // the later run. Its success callback is cleared because it refers to a variable of the
    // `update` call that has returned.
    const RefPtr earlier(updater);
    earlier->setOnSuccessCallback(nullptr);
    ASSERT_EQ(update(manifest("2", {"a.txt"})), Code::UpdateFinished);
    updater->reset();
    EXPECT_EQ(updater->getLocalVersion(), "2");
}

TEST_F(ResourcesUpdaterThreads, AHostileManifestIsRefusedWhole) {
    // The four backslashes are two in the JSON and one in the path that is read from it. Each bad
    // path comes with the good "a.txt", which must not be requested either.
    for (const char* path : {"../a.txt", "sub/../../a.txt", "/a.txt", "..\\\\a.txt", "", "project.manifest"}) {
        EXPECT_EQ(update(manifest("2", {"a.txt", path})), Code::ManifestParseFailed) << path;
    }
    // In turn: no object at the top, text that is cut off, `assets` as a number, and an asset that
    // is a number.
    for (const char* text :
         {"[]", "{", R"({"version": "2", "assets": 1})", R"({"version": "2", "assets": {"a": 1}})"}) {
        EXPECT_EQ(update(text), Code::ManifestParseFailed) << text;
    }
    EXPECT_EQ(requestsFor("/files/a.txt"), 0);
}

}  // namespace
