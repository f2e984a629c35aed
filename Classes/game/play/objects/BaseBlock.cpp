/*
 * Puts a block on the field as a kinematic body, tests which cells it covers, and removes it in
 * two stages: it stops colliding at once, and the body and sprite go after the closing action.
 */
#include "game/play/objects/BaseBlock.h"

#include "engine/actions/Actions.h"
#include "game/play/grid/GridMapLayer.h"

BaseBlock* BaseBlock::create(const b2FixtureDef* fixture, Vec2 position) {
    return createRef<BaseBlock>(fixture, position);
}

bool BaseBlock::init(const b2FixtureDef* fixture, Vec2 position) {
    if (!_initAt(position, b2_kinematicBody, fixture)) return false;
    setName("Block");
    blockSize = m_gridSize;
    return true;
}

bool BaseBlock::isGridCapturedByThis(Vec2 other) const {
    // The far edges are exclusive: column 2 with width 2 covers columns 2 and 3, not 4.
    return other.x >= cell.x && other.x < cell.x + cells.width && other.y >= cell.y && other.y < cell.y + cells.height;
}

void BaseBlock::destroyFromGridLayer() {
    if (grid) grid->removeBlock(this);
}

void BaseBlock::destroyBlock() {
    setBodyHide(true);
    stopAllActions();
    runAction(Sequence::create(onDestroyAction(), CallFunc::create([this] {
                                   destroyBodyNaturally();
                                   removeFromParentNaturally();
                               })));
}

FiniteTimeAction* BaseBlock::onDestroyAction() {
    return ScaleTo::create(0.5f, 2);
}
