/*
 * Keeps the fill as the node's own colour, opacity and content size, and submits it as one
 * rectangle on each draw, so changing those properties changes the fill.
 */
#include "engine/render/LayerColor.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

LayerColor* LayerColor::create() {
    return createRef<LayerColor>();
}

LayerColor* LayerColor::create(Color4B color) {
    LayerColor* layer = create();
    layer->initWithColor(color);
    return layer;
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    LayerColor* layer = create();
    layer->initWithColor(color, width, height);
    return layer;
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(Color4B color) {
    const Size screen = Director::getInstance()->getWinSize();
    return initWithColor(color, screen.width, screen.height);
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
    // Named in full because the virtual `init()` leads back here and would recurse without end.
    if (!Layer::init()) return false;
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const Affine& toWorld) {
    // The colour goes in with straight alpha; `addRect` premultiplies it.
    renderer.addRect(Rect(Vec2(), getContentSize()), Color4B(getDisplayedColor(), getDisplayedOpacity()),
                     getGlobalZOrder(), toWorld);
}
