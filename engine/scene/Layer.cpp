/*
 * Builds a node as large as the director's design size, read once at construction.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

Layer* Layer::create() {
    return createRef<Layer>();
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    Node::setAnchorPoint(Anchor::kCentre);
    Node::setContentSize(Director::getInstance()->getWinSize());
}
