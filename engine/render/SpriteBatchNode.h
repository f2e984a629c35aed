#pragma once

#include <string>

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

/// A parent for sprites that all lie on one texture, which it keeps alive. The renderer makes one draw call of them.
class SpriteBatchNode : public Node {
public:
    static constexpr size_t kDefaultCapacity = 29;

    static SpriteBatchNode* createWithTexture(Texture2D* texture);

    /// Fails without a texture. `capacity` is how many sprites to expect, not a limit.
    bool initWithTexture(Texture2D* texture, size_t capacity = kDefaultCapacity);

    Texture2D* getTexture() const { return texture.get(); }
    void setTexture(Texture2D* newTexture) { texture = newTexture; }

private:
    RefPtr<Texture2D> texture;
};
