#pragma once

#include "engine/widgets/Widget.h"

/// A panel, anchored at its bottom left. It can fill its box with a colour, clip its children to it, and stack them.
class Layout : public Widget {
public:
    /// `Vertical` stacks the child widgets from the top down, each across by its gravity, whenever it is drawn.
    enum class Type { Absolute, Vertical };
    enum class BackGroundColorType { None, Solid };
    /// A stencil turns with the panel; a scissor stays upright, and is cheaper.
    enum class ClippingType { Stencil, Scissor };

    static Layout* create();

    Layout();

    void setLayoutType(Type value) { type = value; }
    Type getLayoutType() const { return type; }
    /// Places the children now, without waiting for the next frame.
    void doLayout();

    /// The background lies behind all children, and fades with the panel's own opacity.
    void setBackGroundColorType(BackGroundColorType value) { backGroundType = value; }
    BackGroundColorType getBackGroundColorType() const { return backGroundType; }
    void setBackGroundColor(Color3B color) { backGroundColor = color; }
    Color3B getBackGroundColor() const { return backGroundColor; }
    void setBackGroundColorOpacity(uint8_t opacity) { backGroundOpacity = opacity; }
    uint8_t getBackGroundColorOpacity() const { return backGroundOpacity; }
    /// The three above in one call.
    void setSolidBackGround(Color4B color);

    void setClippingEnabled(bool on) { clippingEnabled = on; }
    bool isClippingEnabled() const { return clippingEnabled; }
    void setClippingType(ClippingType value) { clippingType = value; }
    ClippingType getClippingType() const { return clippingType; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    void _beginClip(Renderer& renderer, const Affine& toWorld) const;
    void _drawBackGround(Renderer& renderer, const Affine& toWorld) const;

    Type type = Type::Absolute;
    BackGroundColorType backGroundType = BackGroundColorType::None;
    Color3B backGroundColor{255, 255, 255};
    uint8_t backGroundOpacity = 255;
    ClippingType clippingType = ClippingType::Stencil;
    bool clippingEnabled = false;
};
