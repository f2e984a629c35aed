#pragma once

#include <unordered_map>
#include <unordered_set>

#include "engine/base/Singleton.h"
#include "services/GameServiceInfos.h"

/// Leaderboards and achievements on the platform's game service, named by their table keys. Uploads that fail are kept
/// for a later pass. For the main thread; only the two entries for Java's answers take any thread.
class GameService : public Singleton<GameService> {
public:
    static constexpr const char* kJavaClass = "com/zevodezade/lib/GameService";

    using Achievements = std::unordered_map<std::string, GameServiceAchievementsInfo>;
    using Leaderboards = std::unordered_map<std::string, GameServiceLeaderboardsInfo>;

    /// Whether unlocked achievements, best scores and failed uploads are saved. On at first.
    void setEnableSaveSystem(bool enable) { enableSaveSystem = enable; }
    /// Reloads both tables. The player's progress is read back only while saving is on.
    void reloadStaticInfos();
    /// The Java side signs in by itself.
    void loginGameService() {}

    void showAllLeaderboards();
    void showLeaderboard(const std::string& key);
    void showAchievements();

    /// Uploads the score even when it is no new best. False for an unknown board.
    bool uploadScore(const std::string& key, std::int64_t score);
    /// Uploads only a new best, and says whether it did.
    bool checkValueToUploadScore(const std::string& key, std::int64_t score);
    /// Uploads the achievement even when it is already unlocked. Always true.
    bool unlockAchievement(const std::string& key);
    void checkValueToUnlockAchievement(const std::string& key, float value);
    bool isAchievementUnlocked(const std::string& key);
    /// Sends every failed upload again. Does nothing while an earlier pass still waits for answers.
    void uploadAllSavedScoresAndAchievements();

    GameServiceAchievementsInfo* getAchievementInfo(const std::string& key);
    GameServiceLeaderboardsInfo* getLeaderboardInfo(const std::string& key);
    Achievements& getAllAchievementsInfos() { return achievementsInfos; }
    Leaderboards& getAllLeaderboardsInfos() { return leaderboardsInfos; }

    // Java's answers name a record by its platform id.
    void onPlatformUploadScoreFinished(const std::string& id, std::int64_t score, bool ok);
    void onPlatformUploadAchievementFinished(const std::string& id, bool ok);

private:
    friend class Singleton<GameService>;

    void _init();
    void _reloadAchievementsInfos();
    void _reloadLeaderboardsInfos();
    void _reloadSavedInfos();
    void _saveAchievementsStatus();
    void _saveLeaderboardsStatus();
    void _writeFailedUploadScores();
    void _writeFailedUploadAchievements();

    static bool _checkScoreShouldUpload(const GameServiceLeaderboardsInfo* board, std::int64_t score);
    bool _keepIfBest(GameServiceLeaderboardsInfo* board, std::int64_t score);
    void _uploadScoreWithoutCheckValue(const GameServiceLeaderboardsInfo& board, std::int64_t score);
    void _uploadAchievement(const GameServiceAchievementsInfo& achievement);

    void _onUploadScoreFinished(const GameServiceLeaderboardsInfo& board, std::int64_t score, bool ok);
    void _onUploadAchievementFinished(const GameServiceAchievementsInfo& achievement, bool ok);
    bool _keepFailedUploadScore(const GameServiceLeaderboardsInfo& board, std::int64_t score);
    void _saveFailedUploadScore(const GameServiceLeaderboardsInfo& board, std::int64_t score);
    void _checkToRemoveFailedUploadScore(const GameServiceLeaderboardsInfo& board, std::int64_t score);
    void _saveFailedUploadAchievement(const std::string& key);
    void _checkToRemoveFailedUploadAchievements(const std::string& key);
    void _countUploadAllAnswer(int& answersLeft);
    void _checkToEndUploadAll();

    Achievements achievementsInfos;
    Leaderboards leaderboardsInfos;
    std::unordered_map<std::string, std::int64_t> failedUploadScores;  // the best failed score of each board
    std::unordered_set<std::string> failedUploadAchievements;
    bool isUploadAllMode = false;
    bool enableSaveSystem = true;
    int uploadAllScoresLeft = 0;
    int uploadAllAchievementsLeft = 0;
};
