/*
 * Wraps the ordinary visit of a node in a clip rectangle, placed by the node's world transform.
 */
#include "engine/render/ClippingRectangleNode.h"

#include "engine/render/Renderer.h"

ClippingRectangleNode* ClippingRectangleNode::create() {
    return createRef<ClippingRectangleNode>();
}

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& region) {
    ClippingRectangleNode* node = create();
    node->setClippingRegion(region);
    return node;
}

void ClippingRectangleNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    // Kept in a local so that push and pop stay paired even if a flag changes during the visit.
    const bool clips = clippingEnabled && isVisible();
    if (clips) renderer.pushClipRect(clippingRegion, updateWorldTransform(parentToWorld));
    Node::visit(renderer, parentToWorld);
    if (clips) renderer.popClip();
}
