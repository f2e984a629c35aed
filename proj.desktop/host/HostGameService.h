#pragma once

#include "host/HostService.h"
#include "host/cards/LeaderboardCard.h"

/// Answers `GameService`: keeps the player's best scores and achievements on this computer, and shows them on cards.
class HostGameService : public HostService {
public:
    explicit HostGameService(const HostContext& context);

private:
    // These run on the host's thread, and say whether the record is safe on the disk.
    static bool _addScore(const std::string& board, const LeaderboardCard::Entry& entry);
    static bool _unlock(const std::string& achievement);

    static std::vector<LeaderboardCard::Entry> _readScores(const std::string& board);
    void _showLeaderboard(const std::string& board);
};
