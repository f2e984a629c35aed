/*
 * Holds the texture its child sprites lie on; a null one is stored too, but init reports it as
 * failure.
 */
#include "engine/render/SpriteBatchNode.h"

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture) {
    SpriteBatchNode* node = createRef<SpriteBatchNode>();
    return node->initWithTexture(texture) ? node : nullptr;
}

bool SpriteBatchNode::initWithTexture(Texture2D* newTexture, size_t /*capacity*/) {
    texture = newTexture;
    return newTexture != nullptr;
}
