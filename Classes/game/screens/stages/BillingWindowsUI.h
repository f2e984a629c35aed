#pragma once

#include <functional>

#include "editor/EditorNodeMatcher.h"
#include "engine/render/LayerColor.h"
#include "ui/keys/KeyTargetsPackage.h"

class SpriteButton;
class TouchListener;
class VeltoLabel;

/// The end of a stage: the gold and the best combo, with the way home and the next stage or another try.
class BillingWindowsUI : public LayerColor {
public:
    static BillingWindowsUI* create();
    bool init() override;

    /// Comes before `showUp`.
    void setBillingPanel(bool won);
    /// Pays the reward of a victory once the panel is up.
    void showUp();
    void setOnReturnCallback(std::function<void()> callback) { onReturn = std::move(callback); }
    void setOnAgainCallback(std::function<void()> callback) { onAgain = std::move(callback); }

    void _onReturn();
    void _onContinue();
    void _onAgain();
    void _hidedown();

private:
    void _countUp();
    /// Pays for the stage and schedules its start. False when the energy is short.
    bool _startStage(int number);
    void _offerEnergy(bool continueWhenBought);

    EditorNodeMatcher layout;
    KeyTargetsPackage keyPackage;
    RefPtr<TouchListener> touchBlocker;
    std::function<void()> onReturn;
    std::function<void()> onAgain;
    Node* panel = nullptr;
    Node* goldIcon = nullptr;
    Node* comboIcon = nullptr;
    VeltoLabel* goldLabel = nullptr;
    VeltoLabel* comboLabel = nullptr;
    SpriteButton* leftButton = nullptr;
    SpriteButton* rightButton = nullptr;
    int stage = 0;
    bool victory = false;
};
