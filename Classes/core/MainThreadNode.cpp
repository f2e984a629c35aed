/*
 * Caches the `GameUtils` singleton in `init`, which must therefore succeed before the first visit.
 */
#include "core/MainThreadNode.h"

#include "core/GameUtils.h"

bool MainThreadNode::init() {
    if (!Node::init()) return false;
    setTag(kTag);
    utils = GameUtils::getInstance();
    return true;
}

void MainThreadNode::visit(Renderer&, const Affine&) {
    utils->_checkOnceMainThread();
}
