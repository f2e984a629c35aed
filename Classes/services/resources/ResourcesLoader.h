#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "services/resources/ResourcesConfig.h"

class ResourcesLoaderGroup;

/// Preloads a list of sheets and sounds, one a frame, so that the screen keeps moving. It advances only while it is in
/// the running scene, and finishes in the frame after its last entry.
class ResourcesLoader : public Node {
public:
    using Callback = std::function<void(ResourcesLoader*)>;
    using TrackPreloader = std::function<void(int track, const std::string& file)>;

    static ResourcesLoader* create();

    /// Track sounds belong to the game's audio facade, which the application hands in at launch.
    static void setTrackPreloader(TrackPreloader preloader);

    void pushBackResourceConfig(const ResourcesConfig& config) { configs.push_back(config); }
    void clearResourcesList();

    void setOnLoadStartCallback(Callback callback) { onLoadStart = std::move(callback); }
    void setOnLoadFinishCallback(Callback callback) { onLoadFinish = std::move(callback); }

    /// Begins at the first entry, in the next frame.
    void startLoad();
    void stopLoad();

    int getNowLoadCount() const { return nowLoadCount; }
    int getResourcesCount() const { return static_cast<int>(configs.size()); }
    /// Null before the start and when nothing is left; valid until the list changes.
    ResourcesConfig* getNextLoadConfig();
    /// From 0 to 1; an empty list counts as loaded.
    float getLoadRate() const;

    ResourcesLoaderGroup* getLoaderGroup() const { return loaderGroup; }
    void setLoaderGroup(ResourcesLoaderGroup* group) { loaderGroup = group; }

    void update(float dt) override;

private:
    static void _load(const ResourcesConfig& config);
    static void _loadSound(const ResourcesConfig& config);
    void _loadOne();
    void _onLoadFinish();

    static inline TrackPreloader m_trackPreloader;

    std::vector<ResourcesConfig> configs;
    int nowLoadCount = 0;  // also the index of the next entry
    bool started = false;
    ResourcesLoaderGroup* loaderGroup = nullptr;
    Callback onLoadStart;
    Callback onLoadFinish;
};
