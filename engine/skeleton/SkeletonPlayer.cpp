/*
 * Keeps the clocks of a skeleton's tracks and lays their animations over a pose. `set` and `add`
 * start or queue playbacks, `advance` moves the clocks and makes due switches, and `applyTo` then
 * poses the bones. Playbacks and mixes hold animations by address, so the skeleton data must stay
 * where it is while they are in use.
 */
#include "engine/skeleton/SkeletonPlayer.h"

float SkeletonPlayer::Playback::getTimeInPass() const {
    return static_cast<float>(loop && animation->duration > 0 ? std::fmod(time, animation->duration) : time);
}

// A looping animation of 2 seconds at time 5 ends its pass at (2 + 1) * 2 = 6. One that plays once
// and is over ends now, so `add` starts its successor at once.
double SkeletonPlayer::Playback::getEndOfPass() const {
    const double duration = animation->duration;
    return loop && duration > 0 ? (std::floor(time / duration) + 1) * duration : std::max(duration, time);
}

void SkeletonPlayer::set(int track, const Animation& animation, bool loop) {
    tracks[track].queue.clear();
    _switchTo(tracks[track], {&animation, loop});
}

void SkeletonPlayer::add(int track, const Animation& animation, bool loop, float delay) {
    if (!tracks.contains(track)) {
        set(track, animation, loop);
        return;
    }
    auto& queue = tracks[track].queue;
    const Playback& before = queue.empty() ? tracks[track].current : queue.back();
    const double startAt = delay > 0 ? delay : before.getEndOfPass();
    if (queue.empty() && startAt <= before.time) {
        set(track, animation, loop);
    } else {
        queue.push_back({.animation = &animation, .loop = loop, .startAt = startAt});
    }
}

void SkeletonPlayer::_switchTo(Track& track, const Playback& next) {
    const auto mix = mixes.find({track.current.animation, next.animation});
    track.mixDuration = mix == mixes.end() ? 0 : mix->second;
    // Copies the outgoing playback before it is overwritten. `fading` is set only with a mix above
    // zero, which `applyTo` divides by.
    track.fading = track.mixDuration > 0 ? std::optional(track.current) : std::nullopt;
    track.current = next;
}

std::string SkeletonPlayer::getCurrentName(int track) const {
    const auto found = tracks.find(track);
    return found == tracks.end() ? "" : found->second.current.animation->name;
}

std::vector<std::string> SkeletonPlayer::getQueuedNames(int track) const {
    std::vector<std::string> names;
    if (const auto found = tracks.find(track); found != tracks.end()) {
        for (const Playback& playback : found->second.queue) names.push_back(playback.animation->name);
    }
    return names;
}

void SkeletonPlayer::advance(float dt) {
    for (auto& [number, track] : tracks) {
        track.current.time += dt;
        if (track.fading) track.fading->time += dt;

        while (!track.queue.empty() && track.current.time >= track.queue.front().startAt) {
            Playback next = track.queue.front();
            track.queue.pop_front();
            // Carries the overshoot along: a switch due at 2 and made at 2.1 starts the next
            // animation at 0.1.
            next.time = track.current.time - next.startAt;
            _switchTo(track, next);
        }
        if (track.current.time >= track.mixDuration) track.fading.reset();
    }
}

void SkeletonPlayer::applyTo(SkeletonPose& pose, const SkeletonData& data) {
    for (const auto& [number, track] : tracks) {
        if (track.fading) {
            // The fade starts from what lower tracks have posed, so both animations lie over the
            // same base.
            fadingPose = pose;
            fadingPose.apply(data, *track.fading->animation, track.fading->getTimeInPass());
        }
        pose.apply(data, *track.current.animation, track.current.getTimeInPass());
        // The old animation's share falls from 1 towards 0; at 0.1 of a 0.4 second mix it is 0.75.
        if (track.fading) pose.blendToward(fadingPose, 1 - static_cast<float>(track.current.time) / track.mixDuration);
    }
}
