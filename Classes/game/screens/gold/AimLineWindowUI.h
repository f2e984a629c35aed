#pragma once

#include "ui/windows/BaseWindowUI.h"

/// Offers a longer aim line for the rest of the game: for gold or a video, and free the first time.
class AimLineWindowUI : public BaseWindowUI {
public:
    bool init() override;

private:
    void _addGoldButton(Vec2 position);
    void _addVideoButton();
    /// Without videos there is one button, which is free a few times a day.
    void _refreshButtonFunc();
    void _onUseGold();
    void _onSeeAd();
    void _onFreeGet();
    void _onEffectToAimLine();
};
