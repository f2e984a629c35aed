// The saved-game files, and the direction of the last shot.
#include "core/DataCoder.h"
#include "engine/storage/FileUtils.h"
#include "game/model/UserInfo.h"
#include "game/model/save/SavedGame.h"

namespace {

// The stage game's shot is kept through DataCoder under this key, without the version byte that
// "sh.dat" begins with.
constexpr char kStageShotKey[] = "STAGE_DIRE";

// Each mode has a file of its own, so a stage game and an endless one can be saved side by side.
std::string savePath(GameMode mode) {
    return FileUtils::getInstance()->getWritablePath() + (mode == GameMode::Stages ? "st.dat" : "li.dat");
}

std::string shotPath() {
    return FileUtils::getInstance()->getWritablePath() + "sh.dat";
}

// Only the first byte is compared with the version. A file that passes here may still decode to a
// save without blocks.
bool isSaved(GameMode mode) {
    return FileUtils::getInstance()->getStringFromFile(savePath(mode)).starts_with(SavedGame::kVersion);
}

std::string encodeDirection(Vec2 direction) {
    return SavedShot{direction.x, direction.y}.encode();
}

// On failure `direction` keeps its old value.
bool decodeDirection(std::string_view bytes, Vec2* direction) {
    const std::optional<SavedShot> shot = SavedShot::decode(bytes);
    if (shot) *direction = {shot->x, shot->y};
    return shot.has_value();
}

}  // namespace

// `stage` picks the file here and also makes `encode` add the stage bytes, so the path and the
// layout agree. `_readSavedGame` relies on this when it derives `isStage` from the mode.
void UserInfo::_writeSavedGame(const SavedGame& game) {
    FileUtils::getInstance()->writeFile(savePath(game.stage ? GameMode::Stages : GameMode::Endless), game.encode());
}

std::unique_ptr<SavedGame> UserInfo::_readSavedGame(GameMode mode) const {
    const std::optional<std::string> bytes = FileUtils::getInstance()->readFile(savePath(mode));
    // Null means only that the file could not be read. A damaged file gives a save without blocks,
    // so callers must test for that too. The balls have to be loaded before this, or the saved
    // ball ids count as unknown and the save is dropped.
    if (!bytes) return nullptr;
    return std::make_unique<SavedGame>(
        SavedGame::decode(*bytes, mode == GameMode::Stages, [this](int id) { return balls.contains(id); }));
}

GameMode UserInfo::_modeOfLastSave() const {
    // Each game saves after every move, so the one that is going on is the one saved last.
    const auto savedAt = [this](GameMode mode) -> std::optional<int64_t> {
        const std::unique_ptr<SavedGame> game = _readSavedGame(mode);
        if (!game || game->blocks.empty()) return std::nullopt;
        return game->level.doubleGoldSavedAt;
    };
    const std::optional<int64_t> stage = savedAt(GameMode::Stages);
    const std::optional<int64_t> endless = savedAt(GameMode::Endless);
    // Stages wins only with a strictly later time: 500 against 400 gives Stages, while a tie, or
    // no usable save at all, gives Endless.
    return stage && (!endless || *stage > *endless) ? GameMode::Stages : GameMode::Endless;
}

bool UserInfo::checkLevelInfo() const {
    return isSaved(GameMode::Endless);
}

bool UserInfo::checkStageInfo() const {
    return isSaved(GameMode::Stages);
}

void UserInfo::deleteLevelInfo() {
    FileUtils::getInstance()->removeFile(savePath(GameMode::Endless));
}

void UserInfo::deleateStageInfo() {
    FileUtils::getInstance()->removeFile(savePath(GameMode::Stages));
}

void UserInfo::saveShotDirection(Vec2 direction) {
    FileUtils::getInstance()->writeFile(shotPath(), SavedShot::kVersion + encodeDirection(direction));
}

bool UserInfo::loadShotDirection(Vec2* direction) const {
    const std::string bytes = FileUtils::getInstance()->getStringFromFile(shotPath());
    // The version test must come first, because `substr(1)` throws on an empty text.
    return bytes.starts_with(SavedShot::kVersion) && decodeDirection(std::string_view(bytes).substr(1), direction);
}

void UserInfo::deleteShotDirection() {
    FileUtils::getInstance()->removeFile(shotPath());
}

void UserInfo::saveShotDirectionForStage(Vec2 direction) {
    // `DataIO` is given a pointer into this string, so it needs a name that outlives the call.
    const std::string bytes = encodeDirection(direction);
    DataCoder::getInstance()->setUserFileDefault(kStageShotKey,
                                                 DataIO(bytes.data(), static_cast<uint32_t>(bytes.size())));
}

bool UserInfo::loadShotDirectionForStage(Vec2* direction) const {
    DataIO bytes;
    // Bytes are decoded only when the file is present; otherwise `direction` is left alone.
    return DataCoder::getInstance()->getUserFileDefault(kStageShotKey, bytes) == UserFileState::Present &&
           decodeDirection(bytes.getChars(), direction);
}

void UserInfo::deleteShotDirectionForStage() {
    DataCoder::getInstance()->deleteUserFileDefault(kStageShotKey);
}
