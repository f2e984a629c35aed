#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"
#include "game/model/GlobalSetting.h"
#include "game/model/TaskCondition.h"
#include "game/model/save/StoredValue.h"
#include "game/model/tables/BallInfo.h"
#include "game/model/tables/ChestStaticInfo.h"
#include "game/model/tables/DailyTaskStaticInfo.h"
#include "game/model/tables/RoleInfo.h"

class AntiClockTimer;
class EditorJsonMapGroup;
class HomeScene;
class KKPumletScene;
class Node;
struct SavedGame;

enum class GameMode : int { NotLoaded = 0, Endless = 1, Stages = 2 };

/// How the endless game was last left.
enum class HomePageType : int { InPlay = 0, FromPause = 1, FromResult = 2 };

/// Everything that the player owns and has done, and the game's tables. Main thread only.
///
/// Every setter stores its value at once. A value that is shown on screen is then announced with `kChangeEvent`, whose
/// user data is a node named "Golds", "Hammer", "Eyes", "Thunder", "Water", "Gems", "Helmet", "ENERGY" or "MAXSTG".
/// Every `gain` takes a negative amount too, and stops at 0.
class UserInfo : public Singleton<UserInfo> {
public:
    static constexpr char kChangeEvent[] = "UserInfoChange";
    static constexpr int kDefaultRole = 1;
    static constexpr int kHelmetRole = 8;
    static constexpr int kGemsRole = 9;
    static constexpr int kDefaultBall = 101;
    static constexpr int kThunderBall = 118;

    /// Reads the tables and the player's data again. Rows handed out before are gone, and the game mode is unloaded.
    void reloadInfos();
    void loadUserInfo();
    /// There is never anything left to store.
    void saveUserInfo() {}

    // Tables and live objects

    std::map<int, RoleInfo>& getRolesInfo() { return roles; }
    std::map<int, BallInfo>& getBallsInfo() { return balls; }
    std::map<int, RoleSkillInfo>& getRoleSkillInfo() { return skills; }
    DailyTaskStaticInfo::Table& getDailyTaskStaticInfos() { return dailyTasks; }
    ChestStaticInfo::Table& getChestStaticInfos() { return chests; }
    /// Null for an id that the table lacks.
    RoleInfo* findRole(int id);
    BallInfo* findBall(int id);
    EditorJsonMapGroup* getJsonMapGroup() const { return layouts.get(); }
    KKPumletScene* getGameScene() const { return gameScene; }
    void setGameScene(KKPumletScene* scene) { gameScene = scene; }
    HomeScene* getHomeScene() const { return homeScene; }
    void setHomeScene(HomeScene* scene) { homeScene = scene; }

    // Currencies and tools

    int getGolds() const { return golds; }
    void setGolds(int count);
    /// Changes both the stored gold and the in-game gold.
    void gainGolds(int amount);
    int getGemsCount() const { return gems; }
    void gainGemsCount(int amount);
    int getHelmetCount() const { return helmets; }
    void gainHelmetCount(int amount);
    int getDiamonds() const { return diamonds; }
    void setDiamonds(int count) { diamonds.set(count); }
    void gainDiamonds(int amount) { setDiamonds(_gained(diamonds, amount)); }

    int getHammerCount() const { return hammers; }
    int getEyesCount() const { return eyes; }
    int getThunderCount() const { return thunders; }
    int getWaterCount() const { return waters; }
    void setHammerCount(int count) { _store(hammers, count, "Hammer"); }
    void setEyesCount(int count) { _store(eyes, count, "Eyes"); }
    void setThunderCount(int count) { _store(thunders, count, "Thunder"); }
    void setWaterCount(int count) { _store(waters, count, "Water"); }
    void gainHammerCount(int amount) { setHammerCount(_gained(hammers, amount)); }
    void gainEyesCount(int amount) { setEyesCount(_gained(eyes, amount)); }
    void gainThunderCount(int amount) { setThunderCount(_gained(thunders, amount)); }
    void gainWaterCount(int amount) { setWaterCount(_gained(waters, amount)); }

    // In-game values, which change in memory only until the round is over

    /// The game scene sets this to the stored gold when it starts, and adds its gains to it.
    int& getVirtualGolds() { return virtualGolds; }
    void virtualGainHammerCount(int amount) { _gainInMemory(hammers, amount, "Hammer"); }
    void virtualGainEyesCount(int amount) { _gainInMemory(eyes, amount, "Eyes"); }
    void virtualGainThunderCount(int amount) { _gainInMemory(thunders, amount, "Thunder"); }
    void virtualGainWaterCount(int amount) { _gainInMemory(waters, amount, "Water"); }
    /// Stores the in-game gold and the tool counts.
    void saveVirtualItem();
    /// Takes the tool counts back to what is stored, silently.
    void giveupVirtualItem();

    // Progress

    /// Without a sound record of the mode, the game saved last tells it.
    void loadGameMode();
    GameMode getGameMode() const { return gameMode; }
    void setGameMode(GameMode mode);
    /// The deepest endless layer.
    int getMaxLevel() const { return maxLevel; }
    void setMaxLevel(int layer) { maxLevel.set(layer); }
    void gainMaxLevel(int amount) { setMaxLevel(_gained(maxLevel, amount)); }
    int getReviveNumber() const { return revivesUsed; }
    void addReviveNumber() { revivesUsed.set(_gained(revivesUsed, 1)); }
    int getRelifeNm() const { return revivesLeft; }
    void setRelifrNum(int count) { revivesLeft.set(count); }
    int getPlayTime() const { return gamesPlayed; }
    void addOnePlayTime() { gamesPlayed.set(_gained(gamesPlayed, 1)); }
    /// Each of these keeps a value above the record, and says whether it was one.
    bool refreshRecordPerfect(int count) { return _raise(recordPerfect, count); }
    bool refreshRecordCombo(int count) { return _raise(recordCombo, count); }
    bool refreshRecordHit(int count) { return _raise(recordHit, count); }
    bool refreshRecordHitMulti(int count) { return _raise(recordHitMulti, count); }
    /// Unlocks the named achievement if it is earned; with an empty name, every one that is.
    void checkAchievementsAndUnlockIfNeeded(const std::string& name = "");
    void checkAchievementsAndUnlockIfNeeded(const std::vector<std::string>& names);

    // Stages and energy

    static constexpr int getDesingedStage() { return 500; }
    void loadMaxStage() { maxStage.load(); }
    int getMaxStage() const { return maxStage; }
    void setMaxStage(int stage) { _store(maxStage, stage, "MAXSTG"); }
    int getNowStage() const { return nowStage; }
    void setNowStage(int stage) { nowStage = stage; }
    int getRestLayersInStageMode() const { return stageRowsToCome; }
    int getMaxRestLayersInStageMode() const { return stageRows; }
    void gainRestLayersInStageMode(int rows) { stageRowsToCome += rows; }
    void setMaxRestAndRestLayersInStageMode(int rows) { stageRows = stageRowsToCome = rows; }
    bool getIsFistChallange() const { return firstChallenge; }
    void setIsFistChallange(bool first) { firstChallenge = first; }
    int rewardStageGold(int stage) const;

    static constexpr int getMaxEnergy() { return 30; }
    int getEnergy() const { return energy; }
    bool isEnergyFull() const { return energy >= getMaxEnergy(); }
    void setEnergy(int points) { _store(energy, points, "ENERGY"); }
    /// Without `overMax` a gain stops at the maximum.
    void gainEnergy(int points, bool overMax);
    /// Times are seconds of the web time.
    void saveLastEnergyTime(int time);
    /// Gives the energy recovered since the last time, and sets the countdown to the next point.
    void loadLastEnergyTime(int now);
    /// Without `force`, a running countdown is left alone.
    void restartEnergyTime(int now, bool force);
    void stopEnergyTimer();
    /// "mm:ss" until the next point.
    std::string getEnergyTimerShow();
    /// The countdown sends "REFRESH_E_TIMER" only while it is in the running scene.
    void pushEnergyTimerToNode(Node* node);

    // Roles and balls

    int getRoleID() const { return roleId; }
    void setRoleID(int id);
    int getBallID() const { return ballId; }
    void setBallID(int id) { ballId.set(id); }
    bool checkRoleUnlock(int id) const;
    bool checkBallUnlock(int id) const;
    void unlockRole(int id);
    void unlockBall(int id);
    void unlockAllRole();
    /// Every ball, however it is otherwise obtained.
    void unlockAllGoldBalls();
    bool isAllGoldBallUnlocked() const;

    bool canGemsBlockOccurAtLayer(int layer) const;
    bool isGemsHasOccuredAtLayer(int layer) const { return gemsLayers.contains(layer); }
    void breakOccurGemsBlock(int layer);

    // The aim line

    int getAimLinesLength() const { return aimLineLength; }
    void setAimLinesLength(int length);
    /// The free extensions left today.
    int getAddLineCount();
    void setAddLineCount(int count) { freeAimLines.set(count); }
    void cutAddLineCount();
    bool isForeverDoubleLine() const { return foreverLine == 1; }
    void breakForeverDoubleLine() { foreverLine.set(1); }
    int getDoubleLineTimes() const { return doubleLinesUsed; }
    void gainOneDoubleLine() { doubleLinesUsed.set(_gained(doubleLinesUsed, 1)); }
    void breakForeverLineTips() { foreverLineTips.set(1); }
    bool canShowForeverLineTips() const { return doubleLinesUsed > 2 && !foreverLineTips && !isForeverDoubleLine(); }
    bool canShowForeverLineButton() const { return foreverLineTips && !isForeverDoubleLine(); }

    // Days. The server day is that of the web time, and 0 while that is unknown; the daily rules use a cached copy.

    int getServerDay() const;
    void setServerDay(int day) { serverDay = day; }
    /// Caches the server day and then calls back: at once when the web time is known, else after asking for it.
    void loadServerDay(std::function<void()> callback = nullptr);
    /// 1 on the player's first day; 0 while the day is unknown.
    int getGameDays();
    bool isTryPlayToday() const { return lastTryPlayDay >= serverDay; }
    void breakTryPlayToday() { lastTryPlayDay.set(serverDay); }
    void refreshWatchAdCount();
    void cutWatchAdCount() { videosLeft.set(videosLeft - 1); }
    int getWatchAdRestCount() const { return videosLeft; }
    int getLastWatchVideoTime() const { return lastVideoTime; }
    void setLastWatchVideoTime(int time) { lastVideoTime.set(time); }
    /// Renews the gold-for-gem exchanges on a new day, and returns how many are left.
    int refreshGemsExchangeRestCount();
    void recoveryGemsExchangeRestCount();
    void cutGemsExchangeRestCountToday() { gemExchangesLeft.set(_gained(gemExchangesLeft, -1)); }
    int getGemsExchangeRestCount() const { return gemExchangesLeft; }
    int getGemsExchangeLastDay() const { return gemExchangeDay; }

    // Daily tasks and the sign-in

    /// Whoever raises a counter saves the record, or leaves that to the next saved game.
    TaskCondition& getTaskRecord() { return taskRecord; }
    void loadTaskRecord();
    void saveTaskRecord();
    /// Counts a rewarded video for the daily tasks, refreshes their red point and saves the record.
    void countWatchedVideo();
    bool isTaskFinished(int id) const { return finishedTasks.contains(id); }
    void finishTask(int id);
    void loadTaskFinishState();
    void saveTaskFinishedState();
    /// Empties the record and the finished tasks when the cached server day is a new one.
    void refreshTaskFinishState();
    /// A '1' or a '0' for each sign-in day so far.
    const std::string& getSevenDaysState() const { return signInDays.get(); }
    void addSevenDaysState(bool got) { signInDays.set(signInDays.get() + (got ? '1' : '0')); }
    /// The game day of the last sign-in.
    int getCurrentComboLoginDay() const { return lastSignInDay; }
    void setCurrentComboLoginDay(int gameDay) { lastSignInDay.set(gameDay); }
    /// The sign-in day to advertise, or 0.
    int isKeepAdCanShow();
    void logKeepAdDay() { lastKeepAdDay.set(lastSignInDay); }

    // Ads, gifts and purchases

    bool isNoAds() const { return noAds == 1; }
    bool isAllNoAds() const { return allNoAds == 1; }
    bool isMixedNoAds() const { return isNoAds() || isAllNoAds(); }
    bool refreshIsNoAds();
    bool refreshIsAllNoAds();
    void refreshNoAdsStateToAdsController() const;
    void breakNoAds();
    void recordLastPlaceForFreeGold(const std::string& place) { freeGoldPlace = place; }
    /// Offers a rewarded video over `node`, and pays gold for it. An empty place is the one recorded last.
    void freeGold(Node* node, const std::string& place);

    /// The first-purchase gift: 0 nothing bought, 1 bought, 2 taken.
    int getFirstState() const { return firstPayState; }
    void breakFirstPay();
    void breakGetFirstPay();
    int getPayMoney() const { return moneyPaid; }
    void gainPayMoney(int amount) { moneyPaid.set(moneyPaid + amount); }
    bool isTotalPayGet() const { return totalPayGiftTaken; }
    void breakGetTotalPay();
    /// Today's paid gift: 0 not bought, 1 bought, 2 taken.
    int getOneYuanGiftState() const;
    void breakOneYuanPay();
    void breakGetOneYuanPay();
    int getShareCount() const { return shares; }
    void addOneShareCount() { shares.set(_gained(shares, 1)); }
    bool isShareGiftGet() const { return shareGiftTaken; }
    void breakShareGift() { shareGiftTaken.set(true); }

    bool hasBuyValueGift() const { return valueGiftBought == 1; }
    bool isValueGiftCanShow() const;
    bool isValueGiftButtonCanShow() const { return valueGiftShown && !hasBuyValueGift(); }
    void breakShowValueGift() { valueGiftShown.set(1); }
    void startValueGiftDay();
    void breakBuyValueGift();
    /// 0 not started, 1 running, 2 stopped.
    int getLimitedGiftState() const { return limitedGiftState; }
    bool isLimitedGiftCanShow() const;
    bool isLimitedGiftButtonCanShow() const;
    void breakShowLimitedGift() { limitedGiftShown.set(1); }
    void startLimitedGiftTime();
    void stopLimitedGiftTime();
    int getRestTimeOfLimitedGift() const;

    // Flags, tips and guides

    bool getMuteState() const { return muted; }
    void setMuteState(bool mute) { muted.set(mute); }
    bool isFirstGame() const { return firstGame; }
    void breakFirstGame() { firstGame.set(false); }
    bool isFirstPlay() const { return firstPlay; }
    void breakFirstPlay() { firstPlay.set(false); }
    bool getReadArchive() const { return readArchive; }
    void setReadArchive(bool read) { readArchive.set(read); }
    HomePageType getToHomePageType() const { return static_cast<HomePageType>(int{homePageType}); }
    void setToHomePageType(HomePageType type) { homePageType.set(static_cast<int>(type)); }
    bool isRateRevive() const { return rateRevive; }
    void setRateRevive(bool rated) { rateRevive.set(rated); }
    bool isTipsForHammerCanShowed() const { return hammerTips; }
    bool isTipsForEyesCanShowed() const { return eyesTips; }
    bool isTipsForThunderCanShowed() const { return thunderTips; }
    bool isTipsForWaterCanShowed() const { return waterTips; }
    bool isTipsForGoldMulti() const { return goldMultiTips; }
    bool isShownGreenLesson() const { return greenLesson; }
    void setTipsForHammerCanShowed(bool show) { hammerTips.set(show); }
    void setTipsForEyesCanShowed(bool show) { eyesTips.set(show); }
    void setTipsForThunderCanShowed(bool show) { thunderTips.set(show); }
    void setTipsForWaterCanShowed(bool show) { waterTips.set(show); }
    void setTipsForGoldMultiCanShowed(bool show) { goldMultiTips.set(show); }
    void setGreenLessonCanShowed(bool show) { greenLesson.set(show); }
    bool canShowFirstGemsGuide() const { return gems > 0 && !checkRoleUnlock(kGemsRole) && !gemsGuideShown; }
    void breakShowFirstGemsGuide() { gemsGuideShown.set(1); }
    bool canShowFirstHelmetGuide() const { return helmets > 0 && !checkRoleUnlock(kHelmetRole) && !helmetGuideShown; }
    void breakShowFirstHelmetGuide() { helmetGuideShown.set(1); }
    /// How often the guide was shown with this role; -1 when it is not to be shown.
    int canShowReturnAllBallsGuide() const;
    void breakShowReturnAllBallsGuide();

    // Kept for this run only

    int getPopShopType() const { return popShopType; }
    void setPopShopType(int type) { popShopType = type; }
    bool getExitGameFlag() const { return exitGame; }
    void setExitGameFlag(bool exiting) { exitGame = exiting; }
    int getUID() const { return uid; }
    void setUID(int id) { uid = id; }
    int getSuperSDKState() const { return superSdkState; }
    void setSuperSDKState(int state) { superSdkState = state; }

    // Saved games. Saving takes the state of the live game scene, and loading hands the saved state to it.

    void saveLevelInfo();
    void saveStageInfo();
    /// Whether there is a save of this version.
    bool checkLevelInfo() const;
    bool checkStageInfo() const;
    void loadLevelInfo();
    void loadStageInfo();
    void deleteLevelInfo();
    void deleateStageInfo();
    /// The direction is kept while a volley is in flight, so that a game killed then fires it again.
    void saveShotDirection(Vec2 direction);
    bool loadShotDirection(Vec2* direction) const;
    void deleteShotDirection();
    void saveShotDirectionForStage(Vec2 direction);
    bool loadShotDirectionForStage(Vec2* direction) const;
    void deleteShotDirectionForStage();

private:
    friend Singleton;
    using enum StoredInt::Store;

    UserInfo();
    ~UserInfo();
    void _init();
    void _loadStaticInfos();
    void _renewTaskRecord();

    static int _gained(int count, int amount);
    static bool _raise(StoredSetting<int>& record, int count);
    static void _announce(const char* what);
    static void _store(StoredInt& value, int count, const char* what);
    static void _gainInMemory(StoredInt& value, int amount, const char* what);

    static void _writeSavedGame(const SavedGame& game);
    /// Empty when there is no such file.
    std::unique_ptr<SavedGame> _readSavedGame(GameMode mode) const;
    GameMode _modeOfLastSave() const;

    std::map<int, RoleInfo> roles;
    std::map<int, BallInfo> balls;
    std::map<int, RoleSkillInfo> skills;
    DailyTaskStaticInfo::Table dailyTasks;
    ChestStaticInfo::Table chests;
    std::unique_ptr<EditorJsonMapGroup> layouts;
    RefPtr<AntiClockTimer> energyTimer;
    KKPumletScene* gameScene = nullptr;
    HomeScene* homeScene = nullptr;

    GameMode gameMode = GameMode::NotLoaded;
    TaskCondition taskRecord;
    std::set<int> finishedTasks;
    std::set<int> gemsLayers;  // where a gems block has been broken
    std::string freeGoldPlace;
    int virtualGolds = 0;
    int serverDay = 0;
    int nowStage = 0;
    int stageRowsToCome = 0;
    int stageRows = 0;
    int popShopType = 0;
    int uid = 0;
    int superSdkState = -1;
    bool firstChallenge = false;
    bool exitGame = false;

    StoredInt golds{"USER_GOLDS", SettingText, 200};
    StoredInt gems{"GEMS", UserFile};
    StoredInt helmets{"HELMET", UserFile};
    StoredInt diamonds{"USER_DIAMONDS", SettingText};  // never read back
    StoredInt hammers{"USER_HAMMER", SettingText, 1};
    StoredInt eyes{"USER_EYES", SettingText, 1};
    StoredInt thunders{"USER_THUNDER", SettingText, 1};
    StoredInt waters{"USER_WATER", SettingText, 1};
    StoredInt energy{"ENERGY", UserFile, getMaxEnergy()};
    StoredInt maxLevel{"USER_MAX_LEVEL", SettingText};
    StoredInt maxStage{"MAXSTG", UserFile};
    StoredInt revivesUsed{"USER_REVIVENUMBER", SettingText};
    StoredSetting<int> revivesLeft{"RELIFE_NUMBER", 5};
    StoredSetting<int> gamesPlayed{"PLAY_TIMES"};
    StoredSetting<int> recordPerfect{"USER_RECORD_PERFECT"};
    StoredSetting<int> recordCombo{"USER_RECORD_COMBO"};
    StoredSetting<int> recordHit{"USER_RECORD_HIT"};
    StoredSetting<int> recordHitMulti{"USER_RECORD_HIT_MULIT"};

    StoredInt roleId{"USER_ROLE_ID", SettingText, kDefaultRole};
    StoredInt ballId{"USER_BALL_ID", SettingText, kDefaultBall};
    StoredText ownedRoles{"USER_ROLE_LIST", "/1/"};
    StoredText ownedBalls{"USER_BALL_LIST", "/101/"};
    StoredInt aimLineLength{"USER_LINES_LENGTH", SettingText, GlobalSetting::GS_THERE_ARE_ADD_AIM_LINE ? 500 : 1000};
    StoredInt freeAimLines{"USER_REST_LINE_COUNT", SettingText};
    StoredSetting<int> freeAimLinesDay{"USER_LAST_DAY"};
    StoredInt foreverLine{"F_LINE", UserFile};
    StoredInt doubleLinesUsed{"D_LINE_TIMES", UserFile};
    StoredInt foreverLineTips{"F_LINE_TIPS", UserFile};

    StoredSetting<int> firstDay{"USER_GAME_START_DAY"};
    StoredSetting<int> taskDay{"LAST_TASK_SERVER_DAY"};
    StoredText signInDays{"USER_SEVEN_STATE"};
    StoredInt lastSignInDay{"LCGD", SettingText};
    StoredSetting<int> lastKeepAdDay{"LAST_KEEP_AD_DAY"};
    StoredSetting<int> lastTryPlayDay{"USER_TRY_PLAY_LAST_DAY"};
    StoredInt videosLeft{"WATCH_AD_COUNT", Setting};
    StoredSetting<int> videosDay{"LAST_WATCH_AD_DAY"};
    StoredSetting<int> lastVideoTime{"LAST_WATCH_VIDEO_TIME"};
    StoredInt gemExchangesLeft{"GEMS_EX_R_C", UserFile};
    StoredInt gemExchangeDay{"GEMS_EX_L_D", UserFile, -1};

    StoredInt noAds{"VG_NAD", UserFile};
    StoredInt allNoAds{"VG_NADS", UserFile};
    StoredInt moneyPaid{"USER_PAY", SettingText};
    StoredSetting<int> firstPayState{"USER_FIRST_STATE"};
    StoredSetting<bool> totalPayGiftTaken{"USER_TOTAL_IS_GET"};
    StoredSetting<int> dailyGiftPaidDay{"USER_ONE_PAY_DAY"};
    StoredSetting<int> dailyGiftTakenDay{"USER_ONE_YUAN_DAY"};
    StoredSetting<int> shares{"SHARE_COUNT"};
    StoredSetting<bool> shareGiftTaken{"SHARE_GIFT_GET"};
    StoredInt valueGiftBought{"VG_BVG", UserFile};
    StoredInt valueGiftShown{"VG_VGS", UserFile};
    StoredInt valueGiftDay{"VG_GSD", UserFile};
    StoredInt limitedGiftShown{"VG_LGS", UserFile};
    StoredInt limitedGiftStart{"VG_GST", UserFile};
    StoredInt limitedGiftState{"VG_GS", UserFile};

    StoredSetting<bool> muted{"MUTE_STATE"};
    StoredSetting<bool> firstGame{"FIRST_GAME", true};
    StoredSetting<bool> firstPlay{"IS_FIRST_PLAY", true};
    StoredSetting<bool> readArchive{"READ_ARCHIVE", true};
    StoredSetting<int> homePageType{"TO_HOMEPAGE_TYPE"};
    StoredSetting<bool> rateRevive{"USER_IS_RATEREVIVE"};
    StoredSetting<bool> hammerTips{"USER_HAMMER_TIPS", true};
    StoredSetting<bool> eyesTips{"USER_EYES_TIPS", true};
    StoredSetting<bool> thunderTips{"USER_THUNDER_TIPS", true};
    StoredSetting<bool> waterTips{"USER_WATER_TIPS", true};
    StoredSetting<bool> goldMultiTips{"USER_GOLD_MULTI_TIPS", true};
    StoredSetting<bool> greenLesson{"USER_GREEN_LESSON", true};
    StoredInt gemsGuideShown{"S_F_G_G", UserFile};
    StoredInt helmetGuideShown{"S_F_H_G", UserFile};
    StoredInt helmetRoleGuides{"C_S_R_G", UserFile};
    StoredInt gemsRoleGuides{"G_S_R_G_S", UserFile};
};
