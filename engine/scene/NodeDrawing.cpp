/*
 * Works out the colour a node shows from its own and its parent's, and draws the tree. A change of
 * colour runs down through cascading nodes until one shows the same as before. A visit brings the
 * world transform up to date, sorts the children, then draws those below z 0, the node itself, and
 * the rest.
 */
#include "engine/scene/Node.h"

namespace {

uint8_t multiply(uint8_t channel, uint8_t factor) {
    // Rounds down: 128 times 128 is 16384, which over 255 gives 64. A factor of 255 changes
    // nothing.
    return static_cast<uint8_t>(channel * factor / 255);
}

}  // namespace

void Node::setVisible(bool visible) {
    _visible = visible;
}

bool Node::isVisibleInTree() const {
    return _visible && (!_parent || _parent->isVisibleInTree());
}

void Node::setOpacity(uint8_t opacity) {
    _ownColor.a = opacity;
    _refreshDisplayedColor();
}

void Node::setColor(Color3B color) {
    _ownColor = {color, _ownColor.a};
    _refreshDisplayedColor();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    _cascadeOpacity = enabled;
    _refreshChildrenColor();
}

void Node::setCascadeColorEnabled(bool enabled) {
    _cascadeColor = enabled;
    _refreshChildrenColor();
}

void Node::updateColor() {}

void Node::_refreshDisplayedColor() {
    // Starts from the node's own colour, so that repeated refreshes do not tint it twice.
    Color4B shown = _ownColor;
    if (_parent && _parent->_cascadeOpacity) shown.a = multiply(shown.a, _parent->_displayedColor.a);
    if (_parent && _parent->_cascadeColor) {
        const Color4B tint = _parent->_displayedColor;
        shown = {multiply(shown.r, tint.r), multiply(shown.g, tint.g), multiply(shown.b, tint.b), shown.a};
    }
    if (shown == _displayedColor) return;
    _displayedColor = shown;
    updateColor();
    if (_cascadeOpacity || _cascadeColor) _refreshChildrenColor();
}

void Node::_refreshChildrenColor() {
    for (Node* child : _children) child->_refreshDisplayedColor();
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!_visible) return;
    // A copy, since a child's visit may recompute this node's stored transform.
    const Affine toWorld = updateWorldTransform(parentToWorld);
    sortAllChildren();
    // By index: a child's visit may change the list.
    size_t next = 0;
    for (; next < _children.size() && _children[next]->_localZ < 0; ++next) _children[next]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; next < _children.size(); ++next) _children[next]->visit(renderer, toWorld);
}

void Node::draw(Renderer&, const Affine&) {}
