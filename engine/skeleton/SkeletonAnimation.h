#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

class SkeletonPlayer;
struct SkeletonData;
struct SkeletonPose;

/// A figure of pictures on bones, with its root at the node's origin. It takes the node's colour and opacity, and
/// animates while it is in the running scene. docs/skeletons.md describes its files.
///
/// Animations play on numbered tracks; a higher track overrides a lower one in whatever it keys.
/// An unknown animation or skin is logged as an error, changes nothing and gives false.
class SkeletonAnimation : public Node {
public:
    /// A missing or garbled file is logged as an error and gives null. `scale` multiplies every length.
    static SkeletonAnimation* create(const std::string& jsonFile, const std::string& atlasFile, float scale = 1);

    SkeletonAnimation();
    ~SkeletonAnimation() override;
    /// Does not call the virtual `init()`.
    bool initWithFiles(const std::string& jsonFile, const std::string& atlasFile, float scale = 1);

    /// Starts at once and drops the track's queue.
    bool setAnimation(int track, const std::string& name, bool loop);
    /// Starts at once on an empty or ended track, and otherwise when the pass before it ends, even that of a loop.
    /// With a `delay` above 0 it starts that many seconds after the animation before it started instead.
    bool addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    /// Cross-fades for `duration` whenever `to` follows `from` on a track.
    bool setMix(const std::string& from, const std::string& to, float duration);
    /// Clearing freezes the figure in its pose when no other track plays.
    void clearTrack(int track);
    void clearTracks();

    /// What the track plays or has ended on; "" when it is empty.
    std::string getCurrentAnimation(int track = 0) const;
    std::vector<std::string> getQueuedAnimations(int track = 0) const;

    bool setSkin(const std::string& name);
    /// Both in the order of the file.
    std::vector<std::string> getSkinNames() const;
    std::vector<std::string> getAnimationNames() const;

    /// Where a bone is now, in the node's own space; the origin for an unknown one.
    Vec2 getBonePosition(const std::string& bone) const;
    /// The name of the attachment that a slot shows now, or "".
    std::string getAttachmentName(const std::string& slot) const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    /// Its index in the data, or -1 after logging that it is unknown.
    int _findAnimation(const std::string& name) const;
    void _refreshPose();

    std::unique_ptr<SkeletonData> data;
    std::unique_ptr<SkeletonPlayer> player;
    std::unique_ptr<SkeletonPose> pose;
    int skin = -1;  // an index into the data's skins; at first there is only the default one
};
