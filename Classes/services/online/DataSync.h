#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/base/Singleton.h"

class VeltoValueMap;

/// Something that another player has left for this one.
struct DataSyncRequestUnit {
    std::string exportToJsonString() const;
    void importFromVeltoValueMap(const VeltoValueMap& map);

    int t = 0;  // the type, which selects its list
    int i = 0;
    std::string key{};  // within its list
    std::string d{};
};

/// The player's data in the cloud. Each request's callback runs once: with the Java side's answer, or with a failure
/// after `timeout` seconds. Main thread only, unless an operation says otherwise.
class DataSync : public Singleton<DataSync> {
public:
    using RequestList = std::unordered_map<std::string, DataSyncRequestUnit>;
    using ReadCallback = std::function<void(std::int64_t version, const std::string& data)>;
    using WriteCallback = std::function<void(bool ok)>;
    using LoginCallback = std::function<void(bool was, bool is)>;

    static constexpr const char* kJavaClass = "com/zevodezade/lib/DataSync";
    /// The version that a failed read gives.
    static constexpr std::int64_t kFailed = -1;

    void login();
    void logout();
    void cancelPlatformWrite();
    /// As the Java side last said.
    bool isLogin() const { return loggedIn; }
    void setOnLoginStatusChangeCallback(LoginCallback callback) { loginStatusChangeCallback = std::move(callback); }

    void writeUserData(std::int64_t version, const std::string& data, WriteCallback callback, float timeout);
    /// Leaves a stored version that is as new or newer alone, which counts as a success.
    void safeWriteUserData(std::int64_t version, const std::string& data, WriteCallback callback, float timeout);
    void readUserData(ReadCallback callback, float timeout);
    void readUserDataVersion(std::function<void(std::int64_t version)> callback, float timeout);
    void readOtherUserData(const std::string& player, ReadCallback callback, float timeout);

    void pushOtherUserRequest(const std::string& player, const DataSyncRequestUnit& unit, WriteCallback callback,
                              float timeout);
    /// Fetches the list of this type anew; the callback gets null on a failure.
    void clearAndReadUserRequest(int type, std::function<void(RequestList*)> callback, float timeout);
    void deleteUserRequest(int type, const std::string& key, WriteCallback callback, float timeout);
    RequestList& getUserRequestList(int type) { return userRequestLists[type]; }

    /// From any thread. Empty for an unknown id.
    std::string readDataSyncIdToPlatformId(const std::string& dataSyncId) const;
    void saveDataSyncIdToPlatformId(const std::string& dataSyncId, const std::string& platformId);

    // The Java side's answers, which it brings to the main thread by `post`.

    /// From any thread.
    static void post(std::function<void(DataSync&)> answer);
    void onLoginStatusChange(bool isLogin);
    void onReadUserDataFinished(int id, std::int64_t version, const std::string& data, bool timedOut = false);
    void onWriteUserDataFinished(int id, bool ok, bool timedOut = false);

private:
    friend Singleton;

    void _init();
    /// Each gives the new request's id.
    int _awaitRead(ReadCallback callback, float timeout);
    int _awaitWrite(WriteCallback callback, float timeout);
    static void _delayDo(int id, float seconds, std::function<void()> job);
    static void _cancelDelayDo(int id);

    int nextId = 0;
    bool loggedIn = false;
    std::map<int, ReadCallback> readCallbacks;
    std::map<int, WriteCallback> writeCallbacks;
    mutable std::mutex idMapLock;
    std::unordered_map<std::string, std::string> dataSyncIdToPlatformId;
    LoginCallback loginStatusChangeCallback;
    std::map<int, RequestList> userRequestLists;
};
