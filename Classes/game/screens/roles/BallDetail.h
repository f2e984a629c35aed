#pragma once

#include "game/screens/roles/InfoDetail.h"

struct BallInfo;

/// The panel of the ball in the slot. For a ball that is had by waiting it counts the time down.
class BallDetail : public InfoDetail {
public:
    using Callback = std::function<void(BallInfo*)>;
    /// What the button may ask for.
    struct Callbacks {
        Callback use;
        Callback unlock;
        Callback gift;
        Callback signIn;
    };

    static BallDetail* create();
    bool init() override;
    void setCallbacks(Callbacks value) { callbacks = std::move(value); }

    void refreshInfo(BallInfo* info);
    BallInfo* getBallInfo() const { return ball; }
    void goUse() override;
    void goBuy() override;

private:
    void _call(const Callback& callback) const;
    void _onUse() { _call(callbacks.use); }
    void _onGift() { _call(callbacks.gift); }
    void _onComboLogin() { _call(callbacks.signIn); }
    void _onUnlock();
    void _onRating();

    void _offerTimeUnlock();
    void _startCountdown();
    void _stopCountdown();
    /// False when there is no time left to show.
    bool _showTime();
    void _upDataTime(float dt);
    void _onStartUnlocking();
    void _onReduceHours();

    BallInfo* ball = nullptr;
    Sprite* adsBadge = nullptr;
    Callbacks callbacks;
};
