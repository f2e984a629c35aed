// The saved games: "li.dat" and "st.dat", read as the game reads them on resuming, and the shot of "sh.dat".
// Each input is tried as all three. What a save gives back, written again, must read back the same.
#include <cmath>
#include <cstdlib>

#include "FuzzEngine.h"
#include "game/model/save/SavedGame.h"

namespace {

// The ball table's ids lie far below this; any other id is as unknown to the reader as a missing row.
bool isKnownBall(int id) {
    return id >= 0 && id < 64;
}

bool same(const SavedGame& a, const SavedGame& b) {
    return a.level == b.level && a.blocks == b.blocks && a.stage == b.stage;
}

void readSave(std::string_view bytes, bool isStage) {
    if (!bytes.starts_with(static_cast<char>(SavedGame::kVersion))) return;  // the game sees no save there
    const SavedGame game = SavedGame::decode(bytes, isStage, isKnownBall);
    if (same(game, SavedGame())) return;
    if (!same(SavedGame::decode(game.encode(), isStage, isKnownBall), game)) std::abort();
}

void readShot(std::string_view bytes) {
    if (!bytes.starts_with(SavedShot::kVersion)) return;
    const std::optional<SavedShot> shot = SavedShot::decode(bytes.substr(1));
    if (shot && (!std::isfinite(shot->x) || !std::isfinite(shot->y))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz_engine::bytesOf(data, size);
    readSave(bytes, false);
    readSave(bytes, true);
    readShot(bytes);
    return 0;
}
