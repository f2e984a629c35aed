/*
 * Declares the energy shop, which the end of a stage opens when the player can't pay for the next
 * game.
 */
#pragma once

#include "ui/windows/BaseWindow.h"

/// Sells five energy for gold.
class BuyEnergyWindowUI : public BaseWindow {
public:
    static BuyEnergyWindowUI* create();
    bool init() override;

    /// The window then closes after one purchase.
    void setBuyOnceMode(bool once) { buyOnce = once; }
    // Stays true after the first purchase, however the window is closed.
    bool isBuySuccess() const { return bought; }
    void refreshEnergyLabel();
    void refreshGoldLabel();

protected:
    void _addUIItems() override;

private:
    void _onBuyEnergy();

    VeltoLabel* energyLabel = nullptr;
    // It is moved but given no text, so a plain node is enough.
    Node* maxEnergyLabel = nullptr;
    VeltoLabel* goldLabel = nullptr;
    Node* goldBox = nullptr;
    bool buyOnce = false;
    bool bought = false;
};
