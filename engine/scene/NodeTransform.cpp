/*
 * Turns position, anchor, scale, rotation and skew into a matrix to the parent, and joins such
 * matrices into one to the world. Setters store their values, and a dirty flag makes
 * getNodeToParentTransform rebuild the matrix on demand. A normalised position is worked out from
 * the parent's size whenever the position or matrix is asked for. Drawing uses a cached world
 * matrix, while point conversions walk up the parents afresh.
 */
#include "engine/scene/Node.h"

namespace {

/// The turn about x, then y, then clockwise about z, as it looks from the front.
Affine rotationSeenFromFront(Vec3 degrees) {
    const float z = -toRadians(degrees.z);
    const Affine inPlane{std::cos(z), std::sin(z), -std::sin(z), std::cos(z)};
    if (degrees.x == 0 && degrees.y == 0) return inPlane;
    const float x = toRadians(degrees.x);
    const float y = toRadians(degrees.y);
    // Depth is dropped and only x and y remain. For (0, 180, 0) the factors are -1, 0, 0 and 1,
    // which mirrors x.
    return inPlane * Affine{std::cos(y), 0, std::sin(x) * std::sin(y), std::cos(x)};
}

}  // namespace

void Node::setPosition(Vec2 position) {
    _usesNormalizedPosition = false;
    _toParentDirty |= position != _position;
    _position = position;
}

Vec2 Node::getPosition() const {
    _followParentSize();
    return _position;
}

void Node::setNormalizedPosition(Vec2 fraction) {
    _normalizedPosition = fraction;
    _usesNormalizedPosition = true;
}

void Node::_followParentSize() const {
    if (!_usesNormalizedPosition || !_parent) return;
    // For a parent of 200 by 100, the fraction (0.5, 0.5) gives (100, 50). Only a changed result
    // marks the matrix dirty.
    const Vec2 position = _parent->getContentSize().at(_normalizedPosition);
    _toParentDirty |= position != _position;
    _position = position;
}

void Node::setAnchorPoint(Vec2 anchor) {
    _anchorPoint = anchor;
    _toParentDirty = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchorForPosition = ignore;
    _toParentDirty = true;
}

void Node::setContentSize(Size size) {
    _contentSize = size;
    _toParentDirty = true;
}

Rect Node::getBoundingBox() const {
    const Rect content({}, getContentSize());
    return getNodeToParentTransform().apply(content);
}

void Node::setScale(float scale) {
    Node::setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    _scale = {scaleX, scaleY};
    _toParentDirty = true;
}

void Node::setScaleX(float scaleX) {
    Node::setScale(scaleX, _scale.y);
}

void Node::setScaleY(float scaleY) {
    Node::setScale(_scale.x, scaleY);
}

void Node::setRotation(float degrees) {
    _toParentDirty |= degrees != _rotation.z;
    _rotation.z = degrees;
}

void Node::setRotation3D(Vec3 degrees) {
    _rotation = degrees;
    _toParentDirty = true;
}

void Node::setSkewX(float degrees) {
    _skew.x = degrees;
    _toParentDirty = true;
}

void Node::setSkewY(float degrees) {
    _skew.y = degrees;
    _toParentDirty = true;
}

const Affine& Node::getNodeToParentTransform() const {
    _followParentSize();
    if (!_toParentDirty) return _toParent;

    const Vec2 anchor = getAnchorPointInPoints();
    // The products are ordered so that a point is skewed first, then scaled, then rotated.
    _toParent = {_scale.x, 0, 0, _scale.y};
    if (_rotation != Vec3()) _toParent = rotationSeenFromFront(_rotation) * _toParent;
    if (_skew != Vec2())
        _toParent = _toParent * Affine{1, std::tan(toRadians(_skew.y)), std::tan(toRadians(_skew.x)), 1};
    const Vec2 anchorInParent = _ignoreAnchorForPosition ? _position + anchor : _position;
    // Shifts the matrix so that the anchor lands in its place. For a 100 by 100 node at (100,
    // 100), anchored at its centre and scaled by 2, the scaled anchor is (100, 100) and the origin
    // (0, 0); ignoring the anchor for position makes it (50, 50).
    const Vec2 origin = anchorInParent - _toParent.apply(anchor);
    _toParent.tx = origin.x;
    _toParent.ty = origin.y;

    _toParentDirty = false;
    // A separate flag, because a getter may rebuild this matrix between visits and the world
    // matrix must still follow.
    _toWorldDirty = true;
    return _toParent;
}

Affine Node::getNodeToWorldTransform() const {
    return _parent ? _parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

const Affine& Node::updateWorldTransform(const Affine& parentToWorld) {
    const Affine& toParent = getNodeToParentTransform();
    if (_toWorldDirty || parentToWorld != _parentToWorld) {
        _parentToWorld = parentToWorld;
        _toWorld = parentToWorld * toParent;
        _toWorldDirty = false;
    }
    return _toWorld;
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return getNodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return getNodeToWorldTransform().inverse().apply(world);
}

bool Node::containsWorldPoint(Vec2 world) const {
    return Rect({}, getContentSize()).containsPoint(convertToNodeSpace(world));
}
