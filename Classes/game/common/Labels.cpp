/*
 * Makes text labels and digit-sprite numbers, styles them and adds them to a parent. Text by id
 * takes the same path as literal text: the label is first made with an empty string and then given
 * its id. Returned pointers are for further setup, as the nodes are already in the tree.
 */
#include "game/common/Labels.h"

#include "core/LanguageManager.h"
#include "engine/base/Log.h"
#include "ui/text/NumberAtlas.h"
#include "ui/text/VeltoLabel.h"

std::string localized(const std::string& textId) {
    return LanguageManager::getInstance()->getStringByTextID(textId);
}

VeltoLabel* addLabel(Node* parent, const std::string& text, Vec2 position, const LabelStyle& style) {
    // The shadow is switched through its offset: without one the offset is zero, while the colour
    // is passed either way. Only wrapping text has its lines centred.
    VeltoLabel* label = VeltoLabel::create({
        .fontName = style.font,
        .textColor = style.color,
        .fontSize = style.size,
        .shadowOffset = style.shadow ? Size(0, -2) : Size(),
        .shadowColor = style.shadowColor,
        .hAlignment = style.wrapWidth > 0 ? TextHAlignment::Center : TextHAlignment::Left,
    });
    // Both width limits are set before the string, so they are in force when the text arrives.
    label->setMaxLineWidth(style.wrapWidth);
    label->setFixedWidth(style.fitWidth);
    label->setString(text);
    label->setAnchorPoint(style.anchor);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

VeltoLabel* addText(Node* parent, const std::string& textId, Vec2 position, const LabelStyle& style) {
    VeltoLabel* label = addLabel(parent, "", position, style);
    label->setStringWithID(textId);
    return label;
}

NumberAtlas* addNumber(Node* parent, const std::string& text, const std::string& digitFrames, Vec2 position,
                       Vec2 anchor, int z) {
    NumberAtlas* number = NumberAtlas::create(text, digitFrames);
    if (!number) {
        Log::error("Labels: the digit set {} is not loaded", digitFrames);
        // A default-made atlas takes the place of the failed one, so callers need no null check
        // before they position or update the number.
        number = makeRef<NumberAtlas>();
    }
    number->setAnchorPoint(anchor);
    number->setPosition(position);
    parent->addChild(number, z);
    return number;
}
