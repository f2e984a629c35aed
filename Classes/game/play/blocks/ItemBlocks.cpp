/*
 * Creates the pickups and carries out what they do when a ball touches them. All share a round
 * sensor, and differ in their picture, flash and contact handler. The extra ball and the gold work
 * once and leave the grid at once. The others mark themselves as contacted, flash, and act again
 * for each further contact: they throw the ball upwards or have the grid hit the blocks around
 * them.
 */
#include "game/play/blocks/ItemBlocks.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/text/Label.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "game/model/AudioSetting.h"
#include "game/model/UserInfo.h"
#include "game/play/balls/BaseBall.h"
#include "game/play/feedback/FloatingText.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/scene/KKPumletScene.h"

namespace {

constexpr Vec2 kAboveItem{0, 30};

KKPumletScene* game() {
    return UserInfo::getInstance()->getGameScene();
}

}  // namespace

bool ItemBlock::init(Vec2 position) {
    b2CircleShape circle;
    circle.m_radius = GlobalSetting::GS_ITEM_BLOCK_RADIUS / getProportion();
    b2FixtureDef sensor = bouncyFixture(&circle, Collision::kBlock, Collision::kItemMask, Collision::kFieldGroup);
    sensor.restitution = 0;
    // A sensor reports contacts without pushing back, so the ball keeps its course unless a
    // handler changes it.
    sensor.isSensor = true;
    if (!BaseBlock::init(&sensor, position)) return false;
    blockClass = BlockClass::Item;
    setCascadeOpacityEnabled(true);
    // The default flash, a short swelling to 1.1 times the size. The reusable kinds replace it
    // with a change of picture.
    setFlashAction(Sequence::create(ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, 1)));
    return true;
}

bool ItemBlock::_initAs(Vec2 position, BlockType kind, const std::string& frame) {
    if (!ItemBlock::init(position)) return false;
    setType(kind);
    setSpriteFrame(frame);
    return true;
}

bool ItemBlock::_initReusable(Vec2 position, BlockType kind, const std::string& name) {
    const std::string stem = "play_special_icon_" + name;
    if (!_initAs(position, kind, stem + "1.png")) return false;
    setFlashAction(Animate::create(publicAnimation(stem, stem + "%d.png", 2, 1)));
    return true;
}

FiniteTimeAction* ItemBlock::onDestroyAction() {
    return Spawn::create(FadeOut::create(0.3f), ScaleTo::create(0.3f, 2));
}

void ItemBlock::flash() {
    runAction(flashAction);
}

void ItemBlock::_markAndFlash() {
    contacted = true;
    flash();
}

void ItemBlockAddBall::onContact(b2Fixture*) {
    // Several balls may touch the pickup before it is gone; only the first one counts.
    if (std::exchange(contacted, true)) return;
    playSound("se_addball");
    game()->addOneHandBall();
    // The text is added to the parent, using this block's position and order, so it comes before
    // the block leaves the grid.
    floatUp(getParent(), "ball_add_1.png", getPosition() + kAboveItem, getLocalZOrder() + 1);
    destroyFromGridLayer();
}

bool ItemBlockGold::init(Vec2 position) {
    if (!_initAs(position, ITEM_GOLD, "play_special_icon_gold.png")) return false;
    playForever(this, publicAnimation("XG_GOLD", "goldflicker_%d.png", 1, 40, 0.02f, true), getContentSize().centre(),
                10);
    return true;
}

void ItemBlockGold::randomGold() {
    gold = Random::between(1, 10);
}

void ItemBlockGold::onContact(b2Fixture*) {
    if (std::exchange(contacted, true)) return;
    playSound("se_addgold");
    // What the player gains may differ from the amount on the pickup. The floating text shows the
    // gain, while the reward call gets the plain amount.
    const int gained = game()->gainGold(gold);
    game()->rewardGoldItem(gold);
    floatUpGold(getParent(), gained, getPosition() + kAboveItem + Vec2(Label::isArabic() ? 10 : 0, 0),
                getLocalZOrder() + 1);
    destroyFromGridLayer();
}

void ItemBlockScattered::onContact(b2Fixture* fixture) {
    AudioSetting::getInstance()->playTrackSound(0, "audio/se_pengzhuang.mp3");
    _markAndFlash();
    // Angles from 20 to 160 degrees all point upwards and keep clear of level flight. At 20
    // degrees, a ball with a shot speed of 1000 still climbs at about 342.
    const Vec2 heading = Vec2::forAngle(toRadians(static_cast<float>(Random::between(20, 160))));
    // The ball leaves at its full shot speed, however fast it came. The cast relies on the
    // touching fixture belonging to a ball.
    fixture->GetBody()->SetLinearVelocity(toMetres(heading * static_cast<BaseBall*>(ownerOf(fixture))->getShotSpeed()));
}

void ItemBlockHHit::onContact(b2Fixture*) {
    // The contacted flag is set but not tested, so every ball that passes triggers another hit.
    _markAndFlash();
    grid->hitRow(this);
}

void ItemBlockVHit::onContact(b2Fixture*) {
    _markAndFlash();
    grid->hitCloumn(this);
}

void ItemBlockBoom::onContact(b2Fixture*) {
    _markAndFlash();
    grid->hit9Rect(this);
}
