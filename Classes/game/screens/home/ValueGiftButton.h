#pragma once

#include "ui/buttons/SpriteButton.h"

class AntiClockTimer;

/// The button of a gift offer. While the offer is limited in time it looks different and counts down.
class ValueGiftButton : public SpriteButton {
public:
    using SpriteButton::init;
    bool init() override;
    void update(float dt) override;

    void goLimitedGift();
    void goValueGift();
    void onTimeFinished();
    bool isInLimitedState() const { return limited; }

private:
    void _setLimited(bool on);
    void _refreshTimerShow(int seconds);

    std::string valueFrame;
    std::string limitedFrame;
    bool limited = false;
    int shownSeconds = -1;
    AntiClockTimer* countdown = nullptr;
    VeltoLabel* timeLabel = nullptr;
};
