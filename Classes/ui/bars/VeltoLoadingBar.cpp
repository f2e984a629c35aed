#include "ui/bars/VeltoLoadingBar.h"

#include "ui/bars/Percent.h"

namespace {
constexpr const char* kChangeStep = "updateChangeRate";
}

VeltoLoadingBar* VeltoLoadingBar::create() {
    return createRef<VeltoLoadingBar>();
}

VeltoLoadingBar* VeltoLoadingBar::createWithSpriteFrameName(const std::string& name) {
    auto* node = makeRef<VeltoLoadingBar>();
    return node->initWithSpriteFrameName(name) ? node : nullptr;
}

VeltoLoadingBar* VeltoLoadingBar::createWithFileName(const std::string& name) {
    auto* node = makeRef<VeltoLoadingBar>();
    return node->initWithFileName(name) ? node : nullptr;
}

bool VeltoLoadingBar::init() {
    if (!LoadingBar::init()) return false;
    setPercent(0);
    return true;
}

bool VeltoLoadingBar::initWithSpriteFrameName(const std::string& name) {
    if (!init()) return false;
    loadTexture(name, TextureSource::SpriteFrame);
    return true;
}

bool VeltoLoadingBar::initWithFileName(const std::string& name) {
    if (!init()) return false;
    loadTexture(name, TextureSource::File);
    return true;
}

void VeltoLoadingBar::setPercent(float value) {
    target = percent::clamp(value);
    LoadingBar::setPercent(target);
    changing = false;
    unschedule(kChangeStep);
}

void VeltoLoadingBar::setPercentInRate(float value, float ratePerSecond) {
    target = percent::clamp(value);
    rate = ratePerSecond;
    if (changing) return;
    changing = true;
    schedule([this](float dt) { _updateChangeRate(dt); }, kChangeStep);
}

void VeltoLoadingBar::_updateChangeRate(float dt) {
    const float next = percent::approach(getPercentShown(), target, rate * dt);
    if (next == target) {
        setPercent(target);
    } else {
        LoadingBar::setPercent(next);
    }
}
