#include "services/resources/ResourcesLoaderGroup.h"

ResourcesLoaderGroup* ResourcesLoaderGroup::create() {
    return createRef<ResourcesLoaderGroup>();
}

ResourcesLoaderGroup::~ResourcesLoaderGroup() {
    _releaseLoaders();
}

void ResourcesLoaderGroup::pushBackLoader(ResourcesLoader* loader) {
    loader->setLoaderGroup(this);
    loaders.emplace_back(loader);
}

void ResourcesLoaderGroup::clearLoaders() {
    stopLoad();
    nowLoadCount = 0;
    _releaseLoaders();
}

void ResourcesLoaderGroup::_releaseLoaders() {
    for (const auto& loader : loaders) {
        if (loader->getLoaderGroup() == this) loader->setLoaderGroup(nullptr);
    }
    loaders.clear();
}

void ResourcesLoaderGroup::startLoad() {
    stopLoad();
    nowLoadCount = 0;
    loadOne(false);
}

void ResourcesLoaderGroup::stopLoad() {
    if (nowLoader) nowLoader->stopLoad();
    nowLoader = nullptr;
    removeAllChildren();
}

void ResourcesLoaderGroup::loadOne(bool advance) {
    if (advance) ++nowLoadCount;
    stopLoad();
    if (nowLoadCount < getLoadersCount()) {
        nowLoader = loaders[nowLoadCount].get();
        addChild(nowLoader);
        nowLoader->startLoad();
    } else if (const auto callback = onLoadFinish) {
        callback();
    }
}

float ResourcesLoaderGroup::getLoadRate() const {
    return loaders.empty() ? 1 : static_cast<float>(nowLoadCount) / loaders.size();
}
