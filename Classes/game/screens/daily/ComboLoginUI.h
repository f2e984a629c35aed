#pragma once

#include <map>

#include "ui/windows/BaseLongWindowUI.h"

/// The seven-day sign-in: one prize on each of the first seven days on which the player comes for it.
class ComboLoginUI : public BaseLongWindowUI {
public:
    static ComboLoginUI* create();
    bool init() override;

    /// Brings the day up to date first.
    void showUp() override;
    void hideDown() override;

    /// Redraws the prizes and sets the "ComboLogin" red point. True when a prize can be claimed now.
    bool refreshButtons();
    void setOnClaimCallback(std::function<void()> callback) { onClaim = std::move(callback); }

private:
    void _addPrizeButton(int day);
    void _getGift(SpriteButton* button);
    /// The tick on a claimed prize.
    static void _showGoInButton(SpriteButton* button, float duration);

    std::function<void()> onClaim;
    std::map<int, SpriteButton*> prizeButtons;  // by day, from 1
};
