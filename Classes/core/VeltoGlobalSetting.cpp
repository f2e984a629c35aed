/*
 * Adds the search path first, so that it is in place when the singletons are created.
 */
#include "core/VeltoGlobalSetting.h"

#include <algorithm>

#include "core/GameUtils.h"
#include "engine/storage/FileUtils.h"
#include "services/EventTracker.h"
#include "services/SDKManager.h"

void VeltoGlobalSetting::gameInit() {
    checkToAddSearchPath();
    SDKManager::getInstance();
    EventTracker::getInstance();
    GameUtils::getInstance();
}

void VeltoGlobalSetting::checkToAddSearchPath() {
    FileUtils* files = FileUtils::getInstance();
    const auto leadsThroughRes = [](const std::string& path) {
        // The added slashes make whole folder names match: "res" and "a/res/b" do, "resources"
        // does not.
        return ("/" + path + "/").find("/res/") != std::string::npos;
    };
    if (std::ranges::none_of(files->getSearchPaths(), leadsThroughRes)) files->addSearchPath("res");
}
