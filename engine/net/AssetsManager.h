#pragma once

#include <set>

#include "engine/base/Ref.h"
#include "engine/net/Downloader.h"
#include "engine/net/UpdateManifest.h"

/// The user data of an `AssetsManager`'s custom event.
struct AssetsManagerEvent {
    enum class Code {
        NoLocalManifest = 0,
        ManifestDownloadFailed = 1,
        ManifestParseFailed = 2,
        NewVersionFound = 3,
        AlreadyUpToDate = 4,
        Progress = 5,
        AssetUpdated = 6,
        AssetFailed = 7,
        UpdateFinished = 8,
        UpdateFailed = 9,
        InstallFailed = 10,
    };

    Code code;
    std::string message{};
    std::string assetId{};
    float percent = 0;  // counts the files under way by their bytes
    float percentByFile = 0;
};

/// Brings a folder of resources up to the version that a server offers. Main thread only.
///
/// Files are gathered aside and checked against their digests, and replace the old ones only when all have come.
class AssetsManager : public Ref {
public:
    /// In the storage folder: the manifest of the files that lie there.
    static constexpr char kManifestName[] = "project.manifest";

    /// `storagePath` ends in '/'. A downloaded version that is no newer than the shipped one is deleted.
    AssetsManager(const std::string& shippedManifestPath, std::string storagePath);
    ~AssetsManager() override;

    const std::string& getEventName() const { return eventName; }
    /// Of the version in use; null when the shipped manifest cannot be read.
    const UpdateManifest* getLocalManifest() const;
    /// Null until the server has answered.
    const UpdateManifest* getRemoteManifest() const { return remote ? &*remote : nullptr; }
    const std::set<std::string>& getFailedAssets() const { return failed; }

    /// These two do nothing while a download is under way.
    void update();
    void downloadFailedAssets();
    void destroyDownloadedVersion();

private:
    void _dispatch(AssetsManagerEvent event);
    void _onManifest(const std::string& json);
    void _download(std::set<std::string> paths);
    void _onAsset(const std::string& path, const std::string& bytes);
    /// An empty `error` is a success.
    void _endAsset(const std::string& path, const std::string& error);
    void _reportProgress();
    void _endBatch();
    bool _install();
    std::string _stagingPath() const { return storagePath + ".staging/"; }

    const std::string storagePath;
    const std::string eventName;
    std::optional<UpdateManifest> shipped;
    std::optional<UpdateManifest> downloaded;
    std::optional<UpdateManifest> remote;
    std::string remoteJson;
    bool busy = false;
    std::set<std::string> wanted;
    std::map<std::string, float> shareUnderWay;  // by path
    std::set<std::string> failed;
    Downloader downloader;
};
