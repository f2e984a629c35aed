// Single values by key: texts, raw bytes and numbers.

#include <chrono>
#include <thread>

#include "core/DataCoder.h"
#include "core/LittleEndian.h"
#include "engine/base/Log.h"

bool DataCoder::setUserFileDefault(const std::string& key, const Value& value) {
    const std::string name = getAndCreateUserFileNameByKey(key);
    if (name.empty()) return false;
    const bool saved = writeStringToEncodeFile(userDataPath + name, value.asString());
    if (!saved) Log::debug("DataCoder: set encode user file failed!");
    return saved;
}

UserFileState DataCoder::getUserFileDefault(const std::string& key, Value& out, const Value& whenAbsent,
                                            const Value& otherwise) {
    const UserFileState state = checkKey(key);
    if (state != UserFileState::Present) {
        out = state == UserFileState::Absent ? whenAbsent : otherwise;
        return state;
    }
    std::string text;
    if (!readStringFromEncodeFile(_pathOfKey(key), text, false)) {
        out = otherwise;
        return UserFileState::FileOnly;
    }
    out = Value(text);
    return UserFileState::Present;
}

int DataCoder::getUserFileDefaultAsInt(const std::string& key, int fallback) {
    Value value;
    getUserFileDefault(key, value, Value(fallback), Value(fallback));
    return value.asInt();
}

std::string DataCoder::getUserFileDefaultAsString(const std::string& key, const std::string& fallback) {
    std::string text;
    return loadValue(key, &text) == UserFileState::Present ? text : fallback;
}

bool DataCoder::saveValue(const std::string& key, const std::string& value) {
    return setUserFileDefault(key, Value(value));
}

UserFileState DataCoder::loadValue(const std::string& key, std::string* out) {
    Value value;
    const UserFileState state = getUserFileDefault(key, value, Value(""), Value(""));
    *out = value.asString();
    return state;
}

bool DataCoder::setUserFileDefault(const std::string& key, const DataIO& io) {
    const std::string name = getAndCreateUserFileNameByKey(key);
    return !name.empty() && writeDataToEncodeBinFile(userDataPath + name, io.getData(), io.getSize(), true);
}

UserFileState DataCoder::getUserFileDefault(const std::string& key, DataIO& io) {
    const UserFileState state = checkKey(key);
    if (state != UserFileState::Present) return state;
    return readDataFromEncodeBinFile(_pathOfKey(key), io, true) ? UserFileState::Present : UserFileState::KeyOnly;
}

template <class T>
bool DataCoder::_saveNumber(const std::string& key, T value) {
    std::string bytes;
    little_endian::append(bytes, value);
    const DataIO io(bytes.data(), bytes.size());
    if (setUserFileDefault(key, io)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return setUserFileDefault(key, io);
}

template <class T>
UserFileState DataCoder::_loadNumber(const std::string& key, T* out, UserFileState whenUnreadable) {
    *out = 0;
    const UserFileState state = checkKey(key);
    if (state != UserFileState::Present) return state;
    DataIO io;
    readDataFromEncodeBinFile(_pathOfKey(key), io, true);
    std::string_view bytes = io.getChars();
    const std::optional<T> value = little_endian::take<T>(bytes);
    if (!value) return whenUnreadable;
    *out = *value;
    return UserFileState::Present;
}

bool DataCoder::saveValue(const std::string& key, int value) {
    return _saveNumber(key, value);
}

bool DataCoder::saveValue(const std::string& key, bool value) {
    return _saveNumber(key, value ? 1 : 0);
}

bool DataCoder::saveValue(const std::string& key, float value) {
    return _saveNumber(key, value);
}

bool DataCoder::saveValue(const std::string& key, long long value) {
    return _saveNumber(key, value);
}

bool DataCoder::saveValue(const std::string& key, double value) {
    return _saveNumber(key, value);
}

UserFileState DataCoder::loadValue(const std::string& key, int* out) {
    return _loadNumber(key, out, UserFileState::Absent);
}

UserFileState DataCoder::loadValue(const std::string& key, bool* out) {
    int stored = 0;
    const UserFileState state = loadValue(key, &stored);
    *out = stored == 1;
    return state;
}

UserFileState DataCoder::loadValue(const std::string& key, float* out) {
    return _loadNumber(key, out, UserFileState::Absent);
}

UserFileState DataCoder::loadValue(const std::string& key, long long* out) {
    return _loadNumber(key, out, UserFileState::KeyOnly);
}

UserFileState DataCoder::loadValue(const std::string& key, double* out) {
    return _loadNumber(key, out, UserFileState::KeyOnly);
}
