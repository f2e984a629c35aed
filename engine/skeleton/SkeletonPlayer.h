#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/skeleton/SkeletonPose.h"

/// The tracks of one skeleton: what plays on each, what waits behind it and what is still fading out.
/// `SkeletonAnimation` describes the rules.
class SkeletonPlayer {
public:
    using Animation = SkeletonData::Animation;

    void set(int track, const Animation& animation, bool loop);
    void add(int track, const Animation& animation, bool loop, float delay);
    void setMix(const Animation& from, const Animation& to, float duration) { mixes[{&from, &to}] = duration; }
    void clear(int track) { tracks.erase(track); }
    void clearAll() { tracks.clear(); }

    bool isEmpty() const { return tracks.empty(); }
    std::string getCurrentName(int track) const;
    std::vector<std::string> getQueuedNames(int track) const;

    void advance(float dt);
    void applyTo(SkeletonPose& pose, const SkeletonData& data);

private:
    struct Playback {
        const Animation* animation = nullptr;
        bool loop = false;
        double time = 0;     // since it started, over all passes
        double startAt = 0;  // while queued: on the clock of the playback before it

        float getTimeInPass() const;
        double getEndOfPass() const;
    };
    struct Track {
        Playback current;
        std::deque<Playback> queue;
        std::optional<Playback> fading;
        float mixDuration = 0;
    };

    void _switchTo(Track& track, const Playback& next);

    std::map<int, Track> tracks;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes;
    SkeletonPose fadingPose;  // kept only for its memory
};
