/*
 * Takes a window through the states Hidden, Showing, Shown and Hiding. `init` puts a shield layer
 * at the bottom and `uiHolder` above it, which carries the panel and takes the effects. `showUp`
 * and `hideDown` change the state and start the effect of the chosen mode, and a call at the end
 * of the motion completes the change. Buttons are enabled on reaching Shown and disabled as soon
 * as hiding starts.
 */
#include "ui/windows/BaseWindow.h"

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/text/VeltoLabel.h"
#include "ui/windows/ShieldLayer.h"

namespace {

// Shared by all effects on `uiHolder`, so they can be stopped together without touching its other
// actions.
constexpr int kEffectTag = 6429510;
constexpr float kRemoveDelay = 0.4f;

}  // namespace

bool BaseWindow::init() {
    if (!Layout::init()) return false;
    setContentSize(Director::getInstance()->getVisibleSize());

    shieldLayer = ShieldLayer::create();
    addChild(shieldLayer);
    uiHolder = Node::create();
    uiHolder->setPosition(_centre());
    uiHolder->setCascadeOpacityEnabled(true);
    addChild(uiHolder);

    // Comes before the fade setup below, which needs the content to be under `uiHolder` already.
    _addUIItems();

    uiHolder->setVisible(false);
    keyPackage.setButtonsEnabledMerged(false);
    if (m_isDefaultAutoSetWindowToFadeZoom)
        autoSetWindowSwitchModeToFadeZoom(m_defaultAutoSetWindowToFadeZoomSpeedLevel);
    return true;
}

void BaseWindow::_addUIItems() {
    panel = Sprite::create();
    panel->setCascadeOpacityEnabled(true);
    uiHolder->addChild(panel);

    titleLabel = VeltoLabel::create();
    panel->addChild(titleLabel);

    closeButton = SpriteButton::create();
    closeButton->setCallback([this] { hideDown(); });
    panel->addChild(closeButton);
    keyPackage.pushBackButton(closeButton);
    keyPackage.setSelectedButton(closeButton);
}

// Settings

void BaseWindow::setShowUpAndHideDownDuration(float show, float hide) {
    showDuration = show;
    hideDuration = hide;
}

void BaseWindow::setWindowSwitchMode(WindowSwitchMode show, WindowSwitchMode hide) {
    showMode = show;
    hideMode = hide;
}

void BaseWindow::autoSetWindowSwitchModeToFadeZoom(int level) {
    // A fade changes the opacity of `uiHolder` alone, so everything under it has to follow.
    GameUtils::setCascadeOpacityEnabledRecursively(uiHolder, true);
    setWindowSwitchMode(WindowSwitchMode::FadeGrow, WindowSwitchMode::FadeShrink);
    // Level 0 is the quickest, and a level other than 0 or 1 gets the slowest pair.
    switch (level) {
        case 0:
            return setShowUpAndHideDownDuration(0.35f, 0.15f);
        case 1:
            return setShowUpAndHideDownDuration(0.5f, 0.2f);
        default:
            return setShowUpAndHideDownDuration(0.7f, 0.3f);
    }
}

void BaseWindow::setDefaultAutoSetWindowSwitchModeToFadeZoom(bool enabled, int level) {
    // Only stored here; `init` reads both fields, so call this before `init`.
    m_isDefaultAutoSetWindowToFadeZoom = enabled;
    m_defaultAutoSetWindowToFadeZoomSpeedLevel = level;
}

// Showing

void BaseWindow::showUp() {
    // Needs a parent for the conversion below. A call while the window is still hiding is ignored
    // too.
    if (!getParent() || windowState != WindowState::Hidden) return;
    // Cancels the parent's place, so the window covers the screen. Under an unscaled parent at
    // (100, 50) it goes to (-100, -50).
    setPosition(getParent()->convertToNodeSpace(Vec2()));
    uiHolder->stopAllActionsByTag(kEffectTag);
    windowState = WindowState::Showing;
    uiHolder->setVisible(true);
    shieldLayer->showUp();
    // Keys stay off until `_onShowUpFinished`, so nothing can be pressed while the window is
    // coming in.
    keyPackage.pauseKeyListener();
    keyPackage.showUp();
    _holderEffectShowUp();
}

void BaseWindow::_holderEffectShowUp() {
    using enum WindowSwitchMode;
    switch (showMode) {
        case Grow:
        case Shrink:
            // Grow comes up from nothing and Shrink comes down from double size; both end at 1.
            uiHolder->setScale(showMode == Grow ? 0 : 2);
            return _showWithScale(1);
        case FadeGrow:
        case FadeShrink:
            uiHolder->setOpacity(0);
            uiHolder->setScale(showMode == FadeGrow ? 0.5f : 1.5f);
            return _showWithFadeScale(1);
        case MoveUp:
        case MoveDown:
        case MoveLeft:
        case MoveRight:
            // A window that moves up has to start below the centre, hence the minus. Hiding adds
            // the same offset instead.
            uiHolder->setPosition(_centre() - _offScreenOffset(showMode));
            break;
    }
    _showWithMove(_centre());
}

void BaseWindow::_showWithMove(Vec2 target) {
    // Hiding with a move or a scale leaves `uiHolder` at opacity 0, so a plain move has to fade it
    // in again.
    _runEffect(FadeIn::create(0.5f * showDuration));
    _runEffect(Sequence::create(Ease::create(Curve::BackOut, MoveTo::create(showDuration, target)),
                                CallFunc::create([this] { _onShowUpFinished(); })));
}

void BaseWindow::_showWithScale(float scale) {
    _runEffect(FadeIn::create(0.2f * showDuration));
    _runEffect(Sequence::create(Ease::create(Curve::BackOut, ScaleTo::create(showDuration, scale)),
                                CallFunc::create([this] { _onShowUpFinished(); })));
}

void BaseWindow::_showWithFadeScale(float scale) {
    // With a duration of 0.5 the window arrives after 0.15 seconds, and the four wobbles take
    // 0.0875 each.
    const float arrival = 0.3f * showDuration;
    const auto wobble = [&](float x, float y) {
        return ScaleTo::create((showDuration - arrival) / 4, x * scale, y * scale);
    };
    // The window counts as shown before the wobble, so that nobody waits for it.
    _runEffect(Sequence::create(
        Spawn::create(FadeTo::create(arrival, 255), ScaleTo::create(arrival, 0.9f * scale, 1.1f * scale)),
        CallFunc::create([this] { _onShowUpFinished(); }), wobble(1.05f, 0.95f), wobble(0.97f, 1.03f),
        wobble(1.02f, 0.98f), wobble(1, 1)));
}

void BaseWindow::_onShowUpFinished() {
    windowState = WindowState::Shown;
    keyPackage.resumeKeyListener();
    keyPackage.setButtonsEnabledMerged(true);
    // Comes last, when the state is already Shown, so the callback may call `hideDown` at once.
    if (const auto callback = onShowUpCallback) callback();
}

// Hiding

void BaseWindow::hideDown() {
    // Ignores a second press on the close button, and a call while the window is still coming in.
    if (windowState != WindowState::Shown) return;
    // The wobble of `_showWithFadeScale` may still be running in the Shown state and would work
    // against the hiding scale.
    uiHolder->stopAllActionsByTag(kEffectTag);
    windowState = WindowState::Hiding;
    keyPackage.pauseKeyListener();
    keyPackage.setButtonsEnabledMerged(false);
    _holderEffectHideDown();
}

void BaseWindow::_holderEffectHideDown() {
    using enum WindowSwitchMode;
    switch (hideMode) {
        case Grow:
            return _hideWithScale(2);
        case Shrink:
            return _hideWithScale(0);
        case FadeGrow:
            return _hideWithFadeScale(1.5f);
        case FadeShrink:
            return _hideWithFadeScale(0.5f);
        default:
            // The move modes end here: the content leaves in the direction that the mode names.
            return _hideWithMove(_centre() + _offScreenOffset(hideMode));
    }
}

void BaseWindow::_hideWithMove(Vec2 target) {
    _fadeOutLate();
    _runEffect(
        Sequence::create(MoveTo::create(hideDuration, target), CallFunc::create([this] { _onHideDownFinished(); })));
}

void BaseWindow::_hideWithScale(float scale) {
    _fadeOutLate();
    _runEffect(Sequence::create(Ease::create(Curve::BackIn, ScaleTo::create(hideDuration, scale)),
                                CallFunc::create([this] { _onHideDownFinished(); })));
}

void BaseWindow::_hideWithFadeScale(float scale) {
    // A scale of 0.5 first squashes to (0.9, 1.1) and ends at (0.45, 0.55). A scale of 1.5 first
    // draws in to (0.8, 0.9) and then grows to (1.2, 1.35).
    const Vec2 squash = scale < 1 ? Vec2(0.9f, 1.1f) : Vec2(0.8f, 0.9f);
    const float leaving = 0.7f * hideDuration;
    _runEffect(Sequence::create(
        ScaleTo::create(0.3f * hideDuration, squash.x, squash.y),
        Spawn::create(FadeTo::create(leaving, 0), ScaleTo::create(leaving, scale * squash.x, scale * squash.y)),
        CallFunc::create([this] { _onHideDownFinished(); })));
}

void BaseWindow::_fadeOutLate() {
    // With a duration of 0.3 the content stays opaque for 0.24 seconds and fades in the last 0.06,
    // ending together with the motion.
    _runEffect(Sequence::create(DelayTime::create(0.8f * hideDuration), FadeOut::create(0.2f * hideDuration)));
}

void BaseWindow::_onHideDownFinished() {
    windowState = WindowState::Hidden;
    uiHolder->setVisible(false);
    shieldLayer->hideDown();
    keyPackage.hideDown();
    // The delay means that the callback below still finds the window under its parent.
    if (removeWhenHidden) runAction(Sequence::create(DelayTime::create(kRemoveDelay), RemoveSelf::create()));
    if (const auto callback = onHideDownCallback) callback();
}

// Helpers

Vec2 BaseWindow::_centre() const {
    return getContentSize().centre();
}

/// How far the content goes from the centre, the way that `mode` moves, until the panel is just off the screen.
Vec2 BaseWindow::_offScreenOffset(WindowSwitchMode mode) const {
    const Size panelSize = panel ? panel->getContentSize() : Size();
    // Half the screen plus half the panel. On a 640 by 960 screen a panel 300 high gives 480 + 150
    // = 630, so a centred panel moving down ends at y = -150 with its top edge on the screen's
    // bottom edge.
    const Vec2 reach = _centre() + panelSize.centre();
    switch (mode) {
        case WindowSwitchMode::MoveUp:
            return Vec2(0, reach.y);
        case WindowSwitchMode::MoveDown:
            return Vec2(0, -reach.y);
        case WindowSwitchMode::MoveLeft:
            return Vec2(-reach.x, 0);
        case WindowSwitchMode::MoveRight:
            return Vec2(reach.x, 0);
        default:
            return Vec2();
    }
}

void BaseWindow::_runEffect(Action* action) {
    uiHolder->runAction(action, kEffectTag);
}
