#pragma once

#include "engine/widgets/Layout.h"

/// A child for a layer that may be larger than the screen: it covers just the part of that layer that is on screen.
class LayerLayoutInWindow : public Layout {
public:
    static LayerLayoutInWindow* create(Node* target = nullptr);
    using Layout::init;
    virtual bool init(Node* target);

    /// Fits the layout to where the target is now.
    void setTargetLayer(Node* target);
    Node* getTargetLayer() const { return targetLayer; }
    /// A node that stays at the layout's centre; made on first use.
    Node* getCenterHolder();
    void showDebugMask(bool show);

private:
    void _centreHolder();

    Node* targetLayer = nullptr;
    Node* centerHolder = nullptr;
};
