/*
 * Checks how labels measure, wrap, align and draw text, often by comparing the content size with
 * the bounds of one colour in a screenshot. Labels to be drawn are put on the scene with their
 * bottom left corner at a fixed point, while other texts are only measured, and the Arabic tests
 * also ask TextLayout directly for the order of the glyphs. Expected widths are measured with the
 * same font rather than written down; line heights and offsets are fixed numbers for size 40.
 */
#include "engine/render/Renderer.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Font.h"
#include "engine/text/FontCache.h"
#include "engine/text/Label.h"
#include "support/PixelTest.h"

namespace {

constexpr const char* kLatinFont = "/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf";
constexpr const char* kArabicFont = "/usr/share/fonts/opentype/lemonada/Lemonada-Bold.otf";

class LabelTest : public PixelTest {
protected:
    /// With its bottom left corner at (100, 100).
    Label* addLabel(const std::string& text, float size = 40, const char* font = kLatinFont) {
        Label* label = Label::createWithTTF(text, font, size);
        label->setAnchorPoint(Anchor::kBottomLeft);
        label->setPosition(100, 100);
        scene()->addChild(label);
        return label;
    }

    static float widthOf(const std::string& text, const char* font = kLatinFont) {
        return Label::createWithTTF(text, font, 40)->getContentSize().width;
    }

    // The glyphs come line by line, and within a line from left to right as on the screen, not in
    // the order of the text. A box width of 0 means no wrapping. The size of 40 matches widthOf,
    // so its results can serve as box widths.
    static std::vector<unsigned> arabicGlyphs(const std::string& text, float boxWidth = 0) {
        TextStyle style;
        style.fontSize = 40;
        style.box.width = boxWidth;
        std::vector<unsigned> indices;
        for (const auto& glyph :
             TextLayout::make(text, *FontCache::getInstance()->getFont(kArabicFont), style).glyphs) {
            indices.push_back(glyph.index);
        }
        return indices;
    }

    Rect inkOf(Color3B color = Colors::kWhite) { return boundsOf(screenshot(), color); }
};

TEST_F(LabelTest, TheSizeFollowsEveryChangeAtOnce) {
    Label* label = addLabel("");
    EXPECT_EQ(label->getContentSize(), Size());
    label->setString("HHHH");
    const Size line = label->getContentSize();
    EXPECT_NEAR(line.width, inkOf().size.width, 8);
    EXPECT_EQ(line.height, 50);

    label->setAdditionalKerning(5);
    label->setLineSpacing(7);
    label->setString("HHHH\r\n\nH");
    // Three gaps of 5 between four letters add 15. A carriage return with its line feed is one
    // break, so there are three lines, the middle one empty: 3 * 50 + 2 * 7 = 164.
    EXPECT_EQ(label->getContentSize(), Size(line.width + 15, 164));
    label->setDimensions(300, 20);
    EXPECT_EQ(label->getContentSize(), Size(300, 20));
}

TEST_F(LabelTest, LinesWrapWhereAReaderExpects) {
    const struct {
        const char* text;
        const char* widestLine;
        int lines;
    } kCases[] = {
        {"one wombat two", "wombat", 3},
        {"a b   wombat", "wombat", 2},
        {"re-womb", "womb", 2},
        {"HHHHHHHHHH", "HHHH", 3},
        {"日本語の文章", "日本語", 2},
        {"日本語。文", "語。文", 2},
        {"HHHH", "HHHH", 1},
    };
    for (const auto& row : kCases) {
        Label* label = addLabel(row.text);
        // Spaces at a break do not count towards the width, and re-womb may break after its
        // hyphen. Ten letters without a space still split into 4, 4 and 2. The full stop 。 may not
        // start a line, so 語 moves down with it.
        label->setMaxLineWidth(widthOf(row.widestLine) + 8);
        EXPECT_EQ(label->getStringNumLines(), row.lines) << row.text;
        EXPECT_EQ(label->getContentSize().width, widthOf(row.widestLine)) << row.text;
    }

    Label* label = addLabel("H HHHH H");
    // There is no slack here: a width equal to the text's own must still hold it.
    label->setDimensions(widthOf("HHHH"), 0);
    EXPECT_EQ(label->getStringNumLines(), 3);
    label->setLineBreakWithoutSpace(true);
    EXPECT_EQ(label->getStringNumLines(), 2);
    // A width that fits nothing still takes one letter a line, and the spaces make no lines of
    // their own, which gives six.
    label->setDimensions(1, 0);
    EXPECT_EQ(label->getStringNumLines(), 6);
    label->enableWrap(false);
    EXPECT_EQ(label->getStringNumLines(), 1);
}

TEST_F(LabelTest, TextIsAlignedInItsBox) {
    Label* label = addLabel("H");
    label->setDimensions(200, 150);
    label->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
    const Rect centred = inkOf();
    // The box runs from 100 to 300 and from 100 to 250, so its centre is (200, 175). One line of
    // 50 leaves 100 spare, so top and bottom lie 50 from the middle.
    EXPECT_NEAR(centred.getMidX(), 200, 1);
    EXPECT_NEAR(centred.getMidY(), 175, 1);

    const float halfSpare = (200 - widthOf("H")) / 2;
    label->setAlignment(TextHAlignment::Left, TextVAlignment::Top);
    EXPECT_NEAR(inkOf().getMinX(), centred.getMinX() - halfSpare, 1.5);
    EXPECT_EQ(inkOf().getMinY(), centred.getMinY() + 50);
    label->setAlignment(TextHAlignment::Right, TextVAlignment::Bottom);
    EXPECT_NEAR(inkOf().getMinX(), centred.getMinX() + halfSpare, 1.5);
    EXPECT_EQ(inkOf().getMinY(), centred.getMinY() - 50);
}

TEST_F(LabelTest, AnOutlineSurroundsTheTextAndAShadowLiesBehindBothInOneDrawCall) {
    Label* label = addLabel("HI");
    label->enableOutline(Colors::kRed, 4);
    label->enableShadow(Colors::kBlue, {6, -8});
    const Rect text = inkOf();
    const Rect outline = inkOf(Colors::kRed);
    const Rect shadow = inkOf(Colors::kBlue);
    // The outline adds 4 on each side. The shadow is cast by the outlined text, so it shows 6 past
    // the right edge of the outline and 8 below it.
    EXPECT_EQ(outline, Rect(text.origin - Vec2(4, 4), text.size + Size(8, 8)));
    EXPECT_EQ(shadow.getMaxX(), outline.getMaxX() + 6);
    EXPECT_EQ(shadow.getMinY(), outline.getMinY() - 8);
    EXPECT_EQ(director()->getRenderer().getDrawCalls(), 1);

    label->disableOutline();
    label->disableShadow();
    label->setTextColor(Colors::kYellow);
    label->setColor({0, 255, 255});
    label->setOpacity(128);
    // Yellow tinted with cyan is green, which half opacity on black brings down to 128.
    EXPECT_EQ(inkOf({0, 128, 0}).size, text.size);
    EXPECT_EQ(inkOf(Colors::kRed), Rect());
    EXPECT_EQ(inkOf(Colors::kBlue), Rect());
}

TEST_F(LabelTest, ArabicRunsRightToLeftOnTheScreen) {
    // A tall alef, then a low seen: read from the right, the tall one comes first.
    addLabel("ا س", 80, kArabicFont);
    const Image shot = screenshot();
    const Rect ink = boundsOf(shot, Colors::kWhite);
    // The top row of the ink holds white by the meaning of its bounds, and that is what ends the
    // scan.
    int highestAt = 0;
    while (!isCloseColor(::colorAt(shot, highestAt, ink.getMaxY() - 1), Colors::kWhite)) ++highestAt;
    EXPECT_GT(highestAt, ink.getMinX() + ink.size.width * 0.75f);
}

TEST_F(LabelTest, ArabicLettersJoinAndNumbersKeepTheirOrder) {
    const unsigned alone = arabicGlyphs("س")[0];
    const std::vector<unsigned> joined = arabicGlyphs("سسس");
    // The three letters take their initial, middle and final forms, none of them the form that
    // stands alone.
    EXPECT_EQ(std::set(joined.begin(), joined.end()).size(), 3u);
    EXPECT_THAT(joined, testing::Not(testing::Contains(alone)));

    const std::vector<unsigned> digits = arabicGlyphs("12");
    // From the left: both digits in their own order, the space, then the word that is read first.
    EXPECT_THAT(arabicGlyphs("س 12"), testing::ElementsAre(digits[0], digits[1], testing::_, alone));
    // Wrapped, the first word is still on the first line.
    EXPECT_THAT(arabicGlyphs("س 12", widthOf("س", kArabicFont) + 10),
                testing::ElementsAre(alone, digits[0], digits[1]));
}

TEST_F(LabelTest, GlyphsAreMadeAtTheSurfacesScale) {
    addLabel("Sharp", 20)->setPosition(50.3f, 50.2f);
    const Image atDesignSize = screenshot();

    // Half the design size doubles the scale, so size 10 covers as many pixels as size 20 did. A
    // glyph made at 10 and then stretched would have blurred edges and fail the comparison.
    view()->setDesignResolutionSize(kScreen.width / 2, kScreen.height / 2, ResolutionPolicy::ShowAll);
    scene()->removeAllChildren();
    addLabel("Sharp", 10)->setPosition(25, 24.9f);
    const Image enlarged = screenshot();

    // Equal to the pixel, once the two baselines, which are rounded apart, are brought together.
    const Rect ink = boundsOf(atDesignSize, Colors::kWhite);
    const Vec2 shift = boundsOf(enlarged, Colors::kWhite).origin - ink.origin;
    // Without ink the loops would compare nothing and pass.
    ASSERT_GT(ink.size.width, 40);
    for (float y = ink.getMinY(); y < ink.getMaxY(); ++y) {
        for (float x = ink.getMinX(); x < ink.getMaxX(); ++x) {
            ASSERT_THAT(::colorAt(enlarged, x + shift.x, y + shift.y), IsColor(::colorAt(atDesignSize, x, y)));
        }
    }
}

TEST_F(LabelTest, TheAtlasStaysBoundedAndOldLabelsStayWhole) {
    addLabel("Kept");
    const Rect ink = inkOf();
    const int texturesBefore = Texture2D::getLiveCount();

    Label* growing = addLabel("MWQO@");
    growing->setPositionX(1000);
    // Twelve sizes of five letters call for 60 different glyphs, yet the textures may grow by 5 at
    // most, and the first label must still draw as before.
    for (int size = 400; size < 412; ++size) {
        growing->setSystemFontSize(size);
        runFrames();
    }
    EXPECT_EQ(inkOf(), ink);
    EXPECT_LE(Texture2D::getLiveCount(), texturesBefore + 5);
}

TEST_F(LabelTest, ABadFontIsAnErrorThatChangesNothing) {
    FileUtils::getInstance()->writeFile(tempDir() + "cut.ttf",
                                        FileUtils::getInstance()->getStringFromFile(kLatinFont).substr(0, 100));
    EXPECT_FALSE(Label::createWithTTF("H", "lost.ttf", 20));
    Label* label = addLabel("H");
    EXPECT_FALSE(label->setTTFConfig({tempDir() + "cut.ttf", 20}));
    EXPECT_EQ(label->getTTFConfig().fontSize, 40);
    FileUtils::getInstance()->writeFile(tempDir() + "empty.ttf", "");
    EXPECT_FALSE(label->setTTFConfig({tempDir() + "empty.ttf", 20}));
    EXPECT_FALSE(label->setTTFConfig({tempDir(), 20}));
    EXPECT_EQ(takeErrors().size(), 4u);
}

TEST_F(LabelTest, AFontInUseIsReadFromItsFileEvenAfterTheFileIsReplaced) {
    const std::string copy = tempDir() + "copy.otf";
    FileUtils::getInstance()->writeFile(copy, FileUtils::getInstance()->getStringFromFile(kLatinFont));
    Label* label = addLabel("HI", 40, copy.c_str());
    FileUtils::getInstance()->writeFile(copy, "replaced");
    label->setString("MOW");  // glyphs that it has not drawn yet
    EXPECT_NEAR(inkOf().size.width, widthOf("MOW"), 8);
    EXPECT_GT(inkOf().size.width, 60);
}

TEST_F(LabelTest, TheSystemFontShowsEvenBrokenUtf8) {
    // The tail is a byte that is never valid, a lone continuation byte and a three-byte character
    // cut after two. It must take up width instead of vanishing or emptying the text.
    Label* label = Label::createWithSystemFont("ok\xff\x80\xe3\x81", 20);
    EXPECT_GT(label->getContentSize().width, Label::createWithSystemFont("ok", 20)->getContentSize().width);
}

}  // namespace
