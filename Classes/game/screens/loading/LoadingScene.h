#pragma once

#include "engine/scene/Layer.h"

class ResourcesLoaderGroup;
class Scene;
class Sprite;

/// The splash. Behind it the sounds and sheets load and the program is set up; then the home screen slides in, or the
/// game that was cut short.
class LoadingScene : public Layer {
public:
    static Scene* createScene();
    /// Loads the layouts that every window is built from, and sets the defaults of all buttons.
    static void prepareInterface();

    bool init() override;
    void onExit() override;

    void startLoading();
    void preload(float);
    void preloadAudio();
    /// Also decides whether a saved game is resumed, as that takes other sheets.
    void preloadTexture();
    void preloadProgram();
    void startGame(float);

private:
    static bool _wasGameCutShort();
    void _showOpenAdThenStart();
    void _enterNextScene();

    Sprite* splash = nullptr;
    bool resuming = false;
    RefPtr<Scene> nextScene;
    ResourcesLoaderGroup* loaders = nullptr;
};
