#pragma once

#include "engine/base/Singleton.h"
#include "game/model/tables/GameStaticInfo.h"

/// The game's settings row, with this build's version and the newest that the server knows.
class GameInfo : public Singleton<GameInfo> {
public:
    /// A server address in the table replaces the one in use.
    void reloadStaticInfo();

    const GameStaticInfo& getGameStaticInfo() const { return settings; }
    const std::string& getGameID() const { return settings.gameID; }
    int getStageCount() const { return settings.stageCount; }
    int getAdsStage() const { return settings.adsStage; }
    int getAdsGiftStage() const { return settings.adsGiftStage; }
    int getSuperBlorp() const { return settings.superBlorp; }
    int getEndlessOpenStage() const { return settings.endlessStage; }
    int getServerTimeout() const { return settings.serverTimeout; }
    const std::string& getServerUrl() const { return settings.serverUrl; }
    /// 0 for a key that the table lacks.
    int getPageInterval(int key) const;

    int getNowVersionCode() const { return versionCode; }
    int getServerVersionCode() const { return serverVersionCode; }
    void setServerVersionCode(int code) { serverVersionCode = code; }
    bool isThereANewVersionOnTheServer() const { return serverVersionCode > versionCode; }

private:
    friend Singleton;
    void _init();

    GameStaticInfo settings;
    int serverVersionCode = 0;
    int versionCode = 0;
};
