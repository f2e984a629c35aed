#include "host/HostGameService.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "engine/base/Clock.h"
#include "engine/java/JavaMethodTable.h"
#include "host/HostCards.h"
#include "host/HostThread.h"
#include "host/cards/AchievementsCard.h"
#include "services/GameService.h"

namespace {

using Entry = LeaderboardCard::Entry;

constexpr const char* kAchievementsFile = "achievements.txt";
constexpr const char* kMainBoard = "layers";

std::string fileOfBoard(const std::string& board) {
    return "scores_" + board + ".txt";
}

}  // namespace

HostGameService::HostGameService(const HostContext& context) : HostService(context) {
    using Text = const std::string&;
    const std::string service = GameService::kJavaClass;
    java.define(service, "uploadScore", [this](Text board, std::int64_t score) {
        thread.post([board, entry = Entry{score, Clock::wallSeconds()}] {
            GameService::getInstance()->onPlatformUploadScoreFinished(board, entry.score, _addScore(board, entry));
        });
    });
    java.define(service, "unlockAchievement", [this](Text id) {
        thread.post([id] { GameService::getInstance()->onPlatformUploadAchievementFinished(id, _unlock(id)); });
    });
    java.define(service, "showLeaderboard", [this](Text board) { _showLeaderboard(board); });
    java.define(service, "showAllLeaderboards", [this] { _showLeaderboard(kMainBoard); });
    java.define(service, "showAchievements",
                [this] { thread.post([this] { cards.show<AchievementsCard>(_readLines(kAchievementsFile)); }); });
}

void HostGameService::_showLeaderboard(const std::string& board) {
    thread.post([this, board] { cards.show<LeaderboardCard>(_readScores(board)); });
}

std::vector<Entry> HostGameService::_readScores(const std::string& board) {
    std::vector<Entry> entries;
    for (const std::string& line : _readLines(fileOfBoard(board))) {
        if (Entry entry; std::istringstream(line) >> entry.score >> entry.unixSeconds) {
            entries.push_back(entry);
        }
    }
    return entries;
}

bool HostGameService::_addScore(const std::string& board, const Entry& entry) {
    std::vector<Entry> entries = _readScores(board);
    // The game uploads one result several times, and its best at every start: a score keeps its first date.
    if (entry.score <= 0 || std::ranges::count(entries, entry.score, &Entry::score) > 0) {
        return true;
    }
    entries.push_back(entry);
    std::ranges::sort(entries, std::greater(), &Entry::score);
    entries.resize(std::min(entries.size(), LeaderboardCard::kPlaces));

    std::vector<std::string> lines;
    for (const Entry& kept : entries) {
        lines.push_back(fmt::format("{} {}", kept.score, kept.unixSeconds));
    }
    return _writeLines(fileOfBoard(board), lines);
}

bool HostGameService::_unlock(const std::string& achievement) {
    std::vector<std::string> unlocked = _readLines(kAchievementsFile);
    if (std::ranges::count(unlocked, achievement) > 0) {
        return true;
    }
    unlocked.push_back(achievement);
    return _writeLines(kAchievementsFile, unlocked);
}
