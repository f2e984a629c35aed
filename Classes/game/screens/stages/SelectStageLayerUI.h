#pragma once

#include <functional>

#include "engine/widgets/Layout.h"
#include "ui/keys/KeyTargetsPackage.h"

class EditorNodeMatcher;
class NumberAtlas;
class VeltoLabel;
class VeltoLoadingBar;

/// The bars above and below the stage map: the energy, the sound switch, the player's role and the way back.
class SelectStageLayerUI : public Layout {
public:
    static SelectStageLayerUI* create();
    bool init() override;

    void refreshEnergy();
    void updateEnergyTime(float dt);
    void showBuyEnergyWindow();
    void setOnCloseCallback(std::function<void()> callback) { onClose = std::move(callback); }
    /// Where the energy count is on the screen.
    Vec2 getEnergyFlagPos() const;

private:
    bool _bindButtons(const EditorNodeMatcher& layout);
    void _addRole(Node* bottomCover);
    void _startEnergyClock();
    void _showFullOrRecovering();

    KeyTargetsPackage keyPackage;
    std::function<void()> onClose;
    VeltoLabel* countdown = nullptr;
    NumberAtlas* energyCount = nullptr;
    VeltoLoadingBar* energyBar = nullptr;
    Node* fullText = nullptr;
    Node* addText = nullptr;
};
