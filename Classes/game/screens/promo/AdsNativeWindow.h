#pragma once

#include "engine/render/Sprite.h"
#include "services/ads/AdsTypes.h"

/// The room kept for a native ad under a window. No network fills it.
class AdsNativeWindow : public Sprite {
public:
    /// Removes every one that is on show.
    static void dispatchCloseEvent();

    bool init() override;
    void onExit() override;

    bool renewAds() { return true; }
    bool renewAds(AdsType newKind);
    void removeAds() {}
    bool isNativeWindowReady() const { return true; }

private:
    AdsType kind = AdsType::Other;
};
