#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "ui/keys/KeyTargetsPackage.h"

class SpriteButton;

/// A splash with a login button, to stand between the loading and the next scene. It asks no account service and
/// guards nothing: every login succeeds at once.
class LoginScene : public Layer {
public:
    bool init() override;
    void onExit() override;

    /// `resume` says that the scene holds a saved game.
    void setGameScene(Scene* scene, bool resume);
    /// Logs in by itself in a moment.
    void loginDelay();
    void popUpExitWindow();
    void exitGame() {}

    void _onLogin();
    void _onLoginSuccess();
    void _onLoginFailed();
    /// Moves on to the next scene.
    void _onPreloadSyncFinished(const std::vector<std::string>& files);
    void _onGetNoticeBufferFinished(bool) {}

private:
    void _addTips();
    void _resumeControl();
    void _startGame();
    void _addBlack();
    void _removeBlack();

    SpriteButton* loginButton = nullptr;
    RefPtr<Scene> nextScene;
    bool resuming = false;
    KeyTargetsPackage keyPackage;
};
