#pragma once

#include "ui/windows/PopUpWindow.h"

/// The pause window: the rules at a glance, and the buttons for home, carrying on and sound. It lives as long as its
/// game.
class GamePauseUI : public PopUpWindow {
public:
    static GamePauseUI* create();
    bool init() override;
    /// May show a page ad first.
    void showUp() override;

    /// Runs when the player has confirmed leaving the game.
    void setGoHomeCallback(std::function<void()> callback) { goHomeCallback = std::move(callback); }

private:
    void _onResume() { hideDown(); }
    void _onGoHome();
    void _onMute();

    std::function<void()> goHomeCallback;
    SpriteButton* muteButton = nullptr;
    bool muted = false;
};
