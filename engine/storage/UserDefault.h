#pragma once

#include <memory>
#include <mutex>
#include <string>

class SettingsDatabase;

/// The stored settings: typed values by key, kept in "settings.db" in the writable path. Safe from any thread.
///
/// A value is safe from a kill as soon as its setter returns, and reading never touches the disk. A getter gives the
/// caller's default for a key that is missing or holds another type; bools and integers count as one type.
/// A damaged database is set aside under another name, and the player is told on standard error.
/// The store follows the writable path when that changes.
class UserDefault {
public:
    static UserDefault* getInstance();
    ~UserDefault();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    /// Any bytes may be stored, zeros included.
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key);
    void deleteValueForKey(const std::string& key);

    /// Closes the database. The next call reads it from the disk again.
    void close();

private:
    UserDefault();

    /// The database of the current writable path. The caller holds the lock.
    SettingsDatabase& _database();

    std::mutex mutex;
    std::string folder;
    std::unique_ptr<SettingsDatabase> database;
};
