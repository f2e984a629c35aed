/*
 * Blocks that leave a prize when they are destroyed. Each hands it out in destroyBlock and calls
 * the base version last, while its parent and position can still be read. What differs in sound
 * and breaking is overridden, and the counting is left to NumberBlock.
 */
#include "game/play/blocks/PrizeBlocks.h"

#include "engine/actions/InstantActions.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/play/chests/ChestGhost.h"
#include "services/ads/AdsGroupController.h"

bool ChestBlock::init(Vec2 position, int count) {
    AdsGroupController::getInstance()->loadAdsScene("Open Chest");
    return NumberBlock::init(position, BlockDirection::Chest, count);
}

void ChestBlock::destroyBlock() {
    if (getParent()) {
        // The ghost must be in the parent before goOut, which takes a missing parent to mean that
        // it was turned away.
        ChestGhost* ghost = ChestGhost::create();
        ghost->setPosition(getPosition());
        getParent()->addChild(ghost, 2);
        ghost->goOut();
    }
    NumberBlock::destroyBlock();
}

bool GemsBlock::init(Vec2 position, int count) {
    return NumberBlock::init(position, BlockDirection::Gems, count);
}

void GemsBlock::onRestCountCutToZero(BreakCause cause) {
    _breakWithSound("audio/se_gems_die.mp3", cause);
}

// A gems block is only stripped under the flash, with no shatter and no fall.
FiniteTimeAction* GemsBlock::onDestroyAction() {
    return CallFunc::create([this] { _flashAndStrip(); });
}

void GemsBlock::destroyBlock() {
    if (getParent()) {
        Node* gem = addLayout(getParent(), "a_gems");
        gem->setPosition(getPosition());
        gem->setLocalZOrder(100);
    }
    // A first count of 12 means layer 3, so the first count must stay as it was at the start.
    UserInfo::getInstance()->breakOccurGemsBlock(getOriRestCount() / kCountPerLayer);
    UserInfo::getInstance()->gainGemsCount(1);
    NumberBlock::destroyBlock();
}
