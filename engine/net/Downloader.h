#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TransferQueue;
struct HttpResponse;

struct DownloadTask {
    std::string identifier;  // the caller's own name for it
    std::string url;
    std::string storagePath;  // empty for a download into memory
};

/// Fetches files in the background, a few at a time. Call it on the main thread.
///
/// Each task ends in exactly one success or error callback, on the main thread, in a later frame. Destroying the
/// downloader, even from one of its callbacks, gives up its tasks, and no callback runs after that.
class Downloader {
public:
    /// `timeoutSeconds` limits connecting, and any stretch in which nothing arrives.
    explicit Downloader(int timeoutSeconds = 45);
    ~Downloader();

    void createDownloadDataTask(const std::string& url, const std::string& identifier = "");
    /// The file appears whole or not at all; missing folders are made.
    void createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                const std::string& identifier = "");

    std::function<void(const DownloadTask&, const std::string& data)> onDataTaskSuccess;
    std::function<void(const DownloadTask&)> onFileTaskSuccess;
    /// `expected` is 0 while the size is unknown.
    std::function<void(const DownloadTask&, std::int64_t received, std::int64_t expected)> onTaskProgress;
    /// `code` is the HTTP status, or 0 when no reply came.
    std::function<void(const DownloadTask&, int code, const std::string& error)> onTaskError;

private:
    void _start(const DownloadTask& task);
    void _finish(const DownloadTask& task, const HttpResponse& response);

    int timeoutSeconds;
    std::unique_ptr<TransferQueue> transfers;
};
