/*
 * Checks the player's progress against a fixed table of achievements and passes the name of each
 * earned one to GameService. A table row ties a name to one goal and one number, which is compared
 * with the owned balls or roles, the deepest endless layer or the stored gold. Nothing here
 * records what was unlocked, so an earned achievement is sent again at every check that covers it.
 */
#include "game/model/UserInfo.h"
#include "services/GameService.h"

namespace {

enum class Goal { OwnBall, OwnRole, ReachLayer, HoldGold };

struct Achievement {
    const char* name;
    Goal goal;
    // The id to own for a ball or role goal, otherwise the least layer or gold that earns it.
    int value;
};

constexpr Achievement kAchievements[] = {
    {"a_basketball_player", Goal::OwnBall, 103},
    {"a_pyramid_explorer", Goal::OwnBall, 113},
    {"a_love_floods", Goal::OwnBall, 108},
    {"a_lightning_magician", Goal::OwnBall, 118},
    {"a_ultimate_warrior", Goal::OwnRole, 7},
    {"a_ultimate_sword", Goal::OwnBall, 119},
    {"a_brick_climber", Goal::ReachLayer, 50},
    {"a_brick_breaker", Goal::ReachLayer, 100},
    {"a_invincible_belief", Goal::ReachLayer, 300},
    {"a_unstoppable_killer", Goal::ReachLayer, 500},
    {"a_bunny_god", Goal::ReachLayer, 1000},
    {"a_doombringer", Goal::ReachLayer, 2000},
    {"a_moneybags", Goal::HoldGold, 2000},
    {"a_landlord", Goal::HoldGold, 5000},
    {"a_millionaire", Goal::HoldGold, 10000},
    {"a_billionaire", Goal::HoldGold, 30000},
    {"a_gold_legend", Goal::HoldGold, 100000},
    {"a_save_porter", Goal::OwnRole, UserInfo::kHelmetRole},
    {"a_shining_star", Goal::OwnRole, UserInfo::kGemsRole},
};

bool isEarned(const Achievement& achievement, const UserInfo& user) {
    switch (achievement.goal) {
        case Goal::OwnBall:
            return user.checkBallUnlock(achievement.value);
        case Goal::OwnRole:
            return user.checkRoleUnlock(achievement.value);
        case Goal::ReachLayer:
            return user.getMaxLevel() >= achievement.value;
        case Goal::HoldGold:
            // The in-game gold does not count. With 2000 stored, a_moneybags is earned and
            // a_landlord is not.
            return user.getGolds() >= achievement.value;
    }
    return false;
}

}  // namespace

void UserInfo::checkAchievementsAndUnlockIfNeeded(const std::string& name) {
    for (const Achievement& achievement : kAchievements) {
        const bool asked = name.empty() || name == achievement.name;
        if (asked && isEarned(achievement, *this)) GameService::getInstance()->unlockAchievement(achievement.name);
    }
}

void UserInfo::checkAchievementsAndUnlockIfNeeded(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // An empty name would check the whole table, so it is skipped here.
        if (!name.empty()) checkAchievementsAndUnlockIfNeeded(name);
    }
}
