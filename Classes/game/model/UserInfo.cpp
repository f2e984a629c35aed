/*
 * Holds the player's state: currencies, tools, progress, roles and balls. A reload reads the
 * static tables and saved values first, then the role and ball tables against which the chosen ids
 * are checked. Gains are clamped, stored and then announced by one shared event. Tools can also
 * change in memory only, until saveVirtualItem stores them or giveupVirtualItem reverts them.
 */
#include "game/model/UserInfo.h"

#include <algorithm>
#include <climits>

#include "core/DataCoder.h"
#include "core/GameUtils.h"
#include "editor/EditorJsonMapGroup.h"
#include "services/GameService.h"
#include "services/PurchaseManager.h"
#include "ui/time/AntiClockTimer.h"

namespace {

constexpr char kModeKey[] = "MODE";
constexpr char kGemsLayersKey[] = "L_T_G_B_O";
constexpr int kReturnGuideShowings = 2;

// Gives null for an unknown id. The pointer leads into the map, so it must not be kept after its
// row is erased.
template <typename Row>
Row* findRow(std::map<int, Row>& table, int id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

bool listHolds(const StoredText& list, int id) {
    // The slashes on both sides keep 2 from matching inside /12/. They also mean that a list must
    // begin with a slash for its first id to be found.
    return list.get().find('/' + std::to_string(id) + '/') != std::string::npos;
}

/// False when the id was there already.
bool addToList(StoredText& list, int id) {
    if (listHolds(list, id)) return false;
    // Relies on the list already ending in a slash: /1/12/ becomes /1/12/3/.
    list.set(list.get() + std::to_string(id) + '/');
    return true;
}

}  // namespace

UserInfo::UserInfo() : layouts(std::make_unique<EditorJsonMapGroup>()) {}

// Defined here, where EditorJsonMapGroup is a complete type, because destroying the unique_ptr in
// layouts needs one.
UserInfo::~UserInfo() = default;

void UserInfo::_init() {
    reloadInfos();
    energyTimer = AntiClockTimer::create(GlobalSetting::GS_ENERGY_RECOVER_TIME, true, true);
    energyTimer->setFinishedCallback([] { GameUtils::dispatchCustomEvent("REFRESH_E_TIMER"); });
}

void UserInfo::reloadInfos() {
    _loadStaticInfos();
    loadUserInfo();
    superSdkState = -1;
    gameScene = nullptr;
    homeScene = nullptr;
    popShopType = 0;
    gameMode = GameMode::NotLoaded;

    RoleSkillInfo::loadInfos(skills);
    RoleInfo::loadInfos(roles);
    BallInfo::loadInfos(balls);
    // This has to follow the loading of saved ids and of both tables. An id with no row falls back
    // to the default in memory, without storing it.
    if (!findRole(roleId)) roleId.setInMemory(kDefaultRole);
    if (!findBall(ballId)) ballId.setInMemory(kDefaultBall);

    PurchaseManager::getInstance()->reloadInfos();
    GameService::getInstance()->reloadStaticInfos();
}

void UserInfo::_loadStaticInfos() {
    DailyTaskStaticInfo::loadInfo(&dailyTasks);
    ChestStaticInfo::loadInfo(&chests);
}

void UserInfo::loadUserInfo() {
    serverDay = 0;
    for (StoredInt* value : {&golds,
                             &gems,
                             &helmets,
                             &hammers,
                             &eyes,
                             &thunders,
                             &waters,
                             &energy,
                             &maxLevel,
                             &maxStage,
                             &revivesUsed,
                             &roleId,
                             &ballId,
                             &aimLineLength,
                             &freeAimLines,
                             &foreverLine,
                             &doubleLinesUsed,
                             &foreverLineTips,
                             &lastSignInDay,
                             &gemExchangesLeft,
                             &gemExchangeDay,
                             &noAds,
                             &allNoAds,
                             &moneyPaid,
                             &valueGiftBought,
                             &valueGiftShown,
                             &valueGiftDay,
                             &limitedGiftShown,
                             &limitedGiftStart,
                             &limitedGiftState,
                             &gemsGuideShown,
                             &helmetGuideShown,
                             &helmetRoleGuides,
                             &gemsRoleGuides}) {
        value->load();
    }
    for (StoredText* text : {&ownedRoles, &ownedBalls, &signInDays}) text->load();
    // Emptied first, so that no layer from an earlier load can remain.
    gemsLayers.clear();
    DataCoder::getInstance()->loadSet(kGemsLayersKey, gemsLayers);
    loadTaskFinishState();
    loadTaskRecord();
    refreshWatchAdCount();
    refreshNoAdsStateToAdsController();
}

RoleInfo* UserInfo::findRole(int id) {
    return findRow(roles, id);
}

BallInfo* UserInfo::findBall(int id) {
    return findRow(balls, id);
}

// Counters

int UserInfo::_gained(int count, int amount) {
    // The sum is made in 64 bits, so it cannot overflow before it is clamped: 2147483000 + 1000
    // gives INT_MAX, and 100 - 300 gives 0.
    return static_cast<int>(std::clamp<int64_t>(int64_t{count} + amount, 0, INT_MAX));
}

bool UserInfo::_raise(StoredSetting<int>& record, int count) {
    // An equal count is no new record, so nothing is written.
    if (count <= record) return false;
    record.set(count);
    return true;
}

void UserInfo::_announce(const char* what) {
    // The node only carries a name, by which listeners to the shared event can tell what changed.
    Node* subject = Node::create();
    subject->setName(what);
    GameUtils::dispatchCustomEvent(kChangeEvent, subject);
}

void UserInfo::_store(StoredInt& value, int count, const char* what) {
    // Set before the announcement, so that a listener reading the value sees the new one.
    value.set(count);
    _announce(what);
}

void UserInfo::_gainInMemory(StoredInt& value, int amount, const char* what) {
    value.setInMemory(_gained(value, amount));
    _announce(what);
}

void UserInfo::setGolds(int count) {
    _store(golds, count, "Golds");
}

void UserInfo::gainGolds(int amount) {
    // Both totals grow, because saveVirtualItem overwrites golds with virtualGolds and would
    // otherwise lose this gain.
    virtualGolds = _gained(virtualGolds, amount);
    setGolds(_gained(golds, amount));
}

void UserInfo::gainGemsCount(int amount) {
    _store(gems, _gained(gems, amount), "Gems");
}

void UserInfo::gainHelmetCount(int amount) {
    _store(helmets, _gained(helmets, amount), "Helmet");
}

void UserInfo::saveVirtualItem() {
    setGolds(virtualGolds);
    // Each tool's current count, which may so far exist only in memory, goes through its own
    // setter.
    setHammerCount(hammers);
    setEyesCount(eyes);
    setThunderCount(thunders);
    setWaterCount(waters);
}

void UserInfo::giveupVirtualItem() {
    for (StoredInt* tool : {&hammers, &eyes, &thunders, &waters}) tool->revert();
}

// Progress

void UserInfo::loadGameMode() {
    const auto stored = static_cast<GameMode>(DataCoder::getInstance()->getUserFileDefaultAsInt(kModeKey, 0));
    // A stored number is trusted only if it is one of these two modes; otherwise the mode comes
    // from the last save.
    gameMode = stored == GameMode::Endless || stored == GameMode::Stages ? stored : _modeOfLastSave();
}

void UserInfo::setGameMode(GameMode mode) {
    gameMode = mode;
    DataCoder::getInstance()->setUserFileDefault(kModeKey, Value(static_cast<int>(mode)));
}

int UserInfo::rewardStageGold(int stage) const {
    // Stage 12 gives 24 + 6 + 100 = 130, which becomes 195 on a first challenge and 43 on a
    // repeat. The bonus of 3 grows once every five stages, since stage / 5 rounds down.
    const int gold = 2 * stage + 3 * (stage / 5) + 100;
    return firstChallenge ? static_cast<int>(gold * 1.5) : gold / 3;
}

void UserInfo::setAimLinesLength(int length) {
    aimLineLength.set(length);
    GameUtils::dispatchCustomEvent("UserInfo_ChangeLines");
}

// Roles and balls

void UserInfo::setRoleID(int id) {
    if (id != roleId) roleId.set(id);
}

bool UserInfo::checkRoleUnlock(int id) const {
    return listHolds(ownedRoles, id);
}

bool UserInfo::checkBallUnlock(int id) const {
    return listHolds(ownedBalls, id);
}

void UserInfo::unlockRole(int id) {
    // Achievements are checked only when the id is new, so unlocking a role twice does nothing
    // more.
    if (addToList(ownedRoles, id)) checkAchievementsAndUnlockIfNeeded();
}

void UserInfo::unlockBall(int id) {
    if (!addToList(ownedBalls, id)) return;
    checkAchievementsAndUnlockIfNeeded(
        {"a_basketball_player", "a_pyramid_explorer", "a_love_floods", "a_lightning_magician", "a_ultimate_sword"});
}

void UserInfo::unlockAllRole() {
    for (const auto& [id, role] : roles) unlockRole(id);
}

void UserInfo::unlockAllGoldBalls() {
    for (const auto& [id, ball] : balls) unlockBall(id);
}

bool UserInfo::isAllGoldBallUnlocked() const {
    // Balls obtained in another way count as met, and an empty table gives true.
    return std::ranges::all_of(balls, [this](const auto& row) {
        return row.second.getMethod != GetMethod::Gold || checkBallUnlock(row.first);
    });
}

bool UserInfo::canGemsBlockOccurAtLayer(int layer) const {
    // At 99 gems, enough for an exchange, no more blocks appear on any layer.
    return gems < GlobalSetting::GS_GEMS_COUNT_EXCHANGE && !isGemsHasOccuredAtLayer(layer);
}

void UserInfo::breakOccurGemsBlock(int layer) {
    gemsLayers.insert(layer);
    DataCoder::getInstance()->saveSet(kGemsLayersKey, gemsLayers);
}

// Gives -1 for no guide, or else how often it was shown. With the helmet role, the results are 0,
// then 1, then -1 once two showings are recorded. Roles above kGemsRole have no such limit and get
// the helmet count.
int UserInfo::canShowReturnAllBallsGuide() const {
    const int shown = roleId == kGemsRole ? gemsRoleGuides : helmetRoleGuides;
    const bool seenEnough = roleId <= kGemsRole && shown >= kReturnGuideShowings;
    return roleId < kHelmetRole || seenEnough ? -1 : shown;
}

void UserInfo::breakShowReturnAllBallsGuide() {
    if (roleId != kHelmetRole && roleId != kGemsRole) return;
    // A reference, so that the increase reaches the stored counter of the current role. It stops
    // at 2, the count at which the guide is no longer offered.
    StoredInt& shown = roleId == kGemsRole ? gemsRoleGuides : helmetRoleGuides;
    if (shown < kReturnGuideShowings) shown.set(shown + 1);
}
