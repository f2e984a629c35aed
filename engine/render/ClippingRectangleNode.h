#pragma once

#include "engine/scene/Node.h"

/// Shows its children only inside a rectangle, which moves and scales with the node but stays upright.
class ClippingRectangleNode : public Node {
public:
    static ClippingRectangleNode* create();
    static ClippingRectangleNode* create(const Rect& region);

    /// In the node's own coordinates.
    void setClippingRegion(const Rect& region) { clippingRegion = region; }
    const Rect& getClippingRegion() const { return clippingRegion; }
    void setClippingEnabled(bool enabled) { clippingEnabled = enabled; }
    bool isClippingEnabled() const { return clippingEnabled; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    Rect clippingRegion;
    bool clippingEnabled = true;
};
