/*
 * Makes each tool a switch that the player taps on and off. A tap goes to startItem or stopItem,
 * which change the look and then call the subclass's hook into the game scene. Starting goes
 * through the selector to stop the other tools first, so setSelector must have been called by
 * then. The subclasses add just a name, an icon, a count and their hooks.
 */
#include "game/play/tools/ItemSelectorCell.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "game/common/Labels.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/play/tools/ItemSelector.h"
#include "ui/text/NumberAtlas.h"

// Takes the game scene from UserInfo once and keeps the pointer, so the scene must be registered
// there before any cell is created.
bool ItemSelectorCell::_initAs(const char* name, const char* icon) {
    setName(name);
    _iconStem = std::string("play_itembt_") + icon;
    _scene = UserInfo::getInstance()->getGameScene();

    _ring = addSpriteAtFraction(this, "", Anchor::kCentre, 0);
    _back = addSpriteAtFraction(this, "", Anchor::kCentre, 1);
    _icon = addSpriteAtFraction(this, "", Anchor::kCentre, 2);
    // The sprites get their first frames here, which has to happen before the cell takes its size
    // from the ring.
    _showSelected(false);
    setContentSize(_ring->getContentSize());
    setAnchorPoint(Anchor::kCentre);
    _addGlow();
    _countAtlas = addNumber(this, "0", "play_item_%c.png", getContentSize().at({0.5f, 0.2f}), Anchor::kCentre, 4);
    refreshItemCount();

    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = std::bind_front(&ItemSelectorCell::_onTouchBegan, this);
    getEventDispatcher()->addListener(listener, this);
    return true;
}

void ItemSelectorCell::_addGlow() {
    Sprite* glow = addSpriteAtFraction(this, "", Anchor::kCentre, 3);
    glow->setOpacity(180);
    Animation* sweep = publicAnimation("ITEMRUN", "texiao_daoju_guangyun_%d.png", 0, 8, 0.05f, true);
    // The pause is drawn once for each cell and then repeats, so the cells do not glow in step.
    glow->runAction(RepeatForever::create(Sequence::create(Hide::create(), DelayTime::create(Random::between(2.f, 5.f)),
                                                           Show::create(), Animate::create(sweep))));
}

// Sets the state together with the look, so the two cannot drift apart. The ring's old spin is
// stopped first, or spins would pile up with each selection.
void ItemSelectorCell::_showSelected(bool selected) {
    _started = selected;
    _ring->setSpriteFrame(selected ? "play_itembt_bg1b.png" : "play_itembt_bg1a.png");
    _back->setSpriteFrame(selected ? "play_itembt_bg2b.png" : "play_itembt_bg2a.png");
    _icon->setSpriteFrame(_iconStem + (selected ? "2.png" : "1.png"));
    _ring->stopAllActions();
    if (selected) _ring->runAction(RepeatForever::create(RotateBy::create(2, 360)));
}

bool ItemSelectorCell::_onTouchBegan(Touch* touch, Event*) {
    // A touch that is refused here is not swallowed and can reach what lies below. _enabled holds
    // back taps only: startItem still works when called from code.
    if (!_enabled || !containsWorldPoint(touch->getLocation())) return false;
    _started ? stopItem() : startItem();
    playSound("se_button");
    return true;
}

void ItemSelectorCell::startItem() {
    if (_started) return;
    // Must come before this cell is marked as started, or it would be stopped along with the
    // others.
    _selector->stopAll();
    _showSelected(true);
    _onStarted();
}

// The guard lets stopAll call this on every cell, with the hook running just for the one that is
// started. The state is cleared before the hook, so a hook that asks finds the tool already off.
void ItemSelectorCell::stopItem() {
    if (!_started) return;
    _showSelected(false);
    _onStopped();
}

// Nothing here watches the count, so this has to be called whenever it changes.
void ItemSelectorCell::refreshItemCount() {
    _countAtlas->setIntValue(getCount());
}

int ItemSelectorHammer::getCount() const {
    return UserInfo::getInstance()->getHammerCount();
}

void ItemSelectorHammer::_onStarted() {
    _scene->onStartGoldHammer();
}

void ItemSelectorHammer::_onStopped() {
    _scene->onStopGoldHammer();
}

int ItemSelectorEye::getCount() const {
    return UserInfo::getInstance()->getEyesCount();
}

void ItemSelectorEye::_onStarted() {
    _scene->onStartEagleEye();
}

void ItemSelectorEye::_onStopped() {
    _scene->onStopEagleEye();
}

int ItemSelectorThunder::getCount() const {
    return UserInfo::getInstance()->getThunderCount();
}

// Selecting only tells the scene and spends nothing here. There is no stop hook either, so
// deselecting changes no more than the look.
void ItemSelectorThunder::_onStarted() {
    _scene->onStartThunder();
}

int ItemSelectorWater::getCount() const {
    return UserInfo::getInstance()->getWaterCount();
}

void ItemSelectorWater::_onStarted() {
    _scene->onStartWater();
}
