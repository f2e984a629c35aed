#pragma once

#include "ui/buttons/SpriteButton.h"

class AntiClockTimer;
class NumberAtlas;

/// The HUD's gold counter, with the countdown during which gold counts double. Tapping it offers more of that time.
class GoldTimer : public SpriteButton {
public:
    static constexpr int kLongestSeconds = 1800;

    using SpriteButton::init;
    bool init() override;
    void switchToPress() override;
    void switchToNormal() override;
    void switchToDisabled() override;

    /// The number counts towards `gold`.
    void refreshGoldLabel(int gold);

    void setStartCallback(std::function<void()> callback) { startCallback = std::move(callback); }
    void setStopCallback(std::function<void()> callback) { stopCallback = std::move(callback); }
    void setTimer(int seconds);
    /// Adds to what is left.
    void gainTimer(int seconds);
    void stopTimer();
    bool isTimerStarted() const { return started; }
    int getRestMinutes() const { return _restSeconds() / 60; }
    const std::string& getRestTimeString() const;
    /// The time runs on by the wall clock while a game is saved.
    void saveTimer(int64_t* nowSeconds, int* restSeconds) const;
    void loadTimer(int64_t savedSeconds, int restSeconds);

private:
    void _addLooks();
    int _restSeconds() const;
    void _showRunning(bool running);
    void _stopBackingEffects();
    void _onTimerStartCall();
    void _onTimerStopCall();
    void _refreshTimerLabel(float);
    void _refreshGoldLabelStep(float);

    std::function<void()> stopCallback;
    std::function<void()> startCallback;
    bool started = false;
    Node* holder = nullptr;
    Sprite* goldBacking = nullptr;
    Sprite* idleMark = nullptr;
    Sprite* runningGlow = nullptr;
    Sprite* runningBadge = nullptr;
    NumberAtlas* goldNumber = nullptr;
    VeltoLabel* timeLabel = nullptr;
    AntiClockTimer* countdown = nullptr;
    int shownGold = 0;
    int targetGold = 0;
};
