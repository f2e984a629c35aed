#pragma once

#include <string>

/// A number of the player's data that knows where it is kept. It is read once by `load`, and `set` stores at once.
class StoredInt {
public:
    enum Store {
        Setting,      // an int of the stored settings
        SettingText,  // the same, written as text
        UserFile,
    };

    StoredInt(const char* key, Store store, int fallback = 0) : key(key), store(store), fallback(fallback) {}

    operator int() const { return value; }
    /// A value that was never stored, or is damaged, loads as the default.
    void load() { value = _read(fallback); }
    /// Drops a change made in memory only, unless nothing was ever stored.
    void revert() { value = _read(value); }
    void set(int newValue);
    void setInMemory(int newValue) { value = newValue; }

private:
    int _read(int whenAbsent) const;

    const char* key;
    Store store;
    int fallback;
    int value = 0;
};

/// A bool or an int that is read from the stored settings each time; they are kept in memory.
template <typename T>
class StoredSetting {
public:
    explicit StoredSetting(const char* key, T fallback = {}) : key(key), fallback(fallback) {}

    operator T() const;
    void set(T value);

private:
    const char* key;
    T fallback;
};

/// A text that is kept scrambled in the stored settings.
class StoredText {
public:
    explicit StoredText(const char* key, const char* fallback = "") : key(key), fallback(fallback) {}

    const std::string& get() const { return text; }
    void load();
    void set(std::string newText);

private:
    const char* key;
    const char* fallback;
    std::string text;
};
