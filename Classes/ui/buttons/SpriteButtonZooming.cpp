/*
 * Makes an idle button breathe and a pressed one change its scale. Both effects are tagged actions
 * that drive the same scale, so `_stopScaling` ends both before either one starts. The breathing
 * values are only read when a new breathing begins.
 */
#include "ui/buttons/SpriteButtonZooming.h"

#include <utility>

#include "engine/actions/Actions.h"

namespace {

constexpr int kBreathingTag = -68255;
constexpr int kPressScaleTag = -68254;
constexpr float kPressScaleTime = 0.1f;

}  // namespace

SpriteButtonZooming* SpriteButtonZooming::create(const std::string& frameName, float scale, float time, float delay) {
    auto* button = createRef<SpriteButtonZooming>(scale, time, delay);
    if (button) button->setNormalSpriteFrame(frameName);
    return button;
}

bool SpriteButtonZooming::init(float scale, float time, float delay) {
    zoomScale = scale;
    zoomTime = time;
    zoomDelay = delay;
    return SpriteButton::init();
}

void SpriteButtonZooming::setScaleEffect(float scale, float time, float delay) {
    zoomScale = scale;
    zoomTime = time;
    zoomDelay = delay;
    if (getStatus() != ButtonStatus::Normal) return;
    // `switchToNormal` leaves a running breathing alone, so the old one must be stopped for the
    // new values to count.
    stopActionByTag(kBreathingTag);
    switchToNormal();
}

void SpriteButtonZooming::switchToNormal() {
    _changeStatus(ButtonStatus::Normal);
    _showNormalFrame();
    // The skip flag is tested second, so it is used up only by a return that would have started
    // the breathing.
    if (!getActionByTag(kBreathingTag) && !std::exchange(skipBreathingOnce, false)) _startBreathing();
    _updateChildrenOffset();
}

void SpriteButtonZooming::switchToPress() {
    _changeStatus(ButtonStatus::Press);
    // A press frame shows the press by itself and lets the breathing go on. Without one the scale
    // shows it: a `scaleDiff` of 0.1 gives 1.1.
    if (!_showPressFrame()) {
        _stopScaling();
        runAction(Ease::create(Curve::SineIn, ScaleTo::create(kPressScaleTime, 1 + scaleDiff)), kPressScaleTag);
    }
    _updateChildrenOffset();
}

void SpriteButtonZooming::switchToDisabled() {
    SpriteButton::switchToDisabled();
    _stopScaling();
    // A stopped action leaves the scale wherever it was.
    setScale(1);
}

void SpriteButtonZooming::_startBreathing() {
    _stopScaling();
    // One round lasts twice `zoomTime` plus the rest: 0.5 and 1 give 2 seconds.
    auto* breath =
        Sequence::create(Ease::create(Curve::SineOut, ScaleTo::create(zoomTime, zoomScale)),
                         Ease::create(Curve::SineIn, ScaleTo::create(zoomTime, 1)), DelayTime::create(zoomDelay));
    runAction(RepeatForever::create(breath), kBreathingTag);
}

void SpriteButtonZooming::_stopScaling() {
    stopActionByTag(kBreathingTag);
    stopActionByTag(kPressScaleTag);
}
