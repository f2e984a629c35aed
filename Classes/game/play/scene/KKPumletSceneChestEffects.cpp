// The chest rewards that act at once, between two volleys.
#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/text/Label.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "game/model/GlobalSetting.h"
#include "game/play/blocks/ItemBlocks.h"
#include "game/play/blocks/NumberBlock.h"
#include "game/play/chests/ChestIconButton.h"
#include "game/play/feedback/FloatingText.h"
#include "game/play/feedback/JumpGold.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/objects/ObjectCreater.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/play/tools/ThunderBolt.h"

namespace {

constexpr float kPopInterval = 0.2f;
constexpr int kGoldInABag = 500;
constexpr int kCoinsInABag = 30;

// Rows count from 0, so the highest is one less than the number of rows.
float topRow() {
    return GlobalSetting::GS_GRID_COUNT_IN_MAP.height - 1;
}

/// The rows or the columns in which these cells lie, each once.
std::vector<float> linesOf(const std::vector<Vec2>& cells, float Vec2::*axis) {
    // The set drops repeats and sorts. Cells (0, 3), (2, 3) and (1, 5) give the rows 3 and 5.
    std::set<float> lines;
    for (const Vec2& cell : cells) lines.insert(cell.*axis);
    return {lines.begin(), lines.end()};
}

}  // namespace

// The icon is removed before this returns, while `afterwards` runs 0.1 seconds later. The callback
// must therefore carry copies of what it needs from the icon, such as its type and place, and not
// the icon itself.
void KKPumletScene::_chestIconBoom(ChestIconButton* icon, std::function<void()> afterwards) {
    playSound("se_lianji2");
    playOnce(icon->getParent(), AnimLoader::createAnimation("destroyed_%d.png", 1, 18, 0.05f), icon->getPosition(),
             icon->getLocalZOrder());
    GameUtils::delayCall(this, 0.1f, std::move(afterwards));
    icon->removeFromParent();
}

void KKPumletScene::_auto_goHand(ChestIconButton* icon) {
    // The curse changes the coming volley, which must wait for it.
    _roundReady = false;
    // The starting place is captured now, because by the time this runs the icon has moved to the
    // hand.
    const auto arrive = [this, icon, from = icon->getParent()->convertToWorldSpace(icon->getPosition())] {
        _useAutoItem(icon->getChestType(), from);
        // Set after the reward has acted, so the next volley already sees its effect.
        _roundReady = true;
        Sprite* hole = playOnce(icon->getParent(), publicAnimation("BLACKHOLE", "blackhole_%d.png", 0, 19, 0.05f, true),
                                icon->getPosition(), 1);
        hole->setGlobalZOrder(1);
        hole->runAction(ScaleTo::create(0.95f, 0));
        playSound("se_eye");
    };
    // The hand's position is shifted into the coordinates of the icon's parent. RemoveSelf has to
    // come last, since `arrive` still reads the icon.
    icon->runAction(Sequence::create(
        Spawn::create(ScaleTo::create(0.4f, 0.4f), MoveTo::create(0.5f, _handPos - icon->getParent()->getPosition())),
        CallFunc::create(arrive), RemoveSelf::create()));
}

// A type without a case here does nothing. Only the gold bag uses the position, as its coins
// spring from where the icon was.
void KKPumletScene::_useAutoItem(int chestType, Vec2 worldPosition) {
    switch (chestType) {
        case kChestRowBolt:
            return ThunderBolt::checkToStartRandomH();
        case kChestColumnBolt:
            return ThunderBolt::checkToStartRandomW();
        case kChestAngelLight:
            return _auto_AngelLignt();
        case kChestPickups:
            return _auto_AddItemBlocks();
        case kChestGoldBag:
            return _auto_Gold_Bag(worldPosition);
        case kChestSuperHammer:
            return _auto_Super_Hammer();
        case kChestSuperGravity:
            return _auto_Super_Gravity();
        case kChestRandomEject:
            return _auto_Random_Eject();
        case kChestHalfBalls:
            return _auto_HalfBallsConunt();
        case kChestBlockRow:
            return _auto_CreateBlockHorizontal();
        case kChestBlockColumn:
            return _auto_CreateBlockVertical();
        case kChestDoubleCounts:
            return _auto_DoubleBlockHP();
        case kChestDoubleBlocks:
            return _auto_CreateSomeDoubleBlocks();
    }
}

void KKPumletScene::_popUpBlock(int type, Vec2 cell, float delay) {
    BaseBlock* block = ObjectCreater::createBlockByType(type, {}, getLevel());
    // A pickup that is given is for the coming volley only.
    if (auto* item = dynamic_cast<ItemBlock*>(block)) item->setContacted(true);
    // The block joins the grid at once, at scale 0, and only its growth and its sound wait for the
    // delay.
    _gridLayer->addBlock(block, cell);
    block->setScale(0);  // NOLINT(clang-analyzer-core.CallAndMessage): each type given here makes a block
    block->runAction(Sequence::create(DelayTime::create(delay), ScaleTo::create(0.2f, 1),
                                      CallFunc::create([] { playSound("se_qipao"); })));
}

// Blessings

void KKPumletScene::_auto_AngelLignt() {
    for (NumberBlock* block : _gridLayer->getNumberBlocks()) block->goRandomNumberHit();
    _revealNumbers();
}

void KKPumletScene::_auto_AddItemBlocks() {
    constexpr BlockType kPickups[] = {ITEM_ROW_HIT, ITEM_COLUMN_HIT, ITEM_SCATTER};
    // Begins one interval below zero because each use adds the interval first: the pickups appear
    // at 0, 0.2 and 0.4 seconds. The kind is drawn for each cell, so one kind can come more than
    // once.
    float delay = -kPopInterval;
    for (const Vec2 cell : Random::pick(_gridLayer->getEmptyCells(0, topRow() + 1), 3))
        _popUpBlock(kPickups[Random::between(0, 2)], cell, delay += kPopInterval);
}

void KKPumletScene::_auto_Gold_Bag(Vec2 worldPosition) {
    // The gold is credited in full here; the coins are only for show. The floating text uses the
    // amount that gainGold() returns, not the constant.
    const int gained = gainGold(kGoldInABag);
    const Vec2 bag = _gridLayer->convertToNodeSpace(worldPosition);
    // The bag's place is captured by value, since the coins are thrown after this method has
    // returned.
    const auto throwCoin = [this, bag] {
        auto* coin = createRef<JumpGold>();
        coin->setPosition(bag);
        coin->setTotalLifeTime(5);
        _gridLayer->addChild(coin, 100);
        // Each coin falls straight down, to 45 below the position of cell (0, 0).
        coin->startJump({bag.x, GridMapLayer::convertGridPosToLayerPos({}).y - 45});
    };
    // Thirty coins at 0.017 seconds apart take about half a second.
    runAction(Repeat::create(Sequence::create(CallFunc::create(throwCoin), DelayTime::create(0.017f)), kCoinsInABag));
    playSound("se_combo_gold");
    floatUpGold(_gridLayer, gained, bag + Vec2(Label::isArabic() ? 50 : -50, 60), 100,
                {.rise = 50, .fadeIn = 0.6f, .firstLeg = 2, .secondLeg = 2});
}

void KKPumletScene::_auto_Super_Hammer() {
    for (NumberBlock* block : Random::pick(_gridLayer->getNumberBlocks(), Random::between(1, 5))) {
        _swingHammer(block, [block] {
            playSound("se_chuizi");
            // The count is read when the hammer lands and not when the block is picked, so hits in
            // between are allowed for. A block with 7 left gains -7 and ends at 0.
            block->gainRestCount(-block->getRestCount(), BreakCause::Tool);
        });
    }
}

// Curses

void KKPumletScene::_auto_HalfBallsConunt() {
    // Rounds down, but never below one ball: 7 becomes 3, and 1 stays 1.
    _setRoundBalls(std::max(1, _roundBalls / 2));
}

void KKPumletScene::_auto_CreateBlockHorizontal() {
    // Only rows from 2 up that still have an empty cell are in the draw, and each is in it once,
    // however many gaps it has.
    for (const float row : Random::pick(linesOf(_gridLayer->getEmptyCells(2, topRow()), &Vec2::y), 1)) {
        // The delay follows the column, so the row fills from left to right: column 3 pops up
        // after 0.6 seconds. A cell that is already taken leaves a pause in the rhythm.
        for (const Vec2 cell : _gridLayer->getEmptyCells(row, row))
            _popUpBlock(BLOCK_SQUARE, cell, kPopInterval * cell.x);
    }
}

void KKPumletScene::_auto_CreateBlockVertical() {
    // A column needs a gap in row 2 or higher to be drawn. Once drawn, it is filled from row 1 up.
    for (const float column : Random::pick(linesOf(_gridLayer->getEmptyCells(2, topRow()), &Vec2::x), 1)) {
        for (const Vec2 cell : _gridLayer->getEmptyCells(1, topRow())) {
            // The delay grows downwards, so the column fills from the top: with a top row of 9,
            // the cell in row 9 comes at once and the one in row 1 after 1.6 seconds.
            if (cell.x == column) _popUpBlock(BLOCK_SQUARE, cell, kPopInterval * (topRow() - cell.y));
        }
    }
}

void KKPumletScene::_auto_DoubleBlockHP() {
    for (NumberBlock* block : Random::pick(_gridLayer->getNumberBlocks(), 3)) block->goDoubled();
}

void KKPumletScene::_auto_CreateSomeDoubleBlocks() {
    // Starts below zero for the same reason as with the pickups: the first block then appears
    // without delay.
    float delay = -kPopInterval;
    for (const Vec2 cell : Random::pick(_gridLayer->getEmptyCells(2, topRow() - 1), Random::between(1, 5)))
        _popUpBlock(BLOCK_DOUBLE, cell, delay += kPopInterval);
}
