/*
 * Holds the settings in memory and copies each change to an SQLite table. The constructor opens,
 * checks and reads the file, after which find needs memory alone. Changes go to the map first;
 * _save then queues the key, and _writeUnsaved brings the file into line with the map. A result
 * that means damage leads to _replaceDamagedFile, which rebuilds the file from memory. A null
 * connection means that the file is out of use. There is no lock here, so callers must take turns.
 */
#include "engine/storage/SettingsDatabase.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>

#include "engine/base/Log.h"

namespace {

// How long a statement waits for another connection's lock before it fails with SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 1000;

// With a write-ahead log, NORMAL survives a kill without waiting for the disk on every write.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID;";

/// One prepared statement. What is bound must outlive it.
class Statement {
public:
    // When preparing fails, the handle stays null and step reports the stored error, so callers
    // check only the result of step.
    Statement(sqlite3* connection, const char* sql)
        : prepareResult(sqlite3_prepare_v2(connection, sql, -1, &handle, nullptr)) {}
    ~Statement() { sqlite3_finalize(handle); }
    // A copy would finalize the same handle a second time.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bindKey(const std::string& key) {
        sqlite3_bind_text64(handle, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    void bindValue(const SettingsDatabase::Setting& value) {
        // Strings are stored as blobs, so the column type alone tells them from integers when
        // settingAt reads them back.
        if (const auto* bytes = std::get_if<std::string>(&value)) {
            sqlite3_bind_blob64(handle, 2, bytes->data(), bytes->size(), SQLITE_STATIC);
        } else {
            sqlite3_bind_int64(handle, 2, std::get<std::int64_t>(value));
        }
    }

    int step() { return prepareResult == SQLITE_OK ? sqlite3_step(handle) : prepareResult; }

    std::string bytesAt(int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle, column));
        // SQLite gives a null pointer for a blob of no bytes, so null stands for the empty string
        // here.
        return bytes ? std::string(bytes, sqlite3_column_bytes(handle, column)) : std::string();
    }
    SettingsDatabase::Setting settingAt(int column) {
        if (sqlite3_column_type(handle, column) != SQLITE_INTEGER) return bytesAt(column);
        return static_cast<std::int64_t>(sqlite3_column_int64(handle, column));
    }

private:
    // Must stay declared before prepareResult: members are initialized in this order, and the null
    // would otherwise overwrite the prepared handle.
    sqlite3_stmt* handle = nullptr;
    int prepareResult;
};

/// Our statements are fixed, so a plain error means that the file does not hold our table.
bool meansDamage(int result) {
    // Results such as a busy file or a full disk are not counted, so a sound file is not set aside
    // for a passing trouble.
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

// Tries "x.damaged", then "x.damaged2", "x.damaged3" and so on, so that an earlier damaged file is
// not overwritten. An error while looking counts as a free name and ends the search.
std::string unusedAsideName(const std::string& path) {
    std::error_code ignored;
    std::string name = path + ".damaged";
    for (int number = 2; std::filesystem::exists(name, ignored); ++number) {
        name = path + ".damaged" + std::to_string(number);
    }
    return name;
}

}  // namespace

// Each step runs only if the one before succeeded. Rows read before damage was met stay in memory
// and go into the new file.
SettingsDatabase::SettingsDatabase(std::string path) : path(std::move(path)) {
    int result = _open();
    if (result == SQLITE_OK) result = _checkSoundness();
    if (result == SQLITE_OK) result = _readAll();
    if (meansDamage(result)) result = _replaceDamagedFile();
    if (result != SQLITE_OK) _giveUpFile(result);
}

SettingsDatabase::~SettingsDatabase() {
    _close();
}

const SettingsDatabase::Setting* SettingsDatabase::find(const std::string& key) const {
    const auto found = settings.find(key);
    return found == settings.end() ? nullptr : &found->second;
}

void SettingsDatabase::set(const std::string& key, const Setting& value) {
    const Setting* stored = find(key);
    // An equal value costs no write, unless earlier changes still wait; then the call goes on and
    // tries them again.
    if (stored && *stored == value && unsavedKeys.empty()) return;
    settings[key] = value;
    _save(key);
}

void SettingsDatabase::erase(const std::string& key) {
    if (settings.erase(key) > 0) _save(key);
}

// Opening alone does not read the file, so a file that is no database shows itself only when the
// set-up statements run.
int SettingsDatabase::_open() {
    const int result = sqlite3_open(path.c_str(), &connection);
    if (result != SQLITE_OK) return result;
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    return sqlite3_exec(connection, kSetUp, nullptr, nullptr, nullptr);
}

int SettingsDatabase::_checkSoundness() {
    Statement check(connection, "PRAGMA integrity_check(1)");
    const int result = check.step();
    if (result != SQLITE_ROW) return result;
    // The check returns a row for a damaged file too, so its text decides.
    return check.bytesAt(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int SettingsDatabase::_readAll() {
    Statement rows(connection, "SELECT key, value FROM settings");
    int result = SQLITE_OK;
    while ((result = rows.step()) == SQLITE_ROW) settings[rows.bytesAt(0)] = rows.settingAt(1);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SettingsDatabase::_write(const std::string& key) {
    const Setting* value = find(key);
    // A key that is missing from memory was erased, so the queue needs to hold keys only, not what
    // was done to them.
    Statement change(connection, value ? "REPLACE INTO settings VALUES (?, ?)" : "DELETE FROM settings WHERE key = ?");
    change.bindKey(key);
    if (value) change.bindValue(*value);
    const int result = change.step();
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SettingsDatabase::_writeUnsaved() {
    while (!unsavedKeys.empty()) {
        if (const int result = _write(*unsavedKeys.begin()); result != SQLITE_OK) return result;
        // A key leaves the queue only once it is written, so after a failure it and the rest wait
        // for the next _save.
        unsavedKeys.erase(unsavedKeys.begin());
    }
    return SQLITE_OK;
}

void SettingsDatabase::_save(const std::string& key) {
    // Once the file has been given up, changes stay in memory only.
    if (!connection) return;
    unsavedKeys.insert(key);
    int result = _writeUnsaved();
    if (meansDamage(result)) result = _replaceDamagedFile();
    if (result != SQLITE_OK) Log::warning("UserDefault: cannot store {}: {}", key, sqlite3_errstr(result));
}

int SettingsDatabase::_replaceDamagedFile() {
    // Closing would otherwise fold the log into the damaged file and delete it.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    _close();

    const std::string aside = unusedAsideName(path);
    // The connection is closed by now, so if the rename fails, later changes are no longer
    // written.
    if (std::rename(path.c_str(), aside.c_str()) != 0) return SQLITE_CORRUPT;
    // The log files belong to the old database and must not be left for the new one. Either may be
    // absent, so the results are ignored.
    for (const char* companion : {"-wal", "-shm"}) std::rename((path + companion).c_str(), (aside + companion).c_str());
    std::fprintf(stderr, "The stored settings were damaged. They are kept as %s, and the game goes on with new ones.\n",
                 aside.c_str());

    // The new file starts empty, so everything in memory has to be written again.
    for (const auto& [key, value] : settings) unsavedKeys.insert(key);
    const int result = _open();
    return result == SQLITE_OK ? _writeUnsaved() : result;
}

void SettingsDatabase::_giveUpFile(int result) {
    Log::warning("UserDefault: cannot use {}, so nothing will be remembered: {}", path, sqlite3_errstr(result));
    _close();
}

void SettingsDatabase::_close() {
    // SQLite refuses to close while a statement is open; each Statement here is local to a method
    // that has returned by then. A null connection is accepted.
    sqlite3_close(connection);
    connection = nullptr;
}
