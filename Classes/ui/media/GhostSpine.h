#pragma once

#include <string>

#include "engine/scene/Node.h"

class RenderTexture;
class SpineNode;
class Sprite;

/// Holds a skeleton, with its root at the anchor point. In ghost mode the figure is drawn into a texture each frame and
/// shown as one flat picture, so that it fades as a whole and its parts do not show through each other; whatever
/// reaches outside the content size is then cut off.
class GhostSpine : public Node {
public:
    static GhostSpine* create();
    static GhostSpine* create(const std::string& name, Size size, Vec2 anchor, bool ghost);

    bool init() override;

    /// Replaces the skeleton. An empty name, or files that cannot be read, leave the node without one.
    void loadSpine(const std::string& name, Size size, Vec2 anchor, float scale = 1);
    /// May be null.
    SpineNode* getSpineNode() const { return skeleton; }
    std::string getFileName() const;

    /// These do nothing without a skeleton.
    void setAnimation(int track, const std::string& name, bool loop);
    void addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void setMix(const std::string& from, const std::string& to, float duration);
    void clearTrack(int track);
    void clearTracks();

    void setGhostEnabled(bool enabled);
    bool isGhostEnabled() const { return ghostEnabled; }
    /// For an owner that has unscheduled everything.
    void resumeUpdateGhost();
    virtual void updateGhost(float dt);
    /// The flat picture; null outside ghost mode.
    Sprite* getSprite() const;

    void setContentSize(Size size) override;
    void setAnchorPoint(Vec2 anchor) override;

private:
    void _createTexture();
    void _removeTexture();
    void _placeAtAnchor();

    RefPtr<Node> holder;
    RefPtr<SpineNode> skeleton;
    RefPtr<RenderTexture> texture;
    bool ghostEnabled = false;
};
