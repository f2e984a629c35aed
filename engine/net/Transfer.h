#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/net/HttpMessage.h"

struct curl_slist;

/// One HTTP exchange as libcurl carries it out. It speaks only HTTP and HTTPS, and verifies certificates.
class Transfer {
public:
    /// Seconds; 0 sets no limit.
    struct Timeouts {
        int connect = 0;
        int read = 0;   // from being connected to the last byte
        int stall = 0;  // with nothing arriving
    };
    struct Progress {
        std::int64_t received = 0;
        std::int64_t expected = 0;  // 0 while unknown
    };

    Transfer(std::uint64_t id, const HttpRequest& request, const Timeouts& timeouts);
    ~Transfer();

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    std::uint64_t getId() const { return id; }
    void* getHandle() const { return handle; }

    /// Nothing when no byte has come since the last call.
    std::optional<Progress> takeProgress();
    /// Whether the read time-out has passed, which libcurl has no option for.
    bool isOverdue() const;
    /// The outcome, given libcurl's result code.
    HttpResponse finish(int result);

private:
    void _setRequest(const HttpRequest& request);
    static std::size_t _onBytes(char* bytes, std::size_t size, std::size_t count, void* transfer);
    static int _onConnected(void* transfer, char*, char*, int, int);

    std::uint64_t id;
    void* handle;
    curl_slist* headers = nullptr;
    std::chrono::seconds readTimeout;
    std::optional<std::chrono::steady_clock::time_point> connectedAt;
    std::string body;
    std::size_t reportedSize = 0;
};
