#pragma once

#include <map>
#include <string>

/// One row of the game's settings table.
struct GameStaticInfo {
    int id = 0;
    std::string gameID;
    int stageCount = 0;
    int adsStage = 0;
    int adsGiftStage = 0;
    int superBlorp = 0;
    int endlessStage = 0;
    int serverTimeout = 0;
    std::string serverUrl;
    std::map<int, int> pageInterval;

    /// Leaves `info` as it is when there is no such row.
    static void loadOneInfoByID(const std::string& id, GameStaticInfo* info);
    /// Of two rows with one id the last is kept.
    static void loadAllInfos(std::map<int, GameStaticInfo>* infos);
};
