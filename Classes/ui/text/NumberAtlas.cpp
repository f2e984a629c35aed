/*
 * Draws a text as a row of sprites, one for each character, with frames looked up by a name built
 * from a format. Setting a text keeps the sprites already there, changes those whose character
 * differs, adds or removes the rest, and then places them side by side. A number takes the same
 * path once its shown value has been turned into a text.
 */
#include "ui/text/NumberAtlas.h"

#include <algorithm>

#include "engine/render/SpriteFrameCache.h"

namespace {

int codeOf(char character) {
    // Without the cast, bytes above 127 would be negative where char is signed.
    return static_cast<unsigned char>(character);
}

}  // namespace

NumberAtlas* NumberAtlas::create(const std::string& text, const std::string& charMapFormat) {
    return createRef<NumberAtlas>(text, charMapFormat);
}

bool NumberAtlas::init(const std::string& initialText, const std::string& format) {
    charMapFormat = format;
    const auto findFrame = [this](char character) {
        return SpriteFrameCache::getInstance()->findSpriteFrame(_frameName(character));
    };
    SpriteFrame* zero = findFrame('0');
    // A set without a '0' can still supply its texture through 'a'; with neither frame, init
    // fails.
    SpriteFrame* first = zero ? zero : findFrame('a');
    if (!first || !initWithTexture(first->getTexture())) return false;

    if (zero) {
        for (char digit = '0'; digit <= '9'; ++digit) digitFrames[digit - '0'] = findFrame(digit);
    }
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setString(initialText);
    return true;
}

// The format may come from a layout file, so it is never handed to printf.
std::string NumberAtlas::_frameName(char character) const {
    std::string name = charMapFormat;
    // "%c" wins over "%d", and only the first one found is replaced: for 'A', "n%c.png" gives
    // "nA.png" and "n%d.png" gives "n65.png".
    if (const size_t at = name.find("%c"); at != std::string::npos) return name.replace(at, 2, 1, character);
    if (const size_t at = name.find("%d"); at != std::string::npos) {
        return name.replace(at, 2, std::to_string(codeOf(character)));
    }
    return name;
}

void NumberAtlas::setString(const std::string& newText) {
    // A count still running would replace the new text at its next step.
    value.stop();
    _setString(newText);
}

void NumberAtlas::_setString(const std::string& newText) {
    if (text == newText) return;
    text = newText;

    while (characterSprites.size() > text.size()) {
        characterSprites.back()->removeFromParent();
        characterSprites.pop_back();
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (i < characterSprites.size()) {
            _setSingleNumber(characterSprites[i], text[i]);
        } else {
            characterSprites.emplace_back(_createSingleNumber(text[i]));
        }
    }
    _layOut();
    widthFit.refresh();
}

Sprite* NumberAtlas::_createSingleNumber(char character) {
    auto* sprite = Sprite::create();
    sprite->setIgnoreAnchorPointForPosition(true);
    sprite->setColor(textColor);
    _setSingleNumber(sprite, character);
    addChild(sprite);
    return sprite;
}

void NumberAtlas::_setSingleNumber(Sprite* sprite, char character) {
    // The tag records the character on show, so an unchanged one costs no lookup.
    if (sprite->getTag() == codeOf(character)) return;
    sprite->setTag(codeOf(character));

    SpriteFrame* frame = character >= '0' && character <= '9' ? digitFrames[character - '0'].get() : nullptr;
    if (!frame) frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(_frameName(character));
    // A character without a frame gets a fresh one, so that a reused sprite does not go on showing
    // its former character.
    sprite->setSpriteFrame(frame ? frame : SpriteFrame::create());
}

void NumberAtlas::_layOut() {
    Size size;
    for (Sprite* sprite : characterSprites) {
        sprite->setPositionX(size.width);
        // The margin follows the last sprite too: three of width 10 with a margin of 2 make 36.
        size.width += sprite->getContentSize().width + margin;
        size.height = std::max(size.height, sprite->getContentSize().height);
    }
    setContentSize(size);
}

void NumberAtlas::setMargin(float newMargin) {
    margin = newMargin;
    _layOut();
}

void NumberAtlas::setTextColor(const Color3B& color) {
    textColor = color;
    for (Sprite* sprite : characterSprites) sprite->setColor(color);
}

void NumberAtlas::setIntValue(int newValue) {
    value.jumpTo(newValue);
    setString(_shownValueText());
}

std::string NumberAtlas::_shownValueText() const {
    std::string digits = std::to_string(value.getShown());
    // A minus sign is looked up as 's', so -42 becomes "s42".
    if (digits.front() == '-') digits.front() = 's';
    return digits;
}
