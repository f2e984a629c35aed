/*
 * Switches a gift button between its usual look and a limited one with a running clock. UserInfo
 * supplies the remaining time, the countdown node measures it from there, and update copies it to
 * the label. When the countdown ends, the button returns to its usual look before UserInfo is told
 * to stop the offer.
 */
#include "game/screens/home/ValueGiftButton.h"

#include <fmt/core.h>

#include <climits>

#include "core/VeltoValueMap.h"
#include "editor/EditorJsonMapGroup.h"
#include "game/model/UserInfo.h"
#include "ui/text/VeltoLabel.h"
#include "ui/time/AntiClockTimer.h"

bool ValueGiftButton::init() {
    if (!SpriteButton::init()) return false;
    const EditorJsonMapGroup* layouts = UserInfo::getInstance()->getJsonMapGroup();
    const VeltoValueMap record = layouts->getNodeDataMap("a_bt_value_gift");
    const VeltoValueMap limitedState = layouts->getNodeDataMapFromDataMap(record, "limited_state");
    valueFrame = layouts->getNodeDataMapFrameName(record);
    limitedFrame = layouts->getNodeDataMapFrameName(limitedState);
    setNormalSpriteFrame(valueFrame);
    layouts->loadNode(this, record);

    // The duration is a placeholder, as goLimitedGift sets the real one before it restarts the
    // countdown.
    countdown = AntiClockTimer::create(INT_MAX, true, true);
    countdown->setFinishedCallback([this] { onTimeFinished(); });
    addChild(countdown);

    timeLabel = dynamic_cast<VeltoLabel*>(
        layouts->createNodeFromDataMap(layouts->getNodeDataMapFromDataMap(limitedState, "lb_limited_time")));
    // A layout entry that is missing or no label makes init fail, so the other methods can use
    // timeLabel unchecked.
    if (!timeLabel) return false;
    timeLabel->setVisible(false);
    addChild(timeLabel);
    return true;
}

void ValueGiftButton::_setLimited(bool on) {
    limited = on;
    timeLabel->setVisible(on);
    setNormalSpriteFrame(on ? limitedFrame : valueFrame);
}

void ValueGiftButton::goLimitedGift() {
    const int rest = UserInfo::getInstance()->getRestTimeOfLimitedGift();
    // A second call during an offer doesn't restart the clock, and an offer without time left
    // never changes the look.
    if (limited || rest <= 0) return;
    _setLimited(true);
    countdown->setDuration(rest);
    countdown->restart();
    scheduleUpdate();
    _refreshTimerShow(rest);
}

void ValueGiftButton::goValueGift() {
    if (!limited) return;
    unscheduleUpdate();
    _setLimited(false);
}

void ValueGiftButton::onTimeFinished() {
    goValueGift();
    UserInfo::getInstance()->stopLimitedGiftTime();
}

void ValueGiftButton::update(float) {
    const int rest = std::max(0, static_cast<int>(countdown->getRestDuration()));
    // The label is rebuilt when the whole second changes, not on each frame.
    if (rest != shownSeconds) _refreshTimerShow(rest);
}

void ValueGiftButton::_refreshTimerShow(int seconds) {
    shownSeconds = seconds;
    // 3725 seconds become 01:02:05. Hours aren't wrapped at 24, so two days read 48:00:00.
    timeLabel->setString(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}
