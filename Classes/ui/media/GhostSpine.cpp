/*
 * Shows a skeleton either directly, as a child of the holder, or through a render texture that a
 * scheduled update redraws. Loading, resizing and switching the mode all lead to _createTexture,
 * which does nothing until ghost mode, a skeleton and a usable size have come together, so these
 * may arrive in any order. The holder must exist before loading or switching, so init comes first.
 */
#include "ui/media/GhostSpine.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "ui/media/SpineNode.h"

namespace {
constexpr const char* kUpdateGhost = "updateGhost";
}

GhostSpine* GhostSpine::create() {
    return createRef<GhostSpine>();
}

GhostSpine* GhostSpine::create(const std::string& name, Size size, Vec2 anchor, bool ghost) {
    GhostSpine* node = create();
    node->loadSpine(name, size, anchor);
    node->setGhostEnabled(ghost);
    return node;
}

bool GhostSpine::init() {
    if (!Node::init()) return false;
    holder = Node::create();
    holder->setCascadeOpacityEnabled(true);
    addChild(holder);
    setCascadeOpacityEnabled(true);
    return true;
}

void GhostSpine::loadSpine(const std::string& name, Size size, Vec2 anchor, float scale) {
    if (skeleton) skeleton->removeFromParent();
    skeleton = name.empty() ? nullptr : SpineNode::create(name, scale);
    if (skeleton) {
        holder->addChild(skeleton);
    } else {
        // Without a skeleton nothing would redraw the texture, and the last figure would stay in
        // it.
        _removeTexture();
    }
    setContentSize(size);
    setAnchorPoint(anchor);
    // A new skeleton has not been hidden yet and may still lack a texture, so the current mode is
    // applied again.
    setGhostEnabled(ghostEnabled);
}

std::string GhostSpine::getFileName() const {
    return skeleton ? skeleton->getFileName() : "";
}

void GhostSpine::setAnimation(int track, const std::string& name, bool loop) {
    if (skeleton) skeleton->setAnimation(track, name, loop);
}

void GhostSpine::addAnimation(int track, const std::string& name, bool loop, float delay) {
    if (skeleton) skeleton->addAnimation(track, name, loop, delay);
}

void GhostSpine::setMix(const std::string& from, const std::string& to, float duration) {
    if (skeleton) skeleton->setMix(from, to, duration);
}

void GhostSpine::clearTrack(int track) {
    if (skeleton) skeleton->clearTrack(track);
}

void GhostSpine::clearTracks() {
    if (skeleton) skeleton->clearTracks();
}

void GhostSpine::setGhostEnabled(bool enabled) {
    ghostEnabled = enabled;
    // In ghost mode the node's opacity must reach the figure only through the texture. If the
    // holder passed it on as well, a node at half opacity would show the figure at 0.5 * 0.5 =
    // 0.25.
    holder->setCascadeOpacityEnabled(!enabled);
    if (skeleton) skeleton->setVisible(!enabled);
    if (enabled) {
        _createTexture();
        resumeUpdateGhost();
    } else {
        _removeTexture();
        unschedule(kUpdateGhost);
    }
}

void GhostSpine::resumeUpdateGhost() {
    if (ghostEnabled) schedule([this](float dt) { updateGhost(dt); }, kUpdateGhost);
}

void GhostSpine::updateGhost(float) {
    if (!skeleton || !texture) return;
    texture->beginWithClear(0, 0, 0, 0);
    // The skeleton is hidden in ghost mode, so it needs the forced visit. The identity transform
    // keeps the node's own place in the scene out of the picture.
    skeleton->visitForced(Director::getInstance()->getRenderer(), Affine());
    texture->end();
}

Sprite* GhostSpine::getSprite() const {
    return texture ? texture->getSprite() : nullptr;
}

void GhostSpine::setContentSize(Size size) {
    // The texture keeps the pixel size it was made with, so a changed size needs a new one; an
    // equal size leaves it alone.
    if (size != getContentSize()) _removeTexture();
    Node::setContentSize(size);
    if (holder) holder->setContentSize(size);
    _createTexture();
}

void GhostSpine::setAnchorPoint(Vec2 anchor) {
    Node::setAnchorPoint(anchor);
    _placeAtAnchor();
}

void GhostSpine::_createTexture() {
    const Size size = getContentSize();
    // A side below 1 would be cut to 0 pixels by the casts that follow.
    if (texture || !ghostEnabled || !skeleton || size.width < 1 || size.height < 1) return;
    texture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!texture) return;

    texture->setContentSize(size);
    texture->setCascadeOpacityEnabled(true);
    getSprite()->setBlendFunc(Blend::kStraightAlpha);
    getSprite()->getTexture()->setAntiAliasTexParameters();
    addChild(texture);
    // A new texture has not been placed yet, and the anchor may have been set long before.
    _placeAtAnchor();
}

void GhostSpine::_removeTexture() {
    if (texture) texture->removeFromParent();
    texture.reset();
}

void GhostSpine::_placeAtAnchor() {
    const Vec2 anchor = getAnchorPoint();
    if (skeleton) skeleton->setNormalizedPosition(anchor);
    if (!texture) return;
    for (Node* node : std::initializer_list<Node*>{texture, getSprite()}) {
        node->setAnchorPoint(anchor);
        node->setNormalizedPosition(anchor);
    }
}
