#pragma once

#include "ui/buttons/SpriteButton.h"
#include "ui/windows/BaseWindowUI.h"

/// Offers ten minutes of double gold for a video, and shows the time that is left.
class GoldMultiWindowUI : public BaseWindowUI {
public:
    bool init() override;
    void update(float dt) override;

    void _onSeeAd();
    /// The same time for gold; the window has no button for it.
    void _onUseGold();

private:
    /// Runs `buy` at once, or after asking when part of the new time would be lost to the cap.
    void _confirmIfNearlyFull(int message, const std::function<void()>& buy);
    void _onEffectToTimer();
    void _showDoubleGoldNotice();

    VeltoLabel* timeLeft = nullptr;
};

/// A tick box that switches the HUD's double-gold hint on and off. Its disabled state stands for "off".
class GoldMultiTipsSwitch : public SpriteButton {
public:
    using SpriteButton::init;
    bool init() override;
    void switchToPress() override;
    void switchToDisabled() override;

    void enableTips();
    void disableTips();
};
