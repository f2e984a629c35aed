/*
 * Checks the two loading bars by their numbers and by the pixels they draw. Frames are run to move
 * a bar towards its target, and the shown value or cropped width is then compared with rate times
 * time. The reveal test uses a frame with one odd quarter, so that a shifted, mirrored or wrongly
 * turned crop shows up in the boxes.
 */
#include "support/PixelTest.h"
#include "ui/bars/SpriteLoading.h"
#include "ui/bars/VeltoLoadingBar.h"

namespace {

class BarsTest : public PixelTest {
protected:
    /// 80 x 40: red, with a green top left quarter.
    static SpriteFrame* quarteredFrame(bool rotated) {
        constexpr int kWidth = 80, kHeight = 40, kInset = 10;
        Image sheet(100, 100);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Color3B color = x < kWidth / 2 && y < kHeight / 2 ? Colors::kGreen : Colors::kRed;
                // In a turned frame the picture lies a quarter turn clockwise: its top left pixel
                // goes to column 10 + 39 and row 10. The rect below still gives the unturned size.
                sheet.setPixel(kInset + (rotated ? kHeight - 1 - y : x), kInset + (rotated ? x : y), color);
            }
        }
        return SpriteFrame::createWithTexture(Texture2D::create(std::move(sheet)),
                                              Rect(kInset, kInset, kWidth, kHeight), rotated, {},
                                              Size(kWidth, kHeight));
    }
};

TEST_F(BarsTest, TheLoadingBarRunsToItsTargetUnlessSetDirectly) {
    auto* bar = VeltoLoadingBar::create();
    scene()->addChild(bar);
    // The target is capped at 100. At 60 frames a second, 15 frames of 200 per second give 50, and
    // 31 would give 103.
    bar->setPercentInRate(150, 200);
    runFrames(15);
    EXPECT_NEAR(bar->getPercentShown(), 50, 0.01f);
    EXPECT_EQ(bar->getPercent(), 100);
    runFrames(16);
    EXPECT_EQ(bar->getPercentShown(), 100);
    EXPECT_FALSE(bar->isInChangeRate());

    bar->setPercentInRate(0, 60);
    runFrames(10);
    EXPECT_NEAR(bar->getPercentShown(), 90, 0.01f);
    // A direct set also ends the run towards 0, so ten more frames change nothing.
    bar->setPercent(40);
    runFrames(10);
    EXPECT_EQ(bar->getPercentShown(), 40);
}

TEST_F(BarsTest, TheFrontFrameIsRevealedInPlaceFromEachSide) {
    using Direction = SpriteLoading::Direction;
    struct Case {
        Direction direction;
        Rect red;
        Rect green;
    };
    // At 75 percent 60 of 80 columns or 30 of 40 rows show. Left keeps x from 20, so 20 of the
    // green 40 remain; Up loses the top 10 rows, so 10 of the green 20 remain.
    const Case cases[] = {{Direction::Right, {0, 0, 60, 40}, {0, 20, 40, 20}},
                          {Direction::Left, {20, 0, 60, 40}, {20, 20, 20, 20}},
                          {Direction::Up, {0, 0, 80, 30}, {0, 20, 40, 10}},
                          {Direction::Down, {0, 10, 80, 30}, {0, 20, 40, 20}}};
    for (bool rotated : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("direction {}, rotated {}", static_cast<int>(c.direction), rotated));
            auto* bar = SpriteLoading::create(quarteredFrame(rotated), nullptr);
            bar->setPosition(40, 20);
            bar->setDirection(c.direction);
            scene()->addChild(bar);
            EXPECT_EQ(boundsOf(screenshot(), Colors::kRed), Rect());

            bar->setPercentage(75);
            const Image picture = screenshot();
            EXPECT_EQ(boundsOf(picture, Colors::kRed), c.red);
            EXPECT_EQ(boundsOf(picture, Colors::kGreen), c.green);
            bar->removeFromParent();
        }
    }
}

TEST_F(BarsTest, GainsAddToTheTargetWhileThePictureCatchesUp) {
    SpriteFrame* shared = quarteredFrame(false);
    auto* bar = SpriteLoading::create(shared, shared);
    scene()->addChild(bar);
    bar->setPercentage(50, 100);
    runFrames(15);
    EXPECT_NEAR(bar->getFrontSprite()->getTextureRect().size.width, 20, 0.01f);
    // The gain counts from the target of 50, not from the 25 shown: 75 percent of 80 is 60.
    bar->gainPercentage(25, 100);
    runSeconds(1);
    EXPECT_EQ(bar->getFrontSprite()->getTextureRect().size.width, 60);
    EXPECT_EQ(bar->getBackSprite()->getSpriteFrame()->getRect().size.width, 80) << "the sheet's frame stays whole";

    auto* bare = SpriteLoading::create("", "");
    bare->setPercentage(130);
    EXPECT_EQ(bare->getPercentage(), 100);
}

}  // namespace
