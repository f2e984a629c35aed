// What shows on and round a number block when something happens to it.
#include <fmt/core.h>

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "game/play/blocks/NumberBlock.h"
#include "game/play/feedback/CritText.h"
#include "game/play/scene/KKPumletScene.h"
#include "ui/text/NumberAtlas.h"

namespace {

// A tag for each effect lets it be stopped alone, while the other actions on the block run on.
constexpr int kHitTag = 1000;
constexpr int kBreathTag = 1001;
constexpr int kEffectZ = 10;
constexpr int kRushHit = 10;
constexpr int kLargestCount = 100'000'000;

/// How a badge grows to twice its size after its stay.
enum class Swell {
    None,
    WhileFading,  // the fade starts with the growth, and cuts it short
    ThenFade,
};

/// A small sign above the block that plays its animation, stays, and fades, growing as `swell` says.
void showBadge(const Node* block, const char* animation, float height, int z, float stay, Swell swell = Swell::None,
               float swellSeconds = 0) {
    // The badge hangs on the block's parent, so every caller makes sure of a parent first. It
    // stays where it was put, and lasts out its time even when the block breaks meanwhile.
    Sprite* badge = addSprite(block->getParent(), "", block->getPosition() + Vec2(0, height), z);
    badge->setAnchorPoint(Anchor::kBottom);
    FiniteTimeAction* grow = nullptr;
    if (swell == Swell::WhileFading) {
        // CallFunc ends at once, so the growth runs beside the sequence and the fade of 0.1 s
        // starts with it. With a growth of 0.5 s the badge is removed a fifth of the way, at about
        // 1.2 times its size.
        grow = CallFunc::create([=] { badge->runAction(ScaleTo::create(swellSeconds, 2)); });
    } else if (swell == Swell::ThenFade) {
        // As a step of the sequence, the growth reaches twice the size before the fade begins.
        grow = ScaleTo::create(swellSeconds, 2);
    }
    badge->runAction(Sequence::create(AnimLoader::getPublicActionFromPublicAnim(animation), DelayTime::create(stay),
                                      grow, FadeOut::create(0.1f), RemoveSelf::create()));
}

}  // namespace

void NumberBlock::goHit() {
    // Hits can come faster than the flash plays, so the running one is dropped and the new one
    // starts from its first frame.
    stopActionByTag(kHitTag);
    runAction(animLoader.getActionFromOwnAnim("HIT"), kHitTag);
}

void NumberBlock::_slash() {
    const float scale = Random::between(0.9f, 1.f);
    const auto degrees = static_cast<float>(Random::between(0, 359));
    Sprite* slash = playOnce(getParent(), AnimLoader::getPublicAnim(fmt::format("DG{}", Random::between(1, 4))),
                             getPosition(), kEffectZ);
    slash->setScale(scale);
    slash->setRotation(degrees);
}

void NumberBlock::goCriHit() {
    if (!getParent()) return;
    _slash();
    showBadge(this, "CRINUM", 40, kEffectZ + 1, 0.2f);
}

void NumberBlock::goRushTimeHit() {
    if (!getParent()) return;
    _slash();
    CritText* text = CritText::create(kRushHit);
    text->setPosition(getPosition() + Vec2(0, 50));
    getParent()->addChild(text, kEffectZ + 1);
    // The slash and the text are placed before the count falls, because reaching 0 breaks the
    // block and they need its parent and position.
    gainRestCount(-kRushHit, BreakCause::Ball);
    playSound("se_baoji");
}

void NumberBlock::goRandomNumberHit() {
    if (!getParent()) return;
    GameUtils::delayCall(this, 0.1f * static_cast<float>(Random::between(1, 10)), [this] {
        _slash();
        // The count is read when the wait ends, so hits taken meanwhile are allowed for. 25 with a
        // roll of 7 loses 175 / 10 = 17 and keeps 8. The division rounds down, so a count above 0
        // never reaches 0 here, and a count of 1 loses nothing. The 64-bit product cannot
        // overflow.
        gainRestCount(-static_cast<int>(int64_t{restCount} * Random::between(3, 9) / 10), BreakCause::Ball);
        playSound("se_baoji");
    });
}

void NumberBlock::goDoubled() {
    // The cap holds repeated doubling within an int: 60,000,000 becomes 100,000,000, not
    // 120,000,000.
    _rescaleCount("NUMD", [](int count) { return std::min(2 * count, kLargestCount); });
}

void NumberBlock::goHalf() {
    // Rounding up turns 5 into 3 and leaves 1 at 1, so halving never breaks a block.
    _rescaleCount("NUMH", [](int count) { return (count + 1) / 2; });
}

// The first count is scaled by the same rule as the rest, which keeps the two in proportion but
// for rounding and the cap.
void NumberBlock::_rescaleCount(const char* badge, int (*rescale)(int)) {
    if (!getParent()) return;
    showBadge(this, badge, 8, kEffectZ, 1, Swell::WhileFading, 0.5f);
    // A gems block's first count is how its layer is known.
    if (direction != BlockDirection::Gems) oriRestCount = rescale(oriRestCount);
    setRestCount(rescale(restCount));
    playSound("se_qipao");
}

void NumberBlock::goGoldLack() {
    if (!getParent()) return;
    showBadge(this, "GOLDLACK", 8, kEffectZ + 1, 0.5f, Swell::ThenFade, 0.3f);
    playSound("se_qipao");
}

void NumberBlock::gainGold(int amount) {
    KKPumletScene* game = UserInfo::getInstance()->getGameScene();
    // Outside a running game nothing is paid, and neither the sound nor the coin appears.
    if (!game || !getParent()) return;
    playSound("se_addgold");
    game->gainGold(amount);
    game->rewardGoldBlock(amount);

    Sprite* coin = addSprite(getParent(), "play_brick_goldicon.png", getPosition() + Vec2(0, 30), getLocalZOrder() + 1);
    coin->setScale(0);
    // Three actions run at once on the coin. It grows in 0.1 s, fades from 0.3 to 0.4 s, and jumps
    // for 0.4 s before it is removed. A shorter jump would cut off the fade.
    coin->runAction(ScaleTo::create(0.1f, 1));
    coin->runAction(Sequence::create(DelayTime::create(0.3f), FadeOut::create(0.1f)));
    coin->runAction(Sequence::create(
        JumpBy::create(0.4f, Vec2(static_cast<float>(Random::between(-30, 30)), 30), 60, 1), RemoveSelf::create()));
}

void NumberBlock::goBreathing() {
    // A second call while the block wobbles changes nothing, so wobbles do not pile up.
    if (!getActionByTag(kBreathTag)) runAction(wobble(), kBreathTag);
}

void NumberBlock::stopBreathing() {
    stopActionByTag(kBreathTag);
    // The wobble may be stopped at any point of its swing, so scale and rotation are put back by
    // hand.
    setScale(1);
    setRotation(0);
}

// Breaking

FiniteTimeAction* NumberBlock::onDestroyAction() {
    // The strip waits in a CallFunc until the action runs, not when it is made. _fall only starts
    // the drop and returns, so the closing delay is what gives it 3 seconds to be seen.
    return Sequence::create(CallFunc::create([this] { _flashAndStrip(); }), animLoader.getActionFromOwnAnim("D1"),
                            CallFunc::create([this] { _fall(); }), DelayTime::create(3));
}

void NumberBlock::_flashAndStrip() {
    countLabel->setVisible(false);
    setLocalZOrder(-1);
    stopXRay();
    removeShadow();
    playOnce(getParent(), AnimLoader::getPublicAnim("XGD"), getPosition(), kEffectZ);
}

void NumberBlock::_fall() {
    // D2 lasts only 10 frames of 0.02 s, or 0.2 s, so it has to repeat through the fall.
    runAction(RepeatForever::create(animLoader.getActionFromOwnAnim("D2")));
    deathFallSpeed = 10;
    const auto drop = [this](float dt) {
        // From 10 pixels a frame the speed grows by 25 each second: about 35 after one second, and
        // 85 when the 3 seconds are over.
        deathFallSpeed += 25 * dt;
        setPositionY(getPositionY() - deathFallSpeed);
    };
    schedule(drop, "DeathFall");
}
