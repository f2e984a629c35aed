// What the items of the item bar do.
#include <fmt/core.h>

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Animation.h"
#include "game/common/Labels.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "game/model/AudioSetting.h"
#include "game/model/GlobalSetting.h"
#include "game/play/blocks/ItemBlocks.h"
#include "game/play/blocks/NumberBlock.h"
#include "game/play/chests/KKPumletItemBarUI.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/objects/ObjectCreater.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/screens/gold/GoldTimer.h"
#include "ui/text/NumberAtlas.h"

namespace {

// Carries out the items picked in the item bar: a pickup set in a free cell, a block turned into
// gold, a timed rush and the boom ball. For the first two, a show method marks the possible
// targets and a check method takes the touch; an unfit touch returns early, leaving the item
// unused and the marks in place. The rush runs through delayed calls from banner to countdown to
// banner. The boom ball saves the ball type and counts of the round, and its contact restores them
// before the round goes on.
constexpr char kRushSchedule[] = "CountdownRushTime";
constexpr int kRushSeconds = 9;
// As long as the later banner needs: 0.5 seconds of waiting, 0.5 in, 0.5 standing and 0.5 out.
constexpr float kRushBannerSeconds = 2;
constexpr int kRushZ = 100;

/// A moving block is only passing through its cell.
bool hasRoomForPickup(const GridMapLayer* grid, Vec2 cell) {
    const Size cells = GlobalSetting::GS_GRID_COUNT_IN_MAP;
    const auto fillsCell = [cell](const BaseBlock* block) {
        return block->getType() != BLOCK_MOVING && block->isGridCapturedByThis(cell);
    };
    // One is taken off the width but not off the height, in line with _onShowSelectLayer, where x
    // stays below the width while y runs up to and including the height.
    return Rect(0, 0, cells.width - 1, cells.height).containsPoint(cell) &&
           std::ranges::none_of(grid->getBlocks(), fillsCell);
}

/// Two lines of words that sweep across the screen, one after the other.
void sweepRushBanners(Node* scene, Size screen, int firstPicture) {
    // Picture numbers follow the line: 1 gives 01 and 02 at the start of the rush, 3 gives 03 and
    // 04 at its end. Each banner starts one and a half screen widths along, rests near the middle
    // and leaves on the left.
    for (const int line : {0, 1}) {
        const float height = line == 0 ? 0.65f : 0.55f;
        Sprite* banner = addSprite(scene, fmt::format("ads_effect_crazy_time_0{}.png", firstPicture + line),
                                   screen.at({1.525f, height}), kRushZ);
        if (Node* snow = ParticleSystem::create("par/snow.plist")) {
            snow->setPosition(line == 0 ? 270 : 222, 40);
            banner->addChild(snow, -1);
        }
        auto* in = Ease::create(Curve::SineIn,
                                Ease::create(Curve::BackOut, MoveTo::create(0.5f, screen.at({0.525f, height}))));
        auto* out = Ease::create(Curve::SineOut,
                                 Ease::create(Curve::BackIn, MoveTo::create(0.5f, screen.at({-0.525f, height}))));
        banner->runAction(Sequence::create(DelayTime::create(line == 0 ? 0 : 0.5f), in, DelayTime::create(0.5f), out,
                                           RemoveSelf::create()));
    }
}

}  // namespace

void KKPumletScene::_addChestIconToItemBar(int chestType) {
    // Relies on the chest constants for bar items lying next to each other; types outside the
    // range are ignored.
    if (chestType >= kChestRowHit && chestType <= kChestBoomBall) _itemBar->addBarItem(chestType);
}

// Placing a pickup

void KKPumletScene::_onShowSelectLayer() {
    const Size cells = GlobalSetting::GS_GRID_COUNT_IN_MAP;
    for (Vec2 cell; cell.x < cells.width; ++cell.x) {
        for (cell.y = 0; cell.y <= cells.height; ++cell.y) {
            Sprite* mark = hasRoomForPickup(_gridLayer, cell) ? Sprite::create("img/ads_box_area.png") : nullptr;
            // Null stands both for a cell without room and for a picture that could not be loaded.
            if (!mark) continue;
            mark->setPosition(GridMapLayer::convertGridPosToLayerPos(cell));
            mark->runAction(RepeatForever::create(Sequence::create(FadeOut::create(1), FadeIn::create(1))));
            _backgroundHolder->addChild(mark);
        }
    }
}

void KKPumletScene::_onHideDownSelectLayer() {
    // Clears the whole holder, so nothing that should outlast the marks may be added to it.
    _backgroundHolder->removeAllChildren();
}

void KKPumletScene::_checkAddItem(int chestType, Vec2 position) {
    const Vec2 cell = GridMapLayer::convertLayerPosToGridPos(position);
    // The room is tested again here, as the touch can land on a cell that was never marked.
    if (!hasRoomForPickup(_gridLayer, cell) || position.y < GlobalSetting::GS_GRID_LAYER_FROM_BOTTOM) return;
    // Any type other than row hit and column hit becomes a scatter block.
    const BlockType type = chestType == kChestRowHit      ? ITEM_ROW_HIT
                           : chestType == kChestColumnHit ? ITEM_COLUMN_HIT
                                                          : ITEM_SCATTER;
    auto* pickup = static_cast<ItemBlock*>(ObjectCreater::createBlockByType(type, {}, 0));
    pickup->setContacted(true);
    _gridLayer->addBlock(pickup, cell);
    playSound("se_qipao");
    _itemBar->useItem_end();
    _onHideDownSelectLayer();
}

// Turning a block into gold

void KKPumletScene::_onShowSelectBlock() {
    // The rush uses the same breathing to show which blocks can be hit.
    for (NumberBlock* block : _gridLayer->getNumberBlocks()) block->goBreathing();
}

void KKPumletScene::_onHideDownSelectBlock() {
    // Asks the grid for its blocks again, since some may have been taken out after the breathing
    // began.
    for (NumberBlock* block : _gridLayer->getNumberBlocks()) block->stopBreathing();
}

void KKPumletScene::_checkChangeBrick(Vec2 position) {
    NumberBlock* block = _numberBlockAt(position);
    if (!block) return;
    playSound("se_addgold");
    _gridLayer->removeBlock(block);
    block->destroyBody();
    block->removeFromParent();

    // The cell comes from the touch and not from the block, which may no longer exist after its
    // removal. For a block covering several cells, the gold goes into the touched one.
    const Vec2 cell = GridMapLayer::convertLayerPosToGridPos(position);
    Sprite* swirl = playOnce(_gridLayer, publicAnimation("CHANGEBRICK", "fx_brk_chg_%d.png", 0, 23, 0.05f, true),
                             GridMapLayer::convertGridPosToLayerPos(cell), 1);
    // A global order above zero draws the swirl after the nodes with the default order, so the new
    // gold block does not cover it.
    swirl->setGlobalZOrder(1);
    swirl->runAction(ScaleTo::create(1.15f, 0));
    _gridLayer->addBlock(ObjectCreater::createBlockByType(ITEM_GOLD, {}, 0), cell);
    _itemBar->useItem_end();
    _onHideDownSelectBlock();
    // The block just taken may have been the last one the stage was waiting for.
    _checkStageSuccess();
}

// Rush time

void KKPumletScene::_setHudButtonsEnabled(bool enabled) {
    for (SpriteButton* button : {_pauseButton, _toolButton, static_cast<SpriteButton*>(_goldTimer)}) {
        // A stage game has no tool button, so null entries are skipped.
        if (button) button->setEnabled(enabled);
    }
}

void KKPumletScene::_checkRushTime() {
    _setHudButtonsEnabled(false);
    sweepRushBanners(this, _visibleSize, 1);
    // The music of the level is no longer playing; _endRunshTime asks _playBGM for it when the
    // rush is over.
    _bgmIndex = kNoMusic;
    AudioSetting::getInstance()->playMusic("audio/bgm_lucky.mp3", true);
    GameUtils::delayCall(this, kRushBannerSeconds, [this] {
        _rushTimeActive = true;
        _rushCountdown = kRushSeconds;
        _rushCountdownAtlas = addNumber(this, std::to_string(_rushCountdown), "ads_effect_ct_num_0%c.png",
                                        _visibleSize.centre(), Anchor::kCentre, kRushZ);
        // One pulse lasts a second, the same as a step of the countdown.
        _rushCountdownAtlas->runAction(
            RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 0.5f), ScaleTo::create(0.5f, 1))));
        _onShowSelectBlock();
        schedule([this](float dt) { _countdownRushTime(dt); }, 1, kRushSchedule);
    });
}

void KKPumletScene::_countdownRushTime(float) {
    // From 9, eight ticks show 8 down to 1 and the ninth reaches 0 and ends the rush, so 0 is
    // never shown.
    if (--_rushCountdown > 0) return _rushCountdownAtlas->setIntValue(_rushCountdown);
    unschedule(kRushSchedule);
    _endRunshTime();
}

void KKPumletScene::_touchRushTime(Vec2 position) {
    if (NumberBlock* block = _numberBlockAt(position)) block->goRushTimeHit();
}

void KKPumletScene::_endRunshTime() {
    _rushTimeActive = false;
    // The member is cleared as the number is removed, so no pointer to a removed node is left
    // behind.
    std::exchange(_rushCountdownAtlas, nullptr)->removeFromParent();
    _onHideDownSelectBlock();
    sweepRushBanners(this, _visibleSize, 3);
    // Buttons stay off and the item stays in use until the closing banners have left.
    GameUtils::delayCall(this, kRushBannerSeconds, [this] {
        _playBGM(kCurrentLayer);
        _setHudButtonsEnabled(true);
        _itemBar->useItem_end();
    });
}

// The boom ball: a shot of its own, after which the round goes on with the usual volley.

void KKPumletScene::_setRoundBalls(int count) {
    _roundBalls = _restBalls = count;
    // One ball of the count is the buffer ball itself, so a single boom ball leaves 0 to create.
    _ballsToCreate = count - 1;
    _refreshRestBallsLabel(false);
}

void KKPumletScene::_checkChangeBoomBall() {
    // Saves only on the change from a normal ball. A second call would otherwise store the boom
    // ball and its count of 1 as the state to go back to.
    if (_ballId != kBoomBall) {
        _savedBallId = std::exchange(_ballId, kBoomBall);
        _savedRoundBalls = _roundBalls;
        _savedHandBalls = _handBalls;
    }
    _setRoundBalls(1);
    _replaceBufferBall();
    // Hidden again, because _setRoundBalls shows the label for any count above 0.
    _restBallsLabel->setVisible(false);
}

void KKPumletScene::_contactBoomBall(Vec2 position) {
    playSound("se_boom");
    clearShootingBalls();
    stopAutoShot();
    _ballId = _savedBallId;
    // Keeps the round's own count and adds what the hand gained since. With 20 round balls and 18
    // hand balls saved, and 20 in the hand now, the round goes on with 22.
    _setRoundBalls(_handBalls + _savedRoundBalls - _savedHandBalls);
    _restBallsLabel->setVisible(false);
    _roundReady = false;

    // Spans the touched cell and its neighbours: a hit in cell (4, 5) covers columns 3 to 5 and
    // rows 4 to 6. Block sizes lose one below for the same reason, as both ends of a span are
    // cells: a block two wide from column 2 spans 2 to 3 and is hit.
    const Rect blast(GridMapLayer::convertLayerPosToGridPos(position) - Vec2(1, 1), {2, 2});
    // Loops over a copy, because removeBlock changes the grid's blocks during the loop.
    for (NumberBlock* block : std::vector(_gridLayer->getNumberBlocks())) {
        if (blast.intersectsRect({block->getPositionForGrid(), block->getSizeForGrid() - Size(1, 1)}))
            _gridLayer->removeBlock(block);
    }
    // This began inside a contact, so the new ball waits until the burst is over.
    Animation* burst = KKPumletItemBarUI::burstAnimation();
    playOnce(_objectLayer, burst, position, 1);
    GameUtils::delayCall(this, burst->getDuration(), [this] {
        _replaceBufferBall();
        _roundReady = true;
        _checkStageSuccess();
    });
}
