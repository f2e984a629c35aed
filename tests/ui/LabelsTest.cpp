/*
 * Checks two ways of showing text and numbers: a text label, and a row of sprites with one picture
 * per character. Both can count towards a number over several frames, in steps that shrink as the
 * target comes near, and both can be squeezed into a fixed width without forgetting the scale
 * their owner chose. The label tests compare strings and settings. The atlas tests build their own
 * frames, so that the characters can be read back from the sprites.
 */
#include <climits>

#include "core/LanguageManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineTest.h"
#include "ui/text/NumberAtlas.h"
#include "ui/text/VeltoLabel.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

class VeltoLabelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->addSearchPath("res");
        label = VeltoLabel::create();
        ASSERT_NE(label, nullptr);
        scene()->addChild(label);
    }

    VeltoLabel* label = nullptr;
};

TEST_F(VeltoLabelTest, CountsFastThenByOnesUntilATextStopsIt) {
    label->setIntValueInStep(100);
    // The numbers fit a step of a fifth of the remaining distance, rounded down, plus one: 100 / 5
    // + 1 = 21, then 79 / 5 + 1 = 16 makes 37. The plus one brings the count home when less than 5
    // is left, and the repeated 100 shows that it stops there.
    for (int expected : {21, 37, 50, 61, 69, 76, 81, 85, 89, 92, 94, 96, 97, 98, 99, 100, 100}) {
        runFrames();
        EXPECT_EQ(label->getString(), std::to_string(expected));
    }
    label->setIntValueInStep(0);
    runFrames(3);
    // Downwards the steps are the same: 21, 16 and 13 taken from 100 leave 50.
    EXPECT_EQ(label->getString(), "50");

    // A text ends the running count, which would otherwise overwrite it on the next frame.
    label->setString("stop");
    runFrames(3);
    EXPECT_EQ(label->getString(), "stop");
    EXPECT_EQ(label->getIntValue(), 0);
}

TEST_F(VeltoLabelTest, EveryCountLands) {
    for (int speed : {0, 1, 2, 5}) {
        label->setOneStepChangeValueSpeed(speed);
        label->setIntValue(INT_MIN);
        // The distance is 4294967295, about twice what an int can hold, so it has to be worked out
        // in a wider type.
        label->setIntValueInStep(INT_MAX);
        runFrames(120);
        EXPECT_EQ(label->getString(), std::to_string(INT_MAX)) << speed;
    }
}

TEST_F(VeltoLabelTest, LargeNumbersTakeTheKiloUnit) {
    label->setKiloUnitEnabled(true);
    // The unit starts at 10000 and cuts off instead of rounding, so 12999 becomes 12k. The
    // negative number is written out in full.
    for (const auto& [value, text] : {std::pair{9999, "9999"}, {10000, "10k"}, {12999, "12k"}, {-20000, "-20000"}}) {
        label->setIntValue(value);
        EXPECT_EQ(label->getString(), text);
    }
}

TEST_F(VeltoLabelTest, FormatsNeverFail) {
    // Arguments are used in order whatever letter follows the percent sign, so a leading %s prints
    // the 3. Both %% and %ld stay as they are, a lone % at the end is dropped, and a placeholder
    // without an argument is left standing.
    for (const auto& [format, text] : {std::pair{"%d/%s at %f", "3/ten at 1.5"},
                                       {"100%% %ld %d%", "100%% %ld 3"},
                                       {"%s %d", "3 ten"},
                                       {"%d %s %f %s", "3 ten 1.5 %s"}}) {
        label->setStringWithFormat(format, 3, "ten", 1.5f);
        EXPECT_EQ(label->getString(), text);
    }
}

TEST_F(VeltoLabelTest, TakesTextsAndFormatsById) {
    FileUtils* files = FileUtils::getInstance();
    files->createDirectory(tempDir() + "text/en");
    files->writeFile(tempDir() + "text/en/price.vtx", "Only %s!");
    files->addSearchPath(tempDir(), true);
    LanguageManager::getInstance()->setLanguage("en");

    label->setStringWithIDWithFormat("price", std::string("0.99"));
    EXPECT_EQ(label->getString(), "Only 0.99!");
    // An unknown ID empties the label but is still remembered as the current one.
    label->setStringWithID("no_such_text");
    EXPECT_EQ(label->getString(), "");
    EXPECT_EQ(*label->getNowStringID(), "no_such_text");
    takeErrors();
}

TEST_F(VeltoLabelTest, AFixedWidthOnlyEverLowersTheOwnersScale) {
    label->setString("A rather long title");
    const float width = label->getContentSize().width;
    label->setFixedWidth(width / 2);
    EXPECT_FLOAT_EQ(label->getScale(), 0.5f);

    // The owner's scale is applied at once, even past the limit, and remembered. The next text is
    // fitted from it: the title is too wide at 2 and goes to 0.5, while the narrow "i" gets the
    // full 2 back.
    label->setScale(2);
    EXPECT_EQ(label->getScale(), 2) << "until the text changes";
    label->setString("A rather long title");
    EXPECT_FLOAT_EQ(label->getScale(), 0.5f);
    label->setString("i");
    EXPECT_EQ(label->getScale(), 2);

    // Counting changes the text by itself, so its steps have to be fitted to the width as well.
    label->setIntValueInStep(2'000'000'000);
    runFrames();
    EXPECT_FLOAT_EQ(label->getBoundingBox().size.width, width / 2);
    label->setFixedWidth(0);
    EXPECT_EQ(label->getScale(), 2);
}

TEST_F(VeltoLabelTest, ASettingSwitchesEffectsOnAndOff) {
    label->setWithSetting({.fontSize = 40, .shadowOffset = {0, -2}, .outlineSize = 3, .dimensions = {200, 90}});
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getOutlineSize(), 3);
    EXPECT_EQ(label->getDimensions(), Size(200, 90));
    EXPECT_EQ(label->getTTFConfig().fontSize, 40);

    // The same label is used again, so an empty setting must switch off what the previous one
    // turned on.
    label->setWithSetting({});
    EXPECT_FALSE(label->isShadowEnabled());
    EXPECT_EQ(label->getOutlineSize(), 0);
    EXPECT_EQ(label->getDimensions(), Size());
}

TEST_F(VeltoLabelTest, PlainLabelsAreWhite) {
    VeltoLabel::getDefaultSetting()->textColor = Colors::kRed;
    EXPECT_EQ(VeltoLabel::create()->getTextColor(), Color4B(Colors::kWhite));
    // The default setting is shared, so it is reset here. EXPECT_EQ does not leave the test on
    // failure, so this line is reached either way.
    VeltoLabel::getDefaultSetting()->init();

    EXPECT_EQ(VeltoLabel::createWithNoTTF()->getLabelSetting()->fontName, "");
}

TEST_F(VeltoLabelTest, AMissingFontIsReportedAndTheSystemFontStandsIn) {
    const VeltoLabelSetting setting{.fontName = "missing.ttf", .fontSize = 40};
    label->setWithSetting(setting);
    // Both ways of applying a setting are tried, and each reports one error, hence the two below.
    for (VeltoLabel* each : {label, VeltoLabel::create(setting)}) {
        ASSERT_NE(each, nullptr);
        EXPECT_EQ(each->getTTFConfig().fontFilePath, "");
        EXPECT_EQ(each->getTTFConfig().fontSize, 40);
    }
    EXPECT_THAT(takeErrors(), SizeIs(2));
}

class NumberAtlasTest : public EngineTest {
protected:
    /// Frames of 20 x 30, each lying on the sheet at x = its character's code.
    void SetUp() override {
        EngineTest::SetUp();
        Texture2D* sheet = Texture2D::create(Image(256, 32));
        for (char character : std::string("0123456789s")) {
            // The left edge identifies the character: '0' has code 48 and lies at x = 48.
            // Neighbouring frames overlap, which does not matter because only the origin is read
            // back.
            SpriteFrame* frame = SpriteFrame::createWithTexture(sheet, Rect(character, 0, 20, 30));
            SpriteFrameCache::getInstance()->addSpriteFrame(frame, fmt::format("digit{}.png", character));
            // The same frame gets a second name with the code in digits, so '5' is found as
            // digit5.png and as code53.png.
            SpriteFrameCache::getInstance()->addSpriteFrame(frame, fmt::format("code{}.png", int{character}));
        }
        atlas = NumberAtlas::create("123", "digit%c.png");
        scene()->addChild(atlas);
    }

    // Turns the texture origins of the children back into characters. It relies on each child
    // being a Sprite and on the children standing in reading order.
    static std::string drawn(NumberAtlas* number) {
        std::string text;
        for (Node* child : number->getChildren()) {
            text += static_cast<char>(static_cast<Sprite*>(child)->getTextureRect().origin.x);
        }
        return text;
    }

    NumberAtlas* atlas = nullptr;
};

TEST_F(NumberAtlasTest, DrawsEachCharacterWithItsFrameAndReusesSprites) {
    Node* first = atlas->getChildren().front();
    atlas->setTextColor(Colors::kRed);
    atlas->setIntValue(-2500);
    EXPECT_EQ(drawn(atlas), "s2500");
    EXPECT_EQ(atlas->getChildren().back()->getColor(), Colors::kRed);
    atlas->setIntValue(7);
    EXPECT_EQ(drawn(atlas), "7");
    // Going down to one digit drops the surplus sprites and keeps the very node that stood first
    // at the start.
    EXPECT_THAT(atlas->getChildren(), ElementsAre(first));

    atlas->setIntValueInStep(107);
    runFrames(2);
    // The distance from 7 to 107 is 100, so the label's steps apply here too: 7 + 21 + 16 = 44.
    EXPECT_EQ(drawn(atlas), "44");
    runFrames(20);
    EXPECT_EQ(drawn(atlas), "107");
    EXPECT_EQ(drawn(NumberAtlas::create("s25", "code%d.png")), "s25");
}

TEST_F(NumberAtlasTest, KeepsMarginsAndScalesEvenlyInsideAFixedWidth) {
    atlas->setMargin(4);
    // Each character takes its 20 plus the margin of 4, the last one included: 3 * 24 = 72, and
    // the third starts at 48.
    EXPECT_EQ(atlas->getContentSize(), Size(72, 30));
    EXPECT_EQ(atlas->getChildren().back()->getPositionX(), 48);

    atlas->setScaleX(2);
    EXPECT_EQ(atlas->getScaleY(), 2);
    atlas->setFixedWidth(36);
    EXPECT_EQ(atlas->getScaleY(), 0.5f);
    atlas->setFixedWidth(0);
    EXPECT_EQ(atlas->getScaleY(), 2);
}

TEST_F(NumberAtlasTest, MissingFramesAreNoCrash) {
    for (const char* format : {"", "none%c.png", "%s%s%n"}) EXPECT_EQ(NumberAtlas::create("1", format), nullptr);
    atlas->setString("1?3");
    // The character without a frame takes no room, so two frames of 20 remain.
    EXPECT_EQ(atlas->getContentSize().width, 40);
    EXPECT_THAT(takeErrors(), SizeIs(1));
}

}  // namespace
