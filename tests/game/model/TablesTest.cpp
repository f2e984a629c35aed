/*
 * Writes small tables to a scratch folder and checks how their rows become roles, balls, chests
 * and page intervals. Each test writes its tables before it first asks for the data, so that
 * loading finds them. The cases are the uneven ones: repeated ids, references to nothing,
 * incomplete values and lists that are too long.
 */
#include "core/DataCoder.h"
#include "core/VeltoGlobalSetting.h"
#include "game/model/GameInfo.h"
#include "game/model/UserInfo.h"
#include "support/EngineTest.h"
#include "support/ScratchAssets.h"

namespace {

using testing::ElementsAre;
using testing::Key;

class TablesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        VeltoGlobalSetting::gameInit();
        assets.open(tempDir());
    }
    void writeTable(const std::string& name, const std::string& rows) {
        // The rows come without the outer braces, which are added here. The file is written
        // scrambled, the form in which the loader expects its tables.
        assets.writeScrambled("table/table_" + name + ".json", '{' + rows + '}');
    }
    static UserInfo& user() { return *UserInfo::getInstance(); }

    ScratchAssets assets;
};

TEST_F(TablesTest, ARoleNeedsItsSkillAndTheFirstRowOfAnIdCounts) {
    writeTable("skill", R"("a": {"id": "4", "oriBall": "3"})");
    writeTable("role", R"("a": {"id": "1", "roleSkill": "4", "rolePos": "12;-30", "silent": "1"},
                          "b": {"id": "1", "roleSkill": "4", "rolePos": "0;0"},
                          "c": {"id": "2", "roleSkill": "5"},
                          "d": {"id": "3", "roleSkill": "4", "rolePos": "7"})");
    // Role 2 is dropped because there is no skill 5. The second row for id 1 is ignored, so the
    // position stays at 12 and -30 instead of 0 and 0.
    ASSERT_THAT(user().getRolesInfo(), ElementsAre(Key(1), Key(3)));
    EXPECT_EQ(user().findRole(1)->position, Vec2(12, -30));
    EXPECT_TRUE(user().findRole(1)->silent);
    EXPECT_EQ(user().findRole(1)->skill->oriBall, 3);
    // A single number stands for both coordinates.
    EXPECT_EQ(user().findRole(3)->position, Vec2(7, 7));
}

TEST_F(TablesTest, ABallHasAtMostTwelveWholePointsInMetresAndKnowsWhenItsWaitBegan) {
    std::string thirteenPoints;
    for (int i = 0; i < 13; ++i) thirteenPoints += "1:1;";
    writeTable("ball", R"("a": {"id": "101", "points": "40:0;9;0:40;-40:0", "resLight": "glow"},
                          "b": {"id": "102", "points": "-", "getMethod": "5", "UnlockTime": "2"},
                          "c": {"id": "103", "points": ")" +
                           thirteenPoints + "\"}");
    // Both balls get a start time, but 101 is not one to wait for, so its 50 must be ignored. The
    // times are saved before the balls are first asked for.
    DataCoder::getInstance()->saveMap(BallInfo::kStartTimesKey, std::map<int, int>{{101, 50}, {102, 60}});

    ASSERT_EQ(user().getBallsInfo().size(), 3u);
    // 40 units in the table are one metre, so 40:0 becomes (1, 0). The 9 has no second coordinate
    // and is left out.
    EXPECT_THAT(user().findBall(101)->points, ElementsAre(Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0)));
    EXPECT_EQ(user().findBall(101)->resLight, "glow.png");
    EXPECT_EQ(user().findBall(101)->startTime, 0) << "it is not a ball to wait for";
    EXPECT_TRUE(user().findBall(102)->points.empty());
    // The table gives hours, the ball keeps seconds: 2 * 3600.
    EXPECT_EQ(user().findBall(102)->unlockTime, 7200);
    EXPECT_EQ(user().findBall(102)->startTime, 60);
    // The thirteenth point is cut off.
    EXPECT_EQ(user().findBall(103)->points.size(), 12u);
}

TEST_F(TablesTest, TheLastRowOfAnIdCountsForChestsAndTheFirstPairOfAKeyForPageIntervals) {
    writeTable("chest", R"("a": {"id": "7", "weight": "1"}, "b": {"id": "7", "weight": "2", "order": "3|5"},
                           "c": {"id": "8", "order": "-"})");
    writeTable("settings", R"("1": {"id": "1", "pageInterval": "1|30;2|60;1|90"})");
    // The second row for id 7 replaces the first, the opposite of what happens with roles.
    EXPECT_EQ(user().getChestStaticInfos().at(7).weight, 2);
    EXPECT_THAT(user().getChestStaticInfos().at(7).order, ElementsAre(3, 5));
    EXPECT_TRUE(user().getChestStaticInfos().at(8).order.empty());
    // Key 1 occurs twice, and 30 wins over the later 90. An id without an entry gives 0.
    EXPECT_EQ(GameInfo::getInstance()->getPageInterval(1), 30);
    EXPECT_EQ(GameInfo::getInstance()->getPageInterval(2), 60);
    EXPECT_EQ(GameInfo::getInstance()->getPageInterval(3), 0);
}

}  // namespace
