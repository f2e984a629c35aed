/*
 * Draws nodes into off-screen canvases and compares the pixels with those expected on the canvas
 * or on screen. Captures are taken of the scene, of another canvas and of a node in the middle of
 * a frame, so the renderer's transform, clip and target have to be right both inside the capture
 * and after it. Further tests cover repeated strokes, saving, switched-off drawing and an engine
 * without graphics.
 */
#include "TestPictures.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "support/PixelTest.h"

using pictures::place;

namespace {

using RenderTextureTest = PixelTest;
using RenderTextureWithoutGraphicsTest = EngineTest;

// Gives a test a hook into the middle of a frame: the function runs each time the node is drawn.
class CallsWhenDrawn : public Node {
public:
    explicit CallsWhenDrawn(std::function<void()> function) : function(std::move(function)) {}
    void draw(Renderer&, const Affine&) override { function(); }

private:
    std::function<void()> function;
};

TEST_F(RenderTextureTest, ACaptureOfACaptureIsUprightAndOutlivesBoth) {
    place(scene(), pictures::spriteOf(pictures::quarters(40, 40)), {10, 20});
    RenderTexture* first = RenderTexture::create(100, 100);
    first->capture(*scene());
    // The canvas picture is centred on its node, so (50, 50) makes it fill the second canvas
    // exactly.
    first->setPosition(50, 50);
    RenderTexture* second = RenderTexture::create(100, 100);
    second->capture(*first);

    Sprite* copy = second->getSprite();
    // From here the sprite alone must keep the picture, as neither canvas belongs to the scene.
    copy->removeFromParent();
    scene()->removeAllChildren();
    place(scene(), copy, {300, 300});
    runFrames(2);
    // The green quarter lay at 10 + 20 and 20 + 20 in the captured scene, and the sprite's corner
    // adds 300 to both.
    EXPECT_EQ(boundsOf(screenshot(), Colors::kGreen), Rect(330, 340, 20, 20));
}

TEST_F(RenderTextureTest, ACaptureInMidFrameDisturbsNeitherTheFrameNorTheNode) {
    Node* holder = place(scene(), Node::create(), {200, 200});
    Node* square = place(holder, LayerColor::create(Colors::kRed, 10, 10), {5, 5});
    const RefPtr<RenderTexture> canvas = RenderTexture::create(50, 50);
    Node* clip = place(scene(), ClippingRectangleNode::create({400, 400, 10, 10}), {});
    clip->addChild(makeRef<CallsWhenDrawn>([&] { canvas->capture(*square); }));
    // Drawn after the capture, so it spills out of its 10 x 10 clip if the capture does not put
    // the clip back.
    clip->addChild(LayerColor::create(Colors::kBlue));

    runFrames();
    const Image shot = screenshot();
    EXPECT_EQ(boundsOf(shot, Colors::kRed), Rect(205, 205, 10, 10));
    EXPECT_EQ(boundsOf(shot, Colors::kBlue), Rect(400, 400, 10, 10));
    // A captured node is drawn at its own position, without the 200 of its holder.
    EXPECT_EQ(boundsOf(canvas->newImage(), Colors::kRed), Rect(5, 5, 10, 10));
}

TEST_F(RenderTextureTest, BothKindsOfClippingWorkInsideIt) {
    Node* box = place(scene(), ClippingRectangleNode::create({0, 10, 100, 20}), {});
    Node* stencilled = place(box, ClippingNode::create(LayerColor::create(Colors::kWhite, 30, 25)), {});
    stencilled->addChild(LayerColor::create(Colors::kRed));

    RenderTexture* canvas = RenderTexture::create(100, 100);
    canvas->capture(*box);
    // The rectangle allows y from 10 to 30 and the stencil up to 25, which leaves 15 rows.
    EXPECT_EQ(boundsOf(canvas->newImage(), Colors::kRed), Rect(0, 10, 30, 15));
}

TEST_F(RenderTextureTest, KeepsAlphaAndEarlierStrokesAndSavesThem) {
    RenderTexture* canvas = RenderTexture::create(20, 20);
    canvas->beginWithClear(1, 0, 0, 0.5f);
    canvas->end();
    // Starting again without a clear must keep what the first pass left.
    canvas->begin();
    LayerColor::create(Colors::kGreen, 5, 5)->visit(director()->getRenderer(), {});
    canvas->end();

    ASSERT_TRUE(canvas->saveToFile(tempDir() + "canvas.png"));
    const auto saved = Image::load(tempDir() + "canvas.png");
    EXPECT_EQ(saved->getPixel(0, 0), Color4B(128, 0, 0, 128));
    // Image rows count from the top, so row 19 is the bottom one, where the green square lies.
    EXPECT_EQ(saved->getPixel(0, 19), Color4B(Colors::kGreen));
}

TEST_F(RenderTextureTest, WithDrawingOffCallsAreCountedAndAScreenshotStillShowsTheScene) {
    director()->getRenderer().setDrawingEnabled(false);
    place(scene(), pictures::spriteOf(Image(8, 8, Colors::kRed)), {});
    runFrames();
    EXPECT_EQ(director()->getRenderer().getDrawCalls(), 1);
    EXPECT_THAT(colorAt(4, 4), IsColor(Colors::kRed));
    // Taking the screenshot must not leave drawing switched on.
    EXPECT_FALSE(director()->getRenderer().isDrawingEnabled());
}

TEST_F(RenderTextureWithoutGraphicsTest, CapturesNothingAndRefusesImpossibleSizes) {
    RenderTexture* canvas = RenderTexture::create(20, 10);
    canvas->capture(*LayerColor::create(Colors::kRed));
    EXPECT_EQ(canvas->getSprite()->getContentSize(), Size(20, 10));
    EXPECT_EQ(canvas->newImage().getPixel(5, 5), Color4B());
    EXPECT_FALSE(RenderTexture::create(0, 10));
    EXPECT_FALSE(RenderTexture::create(10, 100'000));
}

}  // namespace
