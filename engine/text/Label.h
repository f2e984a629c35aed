#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

/// A font file, found through the search paths, and a size in design pixels.
struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;
};

/// A UTF-8 text, anchored at its middle, in a TrueType font or, until it is given one, in the system font.
/// The content size follows every change at once: it is the box where one is set, and otherwise the text's own size.
class Label : public Node {
public:
    static Label* create();
    /// Null, with a logged error, when the font cannot be loaded.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);
    static Label* createWithSystemFont(const std::string& text, float fontSize);

    /// Set for a language that reads right to left, so that screens can mirror their layout.
    /// Shaping does not need it: every text runs in the direction of its own letters.
    static void setArabic(bool on);
    static bool isArabic();

    Label();
    /// Does not call the virtual `init()` or `setString`.
    bool initWithTTF(const TTFConfig& config, const std::string& text = "",
                     TextHAlignment alignment = TextHAlignment::Left, float maxLineWidth = 0);

    virtual void setString(const std::string& newText);
    const std::string& getString() const { return text; }
    int getStringNumLines() const { return layout.lineCount; }

    /// An empty file name is the system font. A font that cannot be loaded logs an error, changes nothing and gives
    /// false.
    bool setTTFConfig(const TTFConfig& config);
    TTFConfig getTTFConfig() const { return {fontFile, style.fontSize}; }
    /// Changes the size, whichever font is in use.
    void setSystemFontSize(float size);
    float getLineHeight() const;

    void setTextColor(Color4B color) { textColor = color; }
    Color4B getTextColor() const { return textColor; }
    /// `offset` is y up.
    void enableShadow(Color4B color, Size offset);
    void disableShadow() { shadowEnabled = false; }
    bool isShadowEnabled() const { return shadowEnabled; }
    Color4B getShadowColor() const { return shadowColor; }
    Size getShadowOffset() const { return shadowOffset; }
    void enableOutline(Color4B color, float size);
    void disableOutline() { enableOutline(outlineColor, 0); }
    float getOutlineSize() const { return style.outlineSize; }
    Color4B getOutlineColor() const { return outlineColor; }

    /// The box that the text is wrapped and aligned in; 0 leaves that side free.
    void setDimensions(float width, float height);
    Size getDimensions() const { return style.box; }
    /// Where lines wrap while the box has no width; 0 for nowhere.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return style.maxLineWidth; }
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical);
    void setHorizontalAlignment(TextHAlignment alignment) { setAlignment(alignment, style.vAlignment); }
    void setVerticalAlignment(TextVAlignment alignment) { setAlignment(style.hAlignment, alignment); }
    TextHAlignment getHorizontalAlignment() const { return style.hAlignment; }
    TextVAlignment getVerticalAlignment() const { return style.vAlignment; }
    void enableWrap(bool enabled);
    bool isWrapEnabled() const { return style.wrap; }
    /// Lets a line end in the middle of a word.
    void setLineBreakWithoutSpace(bool enabled);
    void setAdditionalKerning(float spacing);
    float getAdditionalKerning() const { return style.letterSpacing; }
    void setLineSpacing(float spacing);
    float getLineSpacing() const { return style.lineSpacing; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct GlyphQuad {
        RefPtr<Texture2D> page;
        Quad quad;
    };
    using GlyphQuads = std::vector<GlyphQuad>;

    template <typename T>
    void _setStyle(T TextStyle::*field, T value);
    const Font* _font() const;
    void _layOut();
    GlyphQuads _rasterize(float outlineSize) const;
    void _drawGlyphs(Renderer& renderer, Affine toWorld, Vec2 offset, const GlyphQuads& glyphs, Color4B color) const;

    std::string text;
    std::string fontFile;
    std::shared_ptr<const Font> font;  // null for the system font
    TextStyle style;
    Color4B textColor{255, 255, 255, 255};
    Color4B outlineColor{0, 0, 0, 255};
    Color4B shadowColor{0, 0, 0, 255};
    Size shadowOffset;
    bool shadowEnabled = false;

    TextLayout layout;
    GlyphQuads fillQuads;
    GlyphQuads outlineQuads;
    float rasterScale = 0;  // glyph pixels per design pixel of the quads; 0 while they are out of date
};
