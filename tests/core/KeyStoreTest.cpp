/*
 * Tests the store that keeps each key's value in its own encoded file, beside a key list in the
 * file CHECKD. Most tests save, drop the DataCoder instance with reopen, and load again, so that
 * the values must come from disk and not from memory. Others damage or delete files, or lower a
 * process limit to make writes fail, and check that older values survive. The expected states
 * compare the two sources: whether a key is listed, and whether its file is usable.
 */
#include <rapidjson/document.h>
#include <sys/resource.h>

#include <csignal>

#include "CoreTest.h"
#include "core/VeltoValueMap.h"

namespace {

namespace fs = std::filesystem;
using enum UserFileState;
using testing::ElementsAre;
using testing::IsEmpty;

class KeyStore : public CoreTest {
protected:
    static std::string pathOf(const std::string& key) {
        return store()->getUserDataPath() + DataCoder::encodeFileName(key);
    }
    // The bytes as they lie on disk, still encoded.
    static std::string contentsOf(const std::string& key) { return files()->getStringFromFile(pathOf(key)); }
    static void reopen() { DataCoder::destroyInstance(); }

    template <class T>
    static T load(const std::string& key, UserFileState expected = Present) {
        // Starts as zero or empty, so a load that finds nothing yields that.
        T value{};
        EXPECT_EQ(store()->loadValue(key, &value), expected) << key;
        return value;
    }

    template <class Container>
    static void expectRoundTrip(const Container& saved, size_t fileSize) {
        Container loaded;
        // Maps are tested for first because they have a key_type too and would otherwise be taken
        // for sets.
        if constexpr (requires { typename Container::mapped_type; }) {
            EXPECT_TRUE(store()->saveMap("KEY", saved));
            reopen();
            EXPECT_EQ(store()->loadMap("KEY", loaded), Present);
        } else if constexpr (requires { typename Container::key_type; }) {
            EXPECT_TRUE(store()->saveSet("KEY", saved));
            reopen();
            EXPECT_EQ(store()->loadSet("KEY", loaded), Present);
        } else {
            EXPECT_TRUE(store()->saveVector("KEY", saved));
            reopen();
            EXPECT_EQ(store()->loadVector("KEY", loaded), Present);
        }
        EXPECT_EQ(loaded, saved);
        EXPECT_EQ(contentsOf("KEY").size(), fileSize) << testing::PrintToString(saved);
    }
};

/// Lowers a resource limit for as long as it lives. A limit on the file size stands for a full disk.
class ProcessLimit {
public:
    ProcessLimit(int resource, rlim_t value) : resource(resource) {
        getrlimit(resource, &oldLimit);
        // Only the soft limit is lowered. With the hard one kept, the destructor may raise it
        // again without special rights.
        const rlimit limit{value, oldLimit.rlim_max};
        setrlimit(resource, &limit);
    }
    ~ProcessLimit() {
        setrlimit(resource, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    int resource;
    rlimit oldLimit{};
    // This initializer runs before the constructor's body, so the signal is already ignored when
    // the limit drops. By default SIGXFSZ ends the process; ignored, it lets the write fail with
    // an error instead.
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(KeyStore, SingleValuesSurviveARestart) {
    // The length is given because the text starts with a zero byte.
    const std::string bytes("\0\xff\n", 3);
    store()->saveValue("text", "two\nlines é");
    store()->saveValue("int", -7);
    store()->saveValue("two", 2);
    store()->saveValue("bool", true);
    store()->saveValue("float", 1.5f);
    store()->saveValue("long", 1LL << 40);
    store()->saveValue("double", 0.1);
    store()->setUserFileDefault("bytes", DataIO(bytes.data(), 3));
    reopen();

    EXPECT_EQ(load<std::string>("text"), "two\nlines é");
    EXPECT_EQ(load<int>("int"), -7);
    EXPECT_TRUE(load<bool>("bool"));
    // An int 2 read as a bool is false, not true.
    EXPECT_FALSE(load<bool>("two"));
    EXPECT_EQ(load<float>("float"), 1.5f);
    EXPECT_EQ(load<long long>("long"), 1LL << 40);
    EXPECT_EQ(load<double>("double"), 0.1);
    DataIO io;
    EXPECT_EQ(store()->getUserFileDefault("bytes", io), Present);
    EXPECT_EQ(io.getChars(), bytes);
    DataCoder::readDataFromEncodeBinFile(pathOf("int"), io, true);
    // -7 as four bytes, lowest first. The file itself differs, since it is encoded.
    EXPECT_EQ(io.getChars(), "\xf9\xff\xff\xff");
    EXPECT_NE(contentsOf("int"), io.getChars());
}

TEST_F(KeyStore, ContainersSurviveARestart) {
    using Text = std::string;
    // Number containers take 4 bytes a number and 3 for a checksum: 3 * 4 + 3 = 15, and an empty
    // one still takes 3.
    expectRoundTrip(std::set{3, 1, 2}, 15);
    expectRoundTrip(std::vector<int>{}, 3);
    expectRoundTrip(std::vector{2.5f, -1.f, 2.5f}, 15);
    expectRoundTrip(std::map<int, int>{{1, -1}, {2, 0}}, 19);
    expectRoundTrip(std::map<int, float>{{1, .5f}}, 11);
    // Containers with text have no checksum; each string ends in a zero byte: 2 + 1 + 3 = 6.
    // Numbers beside text take their plain size, so two one-letter keys with ints make 2 * (2 + 4)
    // = 12.
    expectRoundTrip(std::vector<Text>{"a", "", "bc"}, 6);
    expectRoundTrip(std::unordered_set<Text>{"a", "b"}, 4);
    expectRoundTrip(std::map<Text, int>{{"a", 0}, {"b", 256}}, 12);
    expectRoundTrip(std::unordered_map<Text, int64_t>{{"a", -(1LL << 50)}}, 10);
    expectRoundTrip(std::unordered_map<Text, Text>{{"a", ""}, {"b", "c"}}, 7);
    expectRoundTrip(std::map<int, Text>{{0, "zero"}}, 9);
}

// Saves that players already have must stay readable.
TEST_F(KeyStore, TheFilesKeepTheirFormat) {
    store()->saveSet("USER_SET", std::set{3, 1, 2});
    DataIO io;
    store()->getUserFileDefault("USER_SET", io);
    // The file name, the key list and the decoded bytes are pinned as literals, because a round
    // trip would still pass if writing and reading changed together. The numbers are stored in
    // sorted order, followed by the three checksum bytes.
    EXPECT_EQ(DataCoder::encodeFileName("USER_SET"), "nGIqUGId");
    EXPECT_EQ(contentsOf("CHECKD"), R"x({-qqA6E?G[)x");
    EXPECT_THAT(io.getBytes(), ElementsAre(1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 152, 72, 218));
}

TEST_F(KeyStore, ValueMapsAreSortedEscapedJson) {
    // Unescaped, this text would end its string and add a key x of its own; the line break and the
    // control character need escaping too.
    const std::string hostile = "\",\"x\":\"\\\n\x01";
    const ValueMap map{{"b", 7}, {"a", ValueMap{{"é/", hostile}}}};
    // The keys come out sorted whatever order they were given in, and the number is written as
    // text.
    EXPECT_EQ(DataCoder::writeValueMapToJsonString(map), R"({"a":{"é/":"\",\"x\":\"\\\n\u0001"},"b":"7"})");

    store()->saveValueMap("MAP", map);
    reopen();
    rapidjson::Document doc;
    EXPECT_EQ(store()->loadJsonDoc("MAP", doc), Present);
    EXPECT_EQ(VeltoValueMap(doc)["a"]["é/"].asString(), hostile);
}

TEST_F(KeyStore, StatesTellWhatIsMissing) {
    Value value;
    // The first default is for a key that was never saved, the second for one that is listed but
    // whose file is gone.
    EXPECT_EQ(store()->getUserFileDefault("A", value, "new", "damaged"), Absent);
    EXPECT_EQ(value.asString(), "new");

    store()->saveValue("A", "a");
    store()->saveValue("B", 2);
    fs::remove(pathOf("A"));
    EXPECT_EQ(store()->getUserFileDefault("A", value, "new", "damaged"), KeyOnly);
    EXPECT_EQ(value.asString(), "damaged");

    // With the list gone the value file alone is not trusted: the load reports FileOnly and gives
    // 0. Saving again lists the key anew.
    fs::remove(pathOf("CHECKD"));
    reopen();
    EXPECT_EQ(load<int>("B", FileOnly), 0);
    store()->saveValue("B", 3);
    EXPECT_EQ(load<int>("B"), 3);
}

TEST_F(KeyStore, DeletingTheLastKeyLeavesNothingBehind) {
    store()->saveValue("A", 1);
    // saveKey lists a key without a value, which is enough for checkKey to find it.
    store()->saveKey("B");
    store()->removeKey("A");
    reopen();
    EXPECT_EQ(store()->checkKey("A"), Absent);
    EXPECT_EQ(store()->checkKey("B"), Present);
    store()->removeKey("B");
    // The key list's own file has to go with the last key.
    EXPECT_TRUE(fs::is_empty(store()->getUserDataPath()));

    store()->saveValue("A", 1);
    store()->removeAllKeys();
    EXPECT_TRUE(fs::is_empty(store()->getUserDataPath()));
}

TEST_F(KeyStore, BadKeysTouchNothing) {
    store()->saveValue("A", 1);
    // An empty key, the key list's own name, and names that would lead out of the folder. Removing
    // them must do nothing either, or CHECKD would take the list with it.
    for (const char* key : {"", "CHECKD", "../A", "a/b", ".."}) {
        EXPECT_FALSE(store()->saveValue(key, 2)) << key;
        store()->removeKey(key);
    }
    reopen();
    EXPECT_THAT(store()->getAllKeys(), ElementsAre("A"));
}

TEST_F(KeyStore, DamagedFilesReadAsTheirDefaults) {
    store()->saveValue("INT", 5);
    store()->saveSet("SET", std::set{1, 2, 3});
    const std::string whole = contentsOf("SET");
    // Each of the 15 bytes is changed by one bit in turn, and the file is also cut at each length
    // from 0 to 14.
    for (size_t i = 0; i < whole.size(); ++i) {
        std::string flipped = whole;
        flipped[i] ^= 1;
        for (const std::string& damaged : {flipped, whole.substr(0, i)}) {
            putFile(pathOf("SET"), damaged);
            // The 9 shows that a failed load empties the container rather than leaving the old
            // contents. The state is still Present, as the key is listed and its file exists.
            std::set loaded{9};
            EXPECT_EQ(store()->loadSet("SET", loaded), Present);
            EXPECT_THAT(loaded, IsEmpty()) << i;
        }
    }
    std::vector<int> values;
    // The file is now the last one from the loop, cut to 14 bytes, which can't be whole numbers
    // plus a checksum: that gives 0. Without its first 4 bytes the file has a fitting length of 11
    // but a wrong checksum, which gives -1. This method takes the encoded file name, not the key.
    EXPECT_EQ(store()->readIntVecWithChecksum(DataCoder::encodeFileName("SET"), values), 0);
    putFile(pathOf("SET"), whole.substr(4));
    EXPECT_EQ(store()->readIntVecWithChecksum(DataCoder::encodeFileName("SET"), values), -1);
    EXPECT_EQ(load<int>("INT"), 5);

    // Both are shorter than the 4 bytes of an int, so no value can be read.
    for (const char* cut : {"abc", ""}) {
        putFile(pathOf("INT"), cut);
        EXPECT_EQ(load<int>("INT", Absent), 0);
    }
    DataIO io;
    // The file is empty by now, which counts like a missing one for a listed key.
    EXPECT_EQ(store()->getUserFileDefault("INT", io), KeyOnly);
}

TEST_F(KeyStore, TheFirstRecordOfAKeyWinsAndACutOneIsDropped) {
    // Each record is a key, a zero byte and a 4-byte number: a = 1, a = 2, then b with only one
    // byte of its number. The literal's own closing zero is left out of the length.
    const char records[] = "a\0\1\0\0\0a\0\2\0\0\0b\0\3";
    store()->setUserFileDefault("MAP", DataIO(records, sizeof records - 1));
    std::map<std::string, int> loaded;
    store()->loadMap("MAP", loaded);
    EXPECT_THAT(loaded, ElementsAre(testing::Pair("a", 1)));
}

TEST_F(KeyStore, AFullDiskKeepsTheOldValuesAndSaysSo) {
    store()->saveValue("TEXT", "old");
    store()->saveSet("SET", std::set{1});
    {
        // Every value saved here needs more than 2 bytes, so each write breaks off partway.
        const ProcessLimit fullDisk(RLIMIT_FSIZE, 2);
        EXPECT_FALSE(store()->saveValue("TEXT", "newer"));
        EXPECT_FALSE(store()->saveSet("SET", std::set{2}));
        EXPECT_FALSE(store()->saveValue("NEW", 1));
    }
    reopen();
    std::set<int> set;
    store()->loadSet("SET", set);
    EXPECT_THAT(set, ElementsAre(1));
    EXPECT_EQ(load<std::string>("TEXT"), "old");
    // A key whose value could not be written must not be listed.
    EXPECT_EQ(store()->checkKey("NEW"), Absent);
}

TEST_F(KeyStore, BeingKilledInMidSaveKeepsTheOldValues) {
    store()->saveValue("TEXT", "old");
    const auto saveAndDie = [](const char* key) {
        const ProcessLimit fullDisk(RLIMIT_FSIZE, 2);
        // Must come after the limit, whose constructor sets the signal to be ignored. Now the
        // first write past 2 bytes kills the process in the middle of the save. EXPECT_EXIT runs
        // this in a child process, so the test's own limits stay untouched.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        store()->saveValue(key, "newer");
    };
    EXPECT_EXIT(saveAndDie("TEXT"), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EXIT(saveAndDie("NEW"), testing::KilledBySignal(SIGKILL), "");
    reopen();
    EXPECT_EQ(load<std::string>("TEXT"), "old");
}

TEST_F(KeyStore, AFailedKeyListWriteIsRetriedAtTheNextSave) {
    {
        // The int's 4 bytes just fit, but the key list is longer and fails, so the save as a whole
        // reports false.
        const ProcessLimit roomForTheValueOnly(RLIMIT_FSIZE, 4);
        EXPECT_FALSE(store()->saveValue("SCORE", 1));
    }
    // The list has to be written now although the same instance has seen this key before; the
    // reopen shows whether it was.
    EXPECT_TRUE(store()->saveValue("SCORE", 2));
    reopen();
    EXPECT_EQ(load<int>("SCORE"), 2);
}

TEST_F(KeyStore, AKeyListThatWouldNotOpenIsMergedNotReplaced) {
    store()->saveValue("OLD", 1);
    reopen();
    {
        // With no file descriptor to be had, the new instance can't read the key list and starts
        // out empty. It stays in use after the limit is lifted, so the next save must bring in the
        // keys on disk before it writes the list.
        const ProcessLimit nothingOpens(RLIMIT_NOFILE, 0);
        store();
    }
    ASSERT_THAT(store()->getAllKeys(), IsEmpty());
    EXPECT_TRUE(store()->saveValue("NEW", 2));
    reopen();
    EXPECT_EQ(load<int>("OLD"), 1);
    EXPECT_EQ(load<int>("NEW"), 2);
}

TEST_F(KeyStore, AStreamedFileAppearsWholeAndReadsBackInPieces) {
    const std::string path = tempDir() + "stream";
    EXPECT_FALSE(store()->startWriteDataToEncodeBinFile(tempDir() + "no/folder", true));
    ASSERT_TRUE(store()->startWriteDataToEncodeBinFile(path, true));
    store()->continueWriteDataToEncodeBinFile("ab", 2);
    store()->continueWriteDataToEncodeBinFile("c", 1);
    // Nothing may be seen under the final name until the writing is ended.
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(store()->endWriteDataToEncodeBinFile());

    DataIO piece;
    EXPECT_EQ(store()->startReadDataFromEncodeBinFile(path, true), 3u);
    store()->continueReadDataFromEncodeBinFile(piece, 1);
    // Three bytes are asked for but two are left; the piece keeps its full length and the rest is
    // zero.
    store()->continueReadDataFromEncodeBinFile(piece, 3);
    EXPECT_THAT(piece.getBytes(), ElementsAre('b', 'c', 0));
    EXPECT_TRUE(store()->endReadDataFromEncodeBinFile());
    // No read is open any more, so ending it again reports false.
    EXPECT_FALSE(store()->endReadDataFromEncodeBinFile());
}

}  // namespace
