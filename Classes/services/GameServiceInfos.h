#pragma once

#include <cstdint>
#include <string>

/// One row of the achievements table, and whether the player has earned it.
struct GameServiceAchievementsInfo {
    enum class Compare { GreaterOrEqual = 0, LessOrEqual = 1, Greater = 2, Less = 3, Equal = 4 };

    std::string key;
    float needValue = 0;  // 0: any value earns it
    Compare needCompare = Compare::GreaterOrEqual;
    std::string androidID;
    std::string iosID;
    int type = 0;
    bool unlocked = false;

    bool isMetBy(float value) const;
};

/// One row of the leaderboards table, and the player's best score on it.
struct GameServiceLeaderboardsInfo {
    std::string key;
    bool sort = false;  // true when a lower score is better
    std::string androidID;
    std::string iosID;
    int type = 0;
    std::int64_t bestScore = 0;  // 0: none yet

    bool isBetter(std::int64_t score, std::int64_t other) const { return sort ? score < other : score > other; }
};
