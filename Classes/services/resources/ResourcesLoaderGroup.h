#pragma once

#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "services/resources/ResourcesLoader.h"

/// Runs loaders one after another, each as its only child, and reports when the last is done.
class ResourcesLoaderGroup : public Node {
public:
    static ResourcesLoaderGroup* create();
    ~ResourcesLoaderGroup() override;

    void pushBackLoader(ResourcesLoader* loader);
    void clearLoaders();

    /// Runs before the last loader's own finish callback; without loaders, inside `startLoad`.
    void setOnLoadFinishCallback(std::function<void()> callback) { onLoadFinish = std::move(callback); }

    void startLoad();
    void stopLoad();
    /// Starts the next loader, or finishes. A loader that is done calls it with `advance` set.
    void loadOne(bool advance);

    int getLoadersCount() const { return static_cast<int>(loaders.size()); }
    int getNowLoadCount() const { return nowLoadCount; }
    ResourcesLoader* getNowLoader() const { return nowLoader; }
    /// The share of the loaders that have finished; 1 when there are none.
    float getLoadRate() const;

private:
    void _releaseLoaders();

    int nowLoadCount = 0;
    ResourcesLoader* nowLoader = nullptr;
    std::function<void()> onLoadFinish;
    std::vector<RefPtr<ResourcesLoader>> loaders;
};
