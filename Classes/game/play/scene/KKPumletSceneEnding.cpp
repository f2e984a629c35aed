// The end of a game, and the choice of its first layer.
#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "game/model/AudioSetting.h"
#include "game/model/UserInfo.h"
#include "game/play/blocks/NumberBlock.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/role/SpineRole.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/play/tools/ItemSelector.h"
#include "game/play/windows/ChooseLevel.h"
#include "game/play/windows/GameNewResultUI.h"
#include "game/play/windows/GameReviveUI.h"
#include "game/screens/stages/BillingWindowsUI.h"
#include "services/EventTracker.h"
#include "services/GameService.h"
#include "services/ads/AdsGroupController.h"

namespace {

constexpr int kBannerZ = 21;
constexpr int kRowsKeptByRevive = 3;
constexpr float kReviveBreakInterval = 0.05f;
constexpr int kEnergyForNewStage = 5;

void trackDeath(int layer) {
    constexpr std::pair<int, const char*> kBands[] = {{20, "9 - 20"},     {50, "21 - 50"},    {75, "51 - 75"},
                                                      {100, "76 - 100"},  {150, "101 - 150"}, {200, "151 - 200"},
                                                      {250, "201 - 250"}, {300, "251 - 300"}, {400, "301 - 400"}};
    // Takes the first band whose upper bound is not below the layer: 50 falls in "21 - 50", 51 in
    // "51 - 75", and 401 finds none and becomes "> 400".
    const auto* band = std::ranges::find_if(kBands, [layer](const auto& row) { return layer <= row.first; });
    EventTracker::getInstance()->trackEvent("DeathLevel", "DeathLevel",
                                            band == std::end(kBands) ? "> 400" : band->second, "DeathLevel_2",
                                            std::to_string(layer));
}

/// `offer` counts a game's revives from 1.
int revivePrice(int offer, int layer) {
    // At layer 100 the first offer costs 150, the second 300 and the third 500.
    return offer <= 2 ? offer * (layer + 50) : offer * layer + 200;
}

void despair(SpineRole* role) {
    role->doAimFail();
    role->goFailLoop();
    SpineRole::stopSay();
    role->sayFail();
}

/// Drops in from above, bounces to rest and fades.
void dropGameOverBanner(Node* layer, Size screen, std::function<void()> afterwards) {
    playSound("dyy_over");
    Sprite* banner = addSprite(layer, "play_gameover_ch.png", {}, kBannerZ);
    // Half its own height above the screen, so that it starts just out of sight.
    banner->setPosition(screen.width / 2, screen.height + banner->getContentSize().height / 2);
    // Each jump ends at the same resting place, so after the first, a plain fall of height 0, the
    // banner bounces on the spot. The callback comes about 3.1 seconds after the start: 1.6 of
    // bouncing, 1 of rest and 0.5 of fading.
    const auto bounce = [rest = screen.centre() + Vec2(0, 150)](float seconds, float height) {
        return JumpTo::create(seconds, rest, height, 1);
    };
    banner->runAction(Sequence::create(bounce(0.3f, 0), bounce(0.6f, 200), bounce(0.4f, 100), bounce(0.2f, 50),
                                       bounce(0.1f, 20), DelayTime::create(1), FadeOut::create(0.5f),
                                       CallFunc::create(std::move(afterwards)), RemoveSelf::create()));
}

}  // namespace

void KKPumletScene::gameOverEndlessMode() {
    AdsGroupController::getInstance()->loadAdsScene("Game Over", false, false);
    trackDeath(getLevel());
    despair(_role);
    // The saved level goes before the offer is shown, so a game left at this point cannot be
    // continued from it. relife() saves the game again.
    _userInfo->deleteLevelInfo();
    _keyPackage.pauseKeyListener();
    _uiKeyPackage.setButtonsEnabled(false);
    // Without a revive left there is no offer, and the result follows directly.
    if (_revivesLeft <= 0) return _gameOverToShowResult();

    // A game with its full number of revives left gets offer 1, with one fewer offer 2. The lower
    // bound covers a count above kRevivesInAGame.
    _relifePrice = revivePrice(std::max(1, kRevivesInAGame + 1 - _revivesLeft), getLevel());
    // A revive is used up by being offered, even if the player then gives up.
    _userInfo->setRelifrNum(--_revivesLeft);
    auto* offer = createRef<GameReviveUI>();
    offer->setPrice(_relifePrice);
    offer->setReviveCallback([this] { relife(); });
    offer->setGiveUpCallback([this] { _gameOverToShowResult(); });
    _uiLayer->addChild(offer, kWindowZ);
    offer->showUp();
}

// Takes back what gameOverEndlessMode() had switched off, breaks the blocks below the top rows one
// after another, and lets the round go on only when the last of them has had its turn.
void KKPumletScene::relife() {
    ++_userInfo->getTaskRecord()[TaskCounter::Revives];
    _role->doFailAim();
    _role->goAimLoop(false);
    SpineRole::stopSay();
    _role->sayRelife();
    playSound("dyy_lctp");
    _keyPackage.resumeKeyListener();
    _uiKeyPackage.setButtonsEnabled(true);
    resume();

    const Size grid = GlobalSetting::GS_GRID_COUNT_IN_MAP;
    // The first row that is kept. In a grid of 12 rows, rows 0 to 8 are cleared and 9 to 11 stay.
    const float clearedRows = grid.height - kRowsKeptByRevive;
    for (NumberBlock* number : _gridLayer->getNumberBlocks()) {
        const Vec2 cell = number->getPositionForGrid();
        if (cell.y >= clearedRows) continue;
        // Cells are numbered from the bottom row up and from left to right, which sets the order
        // of breaking. In a grid 7 wide, cell (2, 1) is number 9 and breaks after 0.45 seconds.
        GameUtils::delayCall(number, (cell.y * grid.width + cell.x) * kReviveBreakInterval,
                             [number] { number->setRestCount(0); });
    }
    _gridLayer->setGameOver(false);

    // Outlasts the latest break: 9 rows of 7 cells give 3.25 seconds, while the last cell goes at
    // 3.1. Made ready or saved sooner, the game would still hold blocks that are about to vanish.
    GameUtils::delayCall(this, 0.1f + clearedRows * grid.width * kReviveBreakInterval, [this] {
        _roundReady = true;
        _luckyHalfBlockPending = 0;
        _brokenCells.clear();
        _saveGame();
    });
}

void KKPumletScene::_gameOverToShowResult() {
    if (_toolSelector) _toolSelector->stopAll();
    GameService::getInstance()->uploadScore("Layers", getLevel());
    _endPlay();
    _userInfo->deleteLevelInfo();
    dropGameOverBanner(_uiLayer, _visibleSize, [this] { popUpTryBuyWindow(); });
}

// Shared by the endless ending and both stage endings. Clearing _playEnabled also makes the touch
// handlers refuse a new aim, a shot and the return of the balls.
void KKPumletScene::_endPlay() {
    hideShotLines();
    _roundReady = false;
    _playEnabled = false;
    _userInfo->saveVirtualItem();
    _lockKeys();
}

void KKPumletScene::popUpGameResultWindow() {
    auto* result = GameNewResultUI::create(_maxLevelAtStart, getLevel(), _perfectCount, _bestBrokenCombo, _gameGold);
    _uiLayer->addChild(result);
    result->setOnConfirmCallback([this] { goHome(); });
    _homePageType = HomePageType::FromResult;
    result->showUp();
    AudioSetting::getInstance()->playMusic("audio/dyy_jiesuan.mp3", false);
}

void KKPumletScene::onStageSuccess() {
    // Must be read before setMaxStage(), after which it would be false. With stage 6 as the best
    // so far, winning stage 7 counts and earns the energy, while winning stage 5 again does not.
    const bool firstWin = _userInfo->getMaxStage() < _userInfo->getNowStage();
    if (firstWin) {
        _userInfo->setMaxStage(_userInfo->getNowStage());
        _userInfo->gainEnergy(kEnergyForNewStage, false);
    }
    _userInfo->setIsFistChallange(firstWin);
    _endPlay();
    pause();
    _userInfo->deleateStageInfo();
    _role->doWaitShow();
    _role->goShowLoop();
    playSound("dyy_lctp");

    Sprite* banner = addSprite(_uiLayer, "stage_success.png", _visibleSize.centre() + Vec2(0, 100), kBannerZ);
    banner->setScale(0);
    // Grows in, swells slowly and bursts; the window opens after 1.35 seconds.
    banner->runAction(Sequence::create(ScaleTo::create(0.2f, 1), ScaleTo::create(1, 1.05f),
                                       Spawn::create(FadeOut::create(0.15f), ScaleTo::create(0.15f, 1.5f)),
                                       CallFunc::create([this] { popUpStageSuccessWindow(); }), RemoveSelf::create()));
}

void KKPumletScene::onStageFailed() {
    _endPlay();
    pause();
    _userInfo->deleateStageInfo();
    despair(_role);
    // The same banner as in the endless mode, but it leads to the stage window and not to an offer
    // to buy.
    dropGameOverBanner(_uiLayer, _visibleSize, [this] { popUpStageFailedWindow(); });
}

void KKPumletScene::_popUpStageResult(bool victory) {
    BillingWindowsUI* result = BillingWindowsUI::create();
    _uiLayer->addChild(result);
    result->setBillingPanel(victory);
    result->showUp();
}

void KKPumletScene::popUpChooseLevelWindow() {
    ChooseLevel* window = ChooseLevel::create();
    // The choice is only noted here; the game starts in the callback given to _showOverPlay(). If
    // the window reports no choice, _chosenStartLevel keeps the value it had.
    window->setChooseCallback([this](int layer) { _chosenStartLevel = layer; });
    _showOverPlay(window, [this] { _startAtChosenLevel(); });
}
