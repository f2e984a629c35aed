/*
 * Maps each set of sprite sheets to its base paths, and uses that one list both to queue the
 * sheets and to drop their textures. The language's sheet is looked up afresh on each call, so a
 * set should be unloaded under the language it was loaded in.
 */
#include "game/common/Sheets.h"

#include "core/GameUtils.h"
#include "core/LanguageManager.h"
#include "services/resources/ResourcesLoader.h"

namespace {

std::string inLanguage(const std::string& sheet) {
    return LanguageManager::getInstance()->getLanguageResource(sheet, ".plist");
}

}  // namespace

std::vector<std::string> sheetsOf(SheetSet set) {
    switch (set) {
        case SheetSet::Public:
            return {"obj/public_obj", "obj/public_ui", inLanguage("lang_public")};
        case SheetSet::Home:
            return {"obj/home_big", "obj/home_obj", "obj/home_ui", inLanguage("lang_home")};
        case SheetSet::Game:
            return {"obj/game_obj", "obj/game_ui", "obj/game_anim", "obj/block_anim", inLanguage("lang_game")};
    }
    // Reached only by a value outside the enum; then nothing is queued or unloaded.
    return {};
}

void queueSheets(ResourcesLoader* loader, SheetSet set) {
    for (const std::string& sheet : sheetsOf(set)) {
        // For example, "obj/game_ui" asks for "obj/game_ui.plist" and "obj/game_ui.pvr.ccz".
        loader->pushBackResourceConfig({.file = sheet + ".plist", .texture = sheet + ".pvr.ccz"});
    }
}

void unloadSheets(SheetSet set) {
    for (const std::string& sheet : sheetsOf(set)) GameUtils::removePVRFromTextureCache(sheet);
}
