/*
 * Passes questions and commands to one Java class by method name. The named functions only pick
 * the Java method; the generic helpers at the end make the call, one for each mix of argument and
 * return types. No answer is kept here except the device ID, so the others are asked of Java anew
 * on each call.
 */
#include "services/SDKManager.h"

#include "engine/java/JavaClass.h"

namespace {
// Being constexpr, this is set up at compile time from the class name alone.
constexpr JavaClass kJava(SDKManager::kJavaClass);
}

bool SDKManager::getNetworkState() {
    return getBoolAndroid("getNetworkState");
}

bool SDKManager::isAutoSyncTime() {
    return getBoolAndroid("isAutoSyncTime");
}

int SDKManager::getVersionCode() {
    return getIntAndroid("getVersionCode");
}

std::string SDKManager::getVersionName() {
    return getStringAndroid("getVersionName");
}

std::string SDKManager::getSystemLanguage() {
    return getStringAndroid("getSystemLanguage");
}

std::string SDKManager::getCountry() {
    return getStringAndroid("getCountry");
}

std::string SDKManager::getDeviceID() {
    // "none" is both the starting value and Java's answer for an ID not known yet. Such an answer
    // is stored too, so the next call asks again; after any other answer Java is not asked any
    // more.
    if (deviceID == kUnknownDeviceID) {
        deviceID = getStringAndroid("getDeviceID");
    }
    return deviceID;
}

void SDKManager::setClipboardText(const std::string& text) {
    setStringAndroid("setClipboardText", text);
}

void SDKManager::goAppStore(const std::string& link) {
    setStringAndroid("goAppStore", link);
}

void SDKManager::goAppStore() {
    // The Java name is the same as for the form with a link; only the missing argument tells them
    // apart.
    callVoidAndroid("goAppStore");
}

void SDKManager::goAppRating() {
    goAppStore();
}

void SDKManager::removeSplash() {
    callVoidAndroid("removeSplash");
}

bool SDKManager::getBoolAndroid(const std::string& method) {
    return kJava.call<bool>(method);
}

bool SDKManager::getBoolAndroidOneStr(const std::string& method, const std::string& text) {
    return kJava.call<bool>(method, text);
}

int SDKManager::getIntAndroid(const std::string& method) {
    return kJava.call<int>(method);
}

std::string SDKManager::getStringAndroid(const std::string& method) {
    return kJava.call<std::string>(method);
}

void SDKManager::setIntAndroid(const std::string& method, int value) {
    kJava.call(method, value);
}

void SDKManager::setTwoIntAndroid(const std::string& method, int first, int second) {
    kJava.call(method, first, second);
}

void SDKManager::setBoolAndroid(const std::string& method, bool value) {
    kJava.call(method, value);
}

void SDKManager::setStringAndroid(const std::string& method, const std::string& text) {
    kJava.call(method, text);
}

void SDKManager::set2StringAndroid(const std::string& method, const std::string& first, const std::string& second) {
    kJava.call(method, first, second);
}

void SDKManager::callVoidAndroid(const std::string& method) {
    kJava.call(method);
}
