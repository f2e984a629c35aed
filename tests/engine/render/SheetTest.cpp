/*
 * Loads a sprite sheet written afresh for each test and checks where its frames land on screen and
 * how long they live. The sheet holds one picture twice, upright and turned, so both entries must
 * give the same result. Pixels pass from the packed texture through the texture and frame caches
 * to a sprite and then a screenshot. Tests that need another sheet rewrite the description with
 * one part replaced before loading it.
 */
#include "TestPictures.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "support/PixelTest.h"

using pictures::place;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// One 40 x 20 picture, trimmed out of the top right corner of a 60 x 50 box, stored upright and turned.
constexpr const char* kSheet = R"(<plist><dict><key>frames</key><dict>
    <key>upright.png</key><dict>
        <key>frame</key><string>{{2,2},{40,20}}</string><key>rotated</key><false/>
        <key>offset</key><string>{10,15}</string><key>sourceSize</key><string>{60,50}</string></dict>
    <key>turned.png</key><dict>
        <key>frame</key><string>{{44,4},{40,20}}</string><key>rotated</key><true/>
        <key>offset</key><string>{10,15}</string><key>sourceSize</key><string>{60,50}</string></dict>
    </dict><key>metadata</key><dict>
        <key>textureFileName</key><string>sheet.pvr.ccz</string><key>scale</key><real>1</real>
    </dict></dict></plist>)";

class SheetTest : public PixelTest {
protected:
    void SetUp() override {
        PixelTest::SetUp();
        // The four colours show any wrong turn or flip.
        const Image picture = pictures::quarters(40, 20);
        Image texture(80, 48);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 40; ++x) {
                texture.setPixel(2 + x, 2 + y, picture.getPixel(x, y));
                // Turns the picture clockwise: its top left pixel goes to (63, 4), the top right
                // of a cell 20 wide and 40 high. The sheet still gives the size as 40 x 20, before
                // the turn.
                texture.setPixel(44 + 19 - y, 4 + x, picture.getPixel(x, y));
            }
        }
        write("sheet.pvr.ccz", pictures::packedPvr(texture));
        write("sheet.plist", kSheet);
        // Lets the tests, and the sheet's own texture entry, name files without their folder.
        FileUtils::getInstance()->addSearchPath(tempDir());
    }

    void write(const std::string& name, const std::string& bytes) {
        FileUtils::getInstance()->writeFile(tempDir() + name, bytes);
    }

    // Begins from the intact text each time, so changes never add up, and replaces the first match
    // only. The part has to occur in the sheet, as replace() throws on a failed find().
    void writeSheetWith(const std::string& part, const std::string& replacement) {
        std::string sheet = kSheet;
        write("sheet.plist", sheet.replace(sheet.find(part), part.size(), replacement));
    }

    SpriteFrameCache& frames() { return *SpriteFrameCache::getInstance(); }
};

TEST_F(SheetTest, TrimmedAndTurnedFramesShowWhereTheyWereCut) {
    ASSERT_TRUE(frames().addSpriteFramesWithFile("sheet.plist"));
    for (const char* name : {"upright.png", "turned.png"}) {
        SCOPED_TRACE(name);
        scene()->removeAllChildren();
        Sprite* sprite = place(scene(), Sprite::createWithSpriteFrameName(name), {100, 200});
        EXPECT_EQ(sprite->getContentSize(), Size(60, 50));
        const Image shot = screenshot();
        // The picture starts at (60 - 40) / 2 + 10 = 20 and (50 - 20) / 2 + 15 = 30 inside the
        // box, so it fills (120, 230) to (160, 250), and red is its upper left quarter.
        EXPECT_EQ(boundsOf(shot, Colors::kRed), Rect(120, 240, 20, 10));
        EXPECT_EQ(boundsOf(shot, Colors::kGreen), Rect(140, 240, 20, 10));
        EXPECT_EQ(boundsOf(shot, Colors::kBlue), Rect(120, 230, 20, 10));

        sprite->setFlippedX(true);
        sprite->setFlippedY(true);
        // Flipping mirrors the whole box, not just the trimmed picture, so the picture moves to
        // the box's lower left corner with green outermost.
        EXPECT_EQ(boundsOf(screenshot(), Colors::kGreen), Rect(100, 200, 20, 10));
    }
}

TEST_F(SheetTest, AnOffsetMayPushAFrameOutOfItsBox) {
    frames().addSpriteFramesWithFile("sheet.plist");
    frames().getSpriteFrameByName("upright.png")->setOffset({-50, 55});
    place(scene(), Sprite::createWithSpriteFrameName("upright.png"), {100, 200});
    // The picture's corner is at 10 - 50 = -40 and 15 + 55 = 70 from the box, and red begins 10
    // above that.
    EXPECT_EQ(boundsOf(screenshot(), Colors::kRed), Rect(60, 280, 20, 10));
}

TEST_F(SheetTest, ADenseOrSparseSheetIsMeasuredInDesignPixels) {
    const struct {
        const char* scale;
        Size size;
        // At scale 2 all lengths are halved: the picture starts at (110, 215) and green at (120,
        // 220). At 0.5 they double, to (140, 260) and (180, 280).
        Rect green;
    } cases[] = {{"<real>2</real>", Size(30, 25), Rect(120, 220, 10, 5)},
                 {"<real>0.5</real>", Size(120, 100), Rect(180, 280, 40, 20)}};
    for (const auto& [scale, size, green] : cases) {
        SCOPED_TRACE(scale);
        writeSheetWith("<real>1</real>", scale);
        // Frames and texture are dropped from their caches so that the rewritten sheet is read
        // anew.
        frames().removeSpriteFramesFromFile("sheet.plist");
        TextureCache::getInstance()->removeTextureForKey("sheet.pvr.ccz");
        frames().addSpriteFramesWithFile("sheet.plist", "sheet.pvr.ccz");
        scene()->removeAllChildren();
        Sprite* sprite = place(scene(), Sprite::createWithSpriteFrameName("turned.png"), {100, 200});
        sprite->getTexture()->setAliasTexParameters();  // sharp edges where the sparse sheet is stretched
        EXPECT_EQ(sprite->getContentSize(), size);
        EXPECT_EQ(boundsOf(screenshot(), Colors::kGreen), green);
    }
}

TEST_F(SheetTest, UsersKeepARemovedSheetAliveUntilTheLastOneGoes) {
    const int texturesBefore = Texture2D::getLiveCount();
    frames().addSpriteFramesWithFile("sheet.plist");
    SpriteFrame* frame = frames().findSpriteFrame("upright.png");
    // Loading the same sheet again must keep the existing frame object, as others may point to it.
    frames().addSpriteFramesWithFile("sheet.plist");
    EXPECT_EQ(frames().findSpriteFrame("upright.png"), frame);
    place(scene(), Sprite::createWithSpriteFrame(frame), {100, 200});
    AnimationCache::getInstance()->addAnimation(Animation::createWithSpriteFrames({frame}), "spin");

    // The caches let go of the sheet here; the sprite and the stored animation still use its
    // frame.
    frames().removeSpriteFramesFromFile("sheet.plist");
    TextureCache::getInstance()->removeTextureForKey("sheet.pvr.ccz");
    runFrames();
    EXPECT_FALSE(frames().findSpriteFrame("upright.png"));
    EXPECT_THAT(colorAt(125, 245), IsColor(Colors::kRed));

    scene()->removeAllChildren();
    runFrames();
    // The sprite is gone, so the one extra texture is held by the animation alone.
    EXPECT_EQ(Texture2D::getLiveCount(), texturesBefore + 1);
    AnimationCache::getInstance()->removeAnimation("spin");
    EXPECT_EQ(Texture2D::getLiveCount(), texturesBefore);
}

TEST_F(SheetTest, ADamagedSheetIsAnErrorAndAddsNoFrame) {
    // In order: an unclosed document, a cut rectangle, a size that is not a number, a scale of
    // zero, a texture that is no picture, and no list of frames.
    const std::pair<const char*, const char*> kDamages[] = {
        {"</dict></dict></plist>", ""}, {"{{44,4},{40,20}}", "{{44,4},{40"}, {"{60,50}", "{nan,50}"},
        {"<real>1<", "<real>0<"},       {"sheet.pvr.ccz", "sheet.plist"},    {"<key>frames", "<key>other"},
    };
    for (const auto& [part, replacement] : kDamages) {
        SCOPED_TRACE(part);
        writeSheetWith(part, replacement);
        EXPECT_FALSE(frames().addSpriteFramesWithFile("sheet.plist"));
        // Even when just the turned entry is damaged, the intact upright one must not be added.
        EXPECT_FALSE(frames().findSpriteFrame("upright.png"));
        EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr("sheet.plist")));
    }
}

TEST_F(SheetTest, AMissingPictureIsNamedInAnErrorAndGivesNoSprite) {
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("lost_frame.png"));
    EXPECT_FALSE(Sprite::create("lost_file.png"));
    // Exactly two errors, in the order of the calls.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("lost_frame.png"), HasSubstr("lost_file.png")));
}

}  // namespace
