// The user data folder and its list of keys.

#include "core/DataCoder.h"

#include <chrono>
#include <thread>

#include "engine/storage/FileUtils.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* kKeyListKey = "CHECKD";
constexpr char kKeySeparator = '/';

// The list's own name is refused so that no value can overwrite the list. A separator inside a key
// would split it on reading: "a/b" would come back as "a" and "b".
bool isValidKey(const std::string& key) {
    return !key.empty() && key != kKeyListKey && key != "." && key != ".." &&
           key.find(kKeySeparator) == std::string::npos;
}

/// Storage on a phone can be busy for a moment, so what matters gets a second chance.
template <class Attempt>
bool tryTwice(std::chrono::milliseconds pause, Attempt attempt) {
    if (attempt()) return true;
    // Blocks the calling thread, for 100 ms when the key list is read and 10 ms when it is
    // written.
    std::this_thread::sleep_for(pause);
    return attempt();
}

}  // namespace

void DataCoder::_init() {
    userDataPath = FileUtils::getInstance()->getWritablePath() + "userdata/";
    FileUtils::getInstance()->createDirectory(userDataPath);
    _reloadKeysCache();
}

std::string DataCoder::_pathOfKey(const std::string& key) const {
    return userDataPath + encodeFileName(key);
}

UserFileState DataCoder::checkUserFileDefaultKey(const std::string& key) const {
    // Goes by existence alone, so an empty or damaged file still counts as present here.
    const bool hasFile = isValidKey(key) && FileUtils::getInstance()->isFileExist(_pathOfKey(key));
    if (keys.contains(key)) return hasFile ? UserFileState::Present : UserFileState::KeyOnly;
    return hasFile ? UserFileState::FileOnly : UserFileState::Absent;
}

std::string DataCoder::getAndCreateUserFileNameByKey(const std::string& key) {
    if (!isValidKey(key)) return "";
    // A difference between the sets means that an earlier write of the list failed, so even a
    // known key triggers another try.
    if (!keys.contains(key) || keys != savedKeys) _writeKeysCacheToFile(key, "", false);
    // A value whose key is missing from the list would be lost at the next start.
    return savedKeys.contains(key) ? encodeFileName(key) : "";
}

void DataCoder::saveKey(const std::string& key) {
    if (getAndCreateUserFileNameByKey(key).empty()) return;
    if (checkKey(key) == UserFileState::KeyOnly) writeStringToFile("", _pathOfKey(key));
}

void DataCoder::deleteUserFileDefault(const std::string& key) {
    const UserFileState state = checkKey(key);
    if (state == UserFileState::Absent) return;
    // The file goes before the list entry. If the list cannot be saved, the key is still in the
    // saved list and its state is `KeyOnly` after a restart, so deleting it again finishes the
    // job.
    if (state != UserFileState::KeyOnly) FileUtils::getInstance()->removeFile(_pathOfKey(key));
    _writeKeysCacheToFile("", key, false);
}

void DataCoder::removeAllKeys() {
    if (keys.empty()) return;
    for (const std::string& key : keys) FileUtils::getInstance()->removeFile(_pathOfKey(key));
    _writeKeysCacheToFile("", "", true);
}

void DataCoder::_reloadKeysCache() {
    const std::scoped_lock lock(keyListLock);
    keys.clear();
    savedKeys.clear();
    tryTwice(100ms, [this] { return _mergeKeyListFile(); });
}

// Callers hold `keyListLock`; the mutex is not recursive, so taking it here as well would
// deadlock.
bool DataCoder::_mergeKeyListFile() {
    const std::string path = _pathOfKey(kKeyListKey);
    std::string list;
    // A missing list is no failure: it reads as an empty one, as in a fresh store.
    keyListUnread = FileUtils::getInstance()->isFileExist(path) && !readStringFromEncodeFile(path, list, false);
    if (keyListUnread) return false;
    cutStringByFlag(list, savedKeys, kKeySeparator);
    keys.insert(savedKeys.begin(), savedKeys.end());
    return true;
}

bool DataCoder::_writeKeysCacheToFile(const std::string& keyToAdd, const std::string& keyToRemove, bool clearAll) {
    const std::scoped_lock lock(keyListLock);
    // Replacing a list that was never read would orphan every value in it.
    if (keyListUnread && !_mergeKeyListFile()) return false;

    if (!keyToAdd.empty()) keys.insert(keyToAdd);
    // An empty string means no key to remove. Erasing it changes nothing, because the set never
    // holds an empty key.
    keys.erase(keyToRemove);
    if (clearAll) keys.clear();

    const std::string path = _pathOfKey(kKeyListKey);
    // Keys "a" and "b" become "/a/b/", in whatever order the set yields them; the empty pieces at
    // both ends are dropped on reading.
    std::string list(1, kKeySeparator);
    for (const std::string& key : keys) list += key + kKeySeparator;
    const bool saved = tryTwice(10ms, [&] {
        FileUtils* files = FileUtils::getInstance();
        // An empty store has no list file, so one that is already gone counts as success.
        if (keys.empty()) return files->removeFile(path) || !files->isFileExist(path);
        return writeStringToEncodeFile(path, list);
    });
    // Updated after a successful write alone, so that a failure stays visible as a difference from
    // `keys`.
    if (saved) savedKeys = keys;
    return saved;
}
