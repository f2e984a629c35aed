#pragma once

#include "ui/windows/BaseWindowUI.h"

/// Asks whether to carry on the game that was left, or to start a new one.
class StartGameForChooseUI : public BaseWindowUI {
public:
    bool init() override;

    void setNewGameCallback(std::function<void()> callback) { newGameCallback = std::move(callback); }
    void setContinueCallback(std::function<void()> callback) { continueCallback = std::move(callback); }

private:
    void _onStartNewGameCallback() { _answer(newGameCallback); }
    void _onStartSaveGameCallback() { _answer(continueCallback); }
    void _answer(const std::function<void()>& callback);

    std::function<void()> newGameCallback;
    std::function<void()> continueCallback;
};
