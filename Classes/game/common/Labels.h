#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

class Node;
class NumberAtlas;
class VeltoLabel;

inline constexpr char kBoldFont[] = "ui/cfont.ttf";
inline constexpr char kLightFont[] = "ui/cfont_light.ttf";
/// Of the text on a window's cream panel.
inline constexpr Color4B kPanelTextColor{142, 18, 13, 255};
inline constexpr Color4B kTextShadowColor{96, 96, 96, 255};

/// How a label looks: `{.size = 28, .shadow = true}`. The default is bold, white and anchored at its middle.
struct LabelStyle {
    const char* font = kBoldFont;
    float size = 32;
    Color4B color{255, 255, 255, 255};
    bool shadow = false;  // 2 pixels down
    Color4B shadowColor = kTextShadowColor;
    Vec2 anchor = Anchor::kCentre;
    float fitWidth = 0;   // a longer text shrinks to this
    float wrapWidth = 0;  // a longer text breaks into centred lines
};

/// The dark red body text of a window.
constexpr LabelStyle panelText(float size, float wrapWidth = 436) {
    return {.font = kLightFont, .size = size, .color = kPanelTextColor, .wrapWidth = wrapWidth};
}

/// The dark red caption above the price on a gold button.
constexpr LabelStyle goldButtonText(float size) {
    return {.size = size,
            .color = {142, 22, 16, 255},
            .shadow = true,
            .shadowColor = {220, 220, 220, 255},
            .fitWidth = 216};
}

/// The text of this id in the player's language.
std::string localized(const std::string& textId);

VeltoLabel* addLabel(Node* parent, const std::string& text, Vec2 position, const LabelStyle& style = {});
/// The same, with the text of an id.
VeltoLabel* addText(Node* parent, const std::string& textId, Vec2 position, const LabelStyle& style = {});
/// A number in a digit set such as "game_number4_%c.png".
NumberAtlas* addNumber(Node* parent, const std::string& text, const std::string& digitFrames, Vec2 position,
                       Vec2 anchor = Anchor::kCentre, int z = 0);
