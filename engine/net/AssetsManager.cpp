#include "engine/net/AssetsManager.h"

#include <fmt/core.h>
#include <sha2.h>

#include <filesystem>
#include <utility>

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/storage/Codecs.h"
#include "engine/storage/FileUtils.h"

namespace {

using Code = AssetsManagerEvent::Code;

FileUtils* files() {
    return FileUtils::getInstance();
}

std::string sha256Of(const std::string& bytes) {
    char digest[SHA256_DIGEST_STRING_LENGTH];
    return SHA256Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digest);
}

bool makeFolderFor(const std::string& file) {
    return files()->createDirectory(std::filesystem::path(file).parent_path());
}

}  // namespace

AssetsManager::AssetsManager(const std::string& shippedManifestPath, std::string storage)
    : storagePath(std::move(storage)),
      eventName(fmt::format("AssetsManager {}", static_cast<const void*>(this))),
      shipped(UpdateManifest::parse(files()->getStringFromFile(shippedManifestPath))),
      downloaded(UpdateManifest::parse(files()->getStringFromFile(storagePath + kManifestName))) {
    if (shipped && downloaded && !downloaded->isNewerThan(*shipped)) destroyDownloadedVersion();

    // Each answer holds the manager while it runs. The analyzer takes the hold's test for null as a sign that `this`
    // may be null here.
    // NOLINTBEGIN(clang-analyzer-core.CallAndMessage, clang-analyzer-core.NullDereference)
    // The manifest is the task without a name.
    downloader.onDataTaskSuccess = [this](const DownloadTask& task, const std::string& bytes) {
        const RefPtr self(this);
        task.identifier.empty() ? _onManifest(bytes) : _onAsset(task.identifier, bytes);
    };
    downloader.onTaskError = [this](const DownloadTask& task, int, const std::string& error) {
        const RefPtr self(this);
        if (!task.identifier.empty()) return _endAsset(task.identifier, "cannot be fetched: " + error);
        busy = false;
        _dispatch({Code::ManifestDownloadFailed, error});
    };
    downloader.onTaskProgress = [this](const DownloadTask& task, int64_t received, int64_t expected) {
        const RefPtr self(this);
        if (expected <= 0 || !shareUnderWay.contains(task.identifier)) return;
        shareUnderWay[task.identifier] = std::min(1.f, static_cast<float>(received) / static_cast<float>(expected));
        _reportProgress();
    };
    // NOLINTEND(clang-analyzer-core.CallAndMessage, clang-analyzer-core.NullDereference)
}

AssetsManager::~AssetsManager() {
    if (!wanted.empty()) files()->removeDirectory(_stagingPath());
}

const UpdateManifest* AssetsManager::getLocalManifest() const {
    if (!shipped) return nullptr;
    return downloaded ? &*downloaded : &*shipped;
}

void AssetsManager::_dispatch(AssetsManagerEvent event) {
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName, &event);
}

void AssetsManager::update() {
    if (!shipped) return _dispatch({Code::NoLocalManifest, "there is no local manifest"});
    if (std::exchange(busy, true)) return;
    downloader.createDownloadDataTask(getLocalManifest()->remoteManifestUrl);
}

void AssetsManager::_onManifest(const std::string& json) {
    busy = false;
    // They belong to the manifest that this one replaces.
    failed.clear();
    remoteJson = json;
    remote = UpdateManifest::parse(json);
    if (!remote || remote->sha256ByPath.contains(kManifestName)) {
        return _dispatch({Code::ManifestParseFailed, "the server's manifest is not valid"});
    }
    const UpdateManifest* local = getLocalManifest();
    if (!remote->isNewerThan(*local)) return _dispatch({Code::AlreadyUpToDate});

    wanted.clear();
    for (const auto& [path, digest] : remote->sha256ByPath) {
        const auto own = local->sha256ByPath.find(path);
        if (own == local->sha256ByPath.end() || own->second != digest) wanted.insert(path);
    }
    busy = true;
    _dispatch({Code::NewVersionFound});
    _download(wanted);
}

void AssetsManager::downloadFailedAssets() {
    if (!busy && !failed.empty()) _download(failed);
}

void AssetsManager::_download(std::set<std::string> paths) {
    busy = true;
    failed.clear();
    for (const std::string& path : paths) {
        shareUnderWay[path] = 0;
        downloader.createDownloadDataTask(remote->packageUrl + codecs::encodePercent(path, "/"), path);
    }
    if (paths.empty()) _endBatch();
}

void AssetsManager::_onAsset(const std::string& path, const std::string& bytes) {
    if (sha256Of(bytes) != remote->sha256ByPath.at(path)) return _endAsset(path, "does not match its checksum");
    const std::string staged = _stagingPath() + path;
    _endAsset(path, makeFolderFor(staged) && files()->writeFile(staged, bytes) ? "" : "cannot be stored");
}

void AssetsManager::_endAsset(const std::string& path, const std::string& error) {
    shareUnderWay.erase(path);
    if (!error.empty()) failed.insert(path);
    _dispatch({error.empty() ? Code::AssetUpdated : Code::AssetFailed, error, path});
    _reportProgress();
    if (shareUnderWay.empty()) _endBatch();
}

void AssetsManager::_reportProgress() {
    const auto whole = static_cast<float>(wanted.size() - shareUnderWay.size() - failed.size());
    float begun = whole;
    for (const auto& [path, share] : shareUnderWay) begun += share;
    const float percentOfOne = 100 / static_cast<float>(wanted.size());
    _dispatch({.code = Code::Progress, .percent = begun * percentOfOne, .percentByFile = whole * percentOfOne});
}

void AssetsManager::_endBatch() {
    busy = false;
    if (!failed.empty()) {
        return _dispatch({Code::UpdateFailed, fmt::format("{} of {} files failed", failed.size(), wanted.size())});
    }
    if (!_install()) return _dispatch({Code::InstallFailed, "the new files cannot be put in place"});
    _dispatch({Code::UpdateFinished});
}

// The manifest comes last: an install that is cut short is then fetched again by the next update.
bool AssetsManager::_install() {
    for (const std::string& path : wanted) {
        const std::string target = storagePath + path;
        if (!makeFolderFor(target) || !files()->renameFile(_stagingPath() + path, target)) return false;
    }
    for (const auto& [path, digest] : getLocalManifest()->sha256ByPath) {
        if (!remote->sha256ByPath.contains(path)) files()->removeFile(storagePath + path);
    }
    files()->removeDirectory(_stagingPath());
    wanted.clear();
    if (!files()->writeFile(storagePath + kManifestName, remoteJson)) return false;
    downloaded = remote;
    return true;
}

void AssetsManager::destroyDownloadedVersion() {
    if (downloaded) {
        for (const auto& [path, digest] : downloaded->sha256ByPath) files()->removeFile(storagePath + path);
    }
    files()->removeFile(storagePath + kManifestName);
    downloaded.reset();
}
