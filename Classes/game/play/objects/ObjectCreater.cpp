/*
 * Maps ids and type numbers from the game's tables to concrete balls, blocks and roles, and
 * dresses plain sprites as balls. Ball lookups go through one helper that falls back to the
 * default ball, so the creation and picture methods agree on what an unknown id means. Blocks have
 * no such fallback: an unknown type gives null.
 */
#include "game/play/objects/ObjectCreater.h"

#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "game/play/balls/BallKinds.h"
#include "game/play/blocks/ItemBlocks.h"
#include "game/play/blocks/MovedRectBlock.h"
#include "game/play/blocks/PrizeBlocks.h"
#include "game/play/role/SpineRole.h"

namespace {

using BallClass = BaseBall::BallClass;
using Direction = NumberBlock::BlockDirection;

// Returns a reference into the data of `UserInfo`, not a copy, and the ball constructors receive a
// pointer to that same entry.
const BallInfo& ballInfo(int id) {
    const BallInfo* info = UserInfo::getInstance()->findBall(id);
    return info ? *info : UserInfo::getInstance()->getBallsInfo()[UserInfo::kDefaultBall];
}

}  // namespace

BaseBall* ObjectCreater::createBallByID(int id, Vec2 position) {
    const BallInfo* info = &ballInfo(id);
    switch (static_cast<BallClass>(info->ballClass)) {
        case BallClass::Round:
            // Tests the id of the entry found, not the argument, so an unknown id is judged as the
            // default ball it became.
            return info->id == CircleAnimBall::kId ? CircleAnimBall::create(position, info)
                                                   : CircleBall::create(position, info);
        case BallClass::Box:
            return RectBall::create(position, info);
        case BallClass::Triangle:
            return TriangleBall::create(position, info);
        case BallClass::Polygons:
            return PolyBall::create(position, info);
    }
    // Reached when the table holds a class number outside the enumeration, which the cast lets
    // through.
    return nullptr;
}

BaseBlock* ObjectCreater::createBlockByType(int type, Vec2 position, int count) {
    switch (type) {
        case BLOCK_SQUARE:
            return NumberBlock::create(position, Direction::Square, count);
        case BLOCK_TRIANGLE_UL:
            return NumberBlock::create(position, Direction::UpperLeft, count);
        case BLOCK_TRIANGLE_UR:
            return NumberBlock::create(position, Direction::UpperRight, count);
        case BLOCK_TRIANGLE_LL:
            return NumberBlock::create(position, Direction::LowerLeft, count);
        case BLOCK_TRIANGLE_LR:
            return NumberBlock::create(position, Direction::LowerRight, count);
        case BLOCK_DOUBLE:
            // A count of 5 gives this block 10.
            return NumberBlock::create(position, Direction::Double, 2 * count);
        case BLOCK_STRIP:
            return NumberBlock::create(position, Direction::Strip, count);
        case BLOCK_MOVING:
            return MovedRectBlock::create(position, count);
        case BLOCK_CHEST:
            return ChestBlock::create(position, count);
        case BLOCK_GEMS:
            // The count is per layer: with four to a layer, a count of 5 gives 20.
            return GemsBlock::create(position, GemsBlock::kCountPerLayer * count);
        case ITEM_ADD_BALL:
            return ItemBlockAddBall::create(position);
        case ITEM_SCATTER:
            return ItemBlockScattered::create(position);
        case ITEM_GOLD:
            return ItemBlockGold::create(position);
        case ITEM_ROW_HIT:
            return ItemBlockHHit::create(position);
        case ITEM_COLUMN_HIT:
            return ItemBlockVHit::create(position);
        case ITEM_AREA_HIT:
            return ItemBlockBoom::create(position);
        default:
            return nullptr;
    }
}

SpineRole* ObjectCreater::createRoleByID(int id) {
    SpineRole* role = SpineRole::createWithID(id, 1);
    role->loadVoice();
    return role;
}

void ObjectCreater::setShowBall(Sprite* sprite, int id) {
    constexpr int kLightTag = 1;
    const BallInfo& info = ballInfo(id);
    sprite->setSpriteFrame(info.res);
    // A sprite may be dressed again for another ball, so the previous light is removed first, even
    // if the new ball has none.
    sprite->removeChildByTag(kLightTag);
    if (!info.resLight.empty()) addSpriteAtFraction(sprite, info.resLight)->setTag(kLightTag);

    const bool triangle = static_cast<BallClass>(info.ballClass) == BallClass::Triangle;
    // A triangle's centre lies a third of its height above its base, so a height of 100 gives 33;
    // the fraction is dropped.
    const int radius = triangle ? info.ballHeight / 3 : PolyBall::radiusOf(info);
    const float height = sprite->getContentSize().height;
    // Moves the anchor from the middle down by the radius. A picture 80 high with radius 30 gets
    // 0.5 - 0.375 = 0.125. An empty picture keeps its anchor, which avoids a division by zero.
    if (height > 0) sprite->setAnchorPoint({0.5f, 0.5f - static_cast<float>(radius) / height});
}

Sprite* ObjectCreater::createShowBallByID(int id) {
    Sprite* sprite = Sprite::create();
    setShowBall(sprite, id);
    return sprite;
}

void ObjectCreater::setHomeShowBall(Sprite* sprite, int id) {
    sprite->setSpriteFrame(ballInfo(id).resShow);
}
