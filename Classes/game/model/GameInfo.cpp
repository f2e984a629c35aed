/*
 * Loads the settings row with id "1", passes its server address on to the HTTP sender unless it is
 * empty, and asks the SDK manager for the build's version.
 */
#include "game/model/GameInfo.h"

#include "core/HttpSender.h"
#include "services/SDKManager.h"

void GameInfo::_init() {
    reloadStaticInfo();
    versionCode = SDKManager::getInstance()->getVersionCode();
}

void GameInfo::reloadStaticInfo() {
    GameStaticInfo::loadOneInfoByID("1", &settings);
    if (!settings.serverUrl.empty()) HttpSender::getInstance()->setServerURL(settings.serverUrl);
}

int GameInfo::getPageInterval(int key) const {
    const auto found = settings.pageInterval.find(key);
    return found == settings.pageInterval.end() ? 0 : found->second;
}
