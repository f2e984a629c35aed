#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;

/// The SQLite file behind `UserDefault`, mirrored in memory. When the file cannot be used, that is logged and the
/// values last for this run only.
class SettingsDatabase {
public:
    using Setting = std::variant<std::int64_t, std::string>;

    explicit SettingsDatabase(std::string path);
    ~SettingsDatabase();

    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    /// Null for a key that is not stored.
    const Setting* find(const std::string& key) const;
    void set(const std::string& key, const Setting& value);
    void erase(const std::string& key);

private:
    // These give SQLite's result code.
    int _open();
    int _checkSoundness();
    int _readAll();
    int _writeUnsaved();
    /// Makes the file agree with memory on one key.
    int _write(const std::string& key);
    /// Sets a damaged file aside and starts a new one from what is in memory.
    int _replaceDamagedFile();

    void _save(const std::string& key);
    void _giveUpFile(int result);
    void _close();

    std::string path;
    sqlite3* connection = nullptr;
    std::unordered_map<std::string, Setting> settings;
    std::unordered_set<std::string> unsavedKeys;  // changed, but the disk would not take it yet
};
