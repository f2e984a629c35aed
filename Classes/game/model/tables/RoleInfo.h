#pragma once

#include <map>
#include <string>

#include "engine/base/Geometry.h"
#include "game/model/tables/GetMethod.h"

/// What a role does for the player in a game.
struct RoleSkillInfo {
    int id = 0;
    int goldMulti = 0;  // multiplies the gold gained in a game
    int criticalBall = 0;
    int criticalRate = 0;
    int halfBrick = 0;
    int oriBall = 0;        // balls at the start
    std::string skillName;  // localised
    std::string skillDetails;

    /// Of two rows with one id the first is kept.
    static void loadInfos(std::map<int, RoleSkillInfo>& skills);
};

/// A character that the player can play as.
struct RoleInfo {
    int id = 0;
    Vec2 position;
    std::string res;   // its skeleton
    std::string name;  // a text id
    bool silent = false;
    int roleSkill = 0;
    GetMethod getMethod = GetMethod::Gold;
    int price = 0;
    const RoleSkillInfo* skill = nullptr;  // in `UserInfo`'s skill table; never null once loaded

    /// Needs `UserInfo`'s skill table, and leaves out a role whose skill is not in it.
    static void loadInfos(std::map<int, RoleInfo>& roles);
};
