#include "services/resources/ResourcesLoader.h"

#include "core/GameUtils.h"
#include "engine/audio/Audio.h"
#include "services/resources/ResourcesLoaderGroup.h"
#include "ui/media/VeltoAudio.h"

ResourcesLoader* ResourcesLoader::create() {
    return createRef<ResourcesLoader>();
}

void ResourcesLoader::setTrackPreloader(TrackPreloader preloader) {
    m_trackPreloader = std::move(preloader);
}

void ResourcesLoader::clearResourcesList() {
    stopLoad();
    configs.clear();
    nowLoadCount = 0;
    started = false;
}

void ResourcesLoader::startLoad() {
    const RefPtr<ResourcesLoader> self(this);
    nowLoadCount = 0;
    started = true;
    stopLoad();
    if (const Callback callback = onLoadStart) callback(this);
    scheduleUpdate();
}

void ResourcesLoader::stopLoad() {
    unscheduleUpdate();
}

ResourcesConfig* ResourcesLoader::getNextLoadConfig() {
    return started && nowLoadCount < getResourcesCount() ? &configs[nowLoadCount] : nullptr;
}

float ResourcesLoader::getLoadRate() const {
    return configs.empty() ? 1 : static_cast<float>(nowLoadCount) / configs.size();
}

void ResourcesLoader::update(float) {
    _loadOne();
}

void ResourcesLoader::_loadOne() {
    if (const ResourcesConfig* config = getNextLoadConfig()) {
        _load(*config);
        ++nowLoadCount;
    } else {
        stopLoad();
        _onLoadFinish();
    }
}

void ResourcesLoader::_load(const ResourcesConfig& config) {
    switch (config.type) {
        case ResourcesConfig::Type::SpriteSheet:
            if (config.texture.empty()) {
                GameUtils::addPVRToTextureCache(config.file);
            } else {
                GameUtils::addImageToTextureCache(config.file, config.texture);
            }
            break;
        case ResourcesConfig::Type::Sound:
            _loadSound(config);
            break;
        case ResourcesConfig::Type::AudioTableEntry:
            if (config.audioInfo) VeltoAudio::getInstance()->preloadAudio(*config.audioInfo);
            break;
    }
}

void ResourcesLoader::_loadSound(const ResourcesConfig& config) {
    switch (config.subType) {
        case ResourcesConfig::SubType::Music:
            Audio::getInstance()->preloadMusic(config.file);
            break;
        case ResourcesConfig::SubType::Effect:
            Audio::getInstance()->preloadEffect(config.file);
            break;
        case ResourcesConfig::SubType::Track:
            if (m_trackPreloader) m_trackPreloader(config.id, config.file);
            break;
    }
}

void ResourcesLoader::_onLoadFinish() {
    // The group's callback may well drop the group, and this loader with it.
    const RefPtr<ResourcesLoader> self(this);
    const RefPtr<ResourcesLoaderGroup> group(loaderGroup);
    if (group) group->loadOne(true);
    if (const Callback callback = onLoadFinish) callback(this);
}
