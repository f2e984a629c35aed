/*
 * Makes frames and buttons for the tests without files: an image becomes a texture, then a frame
 * in the shared cache, from which a button is created by name.
 */
#pragma once

#include <string>

#include "engine/render/SpriteFrameCache.h"
#include "ui/buttons/SpriteButton.h"

inline SpriteFrame* addFrame(const std::string& name, Image image) {
    auto* frame = SpriteFrame::createWithTexture(Texture2D::create(std::move(image)));
    SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    return frame;
}

inline SpriteFrame* addPlainFrame(const std::string& name, int width, int height,
                                  Color4B color = {100, 100, 100, 255}) {
    return addFrame(name, Image(width, height, color));
}

/// A grey button of 100 x 100 that counts its clicks.
inline SpriteButton* addCountingButton(Node* parent, Vec2 position, int& clicks) {
    addPlainFrame("grey", 100, 100);
    auto* button = SpriteButton::create("grey");
    button->setPosition(position);
    // The counter is held by reference, so it must outlive the button and its pending clicks.
    button->setCallback([&clicks] { ++clicks; });
    parent->addChild(button);
    return button;
}

inline Vec2 centreOnScreen(const Node* node) {
    return node->convertToWorldSpace(node->getContentSize().centre());
}
