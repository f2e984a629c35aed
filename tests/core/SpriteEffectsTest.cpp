/*
 * Draws a known picture, applies one effect of GameUtils at a time, and compares single pixels
 * with values worked out by hand. The picture's position makes its pixels match scene coordinates
 * one to one. The screenshot test uses the same block to check areas and scaling, and the last
 * test loads and unloads a sheet of frames without drawing.
 */
#include "core/GameUtils.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "support/PixelTest.h"

namespace {

const Color3B kOrange(200, 100, 0);
const Color3B kBlack(0, 0, 0);

/// A 64 x 64 sprite in the screen's corner, clear but for an orange block from (16, 32) to (48, 56).
class SpriteEffects : public PixelTest {
protected:
    void SetUp() override {
        PixelTest::SetUp();
        Image image(64, 64);
        // Image rows count from the top and the scene's from the bottom, so rows 8 to 32 lie at
        // heights 64 - 32 = 32 to 64 - 8 = 56.
        for (int y = 8; y < 32; ++y) {
            for (int x = 16; x < 48; ++x) image.setPixel(x, y, Color4B(200, 100, 0, 255));
        }
        sprite = Sprite::createWithTexture(Texture2D::create(std::move(image)));
        sprite->setPosition(Vec2(32, 32));
        scene()->addChild(sprite);
    }

    Sprite* sprite = nullptr;
};

TEST_F(SpriteEffects, BlurSoftensEdgesUnlessItsRadiusOrSamplesAreTooSmall) {
    // The weights add up to 16, of which 3 + 2 + 1 = 6 fall on the block: 200 * 6 / 16 = 75, and
    // 100 * 6 / 16 is cut to 37.
    GameUtils::makeSpriteBlur(sprite, 4, 4);
    // Of the weights 1 2 3 4 3 2 1, the last three fall on the block.
    EXPECT_THAT(colorAt(15, 44), IsColor(Color3B(75, 37, 0)));
    EXPECT_THAT(colorAt(32, 44), IsColor(kOrange));
    // A radius of 0 or a single sample leaves the edge at x = 16 sharp.
    for (const auto& [radius, samples] : {std::pair{0, 4}, {4, 1}}) {
        GameUtils::makeSpriteBlur(sprite, radius, samples);
        EXPECT_THAT(colorAt(15, 44), IsColor(kBlack));
        EXPECT_THAT(colorAt(16, 44), IsColor(kOrange));
    }
}

TEST_F(SpriteEffects, TheOutlineLiesOutsideThePicture) {
    // The width is a share of the texture: 4 of 64 pixels, so left of the block the outline runs
    // from x = 12 to 16. 14 is in it, 18 is in the picture and 8 is beyond both.
    GameUtils::makeSpriteOutline(sprite, Color3B(0, 0, 255), 0.5f, 4 / 64.f);
    EXPECT_THAT(colorAt(14, 44), IsColor(Color3B(0, 0, 255)));
    EXPECT_THAT(colorAt(18, 44), IsColor(kOrange));
    EXPECT_THAT(colorAt(8, 44), IsColor(kBlack));
}

TEST_F(SpriteEffects, BrightnessScalesTheColour) {
    GameUtils::makeSpriteLightly(sprite, 1.2f);
    EXPECT_THAT(colorAt(32, 44), IsColor(Color3B(240, 120, 0)));
    GameUtils::makeSpriteBrightness(sprite, 1);
    // Half of the picture's own 200 and 100. Had the earlier 1.2 stayed in force, this would give
    // 120 and 60.
    GameUtils::setSpriteBrightness(sprite, 0.5f);
    EXPECT_THAT(colorAt(32, 44), IsColor(Color3B(100, 50, 0)));
}

TEST_F(SpriteEffects, AReflectionIsUpsideDownAndFadesDownwards) {
    // Turned over, the block covers heights 8 to 32 instead of 32 to 56, so 44 is now empty. Just
    // below its upper edge it keeps 197 of 200, and 15 pixels lower 115.
    GameUtils::makeSpriteReflective(sprite, 0.5f, 1);
    EXPECT_THAT(colorAt(32, 44), IsColor(kBlack));
    EXPECT_THAT(colorAt(32, 31), IsColor(Color3B(197, 98, 0)));
    EXPECT_THAT(colorAt(32, 16), IsColor(Color3B(115, 57, 0)));
}

TEST_F(SpriteEffects, ScreenshotsShowTheSceneOrAnEnlargedArea) {
    EXPECT_EQ(boundsOf(GameUtils::screenShot()->newImage(), kOrange), Rect(16, 32, 32, 24));

    std::vector<std::pair<bool, std::string>> results;
    const auto note = [&](bool ok, const std::string& path) { results.emplace_back(ok, path); };
    // The area cuts off the block's left and lower parts. Its right edge lands at (48 - 20) * 2 =
    // 56 and its upper edge at (56 - 40) * 2 = 32; scaling may blur either by a pixel.
    const Rect area(20, 40, 40, 30);
    GameUtils::screenShot("shot.png", note, 2, &area);
    GameUtils::screenShot("no/folder.png", note);
    const std::string path = FileUtils::getInstance()->getWritablePath() + "shot.png";
    // Success reports the full path in the writable folder, failure the name as it was given.
    ASSERT_THAT(results, testing::ElementsAre(std::pair(true, path), std::pair(false, "no/folder.png")));

    const Image picture = Image::load(path).value();
    EXPECT_EQ(picture.getWidth(), 80);
    EXPECT_NEAR(boundsOf(picture, kOrange).getMaxX(), 56, 1);
    EXPECT_NEAR(boundsOf(picture, kOrange).getMaxY(), 32, 1);
    // Taking an enlarged shot must leave the scene on the screen as it was.
    EXPECT_EQ(boundsOf(screenshot(), kOrange), Rect(16, 32, 32, 24));
}

using Sheets = EngineTest;

TEST_F(Sheets, FramesComeAndGoWithTheirTexture) {
    const std::string sheet = tempDir() + "sheet";
    FileUtils::getInstance()->writeFile(sheet + ".plist", R"(<plist><dict><key>frames</key><dict>
        <key>dot.png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string>
        <key>offset</key><string>{0,0}</string>
        <key>sourceSize</key><string>{2,2}</string></dict></dict></dict></plist>)");
    const auto hasFrame = [] { return SpriteFrameCache::getInstance()->findSpriteFrame("dot.png") != nullptr; };

    // Only the frame list exists so far. Without its picture no frame may be added, and exactly
    // one error is reported.
    GameUtils::addPVRToTextureCache(sheet);
    EXPECT_FALSE(hasFrame());
    EXPECT_EQ(takeErrors().size(), 1u);

    // Pictures are told apart by their contents, so a PNG can stand in.
    Image(2, 2).savePng(sheet + ".pvr.ccz");
    GameUtils::addPVRToTextureCache(sheet);
    EXPECT_TRUE(hasFrame());
    // Removing the sheet has to clear both caches, the frames and the texture they point into.
    GameUtils::removePVRFromTextureCache(sheet);
    EXPECT_FALSE(hasFrame());
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(sheet + ".pvr.ccz"), nullptr);
}

}  // namespace
