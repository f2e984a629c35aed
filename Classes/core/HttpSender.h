#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Singleton.h"

/// Sends every request that the game makes. Main thread only; each request gets exactly one callback, in a later frame.
///
/// Paths are appended to one base URL, read while the request is built: to reach another server, set its URL, send, and
/// set the old one back. With an empty base URL a request fails without touching the network.
class HttpSender : public Singleton<HttpSender> {
public:
    /// Gets the status and the body, or a code and an error text. A 404 or an empty body is (0, "no response").
    using ReplyCallback = std::function<void(int code, const std::string& text)>;
    /// Gets the reply's "data" (alive during the call only) and the body, or null and "code|text".
    using ServerCallback = std::function<void(const rapidjson::Value* data, const std::string& text)>;
    using GameSettingCallback = std::function<void(const char* setting, const std::string& text)>;
    /// Gets 0 on failure.
    using TimeCallback = std::function<void(uint64_t time)>;

    /// Goes back to the default time-outs and to the game server of the build's settings.
    void init();

    void setServerURL(const std::string& url) { serverUrl = url; }
    const std::string& getServerURL() const { return serverUrl; }
    /// The web time service, as "host" or "host:port"; "" for none. Starts as the build's setting.
    void setTimeHost(const std::string& host) { timeHost = host; }
    const std::string& getTimeHost() const { return timeHost; }

    /// In seconds. They hold for all later requests, also when a request's `timeout` set them.
    void setTimeoutForConnect(int seconds);
    void setTimeoutForRead(int seconds);
    int getTimeoutForConnect() const;
    int getTimeoutForRead() const;

    /// GET.
    void getMessage(const std::string& path, ReplyCallback onOk, ReplyCallback onErr);
    /// POST.
    void sendMessage(const std::string& path, const std::string& body, ReplyCallback onOk, ReplyCallback onErr);

    /// POSTs to one of our servers and opens the {"resultCode", "data"} envelope of its reply.
    void sendServerRequest(const std::string& path, const std::string& body, ServerCallback callback, float timeout);
    void checkServerTime(TimeCallback callback, float timeout);
    void sendServerRequestForGameSetting(const std::string& gameId, GameSettingCallback callback, float timeout);
    /// Asks the web time service for the milliseconds since the epoch. A `timeout` of 0 or less keeps the time-outs.
    void checkWebTime(TimeCallback callback, float timeout);

private:
    friend Singleton;

    void _init();
    void _setTimeouts(float seconds);
    std::string _urlOf(const std::string& path) const;

    std::string serverUrl;
    std::string timeHost;
};
