#pragma once

#include "ui/windows/BaseWindowUI.h"

/// Asks before leaving a paused game for the home screen.
class GoHomeWindowUI : public BaseWindowUI {
public:
    static GoHomeWindowUI* create();
    bool init() override;
    void setConfirmCallback(std::function<void()> callback) { confirmCallback = std::move(callback); }

private:
    void _onGoHomeCallback();

    std::function<void()> confirmCallback;
};

/// Asks before quitting the application.
class ExitWindowUI : public BaseWindowUI {
public:
    static ExitWindowUI* create();
    bool init() override;
    void hideDown() override;

    void exitGame();
    void setFromLogin(bool value) { fromLogin = value; }

private:
    bool fromLogin = false;
};
