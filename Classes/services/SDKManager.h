#pragma once

#include <string>

#include "engine/base/Singleton.h"

/// Facts about the device, and the actions that only the Java side can take. For the main thread.
class SDKManager : public Singleton<SDKManager> {
public:
    static constexpr const char* kJavaClass = "com/zevodezade/lib/SDKManager";

    /// False when the device has no connection.
    bool getNetworkState();
    /// Whether the device takes its time from the network.
    bool isAutoSyncTime();
    int getVersionCode();
    std::string getVersionName();
    std::string getSystemLanguage();
    std::string getCountry();
    /// Asks Java until it answers anything but "none", and remembers that.
    std::string getDeviceID();

    void setClipboardText(const std::string& text);
    void goAppStore(const std::string& link);
    /// Opens the application's own store page.
    void goAppStore();
    void goAppRating();
    void removeSplash();

    // The Java side makes no sound of its own that would need muting.
    void muteSounds() {}
    void unmuteSounds() {}

    // Any method of the Java class by name, one function for each signature.
    bool getBoolAndroid(const std::string& method);
    bool getBoolAndroidOneStr(const std::string& method, const std::string& text);
    int getIntAndroid(const std::string& method);
    std::string getStringAndroid(const std::string& method);
    void setIntAndroid(const std::string& method, int value);
    void setTwoIntAndroid(const std::string& method, int first, int second);
    void setBoolAndroid(const std::string& method, bool value);
    void setStringAndroid(const std::string& method, const std::string& text);
    void set2StringAndroid(const std::string& method, const std::string& first, const std::string& second);
    void callVoidAndroid(const std::string& method);

private:
    friend class Singleton<SDKManager>;

    static constexpr const char* kUnknownDeviceID = "none";

    std::string deviceID = kUnknownDeviceID;
};
