/*
 * Offers typed settings over a SettingsDatabase, with one mutex guarding both the database pointer
 * and its use. Calls take the lock and then fetch the database through _database, which opens it
 * on first use, after close, or when the writable path has changed. The bool methods go through
 * the integer ones.
 */
#include "engine/storage/UserDefault.h"

#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsDatabase.h"

UserDefault* UserDefault::getInstance() {
    // Never destroyed, so that other singletons can store their last values at exit.
    static auto* instance = new UserDefault;
    return instance;
}

// Both are defined here because the unique_ptr needs the complete SettingsDatabase.
UserDefault::UserDefault() = default;
UserDefault::~UserDefault() = default;

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    // Takes no lock itself, since the mutex is not recursive. Any stored integer but 0 reads as
    // true.
    return getIntegerForKey(key, defaultValue) != 0;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    std::lock_guard lock(mutex);
    // get_if accepts the null of a missing key, so that case and a value of another type both end
    // in the default.
    const auto* number = std::get_if<std::int64_t>(_database().find(key));
    return number ? static_cast<int>(*number) : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    std::lock_guard lock(mutex);
    const auto* text = std::get_if<std::string>(_database().find(key));
    return text ? *text : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    setIntegerForKey(key, value);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    std::lock_guard lock(mutex);
    _database().set(key, std::int64_t{value});
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex);
    _database().set(key, value);
}

bool UserDefault::hasKey(const std::string& key) {
    std::lock_guard lock(mutex);
    return _database().find(key) != nullptr;
}

void UserDefault::deleteValueForKey(const std::string& key) {
    std::lock_guard lock(mutex);
    _database().erase(key);
}

void UserDefault::close() {
    std::lock_guard lock(mutex);
    database.reset();
}

SettingsDatabase& UserDefault::_database() {
    std::string currentFolder = FileUtils::getInstance()->getWritablePath();
    if (!database || currentFolder != folder) {
        folder = std::move(currentFolder);
        database = std::make_unique<SettingsDatabase>(folder + "settings.db");
    }
    return *database;
}
