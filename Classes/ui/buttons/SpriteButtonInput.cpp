/*
 * Turns touches, key presses and scroll settings into a button's press, click and cancel. A touch
 * that passes the checks in `onTouchBegan` goes to `_beginPress`, which sets `pressing` and the
 * lock `m_mutexStatus`. Moves then switch the look or withdraw the press, and the end of the touch
 * queues the click before `_endPress` frees the lock. A key press takes the same path with a null
 * touch, which counts as being on the button. Switching touch off in mid-press also ends in
 * `_endPress`, so the lock is not left behind.
 */
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/keys/KeyTargetsPackage.h"
#include "ui/media/VeltoAudio.h"
#include "ui/scroll/ScrollContainer.h"

namespace {

constexpr int kClickTag = 568;
constexpr int kKeyReleaseTag = -68256;
constexpr float kScrollIntoViewTime = 0.1f;

}  // namespace

// Callbacks and sound

void SpriteButton::Handler::set(Callback callback) {
    plain = std::move(callback);
    // The flag makes the last `set` win. The other kind of callback stays stored but is ignored.
    usePlain = true;
}

void SpriteButton::Handler::set(SenderCallback callback) {
    withSender = std::move(callback);
    usePlain = false;
}

// The handler is a copy, because a callback may replace itself.
void SpriteButton::_run(Handler handler) {
    // Only the chosen kind is tested, so setting an empty callback silences the handler even while
    // the other kind is still stored. An empty handler does not advance the guide either.
    if (handler.usePlain ? !handler.plain : !handler.withSender) return;
    goNextGuideStep();
    if (handler.usePlain) {
        handler.plain();
    } else {
        handler.withSender(this);
    }
}

void SpriteButton::_playSound() const {
    if (sound.empty() || mute) return;
    if (m_useVeltoAudio) {
        VeltoAudio::getInstance()->playAudio(sound);
    } else if (m_soundPlayer) {
        m_soundPlayer(sound);
    }
}

// The touch switches

void SpriteButton::_setupTouchListener() {
    touchListener = TouchListener::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    touchListener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    touchListener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    touchListener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    touchListener->setEnabled(false);
    reloadTouchListener();
}

void SpriteButton::reloadTouchListener() {
    // The check keeps repeated calls from adding the same listener twice.
    if (!touchListener->isRegistered()) getEventDispatcher()->addListener(touchListener, this);
}

void SpriteButton::setSwallowTouches(bool swallow) {
    touchListener->setSwallowTouches(swallow);
}

void SpriteButton::onEnterTransitionDidFinish() {
    Sprite::onEnterTransitionDidFinish();
    _setTouchEnabledBySystem(true);
}

void SpriteButton::onExit() {
    Sprite::onExit();
    _setTouchEnabledBySystem(false);
}

// Takes the switch by reference and compares the combined result before and after. The listener is
// touched only when that result flips, so turning one switch on changes nothing while another
// still holds touch off.
void SpriteButton::_setTouchSwitch(bool& touchSwitch, bool on) {
    const bool before = _isTouchEffective();
    touchSwitch = on;
    if (_isTouchEffective() != before) _setTouchEnalbedForcibly(!before);
}

void SpriteButton::_setTouchEnalbedForcibly(bool on) {
    if (!on && pressing) {
        // Withdraws the press without a click: `touchCancel` sets Cancelled, and `_endPress` turns
        // that into Normal and frees the lock. A Disabled button keeps its status but still frees
        // the lock.
        touchCancel();
        _endPress();
    }
    touchListener->setEnabled(on);
}

// A press, from finger down to click

bool SpriteButton::onTouchBegan(Touch* touch, Event*) {
    // These checks come before the one for `enabled`, so `onDisabledTouch` runs only for a touch
    // that really hit a visible part of the button.
    if (_isClippedAway(touch) || !_isAncensterEnabled() || !_isOnButton(touch)) return false;
    if (!enabled) {
        _run(onDisabledTouch);
        return false;
    }
    if (m_mutexStatus || status == ButtonStatus::Press || status == ButtonStatus::Disabled) return false;
    _beginPress(touch);
    return true;
}

void SpriteButton::_beginPress(const Touch* touch) {
    switchToPress();
    // In a scroll container the press may still turn into a scroll, so the sound waits for
    // `_queueClick`.
    if (!inScrollContainer) _playSound();
    _run(onPress);

    // With its touch off the button would hear no release, and the lock would stop every button for good.
    if (!_isTouchEffective()) {
        // The callback may already have set another status, such as Disabled, which must stay.
        if (status == ButtonStatus::Press) switchToNormal();
        return;
    }
    m_mutexStatus = true;
    pressing = true;
    if (touch) touchStartLocation = touch->getLocation();
}

void SpriteButton::onTouchMoved(Touch* touch, Event*) {
    if (!pressing) return;
    if (inScrollContainer) {
        const Vec2 moved = touch->getLocation() - touchStartLocation;
        // One axis is enough: with a limit of (10, 10), a move of (3, 12) cancels, while exactly
        // 10 does not. Cancelled matches neither branch below, so bringing the finger back does
        // not revive the press.
        if (std::abs(moved.x) > scrollMaxMove.x || std::abs(moved.y) > scrollMaxMove.y) touchCancel();
    }
    if (status == ButtonStatus::Normal && _isOnButton(touch)) {
        switchToPress();
    } else if (status == ButtonStatus::Press && !_isOnButton(touch)) {
        switchToNormal();
    }
}

void SpriteButton::onTouchEnded(Touch* touch, Event*) {
    // The finger of a withdrawn press may lift after touch has come back on.
    if (!pressing) return;
    if (status == ButtonStatus::Normal || status == ButtonStatus::Press) {
        // The place of release decides, so a finger that slid off and came back still clicks. A
        // Cancelled press skips this block.
        if (_isOnButton(touch)) _queueClick();
        switchToNormal();
    }
    // Must run for every status, as the lock is still held here.
    _endPress();
}

void SpriteButton::onTouchCancelled(Touch* touch, Event* event) {
    onTouchEnded(touch, event);
}

void SpriteButton::touchCancel() {
    if (!pressing || status == ButtonStatus::Disabled) return;
    // The order matters: `switchToNormal` restores the look but also sets Normal, and a release in
    // that status could click.
    if (status == ButtonStatus::Press) switchToNormal();
    _changeStatus(ButtonStatus::Cancelled);
}

void SpriteButton::_queueClick() {
    if (inScrollContainer) _playSound();
    // The click runs as an action, not inside the touch handler, and reads `onClick` only then.
    // While one is pending, a second is dropped.
    if (!getActionByTag(kClickTag)) runAction(CallFunc::create([this] { _run(onClick); }), kClickTag);
}

void SpriteButton::_endPress() {
    pressing = false;
    m_mutexStatus = false;
    // Otherwise the timer of a key press that was withdrawn early could end a later press.
    stopActionByTag(kKeyReleaseTag);
    if (status == ButtonStatus::Cancelled) _changeStatus(ButtonStatus::Normal);
}

bool SpriteButton::_isOnButton(const Touch* touch) const {
    return !touch || containsWorldPoint(touch->getLocation());
}

bool SpriteButton::_isClippedAway(const Touch* touch) const {
    // Part of a button may be scrolled out of the container's frame, and a touch there must not
    // press it.
    return touch && scrollContainer && !scrollContainer->containsWorldPoint(touch->getLocation());
}

// Keys

void SpriteButton::activeButton(float delay) {
    if (!touchEnabledByUser) return;
    // The touch-began callback may remove the button, and unlike a touch, a key press does not hold it.
    const RefPtr<SpriteButton> keepAlive(this);
    // A zero delay clicks at once, without the press look, the sound or the queue.
    if (delay == 0) return _run(onClick);

    // `onTouchBegan` also returns true when the press callback switched touch off. `pressing` is
    // false then, and there is nothing to release.
    if (!onTouchBegan(nullptr, nullptr) || !pressing) return;
    auto* release = CallFunc::create([this] { onTouchEnded(nullptr, nullptr); });
    // With a delay of 0.2 the button looks pressed for 0.2 seconds, then the null touch counts as
    // a release on it and queues the click.
    runAction(Sequence::create(DelayTime::create(delay), release), kKeyReleaseTag);
}

void SpriteButton::onSelected(KeyTargetsPackage* package) {
    if (package && m_onSelectedDefaultCallback && !package->isPausedKeyListener())
        m_onSelectedDefaultCallback(this, package);
}

// Scroll mode

void SpriteButton::putIntoScrollContainer(Vec2 maxMove) {
    scrollMaxMove = maxMove;
    inScrollContainer = true;
    // The container needs the same touch to be able to scroll.
    setSwallowTouches(false);
}

void SpriteButton::putIntoScrollContainer(Node* container, Node* target, Vec2 maxMove) {
    putIntoScrollContainer(maxMove);
    auto* list = dynamic_cast<ScrollContainer*>(container);
    // Another kind of node still gets the scroll mode set above, but no clipping check and no
    // scrolling into view on selection.
    if (!list) return;
    scrollContainer = list;
    setOnSelectedCallback([list, shown = target ? target : this](KeyTargetsPackage*) {
        list->moveInnerRectToView(shown->getBoundingBox(), kScrollIntoViewTime);
    });
}

void SpriteButton::putOutFromScrollContainer() {
    // Without this, a button that was never in scroll mode would lose its own selected callback
    // and swallow setting.
    if (!inScrollContainer) return;
    scrollContainer = nullptr;
    inScrollContainer = false;
    setSwallowTouches(true);
    setOnSelectedCallback(nullptr);
}
