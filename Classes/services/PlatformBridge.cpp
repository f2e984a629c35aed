/*
 * Keeps four tables of named callbacks, one for each result type, and runs the one Java asks for.
 * The reg and remove methods change a table, and the native calls all go through dispatch, which
 * looks the name up and passes on the argument and the extra text. The tables are static and
 * shared by all callers, with no lock around them.
 */
#include "services/PlatformBridge.h"

namespace {

// Result() is 0, false or an empty string, and for void it is simply no value, so one template
// serves all four tables.
template <class Result>
Result dispatch(const std::unordered_map<std::string, PlatformBridge::Callback<Result>>& table, const std::string& name,
                int arg, const std::string& extra) {
    const auto found = table.find(name);
    // A name can be registered with an empty function, and calling that would throw
    // std::bad_function_call, so it is treated like an unknown name.
    if (found == table.end() || !found->second) {
        return Result();
    }
    return found->second(arg, extra);
}

}  // namespace

PlatformBridge::Table<int> PlatformBridge::m_intCallbacks;
PlatformBridge::Table<bool> PlatformBridge::m_boolCallbacks;
PlatformBridge::Table<std::string> PlatformBridge::m_stringCallbacks;
PlatformBridge::Table<void> PlatformBridge::m_voidCallbacks;

void PlatformBridge::regPlatformGetIntCallback(const std::string& name, Callback<int> callback) {
    m_intCallbacks[name] = std::move(callback);
}

void PlatformBridge::regPlatformGetBoolCallback(const std::string& name, Callback<bool> callback) {
    m_boolCallbacks[name] = std::move(callback);
}

void PlatformBridge::regPlatformGetStringCallback(const std::string& name, Callback<std::string> callback) {
    m_stringCallbacks[name] = std::move(callback);
}

void PlatformBridge::regPlatformVoidCallback(const std::string& name, Callback<void> callback) {
    m_voidCallbacks[name] = std::move(callback);
}

void PlatformBridge::removePlatformGetIntCallback(const std::string& name) {
    // Erasing an unknown name does nothing, so removal needs no check first.
    m_intCallbacks.erase(name);
}

void PlatformBridge::removePlatformGetBoolCallback(const std::string& name) {
    m_boolCallbacks.erase(name);
}

void PlatformBridge::removePlatformGetStringCallback(const std::string& name) {
    m_stringCallbacks.erase(name);
}

void PlatformBridge::removePlatformVoidCallback(const std::string& name) {
    m_voidCallbacks.erase(name);
}

int PlatformBridge::getNativeInt(const std::string& name, int arg, const std::string& extra) {
    return dispatch(m_intCallbacks, name, arg, extra);
}

bool PlatformBridge::getNativeBool(const std::string& name, int arg, const std::string& extra) {
    return dispatch(m_boolCallbacks, name, arg, extra);
}

std::string PlatformBridge::getNativeString(const std::string& name, int arg, const std::string& extra) {
    return dispatch(m_stringCallbacks, name, arg, extra);
}

void PlatformBridge::callNativeVoid(const std::string& name, int arg, const std::string& extra) {
    dispatch(m_voidCallbacks, name, arg, extra);
}
