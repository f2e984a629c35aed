/*
 * Keeps small values of the player in the stored settings or in user files. `StoredInt` and
 * `StoredText` answer from memory and need `load` first: until then an int is 0, not its fallback.
 * `StoredSetting` asks the settings at each use and needs no loading.
 */
#include "game/model/save/StoredValue.h"

#include <charconv>

#include "core/DataCoder.h"
#include "engine/storage/UserDefault.h"

int StoredInt::_read(int whenAbsent) const {
    if (store == Setting) return UserDefault::getInstance()->getIntegerForKey(key, whenAbsent);
    int stored = whenAbsent;
    if (store == UserFile)
        return DataCoder::getInstance()->loadValue(key, &stored) == UserFileState::Present ? stored : whenAbsent;
    const std::string text = UserDefault::getInstance()->getStringForKey(key);
    // Leaves `stored` at `whenAbsent` if the text is empty, does not start with a number or does
    // not fit an int. "12ab" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), stored);
    return stored;
}

void StoredInt::set(int newValue) {
    value = newValue;
    switch (store) {
        case Setting:
            UserDefault::getInstance()->setIntegerForKey(key, value);
            break;
        case SettingText:
            UserDefault::getInstance()->setStringForKey(key, std::to_string(value));
            break;
        case UserFile:
            DataCoder::getInstance()->saveValue(key, value);
            break;
    }
}

template <typename T>
StoredSetting<T>::operator T() const {
    if constexpr (std::is_same_v<T, bool>) return UserDefault::getInstance()->getBoolForKey(key, fallback);
    return UserDefault::getInstance()->getIntegerForKey(key, fallback);
}

template <typename T>
void StoredSetting<T>::set(T value) {
    if constexpr (std::is_same_v<T, bool>) {
        UserDefault::getInstance()->setBoolForKey(key, value);
    } else {
        UserDefault::getInstance()->setIntegerForKey(key, value);
    }
}

// The members are defined in this file, so another type needs its own line here to link.
template class StoredSetting<bool>;
template class StoredSetting<int>;

void StoredText::load() {
    const std::string stored = UserDefault::getInstance()->getStringForKey(key);
    // The fallback is plain text and must not go through the decoder.
    text = stored.empty() ? fallback : DataCoder::deepDecodeString(stored);
}

void StoredText::set(std::string newText) {
    text = std::move(newText);
    UserDefault::getInstance()->setStringForKey(key, DataCoder::deepEncodeString(text));
}
