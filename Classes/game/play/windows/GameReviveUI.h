#pragma once

#include "ui/windows/BaseWindowUI.h"

class SpriteLoading;

/// Offers to carry on a lost game, for gold or a video, while a bar runs down. One of its two callbacks runs once it
/// has hidden, and it then removes itself.
class GameReviveUI : public BaseWindowUI {
public:
    bool init() override;

    void setPrice(int gold);
    void setReviveCallback(std::function<void()> callback) { reviveCallback = std::move(callback); }
    void setGiveUpCallback(std::function<void()> callback) { giveUpCallback = std::move(callback); }

private:
    static constexpr float kCountdownSeconds = 8;

    void _addGoldButton();
    void _addAdButton();
    void _countDown(float dt);
    void _onUseGold();
    void _onSeeAd();
    void _onCancel() { _onGoHome(); }
    void _onRelife();
    void _onGoHome() { _close(giveUpCallback); }
    void _close(const std::function<void()>& outcome);

    std::function<void()> giveUpCallback;
    std::function<void()> reviveCallback;
    float secondsLeft = kCountdownSeconds;
    int price = 300;
    VeltoLabel* priceLabel = nullptr;
    SpriteLoading* countdownBar = nullptr;
};
