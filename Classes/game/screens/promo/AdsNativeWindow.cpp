/*
 * Reserves a 640 by 400 area, and lets one custom event remove each such node without the sender
 * holding a pointer to it.
 */
#include "game/screens/promo/AdsNativeWindow.h"

#include "core/GameUtils.h"

namespace {

constexpr char kCloseEvent[] = "CLOSE_BANNER";

}  // namespace

void AdsNativeWindow::dispatchCloseEvent() {
    GameUtils::dispatchCustomEvent(kCloseEvent);
}

bool AdsNativeWindow::init() {
    if (!Sprite::init()) return false;
    setAnchorPoint(Anchor::kTopLeft);
    // With the anchor at the top, y = 400 puts the lower edge at 0.
    setPosition(0, 400);
    setContentSize({640, 400});
    GameUtils::bindCustomListener(this, kCloseEvent, [this](EventCustom*) { removeFromParent(); });
    return true;
}

void AdsNativeWindow::onExit() {
    Sprite::onExit();
    removeAds();
}

bool AdsNativeWindow::renewAds(AdsType newKind) {
    kind = newKind;
    return renewAds();
}
