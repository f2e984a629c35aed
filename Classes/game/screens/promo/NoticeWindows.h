#pragma once

#include "ui/windows/BaseLongWindowUI.h"
#include "ui/windows/BaseWindowUI.h"

/// A few words about the game.
class AboutUI : public BaseLongWindowUI {
public:
    bool init() override;
    /// Adds the text, and a button for a list of other games; there is no such list.
    void setMoreGame();

private:
    void _onMoreGame() {}

    SpriteButton* moreGamesButton = nullptr;
};

/// Tells the player that the aim line cannot be extended again.
class AimLineWindowCancelUI : public BaseWindowUI {
public:
    bool init() override;
};
