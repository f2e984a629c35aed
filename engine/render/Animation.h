#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

/// A row of sprite frames, each shown equally long. The `Animate` action plays it.
class Animation : public Ref {
public:
    using Frames = std::vector<RefPtr<SpriteFrame>>;

    static Animation* create();
    static Animation* createWithSpriteFrames(Frames frames, float delayPerUnit = 0, unsigned loops = 1);

    /// Null is skipped.
    void addSpriteFrame(SpriteFrame* frame);
    const Frames& getFrames() const { return frames; }

    /// Seconds that each frame is shown.
    float getDelayPerUnit() const { return delayPerUnit; }
    void setDelayPerUnit(float seconds) { delayPerUnit = seconds; }
    /// Seconds of one loop.
    float getDuration() const { return delayPerUnit * static_cast<float>(frames.size()); }
    unsigned getLoops() const { return loops; }
    void setLoops(unsigned count) { loops = count; }
    /// Whether the sprite goes back to the frame it had before, once the animation is over.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame = restore; }

private:
    Frames frames;
    float delayPerUnit = 0;
    unsigned loops = 1;
    bool restoreOriginalFrame = false;
};
