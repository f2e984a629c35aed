/*
 * Shows the combo level and hit count on a panel that slides in from the left, and pays the level
 * out as gold. setCombo feeds the numbers; goBoom reads the level, resets it, credits the game
 * scene and throws coins. goOut and goHide only move the panel.
 */
#include "game/play/feedback/HitComboUI.h"

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "game/common/Labels.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "game/play/feedback/FloatingText.h"
#include "game/play/feedback/JumpGold.h"
#include "game/play/feedback/ScaleAtlas.h"
#include "game/play/scene/KKPumletScene.h"

namespace {

constexpr Vec2 kHidden{-220, 0};
constexpr float kSlideSpeed = 1000;
constexpr int kMostCoins = 30;
// Indexed by combo level: level 7 pays 8, and levels above 20 pay the last entry, 100.
constexpr int kGoldByLevel[] = {0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 18, 21, 25, 30, 35, 40, 45, 50, 70, 100};

}  // namespace

bool HitComboUI::init() {
    panel = Node::create();
    panel->setContentSize({210, 100});
    panel->setAnchorPoint(Anchor::kLeft);
    panel->setPosition(kHidden);
    addChild(panel);
    addSprite(panel, "play_combo_jds.png", {40, 69});

    multiplier = ScaleAtlas::create("", "play_combo_bei_%c.png");
    multiplier->setAnchorPoint(Anchor::kLeft);
    multiplier->setPosition(80, 75);
    multiplier->setVisible(false);
    panel->addChild(multiplier);
    hitCount = addNumber(panel, "0", "play_combo_jds_%c.png", {10, 30}, Anchor::kLeft);
    hitCount->setFixedWidth(210);
    return true;
}

void HitComboUI::setCombo(int level, int hits) {
    if (level < 0 || hits < 0) return;
    multiplier->setVisible(level != 0);
    if (level > comboLevel) playSound("se_combo");
    // In this digit set 'b' is the times sign.
    if (level != comboLevel)
        multiplier->setString(Label::isArabic() ? 'b' + std::to_string(level) : std::to_string(level) + 'b');
    comboLevel = level;
    hitCount->setIntValue(hits);
}

void HitComboUI::goOut() {
    shown = true;
    panel->stopAllActions();
    // Home is the origin, so the length of the position is the way left: 220 units take 0.22
    // seconds, and less when it turns back halfway.
    panel->runAction(MoveTo::create(panel->getPosition().length() / kSlideSpeed, {}));
}

void HitComboUI::goHide() {
    shown = false;
    panel->stopAllActions();
    panel->runAction(Sequence::create(DelayTime::create(0.3f), MoveTo::create(0.22f, kHidden)));
}

void HitComboUI::goBoom() {
    // Must be read before setCombo clears the level.
    const int gold = kGoldByLevel[std::min<int>(comboLevel, std::size(kGoldByLevel) - 1)];
    setCombo(0, 0);
    if (gold < 1) return;
    KKPumletScene* game = UserInfo::getInstance()->getGameScene();
    const int gained = game->gainGold(gold);
    game->rewardGoldCombo(gold);

    const Vec2 spout(Label::isArabic() ? 180 : 100, 75);
    const auto throwCoin = [this, spout] {
        auto* coin = createRef<JumpGold>();
        coin->setPosition(spout);
        addChild(coin);
        coin->startJump({spout.x, -45});
    };
    // One coin for each gold gained, but 30 at most, which keeps the shower to about half a
    // second; the floating text still gives the full amount.
    runAction(Repeat::create(Sequence::create(CallFunc::create(throwCoin), DelayTime::create(0.017f)),
                             std::min(gained, kMostCoins)));
    playSound("se_combo_gold");
    floatUpGold(this, gained, spout, getLocalZOrder() + 1);
}
