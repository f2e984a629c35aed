/*
 * Loads achievements and leaderboards from two JSON tables, lays the player's saved progress over
 * them, and sends scores and unlocks to the Java side. An upload goes out through kJava, and its
 * answer comes back through an onPlatform method, which moves to the main thread before it reads
 * any state. Failed uploads gather in two containers, and uploadAllSavedScoresAndAchievements
 * sends them again as one pass. While isUploadAllMode is set, answers count that pass down, and
 * the stored copies of the failed uploads stay as they were until it ends.
 */
#include "services/GameService.h"

#include <utility>

#include "core/DataCoder.h"
#include "core/VeltoGlobalSetting.h"
#include "core/VeltoValueMap.h"
#include "engine/base/Log.h"
#include "engine/java/JavaClass.h"
#include "engine/scene/Director.h"
#include "services/ServiceTables.h"

namespace {

using Achievement = GameServiceAchievementsInfo;
using Leaderboard = GameServiceLeaderboardsInfo;

constexpr JavaClass kJava(GameService::kJavaClass);

constexpr const char* kUnlockedKey = "_GS_SA";
constexpr const char* kBestScoresKey = "_GS_SL";
constexpr const char* kFailedScoresKey = "_GS_FS";
constexpr const char* kFailedAchievementsKey = "_GS_FA";

// A number outside the enum falls back to GreaterOrEqual: a cell of 3 gives Less, while 7 or -1
// gives GreaterOrEqual.
Achievement::Compare compareCell(const VeltoValueMap& cell) {
    const auto compare = static_cast<Achievement::Compare>(cell.asInt());
    const bool known = compare >= Achievement::Compare::GreaterOrEqual && compare <= Achievement::Compare::Equal;
    return known ? compare : Achievement::Compare::GreaterOrEqual;
}

}  // namespace

void GameService::_init() {
    VeltoGlobalSetting::checkToAddSearchPath();
    reloadStaticInfos();
}

// Both tables are cleared and filled anew, so record pointers handed out earlier no longer hold.
// The new records start locked and with no best score, and with saving off they stay that way.
// Saved progress comes last because it is written into the records the tables have just created.
void GameService::reloadStaticInfos() {
    _reloadAchievementsInfos();
    _reloadLeaderboardsInfos();
    if (enableSaveSystem) {
        _reloadSavedInfos();
    }
}

void GameService::_reloadAchievementsInfos() {
    achievementsInfos.clear();
    services::forEachTableRow("table/table_achievements.json",
                              [this](const std::string& key, const VeltoValueMap& row) {
                                  const Achievement achievement{
                                      .key = key,
                                      .needValue = row["needValue"].asFloat(),
                                      .needCompare = compareCell(row["needCompare"]),
                                      .androidID = row["androidID"].asString(),
                                      .iosID = row["iosID"].asString(),
                                      .type = row["type"].asInt(),
                                  };
                                  // try_emplace keeps the record already there, so a repeated key
                                  // would not overwrite the first one.
                                  achievementsInfos.try_emplace(key, achievement);
                              });
}

void GameService::_reloadLeaderboardsInfos() {
    leaderboardsInfos.clear();
    services::forEachTableRow("table/table_leaderboards.json",
                              [this](const std::string& key, const VeltoValueMap& row) {
                                  const Leaderboard board{
                                      .key = key,
                                      .sort = row["sort"].asBool(),
                                      .androidID = row["androidID"].asString(),
                                      .iosID = row["iosID"].asString(),
                                      .type = row["type"].asInt(),
                                  };
                                  leaderboardsInfos.try_emplace(key, board);
                              });
}

// Saved progress is stored by key alone. A key that has since left the table finds no record and
// is skipped, so the next save of that list drops it.
void GameService::_reloadSavedInfos() {
    DataCoder* store = DataCoder::getInstance();
    store->loadMap(kFailedScoresKey, failedUploadScores);
    store->loadSet(kFailedAchievementsKey, failedUploadAchievements);

    std::vector<std::string> unlocked;
    store->loadVector(kUnlockedKey, unlocked);
    for (const std::string& key : unlocked) {
        if (Achievement* achievement = getAchievementInfo(key)) {
            achievement->unlocked = true;
        }
    }

    std::map<std::string, std::int64_t> bestScores;
    store->loadMap(kBestScoresKey, bestScores);
    for (const auto& [key, score] : bestScores) {
        if (Leaderboard* board = getLeaderboardInfo(key)) {
            board->bestScore = score;
        }
    }
}

void GameService::_saveAchievementsStatus() {
    if (!enableSaveSystem) {
        return;
    }
    // The whole list is rebuilt from the records each time, so the flags in memory decide what is
    // stored.
    std::vector<std::string> unlocked;
    for (const auto& [key, achievement] : achievementsInfos) {
        if (achievement.unlocked) {
            unlocked.push_back(key);
        }
    }
    DataCoder::getInstance()->saveVector(kUnlockedKey, unlocked);
}

void GameService::_saveLeaderboardsStatus() {
    if (!enableSaveSystem) {
        return;
    }
    std::map<std::string, std::int64_t> bestScores;
    for (const auto& [key, board] : leaderboardsInfos) {
        // A board without an entry loads with its default of 0, so leaving zeros out loses
        // nothing.
        if (board.bestScore != 0) {
            bestScores[key] = board.bestScore;
        }
    }
    DataCoder::getInstance()->saveMap(kBestScoresKey, bestScores);
}

void GameService::_writeFailedUploadScores() {
    if (enableSaveSystem) {
        DataCoder::getInstance()->saveMap(kFailedScoresKey, failedUploadScores);
    }
}

void GameService::_writeFailedUploadAchievements() {
    if (enableSaveSystem) {
        DataCoder::getInstance()->saveSet(kFailedAchievementsKey, failedUploadAchievements);
    }
}

Achievement* GameService::getAchievementInfo(const std::string& key) {
    return services::findOrNull(achievementsInfos, key);
}

Leaderboard* GameService::getLeaderboardInfo(const std::string& key) {
    return services::findOrNull(leaderboardsInfos, key);
}

void GameService::showAllLeaderboards() {
    kJava.call("showAllLeaderboards");
}

void GameService::showLeaderboard(const std::string& key) {
    if (const Leaderboard* board = getLeaderboardInfo(key)) {
        kJava.call("showLeaderboard", board->androidID);
    }
}

void GameService::showAchievements() {
    kJava.call("showAchievements");
}

// The best score only changes when this one beats it, but the upload happens either way. With a
// best of 500 on a board where higher is better, 300 is sent and the best stays 500.
bool GameService::uploadScore(const std::string& key, std::int64_t score) {
    Leaderboard* board = getLeaderboardInfo(key);
    if (!board) {
        return false;
    }
    _keepIfBest(board, score);
    _uploadScoreWithoutCheckValue(*board, score);
    return true;
}

bool GameService::checkValueToUploadScore(const std::string& key, std::int64_t score) {
    Leaderboard* board = getLeaderboardInfo(key);
    // This is also the check for an unknown board: a null pointer gives false here, so the
    // dereference below is only reached with a real record.
    if (!_keepIfBest(board, score)) {
        return false;
    }
    _uploadScoreWithoutCheckValue(*board, score);
    return true;
}

// A best of 0 means there is none yet, so it has to be tested before the comparison. On a board
// where lower is better, a first time of 90 would otherwise lose to 0. After that, 80 passes,
// while 90 again does not, since an equal score is not better.
bool GameService::_checkScoreShouldUpload(const Leaderboard* board, std::int64_t score) {
    return board && (board->bestScore == 0 || board->isBetter(score, board->bestScore));
}

// Updates the record and the store together, and only for a new best. Accepts a null board, which
// counts as no new best.
bool GameService::_keepIfBest(Leaderboard* board, std::int64_t score) {
    if (!_checkScoreShouldUpload(board, score)) {
        return false;
    }
    board->bestScore = score;
    _saveLeaderboardsStatus();
    return true;
}

void GameService::_uploadScoreWithoutCheckValue(const Leaderboard& board, std::int64_t score) {
    kJava.call("uploadScore", board.androidID, score);
}

bool GameService::unlockAchievement(const std::string& key) {
    if (Achievement* achievement = getAchievementInfo(key)) {
        // exchange sets the flag and returns its old value, so the store is written only on the
        // first unlock. The upload below still goes out each time, which the pass over failed
        // achievements relies on, because those are normally unlocked already.
        if (!std::exchange(achievement->unlocked, true)) {
            _saveAchievementsStatus();
        }
        _uploadAchievement(*achievement);
    }
    return true;
}

void GameService::checkValueToUnlockAchievement(const std::string& key, float value) {
    const Achievement* achievement = getAchievementInfo(key);
    // An achievement already unlocked is not sent again from here, so this can be called often
    // with a changing value.
    if (achievement && !achievement->unlocked && achievement->isMetBy(value)) {
        unlockAchievement(key);
    }
}

bool GameService::isAchievementUnlocked(const std::string& key) {
    const Achievement* achievement = getAchievementInfo(key);
    return achievement && achievement->unlocked;
}

void GameService::_uploadAchievement(const Achievement& achievement) {
    kJava.call("unlockAchievement", achievement.androidID);
}

// Java may call from its own thread. The lambda copies the id, because the caller's string may be
// gone when it runs, and it searches the table only on the main thread. An id that matches no
// board is dropped.
void GameService::onPlatformUploadScoreFinished(const std::string& id, std::int64_t score, bool ok) {
    Director::getInstance()->runOnMainThread([=, this] {
        if (const Leaderboard* board = services::findByField(leaderboardsInfos, &Leaderboard::androidID, id)) {
            _onUploadScoreFinished(*board, score, ok);
        }
    });
}

void GameService::onPlatformUploadAchievementFinished(const std::string& id, bool ok) {
    Director::getInstance()->runOnMainThread([=, this] {
        if (const Achievement* achievement = services::findByField(achievementsInfos, &Achievement::androidID, id)) {
            _onUploadAchievementFinished(*achievement, ok);
        }
    });
}

// A score of 0 cannot be recorded as failed, because 0 stands for no score in failedUploadScores.
// During a pass its answer must still be counted, or the pass would wait forever.
void GameService::_onUploadScoreFinished(const Leaderboard& board, std::int64_t score, bool ok) {
    if (isUploadAllMode) {
        if (!ok && score != 0) {
            Log::debug("GameService: failed upload score {} in {} under [Upload All Mode]", score, board.key);
            _keepFailedUploadScore(board, score);
        }
        _countUploadAllAnswer(uploadAllScoresLeft);
    } else if (score != 0 && ok) {
        _checkToRemoveFailedUploadScore(board, score);
    } else if (score != 0) {
        Log::debug("GameService: failed upload score {} in {}", score, board.key);
        _saveFailedUploadScore(board, score);
    }
}

void GameService::_onUploadAchievementFinished(const Achievement& achievement, bool ok) {
    if (isUploadAllMode) {
        if (!ok) {
            Log::debug("GameService: failed unlock achievement {} under [Upload All Mode]", achievement.key);
            // Only memory changes here. The set is written once, when the pass ends.
            failedUploadAchievements.insert(achievement.key);
        }
        _countUploadAllAnswer(uploadAllAchievementsLeft);
    } else if (ok) {
        _checkToRemoveFailedUploadAchievements(achievement.key);
    } else {
        Log::debug("GameService: failed unlock achievement {}", achievement.key);
        _saveFailedUploadAchievement(achievement.key);
    }
}

// Keeps one failed score per board and returns whether it changed. On a board where higher is
// better, failures of 300, 500 and 400 leave 500, and the last call returns false.
bool GameService::_keepFailedUploadScore(const Leaderboard& board, std::int64_t score) {
    // A board with no entry gets one holding 0, which the next test takes as free.
    std::int64_t& kept = failedUploadScores[board.key];
    if (kept != 0 && !board.isBetter(score, kept)) {
        return false;
    }
    kept = score;
    return true;
}

void GameService::_saveFailedUploadScore(const Leaderboard& board, std::int64_t score) {
    if (_keepFailedUploadScore(board, score)) {
        _writeFailedUploadScores();
    }
}

// An upload that succeeded also settles a kept score that is equal or worse. With 500 kept and
// higher better, a sent 800 or 500 removes it, while a sent 300 leaves it for the next pass.
void GameService::_checkToRemoveFailedUploadScore(const Leaderboard& board, std::int64_t score) {
    const std::int64_t* kept = services::findOrNull(failedUploadScores, board.key);
    if (kept && !board.isBetter(*kept, score)) {
        failedUploadScores.erase(board.key);
        _writeFailedUploadScores();
    }
}

void GameService::_saveFailedUploadAchievement(const std::string& key) {
    // insert reports whether the key was new, so a repeated failure does not write the store
    // again.
    if (failedUploadAchievements.insert(key).second) {
        _writeFailedUploadAchievements();
    }
}

void GameService::_checkToRemoveFailedUploadAchievements(const std::string& key) {
    if (failedUploadAchievements.erase(key) > 0) {
        _writeFailedUploadAchievements();
    }
}

// Each container is emptied by exchange before its loop, so the loop walks a private copy and new
// failures collect in the member. A key that is no longer in its table is not sent and so is
// forgotten when the pass ends.
void GameService::uploadAllSavedScoresAndAchievements() {
    if (std::exchange(isUploadAllMode, true)) {
        return;
    }
    // Answers come in later frames, so each upload can be counted as it goes out.
    for (const std::string& key : std::exchange(failedUploadAchievements, {})) {
        if (getAchievementInfo(key)) {
            ++uploadAllAchievementsLeft;
            unlockAchievement(key);
        }
    }
    for (const auto& [key, score] : std::exchange(failedUploadScores, {})) {
        if (const Leaderboard* board = getLeaderboardInfo(key)) {
            ++uploadAllScoresLeft;
            _uploadScoreWithoutCheckValue(*board, score);
        }
    }
    // With nothing to send, no answer would ever come to end the pass. This call ends it at once,
    // so that isUploadAllMode does not stay set and block later passes.
    _checkToEndUploadAll();
}

void GameService::_countUploadAllAnswer(int& answersLeft) {
    // The count must not go below zero, since the pass ends only when both counts are exactly 0.
    if (answersLeft > 0) {
        --answersLeft;
    }
    _checkToEndUploadAll();
}

// Runs after each counted answer, but acts only when both kinds are done. Only then are the
// containers written, so the store keeps the old failures until their new outcome is known.
void GameService::_checkToEndUploadAll() {
    if (uploadAllScoresLeft == 0 && uploadAllAchievementsLeft == 0) {
        _writeFailedUploadScores();
        _writeFailedUploadAchievements();
        isUploadAllMode = false;
    }
}
