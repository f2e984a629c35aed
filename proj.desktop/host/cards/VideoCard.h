#pragma once

#include "host/cards/Card.h"

/// What plays in a rewarded video's place: three seconds of dancing, and a tip. It closes by itself, as accepted;
/// closing it sooner forfeits the reward.
class VideoCard : public Card {
public:
    static constexpr float kSeconds = 3;

    VideoCard(const std::string& tipID, OnClosed onClosed);

    void update(float dt) override;

private:
    void _addDancers();
    void _showProgress();

    Sprite* bar = nullptr;
    Rect fullBar;
    Label* countdown = nullptr;
    const std::string countdownFormat = _text("host_video_countdown");
    float elapsed = 0;
};
