/*
 * Floods clipping nodes with plain colours and measures in screenshots how much of each colour is
 * left. The floods reach far past the screen, so the bounds of a colour are the bounds of the
 * clip. Rectangles and stencils are each tried nested, and content outside them is drawn
 * afterwards to show that a clip ends with its node.
 */
#include "TestPictures.h"
#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/LayerColor.h"
#include "support/PixelTest.h"

using pictures::place;

namespace {

using ClippingTest = PixelTest;

// Covers -2000 to 2000 on both axes around the parent's origin, so it overfills the clips used
// here even when they are moved.
Node* flood(Node* parent, Color3B color) {
    return place(parent, LayerColor::create(color, 4000, 4000), {-2000, -2000});
}

/// A sprite without a texture, which is solid as a stencil.
Sprite* shape(const Rect& rect) {
    Sprite* sprite = Sprite::create();
    sprite->setAnchorPoint(Anchor::kBottomLeft);
    sprite->setPosition(rect.origin);
    sprite->setContentSize(rect.size);
    return sprite;
}

TEST_F(ClippingTest, RectanglesFollowTheirAncestorsAndNest) {
    Node* zoomed = place(scene(), Node::create(), {100, 100});
    zoomed->setScale(2);
    auto* outer = place(zoomed, ClippingRectangleNode::create({0, 0, 50, 40}), {10, 10});
    flood(outer, Colors::kRed);
    // On screen the inner clip starts at 120 + 2 * 30 = 180 and would be 200 wide, but the outer
    // one ends at 220, which leaves 40.
    auto* inner = place(outer, ClippingRectangleNode::create({0, 0, 100, 10}), {30, 5});
    flood(inner, Colors::kGreen);
    place(scene(), LayerColor::create(Colors::kBlue, 10, 10), {500, 500});

    const Image shot = screenshot();
    EXPECT_EQ(boundsOf(shot, Colors::kRed), Rect(120, 120, 100, 80));
    EXPECT_EQ(boundsOf(shot, Colors::kGreen), Rect(180, 130, 40, 20));
    EXPECT_EQ(boundsOf(shot, Colors::kBlue), Rect(500, 500, 10, 10));

    // With the outer clip off, the inner one shows its full 200 x 20.
    outer->setClippingEnabled(false);
    EXPECT_EQ(boundsOf(screenshot(), Colors::kGreen), Rect(180, 130, 200, 20));
}

TEST_F(ClippingTest, AResizedSurfaceScalesAndCentresPictureAndClip) {
    // Half the design height of 1136, so everything is drawn at half size: the picture is 320 wide
    // with 160 left free on either side, and the clip's x becomes 160 + 40 / 2 = 180.
    view()->setSurfaceSize({640, 568});
    flood(scene(), Colors::kBlue);
    flood(place(scene(), ClippingRectangleNode::create({0, 0, 100, 60}), {40, 20}), Colors::kRed);
    const Image shot = screenshot();
    EXPECT_EQ(boundsOf(shot, Colors::kBlue), Rect(160, 0, 320, 568));
    EXPECT_EQ(boundsOf(shot, Colors::kRed), Rect(180, 10, 50, 30));
}

TEST_F(ClippingTest, AStencilKeepsItsInsideOrItsOutside) {
    ClippingNode* clip = place(scene(), ClippingNode::create(shape({10, 20, 30, 40})), {100, 100});
    flood(clip, Colors::kRed);
    EXPECT_EQ(boundsOf(screenshot(), Colors::kRed), Rect(110, 120, 30, 40));
    clip->setInverted(true);
    EXPECT_EQ(boundsOf(screenshot(), Colors::kBlack), Rect(110, 120, 30, 40));

    // A hidden stencil marks no pixels: inverted, the clip lets everything through, and otherwise
    // nothing.
    clip->getStencil()->setVisible(false);
    EXPECT_EQ(boundsOf(screenshot(), Colors::kBlack), Rect());
    clip->setInverted(false);
    EXPECT_EQ(boundsOf(screenshot(), Colors::kRed), Rect());
}

TEST_F(ClippingTest, TheAlphaThresholdPicksTheStencilsPixels) {
    Image fading(3, 1);
    fading.setPixel(0, 0, Colors::kWhite);
    fading.setPixel(1, 0, {100, 100, 100, 100});
    Sprite* stencil = pictures::spriteOf(fading);
    stencil->setContentSize({30, 10});
    // The stencil keeps its centred anchor, so (115, 105) puts the corner of its 30 x 10 at (100,
    // 100).
    ClippingNode* clip = place(scene(), ClippingNode::create(stencil), {115, 105});
    flood(clip, Colors::kRed);

    // Each source pixel is 10 wide. A threshold of 1 takes the whole shape, even its clear third;
    // 0.5 drops the middle, whose alpha is 100 / 255 = 0.39; 0 drops just the clear pixel.
    for (const auto& [threshold, width] : {std::pair(1.f, 30), {0.5f, 10}, {0.f, 20}}) {
        clip->setAlphaThreshold(threshold);
        EXPECT_EQ(boundsOf(screenshot(), Colors::kRed), Rect(100, 100, width, 10)) << threshold;
    }
}

TEST_F(ClippingTest, StencilsNestAndHoldForAChildLiftedByGlobalZ) {
    ClippingNode* outer = place(scene(), ClippingNode::create(shape({100, 100, 100, 100})), {});
    ClippingNode* inner = place(outer, ClippingNode::create(shape({0, 0, 150, 500})), {});
    inner->setInverted(true);
    // Green is drawn after red although it comes first in the tree, and must still obey both
    // stencils: x from 100 to 200 without the part below 150.
    flood(inner, Colors::kGreen)->setGlobalZOrder(1);
    flood(outer, Colors::kRed);
    flood(place(scene(), ClippingNode::create(shape({300, 300, 20, 20})), {}), Colors::kBlue);

    const Image shot = screenshot();
    EXPECT_EQ(boundsOf(shot, Colors::kGreen), Rect(150, 100, 50, 100));
    EXPECT_EQ(boundsOf(shot, Colors::kRed), Rect(100, 100, 50, 100));
    EXPECT_EQ(boundsOf(shot, Colors::kBlue), Rect(300, 300, 20, 20));
}

TEST_F(ClippingTest, AStencilRunsItsActionsWhileItsOwnerIsInTheScene) {
    // Held here because the stencil is still examined after its clipping node has left the scene.
    const RefPtr<Node> stencil = shape({0, 0, 10, 10});
    stencil->runAction(MoveBy::create(0.05f, {50, 0}));
    ClippingNode* clip = place(scene(), ClippingNode::create(stencil), {});
    runFrames(6);
    EXPECT_FLOAT_EQ(stencil->getPositionX(), 50);
    clip->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
}

}  // namespace
