/*
 * Stacks a bubble, a bobbing icon, a cover and an optional text, with a hidden red-point sprite on
 * top. The sweep and the three stars are children of that sprite, so showing it shows the whole
 * sparkle. Scalings are run under tags, so a press or a release replaces the one in progress. The
 * zooming variant keeps its idle breathing and its press under separate tags, to tell which of
 * them is running.
 */
#include "game/screens/home/BubbleButton.h"

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "game/common/Sprites.h"
#include "game/screens/home/HomeScenery.h"

namespace {

constexpr int kScaleTag = 45;
constexpr int kZoomingPressTag = 46;
constexpr float kPressedScale = 1.1f;

FiniteTimeAction* easedScale(Curve curve, float seconds, float scale) {
    return Ease::create(curve, ScaleTo::create(seconds, scale));
}

}  // namespace

BubbleButton* BubbleButton::create(const std::string& bg1, const std::string& bg2, const std::string& icon,
                                   const std::string& text) {
    return createRef<BubbleButton>(bg1, bg2, icon, text);
}

bool BubbleButton::init(const std::string& bg1, const std::string& bg2, const std::string& icon,
                        const std::string& text) {
    if (!SpriteButton::init(bg1, "", "")) return false;
    const Vec2 centre = getContentSize().centre();
    item = addSprite(this, icon, centre, 1);
    // The random part gives each bubble a period of 2.5 to 3 seconds, so neighbours drift out of
    // step.
    restartItemAct(centre, 2.5f + Random::between(0.f, 0.5f), 6);
    addSpriteAtFraction(this, bg2, Anchor::kCentre, 2);
    if (!text.empty()) addSpriteAtFraction(this, text, Anchor::kCentre, 3);

    redPoint = addSprite(this, "", centre, 4);
    redPoint->setVisible(false);
    Animate* sweep = Animate::create(publicAnimation("BuC", "home_buttontx_%d.png", 0, 7));
    addSprite(redPoint, "", {})->runAction(RepeatForever::create(Sequence::create(sweep, DelayTime::create(0.5f))));
    _createStars();
    return true;
}

void BubbleButton::_createStars() {
    // Each star repeats every 0.8 s (0.3 growing, 0.3 shrinking, 0.2 waiting). The delays differ
    // by 0.2 s, so the stars twinkle in turn.
    _createStar({-36, 5}, 0.1f, 0.2f);
    _createStar({14, 29}, 0.3f, 0.2f);
    _createStar({34, -11}, 0.5f, 0.2f);
}

void BubbleButton::_createStar(Vec2 position, float delay, float pause) {
    Sprite* star = addSprite(redPoint, "home_button_xx.png", position);
    star->setScale(0);
    GameUtils::delayCall(star, delay, [star, pause] {
        star->runAction(RepeatForever::create(Sequence::create(
            easedScale(Curve::SineIn, 0.3f, 1), easedScale(Curve::SineIn, 0.3f, 0), DelayTime::create(pause))));
    });
}

void BubbleButton::restartItemAct(Vec2 centre, float period, float amplitude) {
    // The old bob has to go first, or two movements would pull at the icon.
    item->stopAllActions();
    // The speed is distance over time: 6 units in 3 seconds is 2 a second, between 3 below and 3
    // above the centre. A period of zero would divide by zero.
    bobForever(item, centre.x, centre.y - amplitude / 2, centre.y + amplitude / 2, amplitude / period);
}

void BubbleButton::switchToPress() {
    _changeStatus(ButtonStatus::Press);
    _easeScale(kPressedScale, kScaleTag);
}

void BubbleButton::switchToNormal() {
    _changeStatus(ButtonStatus::Normal);
    _showNormalFrame();
    _easeScale(1, kScaleTag);
}

void BubbleButton::_easeScale(float scale, int tag) {
    // ScaleTo starts from the current scale, so a release in the middle of a press turns back
    // without a jump.
    stopActionByTag(tag);
    runAction(easedScale(Curve::SineIn, 0.1f, scale), tag);
}

BubbleZoomingButton* BubbleZoomingButton::create(const std::string& bg1, const std::string& bg2,
                                                 const std::string& icon, const std::string& text) {
    return createRef<BubbleZoomingButton>(bg1, bg2, icon, text);
}

void BubbleZoomingButton::switchToPress() {
    _changeStatus(ButtonStatus::Press);
    // When a press frame is shown, the breathing is left running.
    if (_showPressFrame()) return;
    stopActionByTag(kScaleTag);
    _easeScale(kPressedScale, kZoomingPressTag);
}

void BubbleZoomingButton::switchToNormal() {
    _changeStatus(ButtonStatus::Normal);
    _showNormalFrame();
    // Breathing that was never stopped goes on undisturbed and is not restarted.
    if (getActionByTag(kScaleTag)) return;
    stopActionByTag(kZoomingPressTag);
    // After a press the first half eases from about 1.1 to 1.05, then the cycle swings between 1
    // and 1.05 every 2.4 s.
    runAction(RepeatForever::create(
                  Sequence::create(easedScale(Curve::SineOut, 1.2f, 1.05f), easedScale(Curve::SineIn, 1.2f, 1))),
              kScaleTag);
}
