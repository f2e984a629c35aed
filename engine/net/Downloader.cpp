#include "engine/net/Downloader.h"

#include <filesystem>

#include "engine/net/TransferQueue.h"
#include "engine/storage/FileUtils.h"

namespace {

constexpr std::size_t kMaxDownloadsAtOnce = 6;

/// Takes a copy of the callback, which may destroy the downloader.
template <typename Callback, typename... Args>
void notify(Callback callback, const Args&... args) {
    if (callback) callback(args...);
}

bool store(const std::string& path, const std::string& bytes) {
    FileUtils* files = FileUtils::getInstance();
    files->createDirectory(std::filesystem::path(path).parent_path());
    return files->writeFile(path, bytes);
}

}  // namespace

Downloader::Downloader(int timeoutSeconds)
    : timeoutSeconds(timeoutSeconds), transfers(std::make_unique<TransferQueue>(kMaxDownloadsAtOnce)) {}

Downloader::~Downloader() = default;

void Downloader::createDownloadDataTask(const std::string& url, const std::string& identifier) {
    _start({identifier, url, ""});
}

void Downloader::createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                        const std::string& identifier) {
    _start({identifier, url, storagePath});
}

void Downloader::_start(const DownloadTask& task) {
    transfers->add({
        .request = {.url = task.url},
        .timeouts = {.connect = timeoutSeconds, .stall = timeoutSeconds},
        .onProgress = [this, task](auto received, auto expected) { notify(onTaskProgress, task, received, expected); },
        .onDone = [this, task](const HttpResponse& response) { _finish(task, response); },
    });
}

void Downloader::_finish(const DownloadTask& task, const HttpResponse& response) {
    if (!response.succeeded) {
        notify(onTaskError, task, response.code, response.error);
    } else if (task.storagePath.empty()) {
        notify(onDataTaskSuccess, task, response.body);
    } else if (store(task.storagePath, response.body)) {
        notify(onFileTaskSuccess, task);
    } else {
        notify(onTaskError, task, response.code, "cannot write " + task.storagePath);
    }
}
