/*
 * Sends a bolt across the grid and breaks the blocks it passes. The static functions create it,
 * add it to the grid layer and start it; the tool's path spends a thunder, while the random ones
 * are free. All of them end in _sweep, which moves the bolt and checks for blocks as it goes. The
 * bolt must be a child of the grid layer before it starts, since its path and its blocks come from
 * the parent.
 */
#include "game/play/tools/ThunderBolt.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "game/common/Sprites.h"
#include "game/model/AudioSetting.h"
#include "game/model/UserInfo.h"
#include "game/play/blocks/NumberBlock.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/scene/KKPumletScene.h"
#include "ui/time/TimeController.h"

namespace {

constexpr float kSweepSeconds = 4;
constexpr float kReach = 25;

KKPumletScene* game() {
    return UserInfo::getInstance()->getGameScene();
}

// Callers use only the row of the result, so the fixed x has no effect on them.
Vec2 cellAtHeight(float y) {
    return GridMapLayer::convertLayerPosToGridPos({45, y});
}

float randomLine(int first, float count) {
    return static_cast<float>(Random::between(first, static_cast<int>(count) - 1));
}

/// Played past the audio facade, for its id: the rumble pauses with the game.
unsigned startRumble() {
    AudioSetting::getInstance()->enterMutex();
    const auto id = static_cast<unsigned>(Audio::getInstance()->playEffect("audio/se_hslj.mp3"));
    AudioSetting::getInstance()->exitMutex();
    return id;
}

}  // namespace

bool ThunderBolt::init() {
    runAction(RepeatForever::create(Animate::create(publicAnimation("THUNRUN", "texiao_leiji_%d.png", 0, 5))));
    return Sprite::init();
}

ThunderBolt* ThunderBolt::_addToGrid() {
    ThunderBolt* bolt = create();
    game()->getGridLayer()->addChild(bolt, 10);
    return bolt;
}

// With an empty row or no thunder left, no bolt is created and nothing is spent.
void ThunderBolt::checkToStart(float y) {
    const bool rowIsEmpty = game()->getGridLayer()->checkOneRowClean(static_cast<int>(cellAtHeight(y).y));
    if (!rowIsEmpty && UserInfo::getInstance()->getThunderCount() > 0) _addToGrid()->startWithY(y);
}

void ThunderBolt::checkToStartRandomH() {
    _addToGrid()->starWithRandomY(
        GridMapLayer::convertGridPosToLayerPos({0, randomLine(1, GlobalSetting::GS_GRID_COUNT_IN_MAP.height)}).y);
}

void ThunderBolt::checkToStartRandomW() {
    _addToGrid()->starWithRandomX(
        GridMapLayer::convertGridPosToLayerPos({randomLine(0, GlobalSetting::GS_GRID_COUNT_IN_MAP.width), 0}).x);
}

void ThunderBolt::startWithY(float y) {
    UserInfo::getInstance()->virtualGainThunderCount(-1);
    game()->countToolUse();
    starWithRandomY(y);
}

// Snaps the height to the line of its row, so that the bolt runs level with the blocks wherever in
// the row the given height lies. It starts and ends outside the layer.
void ThunderBolt::starWithRandomY(float y) {
    const float line = GridMapLayer::convertGridPosToLayerPos(cellAtHeight(y)).y;
    _sweep({-150, line}, {getParent()->getContentSize().width + 200, line});
}

void ThunderBolt::starWithRandomX(float x) {
    _sweep({x, GridMapLayer::convertGridPosToLayerPos({}).y}, {x, getParent()->getContentSize().height + 150});
}

void ThunderBolt::_sweep(Vec2 from, Vec2 to) {
    KKPumletScene* scene = game();
    const unsigned rumble = startRumble();
    // The id stays in the scene's pool for as long as the bolt moves, and is taken out just before
    // the bolt removes itself.
    scene->getSoundPool().insert(rumble);
    scene->getTimeController()->pushBackNode(this);
    setPosition(from);
    runAction(Sequence::create(MoveTo::create(kSweepSeconds, to),
                               CallFunc::create([=] { scene->getSoundPool().erase(rumble); }), RemoveSelf::create()));
    schedule([this](float dt) { _checkHitBlock(dt); }, "CheckHitBlock");
}

void ThunderBolt::_checkHitBlock(float) {
    // Breaks at most one block per call, and returns at once because breaking it may change the
    // list being walked. One is enough: on a layer 640 wide the bolt covers 990 in 4 seconds,
    // about 4 per frame at 60 frames a second, so a block stays within reach for some 12 calls.
    for (NumberBlock* block : static_cast<GridMapLayer*>(getParent())->getNumberBlocks()) {
        const Vec2 apart = block->getPosition() - getPosition();
        if (std::abs(apart.x) < kReach && std::abs(apart.y) < kReach)
            return block->gainRestCount(-block->getRestCount(), BreakCause::Tool);
    }
}
