/*
 * Checks that settings keep their type and value through a restart and a kill, and what happens
 * when the database file is damaged or cannot be used. UserDefault opens its database again by
 * itself on the first call after close, so the tests close it before they replace the file or
 * fork.
 */
#include <csignal>

#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "support/EngineTest.h"

class UserDefaultTest : public EngineTest {
protected:
    std::string databasePath() const { return files->getWritablePath() + "settings.db"; }

    FileUtils* files = FileUtils::getInstance();
    UserDefault* settings = UserDefault::getInstance();
};

TEST_F(UserDefaultTest, TypedValuesOutliveARestartAndOthersGiveTheDefault) {
    const std::string awkward("it's\0\xff", 6);
    settings->setStringForKey("'; DROP TABLE settings; --", awkward);
    settings->setStringForKey("digits", "007");
    settings->setStringForKey("empty", "");
    settings->setIntegerForKey("gold", -5);
    settings->setBoolForKey("music", false);
    settings->setIntegerForKey("gone", 1);
    settings->deleteValueForKey("gone");
    restart();

    EXPECT_EQ(settings->getStringForKey("'; DROP TABLE settings; --"), awkward);
    EXPECT_EQ(settings->getStringForKey("digits"), "007");
    EXPECT_EQ(settings->getStringForKey("empty", "default"), "");
    EXPECT_EQ(settings->getIntegerForKey("gold"), -5);
    EXPECT_FALSE(settings->getBoolForKey("music", true));
    EXPECT_EQ(settings->getIntegerForKey("gone", 9), 9);
    // Types are not converted: 007 was stored as text, so asking for an integer gives the default
    // 9 and not 7.
    EXPECT_EQ(settings->getIntegerForKey("digits", 9), 9);
    EXPECT_EQ(settings->getStringForKey("gold", "default"), "default");
}

TEST_F(UserDefaultTest, AValueSurvivesAKillStraightAfterTheCall) {
    settings->close();
    // The call runs in a forked child, and SIGKILL leaves it no chance to flush or to run
    // destructors. This process never had the value in memory, so the 77 read back below must come
    // from the file.
    EXPECT_EXIT((settings->setIntegerForKey("gold", 77), std::raise(SIGKILL)), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(settings->getIntegerForKey("gold"), 77);
}

TEST_F(UserDefaultTest, EachDamagedDatabaseIsSetAsideAndThePlayerIsTold) {
    // 300 values of 50 bytes make at least 15,000 bytes, so the file reaches past offset 8192,
    // where the third case overwrites 64.
    for (int i = 0; i < 300; ++i) settings->setStringForKey("key" + std::to_string(i), std::string(50, 'v'));
    settings->close();
    const std::string sound = files->getStringFromFile(databasePath());
    const std::pair<std::string, std::string> damages[] = {
        {".damaged", std::string(500, '?')},
        {".damaged2", sound.substr(0, sound.size() / 2)},
        {".damaged3", std::string(sound).replace(8192, 64, 64, '\xff')},
    };

    // Files set aside earlier stay, so the suffix numbers follow the order of the rows. The first
    // call after the swap, hasKey, meets the damage, which is why stderr is captured around it.
    for (const auto& [suffix, damaged] : damages) {
        files->writeFile(databasePath(), damaged);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(settings->hasKey("key1"));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(databasePath() + suffix));
        EXPECT_TRUE(files->getStringFromFile(databasePath() + suffix) == damaged) << suffix;

        settings->setIntegerForKey("gold", 3);
        settings->close();
        EXPECT_EQ(settings->getIntegerForKey("gold"), 3);
        settings->close();
    }
}

TEST_F(UserDefaultTest, WithoutAUsableFileValuesLastForTheRun) {
    // A folder in place of the file keeps the database from opening, so the value lives in memory.
    files->createDirectory(databasePath());
    settings->setIntegerForKey("gold", 3);
    EXPECT_EQ(settings->getIntegerForKey("gold"), 3);
    EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr("nothing will be remembered")));
}
