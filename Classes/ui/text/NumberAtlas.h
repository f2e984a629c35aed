#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "ui/text/CountingValue.h"
#include "ui/text/WidthFit.h"

/// A short text, in practice a number, drawn with one sprite for each character. Like VeltoLabel it counts toward a
/// number and shrinks to fit a width. A minus sign is drawn with the frame of 's'; a character without a frame is
/// logged and takes no room.
class NumberAtlas : public SpriteBatchNode {
public:
    /// `charMapFormat` names a character's frame: "%c" stands for the character, "%d" for its code.
    /// Null when it names no frame for '0' or 'a'.
    static NumberAtlas* create(const std::string& text, const std::string& charMapFormat);

    using SpriteBatchNode::init;
    bool init(const std::string& initialText, const std::string& format);

    /// Stops a count.
    virtual void setString(const std::string& newText);
    const std::string& getString() const { return text; }
    const std::string& getCharMapFormat() const { return charMapFormat; }

    virtual void setStringWithIntValue(int newValue) { setIntValue(newValue); }
    virtual void setIntValue(int newValue);
    /// Counts from the number on display to `newValue`, one step a frame.
    virtual void setIntValueInStep(int newValue) { value.countTo(newValue); }
    int getIntValue() const { return value.getTarget(); }
    void setOneStepChangeValueSpeed(int speed) { value.setSpeed(speed); }

    void setTextColor(const Color3B& color);
    const Color3B& getTextColor() const { return textColor; }
    /// Extra space after every character, the last one too.
    void setMargin(float newMargin);

    /// The atlas always scales evenly, and a fixed width never scales it above this.
    using SpriteBatchNode::setScale;
    void setScale(float scale) override { widthFit.setScale(scale); }
    void setScaleX(float scale) override { widthFit.setScale(scale); }
    void setScaleY(float scale) override { widthFit.setScale(scale); }
    /// The widest the atlas may appear; 0 for no limit.
    void setFixedWidth(float width) { widthFit.setFixedWidth(width); }

protected:
    /// Shows a text without stopping a count.
    virtual void _setString(const std::string& newText);

    std::vector<RefPtr<Sprite>> characterSprites;  // in text order, each tagged with its character's code

private:
    std::string _frameName(char character) const;
    Sprite* _createSingleNumber(char character);
    void _setSingleNumber(Sprite* sprite, char character);
    void _layOut();
    std::string _shownValueText() const;

    std::string text;
    std::string charMapFormat;
    std::array<RefPtr<SpriteFrame>, 10> digitFrames;
    Color3B textColor{255, 255, 255};
    float margin = 0;
    CountingValue value{*this, [this] { _setString(_shownValueText()); }};
    WidthFit widthFit{*this, -1};
};
