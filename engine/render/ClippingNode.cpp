/*
 * Passes the lifecycle calls on to the stencil by hand, since it is no child and Node doesn't know
 * it. The stencil enters before the children and exits after them. Drawing first records the
 * stencil's shape, then visits the children within it.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = createRef<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* node) {
    if (node == stencil) return;
    // While running, the old stencil must exit before its reference is dropped, and the new one
    // catches up on both enter calls.
    if (stencil && isRunning()) {
        stencil->onExitTransitionDidStart();
        stencil->onExit();
    }
    stencil = node;
    if (stencil && isRunning()) {
        stencil->onEnter();
        stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    if (stencil) stencil->onEnter();
    Node::onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    if (stencil) stencil->onEnterTransitionDidFinish();
    Node::onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    Node::onExitTransitionDidStart();
    if (stencil) stencil->onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    Node::onExit();
    if (stencil) stencil->onExit();
}

void ClippingNode::cleanup() {
    Node::cleanup();
    if (stencil) stencil->cleanup();
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    renderer.beginStencil(alphaThreshold, inverted);
    // Without a stencil the pass still opens and closes, which leaves the shape empty.
    if (stencil) stencil->visit(renderer, updateWorldTransform(parentToWorld));
    renderer.endStencil();
    Node::visit(renderer, parentToWorld);
    renderer.popClip();
}
