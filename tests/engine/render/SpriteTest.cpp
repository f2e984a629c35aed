/*
 * Puts sprites and colour layers into a scene and checks the resulting pixels and the number of
 * draw calls. It covers drawing order, blending, batching, texture upload, stretching, nine-slice
 * panels and custom shaders. Squares share the bottom left corner unless placed elsewhere, so the
 * colour read there tells which one was drawn last.
 */
#include "TestPictures.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Renderer.h"
#include "engine/render/Scale9Sprite.h"
#include "support/PixelTest.h"

using pictures::place;
using pictures::spriteOf;

namespace {

class SpriteTest : public PixelTest {
protected:
    Sprite* addSquare(Color4B color, Vec2 corner = {}) {
        return place(scene(), spriteOf(Image(20, 20, color)), corner);
    }

    // Draws one frame first, because the count belongs to the frame just drawn.
    int drawCalls() {
        director()->drawScene();
        return director()->getRenderer().getDrawCalls();
    }
};

TEST_F(SpriteTest, GlobalZBeatsTreeOrderAndEqualsKeepIt) {
    Sprite* red = addSquare(Colors::kRed);
    Sprite* green = addSquare(Colors::kGreen);
    Sprite* blue = addSquare(Colors::kBlue);
    EXPECT_THAT(colorAt(5, 5), IsColor(Colors::kBlue));
    blue->setGlobalZOrder(-0.5f);
    EXPECT_THAT(colorAt(5, 5), IsColor(Colors::kGreen));
    red->setGlobalZOrder(0.25f);
    EXPECT_THAT(colorAt(5, 5), IsColor(Colors::kRed));
    // Red and green now have equal global Z, so the tree decides, and green was added later.
    green->setGlobalZOrder(0.25f);
    EXPECT_THAT(colorAt(5, 5), IsColor(Colors::kGreen));
}

TEST_F(SpriteTest, BlendsTintAndOpacityOverWhatLiesBelow) {
    const Color4B halfWhite(128, 128, 128, 128);
    // The layer below is (0, 0, 200). A half-transparent red leaves 200 * 127 / 255 = 100 of it;
    // with the opacity of 128 as well, alpha falls to 64 and 150 remains. Additive blending keeps
    // all 200, and without blending nothing of it is left.
    const struct {
        const char* name;
        Color4B texel;
        BlendFunc blend;
        uint8_t opacity;
        Color3B expected;
    } kCases[] = {
        {"translucent texel", halfWhite, Blend::kPremultiplied, 255, {128, 0, 100}},
        {"faded opaque texel", Colors::kWhite, Blend::kPremultiplied, 128, {128, 0, 100}},
        {"both", halfWhite, Blend::kPremultiplied, 128, {64, 0, 150}},
        {"straight alpha leaves no dark fringe", halfWhite, Blend::kStraightAlpha, 128, {64, 0, 150}},
        {"additive", halfWhite, Blend::kAdditive, 255, {128, 0, 200}},
        {"additive opaque texel", Colors::kWhite, Blend::kAdditive, 255, {255, 0, 200}},
        {"no blending", halfWhite, Blend::kDisabled, 255, {128, 0, 0}},
    };
    for (const auto& row : kCases) {
        scene()->removeAllChildren();
        scene()->addChild(LayerColor::create(Color4B(0, 0, 200, 255)));
        Sprite* sprite = addSquare(row.texel);
        sprite->setColor(Colors::kRed);
        sprite->setBlendFunc(row.blend);
        sprite->setOpacity(row.opacity);
        EXPECT_THAT(colorAt(5, 5), IsColor(row.expected)) << row.name;
    }
}

TEST_F(SpriteTest, AColourLayerDimsTheWholeScreen) {
    scene()->addChild(LayerColor::create(Colors::kWhite));
    scene()->addChild(LayerColor::create(Color4B(100, 0, 0, 128)));
    // Red is 100 * 128 / 255 + 127 = 177, and the other channels keep 127 of the white.
    EXPECT_EQ(boundsOf(screenshot(), {177, 127, 127}), Rect({}, kScreen));
}

TEST_F(SpriteTest, NeighboursWithOneMaterialMakeOneDrawCall) {
    Texture2D* shared = Texture2D::create(Image(4, 4, {0, 128, 0, 128}));
    const auto addShared = [&] { return place(scene(), Sprite::createWithTexture(shared), {}); };
    for (int i = 0; i < 2000; ++i) addShared();
    EXPECT_EQ(drawCalls(), 1);

    Sprite* other = addSquare(Colors::kRed);
    addShared();
    // The red square's texture splits the run into shared, red, shared.
    EXPECT_EQ(drawCalls(), 3);
    // Lifting red above the rest makes the shared sprites neighbours again, which saves one call.
    other->setGlobalZOrder(1);
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(SpriteTest, APictureIsLetGoOnceTheGraphicsCardHasIt) {
    const size_t waiting = Texture2D::getWaitingBytes();
    // Made while the scene is not drawn, like a sheet on a loading screen: its pixels must not wait for the first draw.
    Texture2D* texture = Texture2D::create(Image(64, 32, Colors::kGreen));
    EXPECT_EQ(Texture2D::getWaitingBytes(), waiting);
    place(scene(), Sprite::createWithTexture(texture), {100, 100});
    EXPECT_EQ(boundsOf(screenshot(), Colors::kGreen), Rect(100, 100, 64, 32));
}

TEST_F(SpriteTest, MoreQuadsThanOneCallCanTakeAreAllDrawn) {
    Texture2D* dot = Texture2D::create(Image(1, 1, Colors::kGreen));
    // 640 * 26 = 16,640 quads have 66,560 vertices, more than the 65,536 that a 16-bit index can
    // name. They fill the lowest 26 rows, so a lost quad would show as black below row 26.
    for (int i = 0; i < 640 * 26; ++i) place(scene(), Sprite::createWithTexture(dot), Vec2(i % 640, i / 640));
    EXPECT_EQ(boundsOf(screenshot(), Colors::kBlack), Rect(0, 26, 640, 1110));
}

TEST_F(SpriteTest, AContentSizeStretchesThePictureUnlessStretchingIsOff) {
    Sprite* sprite = place(scene(), spriteOf(pictures::quarters(20, 20)), {100, 100});
    sprite->setContentSize({80, 40});
    EXPECT_EQ(boundsOf(screenshot(), Colors::kGreen), Rect(140, 120, 40, 20));
    sprite->setStretchEnabled(false);
    // Unstretched, the 20 x 20 picture is centred in the 80 x 40 box, from (130, 110), and green
    // is its upper right quarter.
    EXPECT_EQ(boundsOf(screenshot(), Colors::kGreen), Rect(140, 120, 10, 10));

    sprite->setTexture(nullptr);
    // A set size outlives the texture, though nothing is drawn.
    EXPECT_EQ(sprite->getContentSize(), Size(80, 40));
    EXPECT_EQ(drawCalls(), 0);
}

TEST_F(SpriteTest, NineSlicesKeepTheirCornersUntilThereIsNoRoom) {
    Image panel(30, 30, Colors::kBlue);
    // Paints two 10 x 10 squares on the blue panel, red in the top right corner and green in the
    // middle; i % 10 is the column and i / 10 the row.
    for (int i = 0; i < 100; ++i) {
        panel.setPixel(20 + i % 10, i / 10, Colors::kRed);
        panel.setPixel(10 + i % 10, 10 + i / 10, Colors::kGreen);
    }
    Sprite* sprite = place(scene(), Scale9Sprite::createWithSpriteFrame(spriteOf(panel)->getSpriteFrame()), {100, 100});

    sprite->setContentSize({200, 80});
    EXPECT_EQ(boundsOf(screenshot(), Colors::kRed), Rect(290, 170, 10, 10));
    // The middle takes what the 10 wide borders leave: 200 - 20 by 80 - 20.
    EXPECT_EQ(boundsOf(screenshot(), Colors::kGreen), Rect(110, 110, 180, 60));
    // Two corners of 10 do not fit into a width of 10, so each shrinks to 5 and the middle
    // vanishes.
    sprite->setContentSize({10, 80});
    EXPECT_EQ(boundsOf(screenshot(), Colors::kRed), Rect(105, 170, 5, 10));
    EXPECT_EQ(boundsOf(screenshot(), Colors::kGreen), Rect());
}

TEST_F(SpriteTest, SpritesOfOneShaderKeepTheirOwnUniforms) {
    constexpr const char* kGlow = R"(
        uniform float gain;
        uniform vec3 glow;
        void main() { gl_FragColor = vec4(texture2D(u_texture, v_texCoord).rgb * gain + glow, 1.0) * v_color; })";
    Texture2D* texture = Texture2D::create(Image(20, 20, {100, 0, 0, 255}));
    for (const float gain : {0.5f, 2.f}) {
        Sprite* sprite = place(scene(), Sprite::createWithTexture(texture), {gain * 100, 0});
        sprite->setShaderState(ShaderState::create(kGlow));
        // Set twice on purpose: the later value must win.
        sprite->getShaderState()->setUniformFloat("gain", 1);
        sprite->getShaderState()->setUniformFloat("gain", gain);
        sprite->getShaderState()->setUniformVec3("glow", 0, 0, 1);
    }
    // A plain sprite drawn after the two must show neither gain nor glow.
    place(scene(), Sprite::createWithTexture(texture), {});
    EXPECT_THAT(colorAt(55, 5), IsColor(Color3B(50, 0, 255)));
    EXPECT_THAT(colorAt(205, 5), IsColor(Color3B(200, 0, 255)));
    EXPECT_THAT(colorAt(5, 5), IsColor(Color3B(100, 0, 0)));
}

TEST_F(SpriteTest, ABrokenShaderIsOneErrorAndThePlainPicture) {
    addSquare(Colors::kRed)->setShaderState(ShaderState::create("void main() { nonsense }"));
    runFrames(2);
    EXPECT_THAT(colorAt(5, 5), IsColor(Colors::kRed));
    // Several frames are drawn with the broken shader, yet it may be reported just once.
    EXPECT_EQ(takeErrors().size(), 1u);
}

}  // namespace
