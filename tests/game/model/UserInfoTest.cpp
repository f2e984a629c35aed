/*
 * Checks the player's data: what can be gained, spent and unlocked, what renews with a new day,
 * and what outlives a restart. Most tests change values through the one UserInfo, then relaunch or
 * move the clock and read them again. Daily matters need a known day, which is why learnTheDay has
 * to come before them. Two small tests, on task conditions and on chest rewards, work on plain
 * objects without the fixture.
 */
#include "core/DataCoder.h"
#include "core/GameUtils.h"
#include "core/VeltoGlobalSetting.h"
#include "engine/base/Clock.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "game/model/BlockType.h"
#include "game/model/UserInfo.h"
#include "game/model/save/SavedGame.h"
#include "services/GameService.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

constexpr int kDay = 86400;

class UserInfoTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        VeltoGlobalSetting::gameInit();
    }
    // Acts as a new launch, so what is read afterwards comes from storage. The settings must be
    // initialised again, as in SetUp.
    void relaunch() {
        restart();
        VeltoGlobalSetting::gameInit();
    }
    static UserInfo& user() { return *UserInfo::getInstance(); }
    static void learnTheDay() {
        // Local time takes the place of web time, so moving the Clock also moves the day. It has
        // to be set before the day is loaded.
        GameUtils::getInstance()->useLocalTimeInsteadOfWebTime();
        user().loadServerDay();
    }
};

TEST_F(UserInfoTest, ChangesAreAnnouncedAndSurviveARestart) {
    std::vector<std::string> announced;
    GameUtils::getInstance()->bindCustomListener(scene(), UserInfo::kChangeEvent, [&](EventCustom* event) {
        announced.push_back(static_cast<Node*>(event->getUserData())->getName());
    });
    user().gainGolds(50);
    user().gainGemsCount(7);
    // Takes more than there is: the count must stop at 0 and not go negative, yet the change is
    // announced.
    user().gainHammerCount(-5);
    user().unlockRole(12);
    user().unlockBall(105);
    user().setBallID(105);
    user().setGameMode(GameMode::Stages);
    user().breakOccurGemsBlock(60);
    user().addSevenDaysState(true);
    user().addSevenDaysState(false);
    user().breakNoAds();
    // Gains of currency and items are announced. The unlocks and the choices of ball and mode made
    // above are not.
    EXPECT_THAT(announced, ElementsAre("Golds", "Gems", "Hammer"));

    relaunch();
    // 200 to start with and the 50 gained.
    EXPECT_EQ(user().getGolds(), 250);
    EXPECT_EQ(user().getGemsCount(), 7);
    EXPECT_EQ(user().getHammerCount(), 0);
    EXPECT_EQ(user().getEyesCount(), 1);
    EXPECT_TRUE(user().checkRoleUnlock(1) && user().checkRoleUnlock(12));
    EXPECT_FALSE(user().checkRoleUnlock(2));
    EXPECT_EQ(user().getBallID(), 105);
    EXPECT_FALSE(user().canGemsBlockOccurAtLayer(60));
    // One digit for each call, 1 for true and 0 for false, in the order of the calls.
    EXPECT_EQ(user().getSevenDaysState(), "10");
    EXPECT_TRUE(user().isMixedNoAds());
    // Unlike the other values, the mode is not read on demand. It has to be loaded first.
    EXPECT_EQ(user().getGameMode(), GameMode::NotLoaded);
    user().loadGameMode();
    EXPECT_EQ(user().getGameMode(), GameMode::Stages);
}

/// A game of one block, saved at `savedAt`.
void saveGame(const char* file, int64_t savedAt, bool isStage) {
    SavedGame game;
    game.level = {.handX = 320, .layer = 5, .doubleGoldSavedAt = savedAt, .ballId = 101, .backgroundOrder = "12"};
    game.blocks = {{.column = 1, .row = 2, .type = ITEM_GOLD}};
    if (isStage) game.stage = {.number = 3, .rowsToCome = 10};
    FileUtils::getInstance()->writeFile(FileUtils::getInstance()->getWritablePath() + file, game.encode());
}

TEST_F(UserInfoTest, WithoutASoundModeRecordTheGameSavedLastTellsTheMode) {
    // Three ways for the record to be unusable: absent, of the wrong kind, and a number outside
    // the modes.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"missing", [] { DataCoder::getInstance()->deleteUserFileDefault("MODE"); }},
        {"a text", [] { DataCoder::getInstance()->setUserFileDefault("MODE", Value("?")); }},
        {"no mode", [] { DataCoder::getInstance()->setUserFileDefault("MODE", Value(7)); }},
    };
    struct Saves {
        int64_t endlessAt, stageAt;  // 0 for none
        GameMode mode;
    };
    const Saves cases[] = {
        {0, 0, GameMode::Endless},    {100, 0, GameMode::Endless},   {0, 100, GameMode::Stages},
        {100, 200, GameMode::Stages}, {200, 100, GameMode::Endless},
    };
    for (const Saves& saves : cases) {
        // Saves of the previous case must go, since a zero below means that no file is written.
        user().deleteLevelInfo();
        user().deleateStageInfo();
        if (saves.endlessAt) saveGame("li.dat", saves.endlessAt, false);
        if (saves.stageAt) saveGame("st.dat", saves.stageAt, true);
        for (const auto& [damage, apply] : damages) {
            // The opposite mode is set first, so the right answer cannot be left over from memory.
            // It has to come from the saves.
            user().setGameMode(saves.mode == GameMode::Stages ? GameMode::Endless : GameMode::Stages);
            apply();
            user().loadGameMode();
            EXPECT_EQ(user().getGameMode(), saves.mode)
                << damage << ", saved at " << saves.endlessAt << " and " << saves.stageAt;
        }
    }
    // A sound record holds over the saves, the last of which is the endless game's.
    user().setGameMode(GameMode::Stages);
    user().loadGameMode();
    EXPECT_EQ(user().getGameMode(), GameMode::Stages);
}

TEST_F(UserInfoTest, DamagedValuesLoadAsDefaultsAndGoldDoesNotOverflow) {
    // The bad values are stored before the first getter runs. Text in place of a number, and ids
    // of no role or ball, must each give the default.
    UserDefault::getInstance()->setStringForKey("USER_GOLDS", "lots");
    UserDefault::getInstance()->setStringForKey("USER_ROLE_ID", "77");
    UserDefault::getInstance()->setStringForKey("USER_BALL_ID", "999");
    EXPECT_EQ(user().getGolds(), 200);
    EXPECT_EQ(user().getRoleID(), 1);
    EXPECT_EQ(user().getBallID(), 101);
    // 200 + INT_MAX does not fit into an int, so the sum must stop at the largest value.
    user().gainGolds(INT_MAX);
    EXPECT_EQ(user().getGolds(), INT_MAX);
}

TEST_F(UserInfoTest, InGameValuesAreKeptOnlyWhenCommitted) {
    // A reference, so the assignment changes the in-game gold directly.
    user().getVirtualGolds() = 230;
    user().virtualGainThunderCount(2);
    user().saveVirtualItem();
    user().getVirtualGolds() += 100;
    user().virtualGainThunderCount(-1);
    // Throws away what came after the last save: the 100 gold and the one thunder spent. The
    // thunder count is back at 3.
    user().giveupVirtualItem();
    EXPECT_EQ(user().getThunderCount(), 3);
    // Neither saved nor given up, so the relaunch must lose it and again give 3.
    user().virtualGainThunderCount(-1);
    relaunch();
    EXPECT_EQ(user().getGolds(), 230);
    EXPECT_EQ(user().getThunderCount(), 3);
}

TEST_F(UserInfoTest, EnergyGainsStopAtTheMaximumUnlessBought) {
    const struct {
        int before, gain;
        bool overMax;
        // The maximum is 30. 28 + 5 stops there, but 32 is already above it and is neither raised
        // nor cut down. Spending works from above the maximum and stops at 0, and a bought gain
        // may pass it to 33.
        int after;
    } cases[] = {{28, 5, false, 30}, {32, 5, false, 32}, {32, -1, false, 31}, {30, -40, false, 0}, {28, 5, true, 33}};
    for (const auto& c : cases) {
        user().setEnergy(c.before);
        user().gainEnergy(c.gain, c.overMax);
        EXPECT_EQ(user().getEnergy(), c.after) << c.before << " + " << c.gain;
    }
}

TEST_F(UserInfoTest, EnergyRecoversWhileAwayButNotWhenTheClockGoesBack) {
    user().setEnergy(20);
    user().saveLastEnergyTime(1000);
    // 700 seconds at 300 for each unit give 2 units and leave 100 seconds over. The timer
    // therefore shows the 200 that still lack, 03:20.
    user().loadLastEnergyTime(1700);
    EXPECT_EQ(user().getEnergy(), 22);
    EXPECT_EQ(user().getEnergyTimerShow(), "03:20");
    // A clock behind the last mark gives nothing and must not become the new mark. If it did, the
    // next call would count 1900 seconds and give 6 units, not 1.
    user().loadLastEnergyTime(0);
    EXPECT_EQ(user().getEnergy(), 22);
    // The 100 seconds left over at 1700 and the 200 since then make one more unit.
    user().loadLastEnergyTime(1900);
    EXPECT_EQ(user().getEnergy(), 23);
}

TEST_F(UserInfoTest, TasksAndAllowancesRenewOnceADay) {
    // Counted before the day is known. The refresh must not wipe the record until it can tell one
    // day from another.
    user().getTaskRecord()[TaskCounter::RowsCleared] = 4;
    user().refreshTaskFinishState();
    EXPECT_EQ(user().getTaskRecord()[TaskCounter::RowsCleared], 4) << "the day is not known yet";
    EXPECT_EQ(user().getGameDays(), 0);

    learnTheDay();
    user().refreshTaskFinishState();
    // One video, one finished task, one gem exchange and one added line are used up on the first
    // day, to be looked for after each relaunch.
    user().countWatchedVideo();
    user().finishTask(11);
    EXPECT_EQ(user().getGameDays(), 1);
    EXPECT_EQ(user().refreshGemsExchangeRestCount(), 3);
    user().cutGemsExchangeRestCountToday();
    EXPECT_EQ(user().getAddLineCount(), 3);
    user().cutAddLineCount();

    // The first round relaunches on the same day and must find everything as it was, with
    // allowances of 2. The second moves on by a day: the game days rise to 2, the records are
    // cleared and the allowances are 3 again.
    for (const bool nextDay : {false, true}) {
        if (nextDay) Clock::advance(kDay);
        relaunch();
        learnTheDay();
        user().refreshTaskFinishState();
        EXPECT_EQ(user().getGameDays(), nextDay ? 2 : 1);
        EXPECT_EQ(user().isTaskFinished(11), !nextDay);
        EXPECT_EQ(user().getTaskRecord()[TaskCounter::VideosWatched], nextDay ? 0 : 1);
        EXPECT_EQ(user().refreshGemsExchangeRestCount(), nextDay ? 3 : 2);
        EXPECT_EQ(user().getAddLineCount(), nextDay ? 3 : 2);
    }
    // With the clock set back the allowance is 0, so changing the time cannot bring a fresh one.
    Clock::setWallSeconds(kStartTime);
    EXPECT_EQ(user().getAddLineCount(), 0);
}

TEST(TaskCondition, ARequirementNamesItsCounterAndHoldsOnceItIsReached) {
    TaskCondition requirement;
    // The third number belongs to the best combo, and being the one that is not zero it marks the
    // active counter. Its value, 5, is the amount required.
    requirement.loadFromDecodeString("0|0|5");
    TaskCondition record;
    record[TaskCounter::BestCombo] = 4;
    // The position of the active counter in the requirement finds the matching counter in the
    // record.
    EXPECT_EQ(record.getNumberFromOffset(requirement.getActive()), 4);
    EXPECT_FALSE(requirement.checkCondition(record));
    record[TaskCounter::BestCombo] = 5;
    EXPECT_TRUE(requirement.checkCondition(record));
}

TEST_F(UserInfoTest, TheReturnGuideShowsTwiceForEachLateRole) {
    EXPECT_EQ(user().canShowReturnAllBallsGuide(), -1);
    for (const int role : {8, 9}) {
        user().setRoleID(role);
        // The guide is offered as 0 and then as 1, and -1 means that it is not to be shown. The
        // call after each check counts the showing, and role 9 starts afresh after role 8.
        for (const int expected : {0, 1, -1, -1}) {
            EXPECT_EQ(user().canShowReturnAllBallsGuide(), expected);
            user().breakShowReturnAllBallsGuide();
        }
    }
}

TEST_F(UserInfoTest, AchievementsFollowTheStoredProfileAndANewBallChecksOnlyThoseOfBalls) {
    const auto earned = [] {
        // A set keeps the names sorted, so the expected lists have to be in alphabetical order.
        std::set<std::string> names;
        for (const auto& [name, achievement] : GameService::getInstance()->getAllAchievementsInfos()) {
            if (achievement.unlocked) names.insert(name);
        }
        return names;
    };
    user().setGolds(2500);
    // Stored and in-game gold are made to differ, as the achievements are to go by the stored one.
    user().getVirtualGolds() = 5000;
    user().setMaxLevel(99);
    user().unlockBall(103);
    // Gold and level were set before, but unlocking a ball looks only at achievements about balls.
    // The others turn up once a role is unlocked.
    EXPECT_THAT(earned(), ElementsAre("a_basketball_player"));
    user().unlockRole(8);
    EXPECT_THAT(earned(), ElementsAre("a_basketball_player", "a_brick_climber", "a_moneybags", "a_save_porter"));

    user().setGolds(100000);
    user().setMaxLevel(2000);
    user().unlockAllGoldBalls();
    user().unlockAllRole();
    EXPECT_EQ(earned().size(), 19u) << "every name is one that the game service knows";
}

TEST_F(UserInfoTest, AStagePaysMostTheFirstTimeItIsWon) {
    const struct { int stage, firstTime, again; } cases[] = {{1, 153, 34}, {10, 189, 42}};
    for (const auto& c : cases) {
        // The flag decides between the two rewards and has to be set before asking: stage 1 pays
        // 153 with it and 34 without.
        user().setIsFistChallange(true);
        EXPECT_EQ(user().rewardStageGold(c.stage), c.firstTime);
        user().setIsFistChallange(false);
        EXPECT_EQ(user().rewardStageGold(c.stage), c.again);
    }
}

TEST_F(UserInfoTest, TheLimitedGiftComesTheDayAfterTheValueGiftAndLastsADay) {
    user().breakShowValueGift();
    user().startValueGiftDay();
    // On the day of the value gift itself the limited one must not show yet.
    EXPECT_FALSE(user().isLimitedGiftButtonCanShow());
    Clock::advance(kDay);
    EXPECT_TRUE(user().isLimitedGiftButtonCanShow());
    user().startLimitedGiftTime();
    // Ten seconds before the end the gift still shows. The next step of 20 seconds goes ten
    // seconds past it.
    Clock::advance(kDay - 10);
    EXPECT_EQ(user().getRestTimeOfLimitedGift(), 10);
    EXPECT_TRUE(user().isLimitedGiftButtonCanShow());
    Clock::advance(20);
    EXPECT_FALSE(user().isLimitedGiftButtonCanShow());
}

TEST_F(UserInfoTest, TheValueGiftLeavesOutTheSignInPrizesAndTheSword) {
    user().breakBuyValueGift();
    for (const auto& [id, ball] : user().getBallsInfo()) {
        // The gift unlocks balls of the other kinds, those that are otherwise bought or waited for
        // included, but not ball 119.
        EXPECT_EQ(user().checkBallUnlock(id), ball.getMethod != GetMethod::SignIn && id != 119) << id;
    }
    for (const auto& [id, role] : user().getRolesInfo()) {
        EXPECT_EQ(user().checkRoleUnlock(id), role.getMethod != GetMethod::SignIn) << id;
    }
    // 200 to start with and 10000 from the gift.
    EXPECT_EQ(user().getGolds(), 10200);
    EXPECT_TRUE(user().hasBuyValueGift() && user().isForeverDoubleLine() && user().isNoAds());
}

TEST_F(UserInfoTest, OnlyAWholeFiniteShotDirectionIsLoaded) {
    const std::string path = FileUtils::getInstance()->getWritablePath() + "sh.dat";
    Vec2 direction;
    user().saveShotDirection({0.6f, 0.8f});
    const std::string good = FileUtils::getInstance()->getStringFromFile(path);
    // One leading byte and two floats of four bytes.
    ASSERT_EQ(good.size(), 9u);
    // Three kinds of damage: one byte short, another leading byte, and a second float whose bytes
    // form a NaN. The last has the right length, so a check of the size alone would let it
    // through.
    for (const std::string& bad :
         {good.substr(0, 8), '\x17' + good.substr(1), good.substr(0, 5) + "\xff\xff\xff\x7f"}) {
        FileUtils::getInstance()->writeFile(path, bad);
        EXPECT_FALSE(user().loadShotDirection(&direction));
    }
    FileUtils::getInstance()->writeFile(path, good);
    EXPECT_TRUE(user().loadShotDirection(&direction));
    EXPECT_EQ(direction, Vec2(0.6f, 0.8f));
}

TEST_F(UserInfoTest, TheShippedTablesLoadWithSkillsTextsAndShapes) {
    ASSERT_EQ(user().getRolesInfo().size(), 9u);
    ASSERT_EQ(user().getBallsInfo().size(), 20u);
    for (const auto& [id, role] : user().getRolesInfo()) {
        EXPECT_GE(role.skill->goldMulti, 1);
        // A blank in the text shows that it is a sentence and not a bare key.
        EXPECT_THAT(role.skill->skillDetails, testing::HasSubstr(" "));
    }
    const BallInfo& polygonBall = *user().findBall(119);
    // Fewer than three points would not make a polygon. Lengths below 1 show that the points have
    // been converted to metres.
    ASSERT_GE(polygonBall.points.size(), 3u);
    for (const Vec2 metres : polygonBall.points) EXPECT_LT(metres.length(), 1);
    EXPECT_THAT(polygonBall.res, testing::EndsWith(".png"));
    EXPECT_EQ(user().findBall(101)->resLight, "");
}

TEST(ChestStaticInfo, ARewardIsForcedByOrderOrElseDrawnByWeight) {
    ChestStaticInfo::Table rewards;
    rewards[1].weight = 1;
    rewards[2].order = {5};
    rewards[3].weight = 3;
    // Reward 2 has no weight but lists 5 in its order, so the fifth is forced and weights play no
    // part.
    EXPECT_EQ(ChestStaticInfo::getRandomInfoByOrder(rewards, 5), &rewards[2]);

    std::map<const ChestStaticInfo*, int> drawn;
    // No order names 4, so weights 1 and 3 decide. Reward 1 should get a quarter of the 40000
    // draws, about 10000, and reward 2 none.
    for (int i = 0; i < 40000; ++i) ++drawn[ChestStaticInfo::getRandomInfoByOrder(rewards, 4)];
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[&rewards[1]], 10000, 1000);

    rewards[1].weight = rewards[3].weight = 0;
    // With no order and no weight there is nothing to draw, and callers get null.
    EXPECT_EQ(ChestStaticInfo::getRandomInfoByOrder(rewards, 4), nullptr);
}

TEST_F(UserInfoTest, TheGridFitsEachShapeOfScreen) {
    const struct {
        Size frame;
        float height, rows, gridBottom;
    } cases[] = {{{1080, 2160}, 1136, 9, 126},
                 {{640, 1136}, 1136, 9, 126},
                 {{800, 1280}, 1076, 8, 136},
                 {{768, 1024}, 980, 7, 120}};
    for (const auto& c : cases) {
        // The view must be in place before the refresh, which works out the sizes from it.
        director()->setView(View::create(c.frame));
        GlobalSetting::refreshResolution();
        // The design stays 640 wide, and the shape of the screen decides the height. The frames of
        // 1080 by 2160 and 640 by 1136 share one design, while squarer ones get fewer rows, down
        // to 7.
        EXPECT_EQ(GlobalSetting::GS_DESIGN_SIZE, Size(640, c.height));
        EXPECT_EQ(GlobalSetting::GS_GRID_COUNT_IN_MAP, Size(7, c.rows));
        EXPECT_EQ(GlobalSetting::GS_GRID_LAYER_FROM_BOTTOM, c.gridBottom);
    }
}

}  // namespace
