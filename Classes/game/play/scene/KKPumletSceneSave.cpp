// What goes into a saved game, and how a game is built from one.
#include <rapidjson/document.h>

#include <algorithm>
#include <span>

#include "core/DataCoder.h"
#include "core/GameUtils.h"
#include "core/VeltoValueMap.h"
#include "game/common/Sound.h"
#include "game/model/AudioSetting.h"
#include "game/model/BlockType.h"
#include "game/model/UserInfo.h"
#include "game/model/save/SavedGame.h"
#include "game/play/blocks/PrizeBlocks.h"
#include "game/play/chests/ChestIconButton.h"
#include "game/play/chests/KKPumletItemBarUI.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/objects/ObjectCreater.h"
#include "game/play/role/SpineRole.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/screens/gold/GoldTimer.h"

namespace {

// Turns a running game into a SavedGame and back. _saveGame lets the model pick the endless or the
// stage form, and both take their contents from snapshotOf. On the way back startSavedGame has the
// model read the save and call loadLevelInfo on the scene, and _saveState tells it whether that
// worked. startSavedGameHalf comes later, switches play on and may fire the last volley again. The
// item bar is kept apart, under a key of its own.
constexpr char kExtrasKey[] = "EXT_SAVE";
constexpr char kBarItemsMember[] = "BAR_ITEM";

// Blocks without a number are described by cell and type alone; the other fields keep their
// defaults.
LevelBlockData recordOf(BaseBlock* block) {
    const Vec2 cell = block->getPositionForGrid();
    LevelBlockData saved{
        .column = static_cast<int8_t>(cell.x), .row = static_cast<int8_t>(cell.y), .type = block->getType()};
    auto* number = dynamic_cast<NumberBlock*>(block);
    if (!number) return saved;

    saved.originalCount = number->getOriRestCount();
    saved.restCount = number->getRestCount();
    saved.hiddenNumber = number->isHideNumber();
    saved.golden = number->isGoldenBlock();
    saved.lucky = number->isLuckyBlock();
    if (saved.golden) saved.goldenRounds = static_cast<int8_t>(number->getGoldenRound());
    if (saved.lucky) {
        const auto& results = number->getLuckyResults();
        // Copies no more than the fixed array can hold, whatever the length of the list.
        std::copy_n(results.begin(), std::min(results.size(), saved.luckyResults.size()), saved.luckyResults.begin());
    }
    return saved;
}

void restoreState(NumberBlock* block, const LevelBlockData& saved) {
    // Making a double or a gems block has multiplied the count once more.
    block->setOriRestCount(saved.originalCount);
    // The count left is set after the original one, so a block that has been hit comes back with
    // what remained of it.
    block->setRestCount(saved.restCount);
    block->setHideNumberEnable(saved.hiddenNumber);
    if (saved.lucky) {
        block->changeToLuckyBlock(false);
        // The results end at the first kNoResult. A full array has none, and then the search gives
        // its end and all entries are taken.
        const auto end = std::ranges::find(saved.luckyResults, LevelBlockData::kNoResult);
        block->getLuckyResults().assign(saved.luckyResults.begin(), end);
    }
    if (saved.golden) {
        block->changeToGoldenBlock();
        // Set after the change to gold, so that the saved number of rounds is the one that stands.
        block->setGoldenRound(saved.goldenRounds);
    }
}

SavedGame snapshotOf(KKPumletScene* scene) {
    SavedGame game;
    scene->getLevelData(&game.level);
    for (BaseBlock* block : scene->getBlocks()) game.blocks.push_back(recordOf(block));
    return game;
}

}  // namespace

// These four are the model's, but stand here because they are all that it knows of the scene.

void UserInfo::saveLevelInfo() {
    saveTaskRecord();
    // A stored direction belongs to a volley fired before this save. With it gone, one that is
    // found on loading must come from a shot fired since.
    deleteShotDirection();
    _writeSavedGame(snapshotOf(gameScene));
}

void UserInfo::saveStageInfo() {
    saveTaskRecord();
    deleteShotDirectionForStage();
    SavedGame game = snapshotOf(gameScene);
    game.stage = {nowStage, stageRowsToCome};
    _writeSavedGame(game);
}

void UserInfo::loadLevelInfo() {
    // Without a save the scene is not called at all, so _saveState stays NotRead and
    // startSavedGame begins a new game.
    if (const auto game = _readSavedGame(GameMode::Endless))
        gameScene->loadLevelInfo(&game->level, game->blocks.data());
}

void UserInfo::loadStageInfo() {
    const auto game = _readSavedGame(GameMode::Stages);
    if (!game) return;
    // The stage has to be known before the scene is filled. A save without this part leaves the
    // model's stage as it is.
    if (game->stage) {
        nowStage = game->stage->number;
        stageRowsToCome = game->stage->rowsToCome;
    }
    gameScene->loadLevelInfo(&game->level, game->blocks.data());
}

void KKPumletScene::_saveGame() {
    _isEndless() ? _userInfo->saveLevelInfo() : _userInfo->saveStageInfo();
}

// Differences are stored instead of totals where the round departs from the normal. A hand of 10
// that fires 12 is saved as 2 to add and 0 to cut, and _prepareVolley makes 12 of it again. In the
// same way a tail of 4 for a role with 1 critical ball is saved as 3.
void KKPumletScene::getLevelData(LevelData* level) {
    *level = {
        .handBalls = _handBalls,
        .handX = _handPos.x,
        .layer = getLevel(),
        .blockCount = static_cast<int32_t>(_gridLayer->getBlocks().size()),
        .revivesLeft = _revivesLeft,
        .aimLineLength = _aimLineLength,
        .ballsToAdd = std::max(0, _roundBalls - _handBalls),
        .ballsToCut = std::max(0, _handBalls - _roundBalls),
        .extraCriticalBalls = std::max(0, _criticalTail - _roleInfo->skill->criticalBall),
        .luckyHalfBlocks = _luckyHalfBlockPending,
        .luckyDoubleBlocks = _luckyDoubleBlockPending,
        .nextBallId = _ballId != _userInfo->getBallID() ? _ballId : LevelData::kNoBall,
        .perfectClears = _perfectCount,
        .bestCombo = _bestBrokenCombo,
        .goldGained = _gameGold,
        .bestLayerAtStart = _maxLevelAtStart,
        .mostHits = _bestHits,
        .bestHitMultiplier = _bestHitCombo,
        .tryType = _tryType,
        .tryId = _tryId,
        .ballId = _selectedBallId,
        .backgroundOrder = _bgIndex,
    };
    _goldTimer->saveTimer(&level->doubleGoldSavedAt, &level->doubleGoldSecondsLeft);
    _saveItemBar();
    // Kept as the code of the character, which is also what changeNowBg takes.
    DataCoder::getInstance()->saveValue("BG_INDEX", int{_bgIndex.front()});
}

void KKPumletScene::_saveItemBar() const {
    ValueMap slots;
    for (const ChestIconButton* item : _itemBar->getBarButtonList()) {
        // The keys are running numbers, "0", "1" and so on, from the size before each insertion.
        // Two items of one type therefore do not overwrite each other.
        slots.emplace(std::to_string(slots.size()), Value(item->getChestInfo()->type));
    }
    DataCoder::getInstance()->saveValueMap(kExtrasKey, {{kBarItemsMember, Value(slots)}});
}

void KKPumletScene::startSavedGame() {
    _addUILayer();
    _isEndless() ? _userInfo->loadLevelInfo() : _userInfo->loadStageInfo();
    // NotRead means that no save was found. A save that loadLevelInfo turned down is Unusable by
    // now and has already led to a restart, so it must not cause a second one.
    if (_saveState == SaveState::NotRead) _startAfreshForLackOfSave();
    if (_saveState != SaveState::Restored) return;

    if (_isEndless()) {
        _userInfo->setToHomePageType(HomePageType::InPlay);
        _checkToUpdateComboHit();
        _playBGM(kCurrentLayer);
    } else {
        _playBGMWithStage();
    }
    _gridLayer->startByLevel(getLevel());
    _gridLayer->clearPreloadBlocksInStageMode();
    _checkToChangeBG(true);

    // Uses up the restored additions and cuts. Unlike startNewRound, nothing here moves the grid
    // or works out the critical tail, so the saved position and tail stay as they were.
    _prepareVolley();
    _loadHand();
    _refreshLevelLabel();
    _refreshMaxLevelLabel();
    _restoreItemBar();
}

void KKPumletScene::_startAfreshForLackOfSave() {
    // Set before the restart, so that neither startSavedGame nor startSavedGameHalf goes on with
    // restoring.
    _saveState = SaveState::Unusable;
    _revivesLeft = kRevivesInAGame;
    _userInfo->deleteShotDirection();
    restartGame();
}

void KKPumletScene::loadLevelInfo(const LevelData* level, const LevelBlockData* blocks) {
    // A save without a single block counts as unusable. blockCount must also match the array,
    // since the loop at the end reads that many records.
    if (level->blockCount < 1 || !blocks) return _startAfreshForLackOfSave();
    _saveState = SaveState::Restored;

    _gridLayer->setLevel(level->layer);
    _placeHand(level->handX);
    _handBalls = level->handBalls;
    _revivesLeft = level->revivesLeft;
    _aimLineLength = level->aimLineLength;
    _ballsToAdd = level->ballsToAdd;
    _ballsToCut = level->ballsToCut;
    // The role's own critical balls are added back, as only the surplus was saved.
    _criticalTail = _roleInfo->skill->criticalBall + level->extraCriticalBalls;
    _luckyHalfBlockPending = level->luckyHalfBlocks;
    _luckyDoubleBlockPending = level->luckyDoubleBlocks;
    _nextBallId = level->nextBallId;
    _perfectCount = level->perfectClears;
    _bestBrokenCombo = level->bestCombo;
    _gameGold = level->goldGained;
    _maxLevelAtStart = level->bestLayerAtStart;
    _bestHits = level->mostHits;
    _bestHitCombo = level->bestHitMultiplier;
    _tryType = level->tryType;
    _tryId = level->tryId;
    _ballId = _selectedBallId = level->ballId;
    _bgIndex = level->backgroundOrder;
    _goldTimer->loadTimer(level->doubleGoldSavedAt, level->doubleGoldSecondsLeft);
    for (const LevelBlockData& saved : std::span(blocks, level->blockCount)) _restoreBlock(saved);
}

void KKPumletScene::_restoreBlock(const LevelBlockData& saved) {
    // Its gem may have been won in the volley that is about to be fired again.
    const bool spent = saved.type == BLOCK_GEMS &&
                       !_userInfo->canGemsBlockOccurAtLayer(saved.originalCount / GemsBlock::kCountPerLayer);
    // Dividing the original count by kCountPerLayer gives the layer to ask about. If gems can no
    // longer occur there, the block returns as a double, so the same gem cannot be won twice.
    const auto type = spent ? BLOCK_DOUBLE : static_cast<BlockType>(saved.type);
    BaseBlock* block = ObjectCreater::createBlockByType(type, {}, saved.originalCount);
    if (auto* number = dynamic_cast<NumberBlock*>(block)) restoreState(number, saved);
    // The block was created without a position; its cell is given to the grid here.
    _gridLayer->addBlock(block, Vec2(saved.column, saved.row));
}

void KKPumletScene::_restoreItemBar() {
    rapidjson::Document extras;
    // If the extras cannot be loaded the bar gets no items, but it is still kept clear of the
    // hand.
    if (DataCoder::getInstance()->loadJsonDoc(kExtrasKey, extras) == UserFileState::Present) {
        VeltoValueMap(extras)[kBarItemsMember].forEach(
            [this](const std::string&, const VeltoValueMap& type) { _addChestIconToItemBar(type.asInt()); });
    }
    _keepItemBarClearOfHand();
}

void KKPumletScene::startSavedGameHalf() {
    if (!_userInfo->getMuteState()) {
        AudioSetting::getInstance()->setMusicVolume(kMusicVolume);
        AudioSetting::getInstance()->setEffectsVolume(1);
    }
    // A game that was started afresh is not a restored one, so the rest is skipped.
    if (_saveState != SaveState::Restored) return;

    _playEnabled = true;
    _checkAndStartAutoShotForSavedGame();
    const bool worried = _gridLayer->getRowCountToGameOver() <= kWorryingRows;
    if (_isEndless()) {
        startCheckAndShowWarningLevel();
        _checkToShowLevelWarning(true);
        if (worried) _role->showBubble();
    }
    _role->goAimLoop(worried);
}

void KKPumletScene::_checkAndStartAutoShotForSavedGame() {
    // A direction that is still stored means the game was left after the shot but before the next
    // save, so the volley is fired again from the saved grid.
    const bool wasShot = _isEndless() ? _userInfo->loadShotDirection(&_shotDirection)
                                      : _userInfo->loadShotDirectionForStage(&_shotDirection);
    // Whether there is a shot to repeat is settled now, and only one that points upwards counts.
    // Whether balls are already flying is asked after the wait. Until then the round is not ready.
    GameUtils::delayCall(this, 0.4f, [this, replay = wasShot && _shotDirection.y > 0] {
        _roundReady = true;
        _keyPackage.resumeKeyListener();
        if (replay && !_shooting) _launchVolley();
    });
}
