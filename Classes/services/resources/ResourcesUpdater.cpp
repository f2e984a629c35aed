#include "services/resources/ResourcesUpdater.h"

#include "core/DataCoder.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/storage/FileUtils.h"

namespace {

constexpr char kUpdateFolder[] = "resupdate";

FileUtils* files() {
    return FileUtils::getInstance();
}

void writePlainCopy(const std::string& scrambledFile, bool isAsset, const std::string& copy) {
    std::string text;
    DataCoder::readStringFromEncodeFile(scrambledFile, text, isAsset);
    DataCoder::writeStringToFile(text, copy);
}

auto holding(std::string part) {
    return [part = std::move(part)](const std::string& path) { return path.find(part) != std::string::npos; };
}

}  // namespace

ResourcesUpdater* ResourcesUpdater::create(const std::string& manifestFile, const std::string& subPath) {
    return createRef<ResourcesUpdater>(manifestFile, subPath);
}

ResourcesUpdater::~ResourcesUpdater() {
    _removeListener();
}

bool ResourcesUpdater::init(const std::string& manifestFile, const std::string& subPath) {
    if (!Node::init()) return false;
    updatePath = DataCoder::getInstance()->getUserDataPath() + kUpdateFolder + '/' + subPath;
    if (updatePath.ends_with('\\')) updatePath.pop_back();
    if (!updatePath.ends_with('/')) updatePath += '/';
    manifestFullPath = files()->fullPathForFilename(manifestFile);
    size_t folderEnd = manifestFullPath.rfind('/');
    if (folderEnd == std::string::npos) folderEnd = manifestFullPath.rfind('\\');
    manifestName = manifestFullPath.substr(folderEnd + 1);  // the whole, when neither is there
    reset();
    return true;
}

void ResourcesUpdater::reset() {
    files()->createDirectory(updatePath);
    writePlainCopy(manifestFullPath, true, _plainShippedManifest());
    if (files()->isFileExist(_storedManifest())) writePlainCopy(_storedManifest(), false, _plainDownloadedManifest());
    _removeListener();
    assetsManager = makeRef<AssetsManager>(_plainShippedManifest(), updatePath);
    resetOnErrorRestRetryCount();
}

void ResourcesUpdater::_removeListener() {
    if (eventListener) getEventDispatcher()->removeListener(std::exchange(eventListener, nullptr));
}

void ResourcesUpdater::deleteLocalVersion() {
    files()->removeFile(_storedManifest());
    assetsManager->destroyDownloadedVersion();
    reset();
}

std::string ResourcesUpdater::getLocalVersion() const {
    const UpdateManifest* local = assetsManager->getLocalManifest();
    return local ? local->version : "";
}

void ResourcesUpdater::startUpdate() {
    if (!assetsManager->getLocalManifest()) return onError(Code::NoLocalManifest, "Can't load local manifest");
    if (!eventListener) {
        eventListener =
            getEventDispatcher()->addCustomListener(assetsManager->getEventName(), [this](EventCustom* event) {
                _onAssetsManagerEvent(*static_cast<AssetsManagerEvent*>(event->getUserData()));
            });
    }
    Log::debug("Resources Updater: Start Update From Version {}", getLocalVersion());
    assetsManager->update();
}

bool ResourcesUpdater::tryToResumeUpdateFromError() {
    if (assetsManager->getFailedAssets().empty()) return false;
    assetsManager->downloadFailedAssets();
    return true;
}

void ResourcesUpdater::_onAssetsManagerEvent(const AssetsManagerEvent& event) {
    switch (event.code) {
        case Code::NewVersionFound:
            return Log::debug("Resources Updater: New Version {} Found!", assetsManager->getRemoteManifest()->version);
        case Code::AlreadyUpToDate:
            files()->removeFile(_plainDownloadedManifest());
            files()->removeFile(_plainShippedManifest());
            Log::debug("Resources Updater: Version {} Already Up To Date!", getLocalVersion());
            return onSuccess(true);
        case Code::Progress:
            return onProgress(event.percent, event.percentByFile);
        case Code::AssetUpdated:
            return Log::debug("Resources Updater: {} Updated!", event.assetId);
        case Code::AssetFailed:
            return Log::debug("Resources Updater: Error Updating {}", event.assetId);
        case Code::UpdateFinished:
            return _onUpdateFinished();
        case Code::UpdateFailed:
            return _onUpdateFailed(event.message);
        default:
            Log::debug("Resources Updater: Failed by {}", event.message);
            return _giveUp(event.code, event.message);
    }
}

void ResourcesUpdater::_onUpdateFinished() {
    const std::string manifest = DataCoder::readStringFromNonGameResPackFile(_plainDownloadedManifest());
    if (!DataCoder::writeStringToEncodeFile(_storedManifest(), manifest)) {
        return _giveUp(Code::InstallFailed, "the new manifest cannot be stored");
    }
    files()->removeFile(_plainDownloadedManifest());
    files()->removeFile(_plainShippedManifest());
    Log::debug("Resources Updater: Version {} Update Finished!", getLocalVersion());
    onSuccess(false);
}

void ResourcesUpdater::_onUpdateFailed(const std::string& message) {
    Log::debug("Resources Updater: Update Fail {} Files!", assetsManager->getFailedAssets().size());
    if (onErrorRestRetryCount >= 1) {
        --onErrorRestRetryCount;
        if (tryToResumeUpdateFromError()) {
            return Log::debug("Resources Updater: Start Retry Update, Rest {} Count!", onErrorRestRetryCount);
        }
    }
    Log::debug("Resources Updater: Can't Retry But On Error!");
    _giveUp(Code::UpdateFailed, message);
}

void ResourcesUpdater::_giveUp(Code code, const std::string& message) {
    files()->removeFile(_plainShippedManifest());
    onError(code, message);
}

void ResourcesUpdater::onError(Code code, const std::string& message) {
    if (const auto callback = errorCallback) callback(code, message);
}

void ResourcesUpdater::onProgress(float percent, float percentByFile) {
    if (const auto callback = progressCallback) callback(percent, percentByFile);
}

void ResourcesUpdater::onSuccess(bool alreadyUpToDate) {
    if (!successCallback) return;
    const auto tell = [this, alreadyUpToDate](float) {
        if (const auto callback = successCallback) callback(alreadyUpToDate);
    };
    scheduleOnce(tell, 0, "DelaySuccess");
}

void ResourcesUpdater::addUpdatePathToSearchPath() {
    if (std::ranges::none_of(files()->getSearchPaths(), holding(updatePath))) files()->addSearchPath(updatePath, true);
}

void ResourcesUpdater::cleanAllUpdatePathsInSearchPaths() {
    std::vector<std::string> paths = files()->getSearchPaths();
    std::erase_if(paths, holding(kUpdateFolder));
    files()->setSearchPaths(std::move(paths));
}
