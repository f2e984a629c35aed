#pragma once

#include "core/VeltoValueMap.h"
#include "ui/windows/BaseWindow.h"

class ChestGhost;
class ChestIconButton;
class Event;
class LoadingBar;
class Touch;
struct ChestStaticInfo;

/// The chest window. The chest flies in and opens for a video; an angel or the demon then hands over the reward, which
/// goes to the game scene with the global event "DealWithChestIcon". A helmet must first be fought for.
/// However the window goes, its hide-down callback runs.
class ChestLayer : public BaseWindow {
public:
    /// Under this key the player's opened chests are counted, across games.
    static constexpr char kOpenedCountKey[] = "OPEN_CHEST_COUNT";

    /// Null when the layout lacks one of its parts.
    static ChestLayer* create() { return createRef<ChestLayer>(); }
    bool init() override;

    void startWithRobChest(ChestGhost* ghost);
    void openChest();
    void setMaxDemonHP(int hits) { maxDemonHP = hits; }
    int getDemonHP() const { return demonHP; }

private:
    void _addUIItems() override;
    bool _hasAllParts() const;
    void _setUpButtons();
    void _onChestArrived();
    void _onOpenChestButton();
    void _hideButtons();
    void _dressTotemAsDemon();
    void _bindOpeningAnimation();
    void checkIconOccur();
    void _onIconOccur();
    void dealWithIcon();

    // The fight with the demon: ChestLayerDemon.cpp

    void _onNoIconOccur();
    void _addHealthBar();
    bool _onTouchBegan(Touch* touch, Event* event);
    void _onTouchMoved(Touch* touch, Event* event);
    void _slash(bool toTheLeft);
    void _onDemonBeaten();
    void demonEscape();
    void hat_out();

    Node* chestNode = nullptr;
    Node* chestHolder = nullptr;
    Sprite* totem = nullptr;
    ChestIconButton* icon = nullptr;
    SpriteButton* openButton = nullptr;
    VeltoValueMap demonData;
    const ChestStaticInfo* reward = nullptr;

    Node* demonGuide = nullptr;
    Node* flashLayer = nullptr;
    Node* hpBarBack = nullptr;
    LoadingBar* hpBar = nullptr;
    SpriteButton* helmetButton = nullptr;
    Vec2 lastTouch;
    int maxDemonHP = 10;
    int demonHP = 0;
    bool slashInside = false;
};
