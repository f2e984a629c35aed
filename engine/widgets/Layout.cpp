/*
 * Draws a panel in a fixed order: place the children, draw the background, open the clip, draw the
 * children, close the clip. Placing comes first because the children are drawn from the positions
 * it sets. The vertical stack is worked out anew on every visit, so changed sizes or gravities
 * need no notice.
 */
#include "engine/widgets/Layout.h"

#include "engine/render/Renderer.h"

namespace {

/// The share of the spare width that lies to the widget's left.
float leftShare(Widget::Gravity gravity) {
    if (gravity == Widget::Gravity::CenterHorizontal) return 0.5f;
    return gravity == Widget::Gravity::Right ? 1 : 0;
}

}  // namespace

Layout* Layout::create() {
    return createRef<Layout>();
}

Layout::Layout() {
    setAnchorPoint(Anchor::kBottomLeft);
}

void Layout::setSolidBackGround(Color4B color) {
    backGroundType = BackGroundColorType::Solid;
    backGroundColor = color.rgb();
    backGroundOpacity = color.a;
}

void Layout::doLayout() {
    if (type != Type::Vertical) return;
    // The stack follows the children's sorted order, so sorting must precede the loop.
    sortAllChildren();
    float bottom = getContentSize().height;
    for (Node* child : getChildren()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (!widget) continue;
        const Size size = widget->getContentSize();
        const float left = (getContentSize().width - size.width) * leftShare(widget->getLayoutGravity());
        bottom -= size.height;
        // In a panel of 200 by 300, a first widget of 80 by 50, centred, gets left 60 and bottom
        // 250. Adding the anchor puts the box's corner there, whatever its anchor point.
        widget->setPosition(Vec2(left, bottom) + widget->getAnchorPointInPoints());
    }
}

void Layout::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    doLayout();
    const Affine& toWorld = updateWorldTransform(parentToWorld);
    _drawBackGround(renderer, toWorld);
    if (clippingEnabled) _beginClip(renderer, toWorld);
    Widget::visit(renderer, parentToWorld);
    if (clippingEnabled) renderer.popClip();
}

// Both kinds of clip are closed by the one popClip in visit.
void Layout::_beginClip(Renderer& renderer, const Affine& toWorld) const {
    const Rect box({}, getContentSize());
    if (clippingType == ClippingType::Scissor) {
        renderer.pushClipRect(box, toWorld);
        return;
    }
    renderer.beginStencil(1, false);
    renderer.addRect(box, Colors::kWhite, getGlobalZOrder(), toWorld);
    renderer.endStencil();
}

void Layout::_drawBackGround(Renderer& renderer, const Affine& toWorld) const {
    // Half of half: 128 * 128 / 255 is cut to 64.
    const auto opacity = static_cast<uint8_t>(backGroundOpacity * getDisplayedOpacity() / 255);
    if (backGroundType == BackGroundColorType::None || opacity == 0) return;
    renderer.addRect({{}, getContentSize()}, {backGroundColor, opacity}, getGlobalZOrder(), toWorld);
}
