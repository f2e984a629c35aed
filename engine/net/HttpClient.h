#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Singleton.h"
#include "engine/net/HttpMessage.h"

class TransferQueue;

/// Sends HTTP and HTTPS requests in the background. Call it on the main thread.
class HttpClient : public Singleton<HttpClient> {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    /// Requests still under way are given up, and their callbacks never run.
    ~HttpClient();

    /// `onReply` runs exactly once, on the main thread, in a later frame; also for an empty or unusable URL.
    void send(HttpRequest request, Callback onReply);

    /// Whole seconds, for requests sent from now on. The read time-out limits the whole exchange once connected.
    /// A value below 1 means the default.
    void setTimeoutForConnect(int seconds) { connectTimeout = seconds; }
    void setTimeoutForRead(int seconds) { readTimeout = seconds; }
    int getTimeoutForConnect() const { return connectTimeout; }
    int getTimeoutForRead() const { return readTimeout; }

private:
    static constexpr int kDefaultConnectTimeout = 30;
    static constexpr int kDefaultReadTimeout = 60;

    int connectTimeout = kDefaultConnectTimeout;
    int readTimeout = kDefaultReadTimeout;
    std::unique_ptr<TransferQueue> transfers;
};
