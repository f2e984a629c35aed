#pragma once

#include <functional>
#include <string>
#include <unordered_map>

/// Named callbacks through which Java asks the game a question or tells it something, with no export for each.
/// A callback runs on the Java caller's thread. The tables have no lock: register before Java starts calling.
class PlatformBridge {
public:
    template <class Result>
    using Callback = std::function<Result(int arg, const std::string& extra)>;

    PlatformBridge() = delete;

    // A name that is already registered gets the new callback.
    static void regPlatformGetIntCallback(const std::string& name, Callback<int> callback);
    static void regPlatformGetBoolCallback(const std::string& name, Callback<bool> callback);
    static void regPlatformGetStringCallback(const std::string& name, Callback<std::string> callback);
    static void regPlatformVoidCallback(const std::string& name, Callback<void> callback);

    static void removePlatformGetIntCallback(const std::string& name);
    static void removePlatformGetBoolCallback(const std::string& name);
    static void removePlatformGetStringCallback(const std::string& name);
    static void removePlatformVoidCallback(const std::string& name);

    // An unknown name gives 0, false, empty text or nothing.
    static int getNativeInt(const std::string& name, int arg, const std::string& extra);
    static bool getNativeBool(const std::string& name, int arg, const std::string& extra);
    static std::string getNativeString(const std::string& name, int arg, const std::string& extra);
    static void callNativeVoid(const std::string& name, int arg, const std::string& extra);

private:
    template <class Result>
    using Table = std::unordered_map<std::string, Callback<Result>>;

    static Table<int> m_intCallbacks;
    static Table<bool> m_boolCallbacks;
    static Table<std::string> m_stringCallbacks;
    static Table<void> m_voidCallbacks;
};
