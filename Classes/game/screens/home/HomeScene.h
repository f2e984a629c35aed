#pragma once

#include "engine/scene/Layer.h"
#include "ui/keys/KeyTargetsPackage.h"

class BubbleButton;
class ComboLoginUI;
class DailyTaskWindowUI;
class KKPumletScene;
class ResourcesLoaderGroup;
class RoleCarousel;
class RoleUI;
class Scene;
class Sprite;
class SpriteButton;
class StageAboutWindowUI;

/// The main menu. It shares a scene with the game: on the way into a game and back, the two slide side by side.
/// Each section below is one source file, named in its heading.
class HomeScene : public Layer {
public:
    /// The window that the player asked for last.
    enum class HomeFunction { SignIn = 0, DailyTasks = 1 };

    // The picture and its buttons: HomeScene.cpp

    /// A whole screen, with the buttons showing.
    static Scene* createScene();
    /// A home that a game slides in shows its buttons when it has arrived.
    static HomeScene* create(bool forGoingHome);
    using Layer::init;
    virtual bool init(bool forGoingHome);
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void showButtons();
    void hideButtons();
    void refreshRoleButton();
    void showInnerAds();

    // What the buttons open: HomeSceneWindows.cpp

    void showRoles();
    void showRanking();
    void showAchievement();
    void showTask();
    void showComboLogin() { _showComboLoginOver(keyPackage); }
    /// Points a player with a first gem or helmet to the role that it frees. True when it does so now.
    bool checkToShowFirstHelmetOrGems();
    void popUpExitWindow();
    void exitGame() { popUpExitWindow(); }
    /// Shows the "UnlockAll" red point while a ball is still to be had for gold.
    void canShowUnlockAll();
    /// Blocks the screen until the time is known, and then opens the window of the home function.
    void sendRequestOfConnection();
    void removeAllFlags();
    /// Switches the keys and buttons off for a gift window, which this edition does not have.
    void showGift();
    void switchMute() { _onMute(); }

    void setHomeFunction(HomeFunction function) { homeFunction = function; }
    RoleUI* getRoleUI() const { return roleUI; }
    ComboLoginUI* getComboLoginUI() const { return comboLoginUI; }

    // Into a game and back: HomeSceneSlides.cpp

    /// Asks first, when a game was left unfinished.
    void startGame();
    /// Slides this home, which lies to the left of the screen, in over `game`, and removes that.
    void setGameLayerAndGoHome(KKPumletScene* game);

    // From the stage map into a stage: HomeSceneStages.cpp

    /// Opens the stage's window, whose start button spends the energy.
    void setStageInfo(int stage, int energyCost);

private:
    static constexpr int kWindowZ = 10;
    /// Of the light's and the clouds' fades.
    static constexpr int kFadeTag = 22;

    // The picture and its buttons

    void _addPicture();
    void _addOwnWindows();
    /// `name` is the end of its icon's and its caption's frame names.
    BubbleButton* _addBubble(const std::string& name, Vec2 position, std::function<void()> onClick);
    void _addDailyBubbles();
    void _addCarousel();
    void _addBallBubble();
    void _addStartButton();
    void _addFreeGoldBubble();
    void _addGoldPanel();
    SpriteButton* _addCornerButton(const char* frame, float screenY, std::function<void()> onClick);
    void _place(SpriteButton* button, Vec2 position, std::function<void()> onClick);
    /// Where a point of the screen is in the picture, once the picture has come to rest.
    Vec2 _inPicture(Vec2 screenPoint) const;
    void _onButtonsShown();
    void _showRoleHint();
    void _removeRoleHint();
    void _refreshMuteState();
    void _refreshBall();

    KeyTargetsPackage keyPackage;
    Sprite* background = nullptr;  // carries the whole picture
    Sprite* light = nullptr;
    Node* clouds = nullptr;
    RoleCarousel* carousel = nullptr;
    BubbleButton* ballBubble = nullptr;
    Node* goldPanel = nullptr;
    SpriteButton* muteButton = nullptr;
    SpriteButton* innerAdsButton = nullptr;  // null unless shown
    Sprite* roleHint = nullptr;              // until the player has looked at the roles
    bool forGoingHome = false;

    // What the buttons open

    /// `openerKeys` are off until the window has hidden.
    void _showComboLoginOver(KeyTargetsPackage& openerKeys);
    void _warnOfNoWebTime(KeyTargetsPackage& openerKeys);
    static void _askForWebTimeIfUnknown();
    void _responseOfConnection(int64_t webTime);
    void _checkToShowComboLogin();
    void _refreshRedPoints();
    void _onForeverLine();
    void _onFreeGold();
    void _onMute();

    RoleUI* roleUI = nullptr;
    ComboLoginUI* comboLoginUI = nullptr;
    DailyTaskWindowUI* taskWindow = nullptr;
    HomeFunction homeFunction = HomeFunction::SignIn;

    // Into a game and back

    void _payForStage(StageAboutWindowUI* window, int energyCost);
    void _leaveForGame(bool continueSaved);
    void _startGameStep1();
    void _startGameStep2();
    void _startGameStep3();
    void _goHomeStep1();
    void _goHomeStep2();

    ResourcesLoaderGroup* loaderGroup = nullptr;
    KKPumletScene* gameLayer = nullptr;  // while the two slide
    bool continuing = false;
};
