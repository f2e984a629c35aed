#pragma once

#include <box2d/b2_world_callbacks.h>

#include <functional>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "ui/keys/KeyTargetsPackage.h"

class b2World;
class BaseBall;
class BaseBlock;
class BaseObject;
class ChestGhost;
class ChestIconButton;
class ChestLayer;
class ComboUI;
class GameNoviceGuide;
class GamePauseUI;
class GoldTimer;
class GridMapLayer;
class HitComboUI;
class ItemSelector;
class KKPumletItemBarUI;
class NumberAtlas;
class NumberBlock;
class ResourcesLoaderGroup;
class ShotLines;
class SpineRole;
class Sprite;
class SpriteButton;
class TimeController;
class UserInfo;
class VeltoLabel;
enum class BreakCause : int;
enum class HomePageType : int;
struct LevelBlockData;
struct LevelData;
struct RoleInfo;

/// One game, from its first row to its result: the physics world, the play field, the HUD and the rules of a turn.
/// `UserInfo::getGameScene` gives the live one. Each section below is one source file, named in its heading.
///
/// A turn goes: aim, volley, the balls return, a new row comes and the grid moves down, the game is saved, aim again.
/// Positions are in the play field's space, which is the screen's less `getLayerOffset()`.
class KKPumletScene : public Layer, public b2ContactListener {
public:
    /// What the player was lent for this game. Saved games store these numbers.
    enum TryType : int { kTryNothing = 0, kTryRole = 1, kTryBall = 2 };

    static constexpr int kBoomBall = 120;
    /// For `_playBGM`.
    static constexpr int kCurrentLayer = -1;

    // Structure and frame: KKPumletScene.cpp

    /// An idle scene, waiting for `startNewGame` or `startSavedGame`.
    static KKPumletScene* create();
    /// A whole screen with the saved game loaded; `startSavedGameHalf` then sets it going.
    static Scene* createScene();

    KKPumletScene();
    ~KKPumletScene() override;
    bool init() override;
    void update(float dt) override;
    void BeginContact(b2Contact* contact) override;

    b2World* getPhysicsWorld() const { return _world.get(); }
    /// Effects that are pushed on it stop while the scene is paused.
    TimeController* getTimeController() const { return _timeController; }
    /// The ids of long sounds, which pause with the scene.
    std::set<unsigned>& getSoundPool() { return _soundPool; }
    GridMapLayer* getGridLayer() const { return _gridLayer; }
    /// Every block and pickup, in the order of their making.
    std::vector<BaseBlock*> getBlocks() const;
    int getLevel() const;
    /// The gold on the HUD, which is stored after each move.
    int& getVirtualGold();
    RoleInfo* getRoleInfo() const { return _roleInfo; }
    Vec2 getHandPos() const { return _handPos; }
    int getHandBallsCount() const { return _handBalls; }
    int getRestBallsCount() const { return _restBalls; }
    /// The balls of this volley that have left the hand and are not on their way back.
    const std::vector<BaseBall*>& getFlyingBalls() const { return _flyingBalls; }
    /// The real time that the last physics step took; what the benchmark weighs the rest of a frame against.
    double getLastStepSeconds() const { return _lastStepSeconds; }
    /// The kind of ball that this round shoots.
    int getBallId() const { return _ballId; }
    int getFlyingBallsCount() const { return static_cast<int>(_flyingBalls.size()); }
    Vec2 getShotPos() const { return _shotPos; }
    void setShotPos(Vec2 target) { _shotPos = target; }
    Vec2 getLayerOffset() const { return _layerOffset; }
    int getRelifePrice() const { return _relifePrice; }
    int getCurrentLinesLength() const { return _aimLineLength; }
    static int getAimLinePointsCount();
    bool isGamePaused() const { return _paused; }
    /// Whether a touch in the field would start an aim now.
    bool canAim() const { return _playEnabled && !_paused && _roundReady && !_shooting; }

    // Life cycle: KKPumletSceneLife.cpp

    void startNewGame();
    /// Sets up the first round, after the story if that is still to be told.
    void restartGame();
    void retryGame();
    /// The player's pause, with its window.
    void pauseGame();
    void resumeGame();
    /// Slides the home screen in over the game. Only the first call counts: a second home would be left holding a
    /// game that the first one removes.
    void goHome();
    /// These stop and restart the physics, the scene's own actions, its effects and its long sounds.
    void pause() override;
    void resume() override;
    void onExit() override;
    static void preloadAnimation();

    // The saved game: KKPumletSceneSave.cpp

    void startSavedGame();
    void startSavedGameHalf();
    /// `blocks` holds the record's count of blocks. Without any, a new game starts.
    void loadLevelInfo(const LevelData* level, const LevelBlockData* blocks);
    /// Also stores the item bar and the background.
    void getLevelData(LevelData* level);

    // The turn: KKPumletSceneTurn.cpp

    void startAutoShot();
    void stopAutoShot();
    /// Safe inside a contact. A ball that is not in flight is ignored.
    void returnBall(BaseBall* ball, bool animated);
    void clearShootingBalls();
    void addOneHandBall() { ++_handBalls; }
    /// Gives what was added: a gain is multiplied by double gold and by the role's skill, spending is not.
    int gainGold(int amount);
    void rewardGoldBlock(int amount) { _turnGold.fromBlocks += amount; }
    void rewardGoldItem(int amount) { _turnGold.fromItems += amount; }
    void rewardGoldCombo(int amount) { _turnGold.fromCombo = amount; }
    void rewardGoldLucky(int amount) { _turnGold.fromLucky = amount; }

    // Aiming: KKPumletSceneAim.cpp

    void showShotLines();
    void hideShotLines();

    // Between two turns: KKPumletSceneRound.cpp

    void startNewRound();

    // HUD and warnings: KKPumletSceneHud.cpp

    GoldTimer* getGoldTimer() const { return _goldTimer; }
    /// The game has no bank window.
    Node* getBankUI() const { return nullptr; }
    void removeGoldMultiTips();
    /// The role walks to `x`; unless `quiet`, it then waits to catch the balls.
    void setRolePosition(float x, bool quiet);
    void startCheckAndShowWarningLevel();
    void stopCheckAndShowWarningLevel();

    // Music and backgrounds: KKPumletSceneScenery.cpp

    /// `index` is a character from '1' to '8'; any other value changes nothing.
    void changeNowBg(int index);

    // Offers: KKPumletSceneOffers.cpp

    /// Whether the offer that follows the first move of a new game has yet to be made.
    bool isOfferComing() const { return _tryPlayPending; }
    void popUpAimLineWindow();
    void popUpTryPlayWindow();
    void popUpTryBuyWindow();
    void popUpBuyItemWindow();
    void popUpGoldMultiWindow();

    // Story and hints: KKPumletSceneGuide.cpp

    /// True when the story is told now; it then calls `restartGame` at its end.
    bool startPlot();
    void startGuide();
    void endGuide();

    // Tools: KKPumletSceneTools.cpp

    void onStartGoldHammer();
    void onStopGoldHammer();
    void onStartEagleEye();
    void onStopEagleEye();
    void onStartThunder();
    void onStartWater();
    void countToolUse();
    void popUpHammerTipsWindow();
    void popUpEagleTipsWindow();
    void popUpThunderTipsWindow();
    void popUpWaterTipsWindow();

    // The lucky wheel and its prizes: KKPumletSceneLucky.cpp

    void popUpTurntable(NumberBlock* block);
    void setluckyItemAddBall(int balls) { _ballsToAdd = balls; }
    void setluckyItemCutBall(int balls) { _ballsToCut = balls; }
    void setluckyItemCriBall(int percent) { _extraCriticalPercent = percent; }
    void setluckyItemDoubleBlock(int blocks) { _luckyDoubleBlockPending = blocks; }
    void setluckyItemHalfBlock(int blocks) { _luckyHalfBlockPending += blocks; }
    /// 0 draws a ball.
    void setluckyItemChangeBall(int ballId);
    void setluckyItemAddDownLevel(int rows);
    void setluckyItemAllWhy();
    void gainluckyItemExtraAimLine(int length) { _aimLineLength += length; }
    /// Each ends in `_runPendingLuckyEffect`.
    void effectLuckyItemHalfBlock();
    void effectLuckyItemDoubleBlock();

    // The end of a game, and the choice of its first layer: KKPumletSceneEnding.cpp

    void gameOverEndlessMode();
    void relife();
    void popUpGameResultWindow();
    void onStageSuccess();
    void onStageFailed();
    void popUpStageSuccessWindow() { _popUpStageResult(true); }
    void popUpStageFailedWindow() { _popUpStageResult(false); }
    int getBestCombo() const { return _bestBrokenCombo; }
    int getPerfectCount() const { return _perfectCount; }
    void popUpChooseLevelWindow();

private:
    /// Where this turn's gold came from.
    struct TurnGold {
        int fromBlocks = 0;
        int fromItems = 0;
        int fromCombo = 0;
        int fromLucky = 0;
    };

    /// Of a window in the UI layer.
    static constexpr int kWindowZ = 10;
    /// Of hints and banners in the UI layer.
    static constexpr int kNoticeZ = 9;
    /// In the scene: over the play field, under the HUD and its windows.
    static constexpr int kGuideHolderZ = 3;
    /// Of a ball in the object layer.
    static constexpr int kBallZ = 3;
    static constexpr int kNoBall = -1;
    static constexpr int kNoMusic = -1;
    static constexpr int kRevivesInAGame = 5;
    /// Each floor has a banner and a background of its own.
    static constexpr int kLayersInAFloor = 50;
    /// With so few rows left the role gets worried.
    static constexpr int kWorryingRows = 2;

    // Structure and frame

    std::unique_ptr<b2World> _createWorld();
    void _installCallbacks();
    void _removeCallbacks();
    void _addTimeController();
    void _addObjectLayer();
    /// The four walls, in the default world.
    BaseObject* _createWalls() const;
    void _addItemBar();
    void _addRole(int roleId, Vec2 position);
    void _addTouchListeners();
    void _extraKeyController(KeyTargetsPackage* package, CustomKeyEvent* event);
    bool _isEndless() const;

    static inline bool m_isRetry = false;  // the game's sheets then stay loaded for the next scene
    static inline bool m_isPreloadAnim = false;

    UserInfo* _userInfo = nullptr;
    std::unique_ptr<b2World> _world;
    BaseObject* _worldEdge = nullptr;
    Node* _objectLayer = nullptr;  // the play field
    Node* _uiLayer = nullptr;      // the HUD and the windows; null until a game starts
    GridMapLayer* _gridLayer = nullptr;
    Sprite* _bgUp = nullptr;
    Sprite* _bgLow = nullptr;
    SpineRole* _role = nullptr;
    RoleInfo* _roleInfo = nullptr;
    int _roleId = 0;
    TimeController* _timeController = nullptr;
    std::set<unsigned> _soundPool;
    KeyTargetsPackage _keyPackage;    // Back, which pauses
    KeyTargetsPackage _uiKeyPackage;  // the HUD's buttons
    Size _visibleSize;
    Size _designSize;
    Vec2 _layerOffset;

    // Life cycle

    /// Stops the game for a window: no aim line, no keys, no touches, and the scene paused.
    void _suspendPlay();
    void _resumePlay();
    /// Shows `window` in the UI layer with the game stopped. Once it has hidden, the game goes on, the window is
    /// removed and `afterwards` runs.
    template <typename Window>
    void _showOverPlay(Window* window, std::function<void()> afterwards = nullptr) {
        _suspendPlay();
        _uiLayer->addChild(window, kWindowZ);
        window->setOnHiddenCallback([this, window, afterwards] {
            _resumePlay();
            window->removeFromParent();
            if (afterwards) afterwards();
        });
        window->showUp();
    }
    /// Pauses both key packages and disables their buttons, for good.
    void _lockKeys();
    /// Starts from `_chosenStartLevel`, after the HUD has counted up to it.
    void _startAtChosenLevel();
    void _changeNumberToTargetLevelAndStartGame(float dt);
    void _placeHand(float x);
    void _setUpEndlessGame();
    void _setUpStageGame();
    /// Sends "RefreshTasksFinish" once the day is known.
    void _refreshServerDay();
    void _prepareAds();
    static void _loadAds();
    void _loadHomeSheets();
    void _slideHomeIn();

    bool _paused = false;       // by the player
    bool _frozen = false;       // between `pause` and `resume`, for whatever reason
    bool _playEnabled = false;  // false under a window, and before the game starts
    bool _leavingForHome = false;
    int _chosenStartLevel = 0;  // 0 and 1 both mean layer 1
    int _countUpFrames = 0;
    int _revivesLeft = 0;
    HomePageType _homePageType{};
    ResourcesLoaderGroup* _loaderGroup = nullptr;

    // The saved game

    /// Into the file of the mode being played.
    void _saveGame();
    void _saveItemBar() const;
    void _startAfreshForLackOfSave();
    void _restoreBlock(const LevelBlockData& saved);
    void _restoreItemBar();
    void _checkAndStartAutoShotForSavedGame();

    enum class SaveState { NotRead, Unusable, Restored } _saveState = SaveState::NotRead;

    // The turn

    void _launchVolley();
    void _shotHandBalls(float dt);
    bool _drawCritical() const;
    void _createBufferBall(bool useSpare);
    /// A new ball of `_ballId` in the play field.
    BaseBall* _addBall(Vec2 position);
    /// Puts a new ball of `_ballId` in the hand in place of the one there, and drops the prediction ball.
    void _replaceBufferBall();
    /// Sets the hand's height for the size of the ball in it, and puts the ball and its count there.
    void _fitHandToBall();
    int _ballsExtraCallback(BaseBall* ball, b2Fixture* other);
    void _onBlockHitByBall(BaseBlock* block);
    void _onNumberBlockCutToZeroExtraCall(BaseBlock* block, BreakCause cause);
    /// Ends a stage that has no number block and no row left.
    void _checkStageSuccess();
    void _popUpStageResult(bool victory);
    void _onBallsVerticalSpeedMinCall(BaseBall* ball);
    void _updateScatterGuard(float dt);
    /// The next volley leaves from where this ball came down.
    void _takeNextHandFrom(const BaseBall* ball);
    void _keepItemBarClearOfHand();
    void _countReturnBall();
    void _returnAllBalls();

    int _ballId = 0;                  // shot in this round
    int _selectedBallId = 0;          // chosen by the player
    BaseBall* _bufferBall = nullptr;  // in the hand, shot next; null when none is left
    BaseBall* _spareBall = nullptr;   // made where the first ball came back, for the next round
    std::vector<BaseBall*> _flyingBalls;
    double _lastStepSeconds = 0;
    int _handBalls = 0;      // all that the player has
    int _roundBalls = 0;     // in this volley
    int _restBalls = 1;      // still to shoot
    int _ballsToCreate = 0;  // still to put in the hand
    int _returnedBalls = 0;
    int _criticalTail = 0;  // so many of the last balls are critical
    Vec2 _handPos;
    Vec2 _nextHandPos;
    Vec2 _shotDirection;
    double _volleyTime = 0;
    double _lastShotTime = 0;
    float _scatterGuardTime = 0;  // since the last rescue of a stuck ball; 0 when another may come
    bool _roundReady = false;     // the grid stands still and the round takes input
    bool _shooting = false;
    bool _firstBackPending = false;
    bool _brokenByTool = false;      // which forfeits the perfect bonus
    std::vector<Vec2> _brokenCells;  // by balls, in this round
    int _hits = 0;
    TurnGold _turnGold;

    // Aiming

    virtual bool _onTouchBegan(Touch* touch, Event* event);
    virtual void _onTouchMoved(Touch* touch, Event* event);
    virtual void _onTouchEnd(Touch* touch, Event* event);
    virtual void _onTouchCancel(Touch* touch, Event* event);
    virtual bool _onTouchBeganForReturnBalls(Touch* touch, Event* event);
    virtual void _onTouchMovedForReturnBalls(Touch* touch, Event* event);
    virtual void _onTouchEndForReturnBalls(Touch*, Event*) {}
    virtual void _onTouchCancelForReturnBalls(Touch*, Event*) {}
    /// Each is true when something was waiting for the tap.
    bool _applyWaitingTool(Vec2 position);
    bool _applySelectedBarItem(Vec2 position);
    void _startAim(Vec2 position);
    bool _canReturnAllBalls() const;
    void _createVirtualWorld();
    void _createVirtualBall();
    void _destroyVirtualBall();
    void _onVirtualBallContact(b2Fixture* wall);
    void _dealWithAimLinesPointsQueue();
    void _addPointToShotLine(Vec2 point);

    bool _aiming = false;
    bool _aimCancelled = false;  // no shot when the touch ends
    float _lastAimAngle = 0;     // radians
    Vec2 _shotPos;
    Vec2 _swipeStart;
    int _aimLineLength = 0;
    std::unique_ptr<b2World> _virtualWorld;  // only walls, for the prediction ball to bounce off
    Node* _virtualLayer = nullptr;
    BaseBall* _virtualBall = nullptr;
    bool _virtualBallAtStart = false;
    std::list<Vec2> _aimPoints;  // where the prediction ball bounced, not yet drawn
    float _aimRemaining = 0;
    ShotLines* _shotLines = nullptr;
    Sprite* _aimArrow = nullptr;
    bool _shotLinesShown = false;

    // Between two turns

    void _onPerfectCall();
    void _showPerfectBanner();
    /// Counts the round's balls and clears what the last volley left.
    void _prepareVolley();
    /// Gives the rows left below the lowest number block.
    int _moveGridDown();
    /// Puts the round's first ball in the hand.
    void _loadHand();
    void _checkToChangeBall();
    void _afterMoveDownCall();
    void _onLayerReached();
    void _celebrateFloor();
    void _addExtraRow();
    /// The rows that the level table adds after the move to `level`.
    int _extraRowsAt(int level) const;
    /// Runs a lucky effect that is waiting, or else goes on to `_afterMoveDownCallStep2`.
    void _runPendingLuckyEffect();
    void _afterMoveDownCallStep2();

    int _rowsLeft = 100;
    int _extraRowsPending = 0;
    bool _moveEndHeld = false;  // the move ended while the scene was paused

    // The game's records, for the result window

    int _maxLevelAtStart = 0;
    int _perfectCount = 0;
    int _bestBrokenCombo = 0;
    int _gameGold = 0;
    int _bestHitCombo = 0;
    int _bestHits = 0;

    // HUD and warnings

    void _addUILayer();
    void _addCounters();
    void _addBestLayer();
    void _addStageLabels();
    void _addPauseButton();
    void _addToolBar();
    void _userInfoChange(EventCustom* event);
    void _refreshRestBallsLabel(bool move);
    void _refreshLevelLabel();
    void _refreshMaxLevelLabel();
    void _updateGoldHint();
    void _checkAndShowWarningLevel(float dt);
    /// Gives the rows left: counted anew, or as of the last move.
    int _checkToShowLevelWarning(bool recount);
    void _showToolHint();
    void _wobbleToolButton(int rowsLeft);

    NumberAtlas* _restBallsLabel = nullptr;
    NumberAtlas* _levelLabel = nullptr;
    NumberAtlas* _maxLevelLabel = nullptr;  // endless games only
    Node* _stageRemainText = nullptr;       // these three: stage games only
    Node* _stageCleanText = nullptr;
    NumberAtlas* _stageNumber = nullptr;
    GoldTimer* _goldTimer = nullptr;
    SpriteButton* _pauseButton = nullptr;
    GamePauseUI* _pauseWindow = nullptr;
    int _goldHintFrames = 0;
    Sprite* _warningSprite = nullptr;
    int _warningRows = 0;
    bool _toolHintShown = false;

    // Music and backgrounds

    /// Starts the music of this layer, unless `_bgmIndex` says that it is playing.
    void _playBGM(int layer);
    void _playBGMWithStage();
    void _checkToInitBG();
    void _checkToChangeBG(bool immediate);
    void _shuffleBackgrounds();
    std::string _backgroundFile() const;
    Sprite* _addBackground();
    /// Lets the cache forget the background, which no sheet holds: a game that ends would leave it behind.
    void _releaseBackground();

    int _bgmIndex = kNoMusic;
    std::string _bgIndex;  // the backgrounds to come, as digits; the first is on show

    // Offers

    void _afterAimLineOffer();
    void _tryPlay(int type, int id);

    bool _tryPlayPending = false;  // the first move of a new game brings the offer
    int _tryType = kTryNothing;
    int _tryId = 0;

    // Hit feedback: KKPumletSceneCombo.cpp

    void _checkCombo(int brokenCells);
    void _checkToUpdateComboHit();

    ComboUI* _comboUI = nullptr;
    HitComboUI* _hitComboUI = nullptr;

    // Story and hints

    void _showGuide();
    void _guideToThunder();
    void _guideToLowestRow();
    void _endToolGuide();
    void _openReturnAllBallsGuide();
    void _checkToShowReturnAllBallsGuide(float dt);
    void _closeReturnAllBallsGuide();

    Node* _guideHolder = nullptr;
    Node* _guideNode = nullptr;
    bool _guideShown = false;
    GameNoviceGuide* _guide = nullptr;  // the tool tutorial, while it runs
    Node* _returnAllBallsGuide = nullptr;

    // Tools

    void _checkHammerHit(Vec2 position);
    void _onBlockHitByHammer(NumberBlock* block);
    void _onBlockHitByHammerAfterAnim(NumberBlock* block);
    bool _checkEyeEffect(Vec2 position);
    bool _checkWaterEffect(Vec2 position);
    /// Offers the shop for a tool of which none is left.
    void _requireTool(int count);
    bool _isBetweenTheBars(Vec2 position) const;
    NumberBlock* _numberBlockAt(Vec2 position) const;
    /// `onImpact` runs when the hammer comes down, if the block is still on the grid.
    void _swingHammer(NumberBlock* block, std::function<void()> onImpact);
    void _revealNumbers();

    ItemSelector* _toolSelector = nullptr;  // these two: endless games only
    SpriteButton* _toolButton = nullptr;
    bool _goldHammerActive = false;
    bool _eagleEyeActive = false;

    // The lucky wheel and its prizes, which wait for the next round

    bool _luckyWheelShown = false;
    int _ballsToAdd = 0;
    int _ballsToCut = 0;
    int _extraCriticalPercent = 0;
    int _luckyHalfBlockPending = 0;
    int _luckyDoubleBlockPending = 0;
    int _nextBallId = kNoBall;

    // The chest round: KKPumletSceneChests.cpp

    void _onGlobalEvent(int code, const std::string& name, void* data);
    void _onOccurChest(ChestGhost* ghost);
    void _onDeleteChest(ChestGhost* ghost);
    bool _checkChestRound();
    void _dealWithChestIcon(ChestIconButton* icon);
    void _dealWithOtherChestIcon();
    void _movePendingChestDown();
    void _offerChestShop(ChestIconButton* icon);

    ChestGhost* pendingChest = nullptr;
    ChestIconButton* _dealingChestIcon = nullptr;

    // Chest rewards that act at once: KKPumletSceneChestEffects.cpp

    void _chestIconBoom(ChestIconButton* icon, std::function<void()> afterwards);
    void _auto_goHand(ChestIconButton* icon);
    void _useAutoItem(int chestType, Vec2 worldPosition);
    void _auto_AngelLignt();
    void _auto_AddItemBlocks();
    void _auto_Gold_Bag(Vec2 worldPosition);
    void _auto_Super_Hammer();
    void _auto_Super_Gravity() { _superGravity = true; }
    void _auto_Random_Eject() { _randomEject = true; }
    void _auto_HalfBallsConunt();
    void _auto_CreateBlockHorizontal();
    void _auto_CreateBlockVertical();
    void _auto_DoubleBlockHP();
    void _auto_CreateSomeDoubleBlocks();
    /// Adds a block or a pickup that pops up in its cell after `delay`.
    void _popUpBlock(int type, Vec2 cell, float delay);

    bool _superGravity = false;  // these two last until the next move
    bool _randomEject = false;

    // The item bar: KKPumletSceneItemBar.cpp

    void _addChestIconToItemBar(int chestType);
    void _onShowSelectLayer();
    void _onHideDownSelectLayer();
    void _onShowSelectBlock();
    void _onHideDownSelectBlock();
    void _checkAddItem(int chestType, Vec2 position);
    void _checkChangeBrick(Vec2 position);
    void _checkRushTime();
    void _countdownRushTime(float dt);
    void _touchRushTime(Vec2 position);
    void _endRunshTime();
    void _checkChangeBoomBall();
    void _contactBoomBall(Vec2 position);
    void _setHudButtonsEnabled(bool enabled);
    /// The volley to come has this many balls, of which one is in the hand.
    void _setRoundBalls(int count);

    KKPumletItemBarUI* _itemBar = nullptr;
    Node* _backgroundHolder = nullptr;  // under the grid, for the marks on free cells
    int _savedBallId = 0;               // these three: as they were before the boom ball came into the hand
    int _savedRoundBalls = 0;
    int _savedHandBalls = 0;
    bool _rushTimeActive = false;
    int _rushCountdown = 0;
    NumberAtlas* _rushCountdownAtlas = nullptr;

    // The end of a game

    void _gameOverToShowResult();
    /// Takes no more input, and stores the gold and the tools.
    void _endPlay();

    int _relifePrice = 0;
};
