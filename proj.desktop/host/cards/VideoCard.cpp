/*
 * Plays three hopping dancers over a tip while a bar fills, then closes itself as accepted. The
 * constructor lays out the card and asks for a call each frame. That call adds to elapsed, from
 * which _showProgress redraws both bar and countdown until kSeconds is reached.
 */
#include "host/cards/VideoCard.h"

#include <cmath>

#include "core/DataCoder.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

constexpr float kStageY = 110;
constexpr float kBarY = -165;
constexpr float kHopSeconds = 0.5f;

void hop(Node* dancer, float delay) {
    // 3 seconds at 0.5 a hop make 6 hops.
    const int hops = static_cast<int>(VideoCard::kSeconds / kHopSeconds);
    dancer->runAction(Sequence::create(DelayTime::create(delay), JumpBy::create(VideoCard::kSeconds, {}, 34, hops)));
}

}  // namespace

VideoCard::VideoCard(const std::string& tipID, OnClosed onClosed)
    : Card("VideoCard", "host_video_title", 620, std::move(onClosed)) {
    _addDancers();
    _addParagraph(_text(tipID), 28, Ink::Body, -70);

    _addPicture("host_bar_back.png", {0, kBarY});
    bar = _addPicture("host_bar_front.png", {0, kBarY});
    fullBar = bar->getTextureRect();
    // Anchored by its left end and moved back half its full width, the bar keeps that end still as
    // its width changes.
    bar->setAnchorPoint({0, 0.5f});
    bar->setPositionX(-bar->getContentSize().width / 2);
    countdown = _addLine("", 26, Ink::Heading, {0, kBarY - 55});
    _showProgress();
    scheduleUpdate();
}

void VideoCard::_addDancers() {
    hop(_addShowpiece("host_pumlet_0.png", kStageY), 0);
    hop(_addPicture("host_pumlet_1.png", {-175, kStageY - 25}), kHopSeconds / 2);
    hop(_addPicture("host_pumlet_2.png", {175, kStageY - 25}), kHopSeconds / 2);
}

void VideoCard::update(float) {
    // The frame's own time, whatever speed the game behind is running at.
    elapsed += Director::getInstance()->getDeltaTime();
    if (elapsed >= kSeconds) {
        _close(true);
    } else {
        _showProgress();
    }
}

void VideoCard::_showProgress() {
    Rect shown = fullBar;
    shown.size.width *= elapsed / kSeconds;
    bar->setTextureRect(shown);
    // Rounded up, the count runs 3, 2, 1 and never shows 0, since the card closes at that moment
    // instead.
    const int secondsLeft = static_cast<int>(std::ceil(kSeconds - elapsed));
    countdown->setString(DataCoder::formatString(countdownFormat, secondsLeft));
}
