/*
 * Checks how files are looked up, that a failed write leaves the old file whole, that leftover
 * drafts are cleared and that a data folder is locked. The fixture points the shared FileUtils at
 * a temporary folder as its resource root, so relative names are looked up there, and puts the
 * real root back afterwards.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/storage/DataFolderLock.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineTest.h"

using testing::Contains;
using testing::HasSubstr;

class FileUtilsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        files->setResourceRoot(tempDir());
    }
    void TearDown() override {
        files->setResourceRoot(realRoot);
        EngineTest::TearDown();
    }

    void put(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = tempDir() + name;
        ASSERT_TRUE(files->createDirectory(path.parent_path()));
        ASSERT_TRUE(files->writeFile(path, bytes));
    }

    FileUtils* files = FileUtils::getInstance();
    // Read while the fixture is built, before SetUp changes the root. It must stay below files,
    // which it is initialised from.
    const std::string realRoot = files->getResourceRoot();
};

TEST_F(FileUtilsTest, TheFirstSearchPathWinsAndTheRootComesLast) {
    put("a.txt", "root");
    put("res/a.txt", "shipped");
    put("update/a.txt", "updated");
    EXPECT_EQ(files->getStringFromFile("a.txt"), "root");

    files->addSearchPath("res");
    EXPECT_EQ(files->getStringFromFile("a.txt"), "shipped");
    files->addSearchPath(tempDir() + "update/", true);
    EXPECT_EQ(files->getStringFromFile("a.txt"), "updated");
    // Neither search path holds res/a.txt, so the lookup falls through to the root. An absolute
    // name skips the search.
    EXPECT_EQ(files->getStringFromFile("res/a.txt"), "shipped");
    EXPECT_EQ(files->getStringFromFile(tempDir() + "a.txt"), "root");

    ASSERT_TRUE(files->removeDirectory(tempDir() + "update"));
    EXPECT_EQ(files->getStringFromFile("a.txt"), "shipped");
}

TEST_F(FileUtilsTest, AMissIsNotRememberedAndAFolderIsNotAFile) {
    put("folder/empty", "");
    for (const std::string& name : {std::string("late"), std::string("folder"), tempDir() + "folder", std::string()}) {
        EXPECT_FALSE(files->isFileExist(name)) << name;
        EXPECT_EQ(files->readFile(name), std::nullopt) << name;
    }
    EXPECT_TRUE(files->isDirectoryExist("folder"));

    // The copy goes past FileUtils, which can learn only from the disk that the file now exists.
    // The empty text read from it must also differ from the nullopt of a miss.
    std::filesystem::copy(tempDir() + "folder/empty", tempDir() + "late");
    EXPECT_EQ(files->readFile("late"), "");
}

TEST_F(FileUtilsTest, AWriteThatFailsHalfWayKeepsTheOldFileAndSaysSo) {
    const std::string saved("old\0bytes", 9);
    put("saves/game", saved);

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, so it can be raised again. Past 16 bytes the kernel sends
    // SIGXFSZ, which would end the process; with the signal ignored, the write of 100 bytes fails
    // with an error instead. The limit holds for the whole process, so the checks wait until it is
    // lifted.
    const rlimit fullDisk{16, limit.rlim_max};
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool written = files->writeFile(tempDir() + "saves/game", std::string(100, 'x'));
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(files->getStringFromFile("saves/game"), saved);
    // A single entry means that no half-written draft was left beside the saved file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tempDir() + "saves"), {}), 1);
    EXPECT_THAT(logLines(), Contains(HasSubstr("saves/game")));
}

TEST_F(FileUtilsTest, DraftsThatAKilledGameLeftAreRemovedAtTheNextStart) {
    const std::string folder = tempDir() + "player/";
    // A draft's name ends in a dot, the word draft and nothing but digits, so notes.draft,
    // a.draft2b and draft3 do not count. The sweep covers the folder and two levels below it.
    const char* drafts[] = {"li.dat.draft7", "userdata/XyIXTj.draft12", "userdata/graph/7_50_50.draft3"};
    // Deeper down than the game writes lie the player's own files.
    const char* kept[] = {"li.dat", "notes.draft", "userdata/a.draft2b", "userdata/draft3", "a/b/c/notes.draft1"};
    for (const char* name : drafts) put("player/" + std::string(name), "half");
    for (const char* name : kept) put("player/" + std::string(name), "whole");

    ASSERT_TRUE(files->setWritablePath(folder));
    for (const char* name : drafts) EXPECT_FALSE(files->isFileExist(folder + name)) << name;
    for (const char* name : kept) EXPECT_EQ(files->readFile(folder + name), "whole") << name;
}

TEST_F(FileUtilsTest, AnUnusableDataFolderIsRefused) {
    put("file", "");
    // A regular file stands where a folder is needed, so the path cannot be made, and the earlier
    // writable path stays.
    EXPECT_FALSE(files->setWritablePath(tempDir() + "file/below"));
    EXPECT_EQ(files->getWritablePath(), tempDir() + "data/");

    const DataFolderLock lock(tempDir() + "file/below");
    EXPECT_FALSE(lock.isHeld());
    EXPECT_THAT(lock.getProblem(), HasSubstr("cannot write"));
}

TEST_F(FileUtilsTest, ADataFolderTakesOneGameAtATime) {
    const std::string folder = tempDir() + "new/player";
    {
        const DataFolderLock first(folder);
        // Both locks live in this one process, so a lock has to belong to its object and not to
        // the process. Leaving the block releases it, and the folder can be taken again.
        const DataFolderLock second(folder);
        EXPECT_TRUE(first.isHeld());
        EXPECT_FALSE(second.isHeld());
        EXPECT_THAT(second.getProblem(), HasSubstr("already running"));
    }
    EXPECT_TRUE(DataFolderLock(folder).isHeld());
}
