/*
 * Checks how the game's tables, settings and language files are read from a temporary res folder
 * that each test fills. The table tests collect the ids of the rows they are handed in one string,
 * so a single comparison shows both which rows were read and in what order. The language tests
 * ship files that contain their own names, so the text read back tells which folder won.
 */
#include <rapidjson/document.h>

#include "CoreTest.h"
#include "core/GameSettings.h"
#include "core/HttpSender.h"
#include "core/LanguageManager.h"
#include "core/StaticInfo.h"
#include "core/VeltoGlobalSetting.h"
#include "engine/java/JavaMethodTable.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The keys are neither rising nor falling, so document order (915) can't be mistaken for sorted
// order (159).
constexpr const char* kTable = R"({
  "9": {"id": "9"},
  "1": {"id": "1"},
  "5": {"id": "5"}
})";

class Tables : public CoreTest {
protected:
    std::string ids;
    const StaticInfo::RowReader noteId = [this](const VeltoValueMap& row) { ids += row["id"].asString(); };
};

TEST_F(Tables, AScrambledTableLoadsInDocumentOrderAndUnscramblesAgain) {
    const std::string res = tempDir() + "res/";
    putAsset("plain.json", kTable);
    // The list holds pairs of lines, a source and then a target. Windows line ends are accepted,
    // and a last source without a target is passed over.
    putAsset("tables/inputFilesList.txt", "plain.json\r\n" + res + "table.json\r\nunpaired");
    DataCoder::startEncode();
    StaticInfo::loadBaseInfo("table.json", noteId);
    EXPECT_EQ(ids, "915");

    // The second pair has a missing source and the same target as the first: it must leave the
    // good again.json alone.
    putAsset("tables/inputFilesList.txt", "table.json\n" + res + "again.json\nmissing.json\n" + res + "again.json");
    DataCoder::startDecode();
    EXPECT_EQ(files()->getStringFromFile("again.json"), kTable);
}

TEST_F(Tables, PartialWalksNameTheNextRow) {
    putTable("table.json", kTable);
    // Each call reads one row and returns the key after it. Row 5 is the last, so nothing follows;
    // 7 doesn't exist, so nothing is read, and ids ends as 95.
    EXPECT_EQ(StaticInfo::loadOneBaseInfoByID("table.json", "9", noteId), "1");
    EXPECT_EQ(StaticInfo::loadOneBaseInfoByID("table.json", "5", noteId), "");
    EXPECT_EQ(StaticInfo::loadOneBaseInfoByID("table.json", "7", noteId), "");
    EXPECT_EQ(std::exchange(ids, ""), "95");

    const auto isNot = [](const VeltoValueMap& row, const Value& id) { return row["id"].asInt() != id.asInt(); };
    // The walk starts at the given key, or at the first row if that is empty, and stops at the
    // first row the condition refuses, returning its key. So 9 and 1 are read before 5 stops it;
    // the next walk reads 1 and 5 and reaches the end.
    EXPECT_EQ(StaticInfo::loadGroupBaseInfos("table.json", "", isNot, 5, noteId), "5");
    EXPECT_EQ(StaticInfo::loadGroupBaseInfos("table.json", "1", isNot, 9, noteId), "");
    EXPECT_EQ(ids, "9115");
}

TEST_F(Tables, AnUnreadableTableHasNoRows) {
    StaticInfo::loadBaseInfo("missing.json", noteId);
    // An empty file, an array in place of an object, and an object cut before its last brace. The
    // cut one holds a whole row, which must not be delivered either.
    for (const char* json : {"", "[1]", R"({"1": {"id": "1"})"}) {
        putTable("bad.json", json);
        StaticInfo::loadBaseInfo("bad.json", noteId);
        EXPECT_EQ(StaticInfo::loadOneBaseInfoByID("bad.json", "1", noteId), "");
    }
    EXPECT_EQ(ids, "");
}

TEST(Cells, SplitIntoGroupsAndItems) {
    std::vector<std::string> groups;
    const auto note = [&](const char* group) { groups.push_back(group); };
    for (const char* empty : {"-", "", ";;"}) EXPECT_FALSE(StaticInfo::loadStringsInfoToGroup(empty, note));
    // Empty groups are skipped, but a dash stands for "nothing" only when it is the whole cell;
    // here it is an ordinary group.
    EXPECT_TRUE(StaticInfo::loadStringsInfoToGroup("1|2;;-;", note));
    EXPECT_THAT(groups, ElementsAre("1|2", "-"));

    int a = 0, b = 0, c = 9;
    // The empty item is skipped without using up a target, so 5x goes to b and is read as 5. With
    // no item left, c keeps its 9.
    EXPECT_TRUE(StaticInfo::loadStringsInfoToInt("-4||5x|", {&a, &b, &c}));
    EXPECT_FALSE(StaticInfo::loadStringsInfoToInt("-", {&a}));
    EXPECT_THAT((std::array{a, b, c}), ElementsAre(-4, 5, 9));

    std::set<int> set;
    StaticInfo::loadStringInfoToIntSet("3|1|3", &set);
    EXPECT_THAT(set, ElementsAre(1, 3));
    // A dash empties the set rather than leaving the earlier 1 and 3 in it.
    StaticInfo::loadStringInfoToIntSet("-", &set);
    EXPECT_THAT(set, IsEmpty());

    const Value cell = "a|b;;c";
    std::map<int, ValueVector> items;
    // The empty group between the semicolons takes no index, so c arrives as group 1.
    StaticInfo::loadMultiGroupData(cell, [&](int index, const ValueVector& group) { items[index] = group; });
    EXPECT_EQ(items, (std::map<int, ValueVector>{{0, {"a", "b"}}, {1, {"c"}}}));

    EXPECT_EQ(StaticInfo::getColorFromHexString("0aFf10"), Color3B(10, 255, 16));
    // Seven digits are not a colour, and white is the answer.
    EXPECT_EQ(StaticInfo::getColorFromHexString("0aFf100"), Color3B(255, 255, 255));
}

TEST_F(Tables, ResIsAddedToTheSearchPathsOnlyWhenNoneLeadsThroughIt) {
    // In the first four, res is a whole folder name within the path; in the last it is only the
    // start of a longer name, so res is appended.
    for (const std::string path : {"res", "res/", "assets/res", "/data/res/ui", "resources/"}) {
        files()->setSearchPaths({path});
        VeltoGlobalSetting::checkToAddSearchPath();
        EXPECT_EQ(files()->getSearchPaths().back(), path == "resources/" ? "res" : path);
        EXPECT_EQ(files()->getSearchPaths().size(), path == "resources/" ? 2u : 1u);
    }
}

TEST_F(Tables, GameSettingsComeFromTheFirstRow) {
    // A value runs to the end of its line and loses its further colons, so a:b:c gives bc. The
    // first line for a key wins over a:second, and a line with an empty key is dropped.
    putTable("table/table_game_settings.json", R"({"1": {"gameName": "Game", "serverUrl": "http://127.0.0.1/",
        "iosKeyValues": "-", "gameKeyValues": "a:b:c\r\n\n:lost\na:second\nbare"}, "2": {"gameName": "Other"}})");
    const GameSettings* settings = GameSettings::getInstance();
    EXPECT_EQ(settings->getGameName(), "Game");
    EXPECT_EQ(settings->getGameKeyValue("a"), "bc");
    EXPECT_EQ(settings->getGameKeyValue(""), "");
    EXPECT_EQ(settings->getIosKeyValue("a"), "");
    EXPECT_EQ(HttpSender::getInstance()->getServerURL(), "http://127.0.0.1/");
}

class Languages : public CoreTest {
protected:
    static LanguageManager* manager() { return LanguageManager::getInstance(); }

    /// Each file holds its own name.
    void ship(std::initializer_list<const char*> names) const {
        for (const char* name : names) putAsset(name, name);
    }

    static std::string fontFor(const std::string& language) {
        manager()->setLanguage(language);
        manager()->checkToInsertNowLanguagePathToSearchPathTop("res/ui", "ui/cfont.ttf");
        return files()->getStringFromFile("ui/cfont.ttf");
    }
};

TEST_F(Languages, TheDevicesLanguageFallsBackToItsFamilyAndThenToNone) {
    ship({"text/en/hi.vtx", "text/zh/hi.vtx", "text/zh_CN/hi.vtx", "text/hi.vtx"});
    std::string device;
    JavaMethodTable java;
    // The lambda reads device by reference, so each round below can change what the Java side
    // answers.
    java.define("com/zevodezade/lib/SDKManager", "getSystemLanguage", [&] { return device; });
    JavaBackend::setCurrent(&java);
    // zh_CN has its own folder and must not stop at zh; zh_TW has none and falls back to zh. For
    // fr_FR and for no language, the file outside the language folders is used.
    for (const auto& [code, text] : {std::pair{"en_US", "text/en/hi.vtx"},
                                     {"zh_CN", "text/zh_CN/hi.vtx"},
                                     {"zh_TW", "text/zh/hi.vtx"},
                                     {"fr_FR", "text/hi.vtx"},
                                     {"", "text/hi.vtx"}}) {
        device = code;
        manager()->refreshNowUseLanuageBySystemLanuage();
        EXPECT_EQ(DataCoder::getStringByTextID("hi"), text) << code;
    }
    // java is local to this test, so the backend has to let go of it before it is destroyed.
    JavaBackend::setCurrent(nullptr);
    EXPECT_EQ(manager()->getStringByTextID("missing"), "");
}

TEST_F(Languages, AResourceComesFromTheLanguageThenFromTheDefaults) {
    ship({"lang_en/a.png", "lang/a.png", "lang/b.png"});
    manager()->setLanguage("en");
    // A name found in neither folder, like c, comes back unchanged.
    EXPECT_THAT(manager()->getLanguageResources({"a", "b", "c"}, ".png"), ElementsAre("lang_en/a", "lang/b", "c"));
    manager()->setLanguage("");
    EXPECT_EQ(manager()->getLanguageResource("a", ".png"), "lang/a");
}

TEST_F(Languages, OneLanguageFolderAtATimeBeatsTheDefaults) {
    ship({"ui/cfont.ttf", "ui/zh/ui/cfont.ttf", "ui/zh_CN/ui/cfont.ttf"});
    EXPECT_EQ(fontFor("zh_CN"), "ui/zh_CN/ui/cfont.ttf");
    // Asking again for the same language must not add its folder a second time: the paths stay at
    // two, res and that folder.
    EXPECT_EQ(fontFor("zh_CN"), "ui/zh_CN/ui/cfont.ttf");
    EXPECT_EQ(files()->getSearchPaths().size(), 2u);
    EXPECT_EQ(fontFor("zh"), "ui/zh/ui/cfont.ttf");

    // This path begins like the zh folder but belongs to no language, so it has to survive when
    // the language folder is taken out.
    const std::string lookalike = tempDir() + "res/ui/zh_extras";
    files()->addSearchPath(lookalike);
    EXPECT_EQ(fontFor("fr"), "ui/cfont.ttf");
    EXPECT_THAT(files()->getSearchPaths(), ElementsAre("res", lookalike));
}

}  // namespace
