#pragma once

#include "ui/windows/BaseWindowUI.h"

/// A stage's number and reward, with the button that starts it.
class StageAboutWindowUI : public BaseWindowUI {
public:
    bool init() override;

    void setStageLevel(int stage);
    /// Also notes whether the stage is still to be won, on which the reward depends.
    void setStageRewardGold(int stage);
    SpriteButton* getStartButton() const { return startButton; }
    void setButtonsEnabled(bool on);
    void setOnStartCallback(std::function<void()> callback) { onStart = std::move(callback); }
    void setOnCloseCallback(std::function<void()> callback) { onClose = std::move(callback); }

private:
    SpriteButton* startButton = nullptr;
    VeltoLabel* stageLabel = nullptr;
    VeltoLabel* rewardLabel = nullptr;
    std::function<void()> onStart;
    std::function<void()> onClose;
};
