#pragma once

#include "engine/scene/Node.h"

/// Shows its children only inside the shape of another node, the stencil, or only outside it when inverted.
/// The stencil is no child and is never seen, but lies in this node's coordinates and runs its actions while this
/// node is in the running scene. No stencil, or a hidden one, is an empty shape.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    void setStencil(Node* node);
    Node* getStencil() const { return stencil.get(); }
    /// Below 1, the shape is the stencil's pixels whose alpha is above the threshold. At 1, the default, it is the
    /// stencil's whole rectangles.
    void setAlphaThreshold(float threshold) { alphaThreshold = threshold; }
    float getAlphaThreshold() const { return alphaThreshold; }
    void setInverted(bool on) { inverted = on; }
    bool isInverted() const { return inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    RefPtr<Node> stencil;
    float alphaThreshold = 1;
    bool inverted = false;
};
