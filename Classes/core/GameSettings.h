/*
 * Holds one settings row in memory and hands out references into it, so reading a setting costs no
 * file access or copy.
 */
#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Singleton.h"

/// The first row of the game settings table. Creating it points `HttpSender` at that row's server.
class GameSettings : public Singleton<GameSettings> {
public:
    // Replaces the whole row, so a reference from a key lookup must not be kept across this call:
    // the maps it points into are gone. `HttpSender` is not told of a new address here, only in
    // `_init`.
    void reloadStaticInfos();

    const std::string& getGameName() const { return row.gameName; }
    const std::string& getAndroidID() const { return row.androidId; }
    const std::string& getIosID() const { return row.iosId; }
    const std::string& getServerUrl() const { return row.serverUrl; }
    /// "" for a missing key.
    const std::string& getIosKeyValue(const std::string& key) const { return _valueOf(row.iosKeyValues, key); }
    const std::string& getGameKeyValue(const std::string& key) const { return _valueOf(row.gameKeyValues, key); }

private:
    // Lets the base class reach the private `_init`.
    friend Singleton;

    using KeyValues = std::unordered_map<std::string, std::string>;
    struct Row {
        std::string gameName;
        std::string androidId;
        std::string iosId;
        std::string serverUrl;
        KeyValues iosKeyValues;
        KeyValues gameKeyValues;
    };

    void _init();
    static KeyValues _parseKeyValues(const std::string& cell);
    static const std::string& _valueOf(const KeyValues& values, const std::string& key);

    Row row;
};
