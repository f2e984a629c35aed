/*
 * Shows the player's gold and runs the double-gold countdown beside it. The number moves towards
 * targetGold in scheduled steps, apart from the countdown. setTimer, gainTimer and loadTimer lead
 * to _onTimerStartCall; stopTimer and the countdown's own end lead to _onTimerStopCall. Those two
 * check `started` before they change it through _showRunning, so the outside callbacks run once
 * per change and not at every top-up.
 */
#include "game/screens/gold/GoldTimer.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "game/common/Labels.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "game/play/scene/KKPumletScene.h"
#include "ui/text/NumberAtlas.h"
#include "ui/text/VeltoLabel.h"
#include "ui/time/AntiClockTimer.h"

namespace {

constexpr int kRestingTag = 22;
constexpr int kPressTag = 23;
constexpr char kTimeRefresh[] = "RefreshTimerLabel";
constexpr char kGoldStep[] = "RefreshGoldLabelStep";
constexpr Color4B kRunningColor{0, 96, 100, 255};
constexpr Color4B kStoppedColor{181, 152, 124, 255};

Action* breathe(float scale) {
    return RepeatForever::create(Sequence::create(Ease::create(Curve::SineIn, ScaleTo::create(0.6f, scale)),
                                                  Ease::create(Curve::SineOut, ScaleTo::create(0.6f, 1))));
}

}  // namespace

bool GoldTimer::init() {
    // The base switches to its normal look, which needs these.
    _addLooks();
    if (!SpriteButton::init()) return false;
    setContentSize({180, 60});
    // The scene is captured here, so UserInfo must already know it when the timer is created.
    setCallback([game = UserInfo::getInstance()->getGameScene()] { game->popUpGoldMultiWindow(); });

    countdown = AntiClockTimer::create(kLongestSeconds, true, true);
    countdown->setFinishedCallback([this] { _onTimerStopCall(); });
    addChild(countdown);
    return true;
}

void GoldTimer::_addLooks() {
    holder = Node::create();
    holder->setPosition(82.5f, 27.5f);
    addChild(holder);
    addSprite(holder, "ingame_doublegold_2.png", {13, 22});
    goldBacking = addSprite(holder, "play_bg_up_gold.png", {-51, -1});
    idleMark = addSprite(goldBacking, "play_bg_up_wonder.png", {63.5f, 66.5f});
    goldNumber = addNumber(holder, "0", "play_jinbi_%c.png", {-4, -16}, Anchor::kLeft, 1);
    goldNumber->setFixedWidth(136);
    timeLabel = addLabel(holder, "00:00", {76.5f, 22}, {.size = 22, .color = kRunningColor});

    runningGlow = addSprite(this, "ingame_doublegold_bg.png", {84, 48}, -1);
    runningBadge = addSprite(this, "ingame_doublegold_1.png", {54.4f, 26.7f});
    runningBadge->setAnchorPoint({0.07f, 0.15f});
    runningBadge->runAction(breathe(1.03f), kRestingTag);
    runningGlow->setVisible(false);
    runningBadge->setVisible(false);
}

// Looks

void GoldTimer::_stopBackingEffects() {
    // Both tags are cleared, since the idle and the press action scale the same sprite and would
    // fight over it.
    goldBacking->stopAllActionsByTag(kRestingTag);
    goldBacking->stopAllActionsByTag(kPressTag);
}

void GoldTimer::switchToPress() {
    _changeStatus(ButtonStatus::Press);
    _stopBackingEffects();
    goldBacking->runAction(Ease::create(Curve::SineIn, ScaleTo::create(0.1f, 1.2f)), kPressTag);
}

void GoldTimer::switchToNormal() {
    _changeStatus(ButtonStatus::Normal);
    _stopBackingEffects();
    // The backing breathes only while no time is running; otherwise it just settles back to full
    // size.
    goldBacking->runAction(started ? ScaleTo::create(0.1f, 1) : breathe(1.1f), kRestingTag);
}

void GoldTimer::switchToDisabled() {
    _changeStatus(ButtonStatus::Disabled);
    holder->setScale(1);
}

// The gold

void GoldTimer::refreshGoldLabel(int gold) {
    targetGold = gold;
    // A new target during the count only redirects the steps that are already scheduled.
    if (!isScheduled(kGoldStep)) schedule([this](float dt) { _refreshGoldLabelStep(dt); }, 0.05f, kGoldStep);
}

void GoldTimer::_refreshGoldLabelStep(float) {
    if (shownGold == targetGold) {
        unschedule(kGoldStep);
    } else {
        // A fifth of the gap plus one: from 0 towards 100 it shows 21, then 37. The extra one
        // closes gaps below five, and the step is never longer than the gap, so it cannot
        // overshoot.
        shownGold += (targetGold - shownGold) / 5 + (targetGold < shownGold ? -1 : 1);
    }
    goldNumber->setString(std::to_string(shownGold));
}

// The countdown

void GoldTimer::setTimer(int seconds) {
    countdown->restart();
    countdown->setRestDuration(std::min(seconds, kLongestSeconds), false);
    // Has no effect while the timer runs; only the remaining time changes then.
    _onTimerStartCall();
}

void GoldTimer::gainTimer(int seconds) {
    // With 1500 s left, 600 more make 2100, which setTimer cuts to 1800.
    setTimer(seconds + _restSeconds());
}

void GoldTimer::stopTimer() {
    countdown->pauseTimer();
    countdown->setRestDuration(0, false);
    _onTimerStopCall();
}

int GoldTimer::_restSeconds() const {
    // A stopped timer reads as zero whatever the countdown holds, so gainTimer starts afresh from
    // it.
    return started ? std::max(0, static_cast<int>(countdown->getRestDuration())) : 0;
}

const std::string& GoldTimer::getRestTimeString() const {
    return timeLabel->getString();
}

void GoldTimer::saveTimer(int64_t* nowSeconds, int* restSeconds) const {
    *nowSeconds = Clock::wallSeconds();
    *restSeconds = _restSeconds();
}

void GoldTimer::loadTimer(int64_t savedSeconds, int restSeconds) {
    const int64_t now = Clock::wallSeconds();
    // Saved at 1000 with 300 s left, the time is over at 1400, as 1000 is below 1100. At 1100
    // there are 200 s left.
    if (restSeconds <= 0 || savedSeconds < now - restSeconds) return;
    // If the clock was set back, the difference is negative and counts as zero, so no time is
    // gained.
    setTimer(restSeconds - static_cast<int>(std::max<int64_t>(now - savedSeconds, 0)));
}

void GoldTimer::_showRunning(bool running) {
    // Set first, because switchToNormal and _refreshTimerLabel below both read it.
    started = running;
    idleMark->setVisible(!running);
    runningBadge->setVisible(running);
    runningGlow->setVisible(running);
    switchToNormal();
    timeLabel->setTextColor(running ? kRunningColor : kStoppedColor);
    _refreshTimerLabel(0);
}

void GoldTimer::_onTimerStartCall() {
    if (started) return;
    // The timer can be started before it has a parent, hence the check.
    if (getParent()) getParent()->removeChildByName("TimerFlag");
    _showRunning(true);
    schedule([this](float dt) { _refreshTimerLabel(dt); }, kTimeRefresh);
    if (startCallback) startCallback();
}

void GoldTimer::_onTimerStopCall() {
    if (!started) return;
    _showRunning(false);
    unschedule(kTimeRefresh);
    // Called last, so the callback finds the timer already stopped and its label at 00:00.
    if (stopCallback) stopCallback();
}

void GoldTimer::_refreshTimerLabel(float) {
    const int seconds = _restSeconds();
    timeLabel->setString(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}
