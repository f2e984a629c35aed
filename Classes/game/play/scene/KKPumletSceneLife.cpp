// How a game starts, pauses and is left.
#include <box2d/b2_world.h>

#include <algorithm>

#include "core/GameUtils.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/common/Buttons.h"
#include "game/common/Sheets.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "game/model/AudioSetting.h"
#include "game/model/UserInfo.h"
#include "game/play/balls/BaseBall.h"
#include "game/play/feedback/HitComboUI.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/play/windows/GamePauseUI.h"
#include "game/screens/home/HomeScene.h"
#include "services/EventTracker.h"
#include "services/GameService.h"
#include "services/ads/AdsGroupController.h"
#include "services/resources/ResourcesLoader.h"
#include "services/resources/ResourcesLoaderGroup.h"
#include "ui/text/NumberAtlas.h"
#include "ui/time/TimeController.h"

namespace {

/// A player who has been this deep may pay to start lower down.
constexpr int kLeastLayerForChoice = 50;
// The count-up takes at most this many ticks, however deep the chosen level is.
constexpr int kCountUpFrames = 60;
constexpr char kCountUpSchedule[] = "CountUpToStartLayer";

constexpr int kLastEasyStage = 10;
constexpr int kMostStageRows = 30;
constexpr int kStageAimLineBonus = 400;

// The mutex is held over the whole loop, and an empty set returns before taking it. Each
// enterMutex needs its exitMutex, so no early return may be put between them.
void forEachSound(const std::set<unsigned>& sounds, void (Audio::*act)(Audio::Id)) {
    if (sounds.empty()) return;
    AudioSetting::getInstance()->enterMutex();
    for (const unsigned id : sounds) (Audio::getInstance()->*act)(static_cast<Audio::Id>(id));
    AudioSetting::getInstance()->exitMutex();
}

}  // namespace

void KKPumletScene::preloadAnimation() {
    m_isPreloadAnim = true;
    publicAnimation("Hamm", "chuizi_%d.png", 1, 30, 0.05f);
    publicAnimation("BoomX", "special_boom_%d.png", 1, 13, 0.02f);
    publicAnimation("SLine", "special_line_%d.png", 1, 8, 0.02f);
}

void KKPumletScene::startNewGame() {
    // Comes first because the count-up to a chosen level writes to the level label made here.
    _addUILayer();
    _revivesLeft = kRevivesInAGame;
    _homePageType = HomePageType::InPlay;
    // An endless game with a best level of 50 or more offers the choice of a start level first.
    // Otherwise the game starts at once if its mode is loaded; if not, nothing is started here.
    if (_isEndless() && _userInfo->getMaxLevel() >= kLeastLayerForChoice) {
        AudioSetting::getInstance()->playMusic("audio/bgm_choose_level.mp3", true);
        GameUtils::delayCall(this, 0.4f, [this] { popUpChooseLevelWindow(); });
    } else if (_userInfo->getGameMode() != GameMode::NotLoaded) {
        restartGame();
    }
}

void KKPumletScene::_startAtChosenLevel() {
    // Below 1 means that no level was chosen, so there is nothing to count up to.
    if (_chosenStartLevel < 1) return restartGame();
    schedule([this](float dt) { _changeNumberToTargetLevelAndStartGame(dt); }, kCountUpSchedule);
}

void KKPumletScene::_changeNumberToTargetLevelAndStartGame(float) {
    playSound("se_lunpan");
    // Multiplies before the whole-number division, so small steps are not lost. For level 51, tick
    // 30 shows 1 + 50 * 30 / 60 = 26 and tick 60 shows exactly 51, which ends the count.
    const int shown = 1 + (_chosenStartLevel - 1) * ++_countUpFrames / kCountUpFrames;
    _levelLabel->setIntValue(shown);
    if (shown < _chosenStartLevel) return;
    unschedule(kCountUpSchedule);
    restartGame();
}

void KKPumletScene::restartGame() {
    // When the plot starts it takes over, and nothing of the new game is set up in this call.
    if (startPlot()) return;

    _refreshServerDay();
    // Each pointer is cleared before its ball is destroyed, so neither member is left pointing at
    // an old ball.
    for (BaseBall** ball : {&_bufferBall, &_spareBall}) {
        if (*ball) std::exchange(*ball, nullptr)->destroyBall();
    }
    _destroyVirtualBall();
    const int chosenBall = _userInfo->getBallID();
    // Falls back to the default when the user info cannot find the chosen ball.
    _ballId = _selectedBallId = _userInfo->findBall(chosenBall) ? chosenBall : UserInfo::kDefaultBall;
    _aimLineLength = _userInfo->getAimLinesLength();
    // Only the base from the role's skill; the set-up methods below add to it, so it must be set
    // before them.
    _handBalls = _roleInfo->skill->oriBall;
    _placeHand(_designSize.width / 2);

    EventTracker::getInstance()->trackEvent("UseBall", _ballId);
    EventTracker::getInstance()->trackEvent("UseRole", _roleId);
    ++_userInfo->getTaskRecord()[TaskCounter::GamesStarted];
    _isEndless() ? _setUpEndlessGame() : _setUpStageGame();

    startNewRound();
    // Set last, when the grid is filled and the first round has begun.
    _playEnabled = true;
}

void KKPumletScene::_placeHand(float x) {
    setShotPos(_designSize.centre());
    // The height is set once there is a ball in the hand.
    _handPos = _nextHandPos = {x, 91};
    setRolePosition(x, true);
}

void KKPumletScene::_setUpEndlessGame() {
    // From now on a killed game is resumed, also before its first shot: its start may have been paid for.
    _userInfo->setToHomePageType(HomePageType::InPlay);
    _tryPlayPending = true;
    if (_chosenStartLevel < 1) {
        EventTracker::getInstance()->trackEvent("StartLevel", "1");
        _gridLayer->restart();
    } else {
        EventTracker::getInstance()->trackEvent("StartLevel", _chosenStartLevel);
        ++_userInfo->getTaskRecord()[TaskCounter::ChosenLayerStarts];
        // A lower start brings the balls that go with it: level 51 adds 50 to the hand.
        _handBalls += _chosenStartLevel - 1;
        _gridLayer->startByLevel(_chosenStartLevel - 1);
    }
    _playBGM(_chosenStartLevel);
}

void KKPumletScene::_setUpStageGame() {
    const int stage = _userInfo->getNowStage();
    // The first stages share one difficulty. Stage 3 counts as 10, giving start level 47 and 10
    // rows; stage 40 gives level 77, with the rows capped at 30. The balls follow the real stage:
    // 12 more for stage 3, 49 more for stage 40.
    const int difficulty = std::max(stage, kLastEasyStage);
    _chosenStartLevel = difficulty + 37;
    _handBalls += stage + 9;
    _userInfo->setMaxRestAndRestLayersInStageMode(std::min(difficulty, kMostStageRows));
    _gridLayer->startByLevel(_chosenStartLevel - 1);
    _playBGMWithStage();
    gainluckyItemExtraAimLine(kStageAimLineBonus);
    // In an endless game it is the aim-line offer that brings Back to life.
    _keyPackage.resumeKeyListener();
}

void KKPumletScene::_refreshServerDay() {
    // The callback captures nothing of the scene, so it does not matter whether the scene still
    // exists when the answer comes.
    _userInfo->loadServerDay([] { GameUtils::dispatchCustomEvent("RefreshTasksFinish"); });
}

void KKPumletScene::_prepareAds() {
    AdsGroupController::getInstance()->requireServerAdsOrder();
    GameUtils::delayCall(this, 2, &KKPumletScene::_loadAds);
}

void KKPumletScene::_loadAds() {
    for (const char* adScene : {"Pause", "Background", "Preload Video"}) {
        AdsGroupController::getInstance()->loadAdsScene(adScene, false, false);
    }
}

void KKPumletScene::retryGame() {
    // Tells onExit to keep the game sheets, which the next scene goes on using.
    m_isRetry = true;
    Scene* screen = Scene::create();
    KKPumletScene* next = create();
    screen->addChild(next);
    next->startNewGame();
    Director::getInstance()->replaceScene(screen);
}

void KKPumletScene::pauseGame() {
    // A second call while paused would suspend play and show the window again.
    if (_paused) return;
    _paused = true;
    _suspendPlay();
    if (_isEndless()) _homePageType = HomePageType::FromPause;
    _pauseWindow->showUp();
}

void KKPumletScene::resumeGame() {
    _paused = false;
    _resumePlay();
}

void KKPumletScene::_suspendPlay() {
    // Drops the aim in progress, so that lifting the finger after the pause does not fire a shot.
    _aimCancelled = true;
    hideShotLines();
    _playEnabled = false;
    _keyPackage.pauseKeyListener();
    // A window keeps new touches off the HUD, but not a finger that is on a button already.
    _uiKeyPackage.setButtonsEnabled(false);
    pause();
}

void KKPumletScene::_resumePlay() {
    _playEnabled = true;
    _keyPackage.resumeKeyListener();
    _uiKeyPackage.setButtonsEnabled(true);
    resume();
}

// Besides the layer's own actions and schedules, the sounds in the pool and the time controller
// have to be halted; resume undoes the same steps.
void KKPumletScene::pause() {
    Layer::pause();
    _frozen = true;
    forEachSound(_soundPool, &Audio::pauseEffect);
    _timeController->pauseTimeOrAction(true, true);
}

void KKPumletScene::resume() {
    Layer::resume();
    _frozen = false;
    forEachSound(_soundPool, &Audio::resumeEffect);
    _timeController->resumeTimeOrAction(true, true);
    // A downward move that ended during the pause was only noted. It is handled on a later tick,
    // after this resume is complete, and clearing the flag makes sure that happens once.
    if (std::exchange(_moveEndHeld, false)) GameUtils::delayCall(this, 0, [this] { _afterMoveDownCall(); });
}

void KKPumletScene::_lockKeys() {
    switchOff(_keyPackage);
    switchOff(_uiKeyPackage);
}

void KKPumletScene::goHome() {
    // Only the first call goes through, so the score and the play time are not recorded twice.
    if (std::exchange(_leavingForHome, true)) return;
    GameService::getInstance()->uploadScore("Layers", _userInfo->getMaxLevel());
    _userInfo->addOnePlayTime();
    m_isRetry = false;
    // A game left from its result is over, so its stored level is deleted.
    if (_homePageType == HomePageType::FromResult) _userInfo->deleteLevelInfo();
    if (_isEndless()) {
        _userInfo->giveupVirtualItem();
        _userInfo->setToHomePageType(_homePageType);
    } else {
        _userInfo->saveVirtualItem();
        _userInfo->deleateStageInfo();
    }
    // The home sheets still have to load, and no button may act in the meantime.
    _lockKeys();
    // On the parent, because the scene itself may be paused.
    getParent()->scheduleOnce([this](float) { _loadHomeSheets(); }, 0.1f, "LoadDelay");
}

void KKPumletScene::_loadHomeSheets() {
    ResourcesLoader* loader = ResourcesLoader::create();
    queueSheets(loader, SheetSet::Home);
    loader->setOnLoadFinishCallback(
        [this](ResourcesLoader*) { GameUtils::delayCall(getScene(), 0, [this] { _slideHomeIn(); }); });
    _loaderGroup->pushBackLoader(loader);
    _loaderGroup->startLoad();
}

void KKPumletScene::_slideHomeIn() {
    HomeScene* home = HomeScene::create(true);
    // A layer ignores its anchor point for placing by default; without this the centre anchor
    // would not count.
    home->setIgnoreAnchorPointForPosition(false);
    home->setAnchorPoint(Anchor::kCentre);
    // One home width left of the centre: with both 640 wide, its centre is at -320 and its right
    // edge at 0.
    home->setPosition(_visibleSize.centre() - Vec2(home->getContentSize().width, 0));
    getParent()->addChild(home, 1);
    // It waits beyond the left edge, which is about to come into view.
    _hitComboUI->setVisible(false);
    home->setGameLayerAndGoHome(this);
}

void KKPumletScene::onExit() {
    // Callbacks go before the worlds, so none can reach a world already gone. Destroying a Box2D
    // world also frees its bodies, so pointers to them must not be used after this.
    _removeCallbacks();
    _virtualWorld.reset();
    _world.reset();
    Layer::onExit();
    // The pool is emptied before the sounds are stopped, so the loop works on a set that nothing
    // else changes.
    forEachSound(std::exchange(_soundPool, {}), &Audio::stopEffect);
    if (!m_isRetry) unloadSheets(SheetSet::Game);
    _releaseBackground();
}
