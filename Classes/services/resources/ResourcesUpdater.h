#pragma once

#include "engine/net/AssetsManager.h"
#include "engine/scene/Node.h"

class EventListener;

/// Updates the game's resources from a server. Between two runs every manifest on the disk is scrambled.
/// It must be in the running scene for its success callback to come.
class ResourcesUpdater : public Node {
public:
    using Code = AssetsManagerEvent::Code;
    using ErrorCallback = std::function<void(Code, const std::string& message)>;
    using ProgressCallback = std::function<void(float percent, float percentByFile)>;
    using SuccessCallback = std::function<void(bool alreadyUpToDate)>;

    /// `manifestFile` is a scrambled asset. Updaters with different sub-paths keep their files apart.
    static ResourcesUpdater* create(const std::string& manifestFile = "main_updater_encode.manifest",
                                    const std::string& subPath = "");
    ~ResourcesUpdater() override;
    using Node::init;
    virtual bool init(const std::string& manifestFile, const std::string& subPath);

    void startUpdate();
    /// Rebuilds the manager from the files.
    void reset();
    /// Goes back to the shipped resources.
    void deleteLocalVersion();
    /// False when no file has failed.
    bool tryToResumeUpdateFromError();

    void setOnErrorTotalRetryCount(int count) { onErrorTotalRetryCount = count; }
    int getOnErrorTotalRetryCount() const { return onErrorTotalRetryCount; }
    int getOnErrorRestRetryCount() const { return onErrorRestRetryCount; }
    void resetOnErrorRestRetryCount() { onErrorRestRetryCount = onErrorTotalRetryCount; }
    void setOnErrorCallback(ErrorCallback callback) { errorCallback = std::move(callback); }
    void setOnProgressCallback(ProgressCallback callback) { progressCallback = std::move(callback); }
    void setOnSuccessCallback(SuccessCallback callback) { successCallback = std::move(callback); }

    const std::string& getUpdatePath() const { return updatePath; }
    AssetsManager* getAssetsManager() const { return assetsManager; }
    /// Empty without a manifest.
    std::string getLocalVersion() const;
    /// Lets the downloaded files stand in for the shipped ones.
    void addUpdatePathToSearchPath();
    static void cleanAllUpdatePathsInSearchPaths();

protected:
    virtual void onError(Code code, const std::string& message);
    virtual void onProgress(float percent, float percentByFile);
    virtual void onSuccess(bool alreadyUpToDate);
    virtual void _onAssetsManagerEvent(const AssetsManagerEvent& event);

private:
    std::string _plainShippedManifest() const { return updatePath + "local_updater.tmp"; }
    std::string _plainDownloadedManifest() const { return updatePath + AssetsManager::kManifestName; }
    std::string _storedManifest() const { return updatePath + manifestName + ".remote"; }
    void _removeListener();
    void _onUpdateFinished();
    void _onUpdateFailed(const std::string& message);
    void _giveUp(Code code, const std::string& message);

    RefPtr<AssetsManager> assetsManager;
    RefPtr<EventListener> eventListener;
    ErrorCallback errorCallback;
    ProgressCallback progressCallback;
    SuccessCallback successCallback;
    std::string manifestFullPath;
    std::string updatePath;
    std::string manifestName;
    int onErrorTotalRetryCount = 1;
    int onErrorRestRetryCount = 1;
};
