/*
 * Checks pop-up windows, shields and toasts almost frame by frame: when they begin to block
 * touches, when their buttons work and when they vanish. The window tests share a scene with a key
 * dispatcher and a button near the corner, and a probing touch on that button tells whether
 * something blocks it. Pop-ups are given plain frames under the names of their pictures, which are
 * registered before a window is built. The last tests read rendered pixels instead of the state of
 * nodes.
 */
#include "ButtonHelpers.h"
#include "engine/render/LayerColor.h"
#include "engine/storage/FileUtils.h"
#include "support/LoopbackServer.h"
#include "support/PixelTest.h"
#include "ui/keys/CustomKeyEventDispatcher.h"
#include "ui/text/VeltoLabel.h"
#include "ui/windows/BaseLongWindowUI.h"
#include "ui/windows/BaseWindow.h"
#include "ui/windows/BaseWindowUI.h"
#include "ui/windows/LayerLayoutInWindow.h"
#include "ui/windows/NativeToast.h"
#include "ui/windows/NativeToastMap.h"
#include "ui/windows/ShieldLayerWaiting.h"

namespace {

constexpr Vec2 kBelow{60, 60};
constexpr Color4B kWhite{255, 255, 255, 255};

void useShippedFonts() {
    FileUtils::getInstance()->addSearchPath("res");
}

void addPopUpFrames() {
    addPlainFrame("public_bg01.png", 640, 460);
    addPlainFrame("public_bg02.png", 640, 760);
    for (const char* name : {"public_bg_pattern_1.png", "public_bg02_pattern01.png", "home_button_x.png"})
        addPlainFrame(name, 60, 60);
}

using MissingFontsTest = EngineTest;

// Leaves out useShippedFonts, so the fonts are not found. The window and the toast must appear all
// the same, at the price of two reported errors.
TEST_F(MissingFontsTest, PopUpsAndToastsStillShow) {
    addPopUpFrames();
    auto* popUp = createRef<BaseWindowUI>();
    scene()->addChild(popUp);
    popUp->showUp();
    NativeToast::showToast("Payment failed.", kWhite);
    runSeconds(0.3f);
    EXPECT_TRUE(popUp->isVisible());
    EXPECT_NE(scene()->getChildByTag(NativeToastMap::kTag), nullptr);
    EXPECT_THAT(takeErrors(), testing::SizeIs(2));
}

/// A screen with keys, and a button that windows should cover.
class WindowTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The setting is static and outlives the fixture, so TearDown turns it on again for the
        // tests that follow.
        KeyTargetsPackage::setAutoManaged(false);
        useShippedFonts();
        addPopUpFrames();
        scene()->addChild(CustomKeyEventDispatcher::create());
        addCountingButton(scene(), kBelow, clicksBelow);
    }
    void TearDown() override {
        KeyTargetsPackage::setAutoManaged(true);
        EngineTest::TearDown();
    }

    template <class Window>
    Window* add() {
        auto* window = createRef<Window>();
        scene()->addChild(window, 20);
        return window;
    }

    /// Takes no frame, so that it does not disturb a test's timing.
    bool touchesAreBlocked() {
        // A button that takes the touch holds the mutex, so a free mutex means that the touch did
        // not get through. The lift at x = 600 is off the button, so that probing makes no click.
        view()->touchBegan(7, kBelow);
        const bool blocked = !SpriteButton::getMutexStatus();
        view()->touchEnded(7, {600, 60});
        return blocked;
    }

    int clicksBelow = 0;
};

template <class Window>
class PopUpTest : public WindowTest {};
using PopUps = testing::Types<BaseWindowUI, BaseLongWindowUI>;
TYPED_TEST_SUITE(PopUpTest, PopUps);

// Both kinds of pop-up have to pass the same steps. The fixture depends on the type parameter
// here, which is why its members need "this->".
TYPED_TEST(PopUpTest, BlocksAtOnceAndWorksAfterThePopIn) {
    auto* window = this->template add<TypeParam>();
    EXPECT_FALSE(this->touchesAreBlocked());
    window->showUp();
    // No frame has run since showUp, so the block comes with the call and not with the animation.
    EXPECT_TRUE(this->touchesAreBlocked());
    // The pop-in takes 12 frames, or 0.2 seconds. Half way the background overshoots to 1.1; the
    // close button is still off after frame 11 and takes the tap after frame 12.
    this->runFrames(6);
    EXPECT_NEAR(window->getBackground()->getScale(), 1.1f, 0.001);
    this->runFrames(5);
    EXPECT_FALSE(window->getCloseButton()->isTouchEnabled());
    this->runFrames(1);

    this->tap(centreOnScreen(window->getCloseButton()));
    EXPECT_TRUE(this->touchesAreBlocked());
    this->runSeconds(0.2f);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(this->touchesAreBlocked());
}

TEST_F(WindowTest, EscapeClosesAPopUpOnceAndItsOwnerMayRemoveIt) {
    // A frame run first lets pending work settle, so that the node count is a steady base for the
    // comparison at the end.
    runFrames();
    const int nodes = Node::getLiveCount();
    auto* window = add<BaseWindowUI>();
    int hidden = 0;
    // The owner removes the window from inside the window's own callback; the final node count
    // shows that nothing of it is left behind.
    window->setOnHiddenCallback([&] {
        ++hidden;
        window->removeFromParent();
    });
    window->showUp();
    runSeconds(0.2f);

    // A held key repeats without a release, and the repeats must keep one press going instead of
    // starting new ones. The first frame without a repeat ends the press, which starts the hiding.
    for (int repeat = 0; repeat < 9; ++repeat) {
        view()->keyPressed(KeyCode::Escape);
        EXPECT_EQ(window->getCloseButton()->getStatus(), SpriteButton::ButtonStatus::Press);
        runFrames();
    }
    runFrames();
    EXPECT_FALSE(window->getCloseButton()->isTouchEnabled());
    runFrames(11);
    EXPECT_EQ(hidden, 0);
    runFrames(2);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Node::getLiveCount(), nodes);
}

TEST_F(WindowTest, APopUpsLastOrderWins) {
    auto* window = add<BaseWindowUI>();
    int hidden = 0;
    window->setOnHiddenCallback([&] { ++hidden; });
    window->showUp();
    runSeconds(0.1f);
    // Hides in the middle of the pop-in. 0.1 + 0.15 seconds go past the 0.2 at which the pop-in
    // would turn the close button on, so a pop-in left running would show here.
    window->hideDown();
    runSeconds(0.15f);
    EXPECT_FALSE(window->getCloseButton()->isTouchEnabled());
    // A second order while the first is still under way must not lead to a second callback.
    window->hideDown();
    runSeconds(1);
    EXPECT_EQ(hidden, 1);

    // Hiding a window that is hidden already reports nothing, and the showUp that follows has the
    // last word.
    window->hideDown();
    runSeconds(0.1f);
    window->showUp();
    runSeconds(1);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(WindowTest, AShopWindowKeepsItsTimes) {
    using State = BaseWindow::WindowState;
    auto* parent = Node::create();
    parent->setPosition(100, 300);
    scene()->addChild(parent);
    // This reference keeps the window alive after it has left its parent, so that getParent can
    // still be asked at the end.
    const RefPtr<BaseWindow> window = createRef<BaseWindow>();
    parent->addChild(window);
    window->autoSetWindowSwitchModeToFadeZoom(2);
    window->setRemoveWhenHideDownEnabeld(true);
    int hidden = 0;
    window->setOnHideDownCallback([&] { ++hidden; });

    window->showUp();
    // The window makes up for its parent's (100, 300) and starts in the screen's corner.
    EXPECT_EQ(window->convertToWorldSpace({0, 0}), Vec2(0, 0));
    EXPECT_TRUE(touchesAreBlocked());
    runFrames(12);
    // After 12 frames an order to hide is still ignored. From frame 13 the close button works,
    // although the zoom does not settle at 1 until frame 42.
    window->hideDown();
    EXPECT_EQ(window->getWindowState(), State::Showing);
    EXPECT_FALSE(window->getCloseButton()->isTouchEnabled());
    runFrames(1);
    EXPECT_TRUE(window->getCloseButton()->isTouchEnabled());
    runFrames(28);
    EXPECT_GT(window->getUIHolder()->getScaleX(), 1);
    runFrames(1);
    EXPECT_FLOAT_EQ(window->getUIHolder()->getScaleX(), 1);

    pressKey(KeyCode::Enter);
    // Counted from the key press, the callback comes and touches are free at frame 26, the shield
    // is gone at 34, and the window leaves its parent at 50.
    runFrames(8);
    EXPECT_EQ(window->getWindowState(), State::Hiding);
    runFrames(17);
    EXPECT_EQ(hidden, 0);
    runFrames(1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(touchesAreBlocked());
    runFrames(7);
    EXPECT_TRUE(window->getShieldLayer()->isVisible());
    runFrames(1);
    EXPECT_FALSE(window->getShieldLayer()->isVisible());
    runFrames(15);
    EXPECT_EQ(window->getParent(), parent);
    runFrames(1);
    EXPECT_EQ(window->getParent(), nullptr);
}

TEST_F(WindowTest, EveryEffectStartsAndEndsInItsPlace) {
    using enum BaseWindow::WindowSwitchMode;
    constexpr Vec2 kCentre{320, 568};
    // The panel below is 200 x 100, so a move starts or ends half a panel outside the 640 x 1136
    // screen: at -50 or 1136 + 50 = 1186 in y, at -100 or 640 + 100 = 740 in x.
    const struct {
        BaseWindow::WindowSwitchMode mode;
        Vec2 from, to;
        float fromScale = 1, toScale = 1;
    } cases[] = {
        {Grow, kCentre, kCentre, 0, 2},           {Shrink, kCentre, kCentre, 2, 0},
        {MoveUp, {320, -50}, {320, 1186}},        {MoveDown, {320, 1186}, {320, -50}},
        {MoveLeft, {740, 568}, {-100, 568}},      {MoveRight, {-100, 568}, {740, 568}},
        {FadeGrow, kCentre, kCentre, 0.5f, 1.2f}, {FadeShrink, kCentre, kCentre, 1.5f, 0.45f},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        auto* window = add<BaseWindow>();
        const auto expectAt = [holder = window->getUIHolder()](Vec2 position, float scale) {
            EXPECT_NEAR(holder->getPosition().distance(position), 0, 0.01);
            EXPECT_NEAR(holder->getScaleX(), scale, 0.001);
        };
        window->getPanel()->setContentSize({200, 100});
        window->setWindowSwitchMode(row.mode, row.mode);
        window->showUp();
        // Checked before a frame runs: showUp itself has to put the holder at its start, or the
        // window could be drawn once in its resting place.
        expectAt(row.from, row.fromScale);
        runSeconds(0.2f);
        expectAt(kCentre, 1);
        window->hideDown();
        runSeconds(0.2f);
        expectAt(row.to, row.toScale);
        EXPECT_EQ(window->getWindowState(), BaseWindow::WindowState::Hidden);
    }
}

TEST_F(WindowTest, AShieldShownAgainDuringItsFadeStays) {
    auto* shield = add<ShieldLayer>();
    shield->showUp();
    shield->hideDown();
    // With no fade time the second showUp is complete at once, while the fade-out was begun with
    // the earlier time. Unless showUp stops it, that fade-out could still hide the shield later.
    shield->setFadeInOutTime(0);
    shield->showUp();
    runSeconds(0.3f);
    EXPECT_TRUE(shield->isVisible());
    EXPECT_EQ(shield->getOpacity(), 255);
}

TEST_F(WindowTest, AWaitingShieldBlocksTouchesAndKeysUntilTheAnswer) {
    LoopbackServer server;
    server.answer("/getServer.json", R"({"resultCode":1,"data":42})");
    HttpSender::getInstance()->setServerURL(server.url());
    KeyTargetsPackage package;
    int keys = 0;
    package.setButtonExtraCallback([&](auto*, auto*) { ++keys; });
    auto* shield = add<ShieldLayerWaiting>();
    // A good answer hides the shield, a failed one leaves it up; the two requests below show one
    // case each.
    shield->setHideDownCondition(true, false);

    uint64_t time = 0;
    shield->checkServerTime([&](uint64_t answer) { time = answer; }, 5);
    // The shield holds the key back while it waits, so the package's callback does not count it.
    // The Escape after the answer gets through.
    view()->keyPressed(KeyCode::Enter);
    EXPECT_EQ(keys, 0);
    EXPECT_TRUE(touchesAreBlocked());
    ASSERT_TRUE(runUntil([&] { return time == 42; }));
    pressKey(KeyCode::Escape);
    EXPECT_EQ(keys, 1);

    bool failed = false;
    // The server was given no answer for this path, so data is null and the callback notes the
    // failure.
    shield->sendServerRequest(
        "missing", "", [&](const auto* data, const auto&) { failed = !data; }, 5);
    ASSERT_TRUE(runUntil([&] { return failed; }));
    EXPECT_TRUE(touchesAreBlocked());
}

TEST_F(WindowTest, ALayoutInWindowCoversThePartOfItsTargetThatIsOnScreen) {
    auto* map = Node::create();
    map->setContentSize({1000, 2000});
    // The map covers x -700 to 300 and y 100 to 2100, of which 0 to 300 and 100 to 1136 are on the
    // screen. In the map's own coordinates that starts at (700, 0) and measures 300 x 1036.
    map->setPosition(-700, 100);
    auto* layout = LayerLayoutInWindow::create();
    // Fetched before the target is set, so the holder has to move along to the new middle, half of
    // 300 x 1036.
    Node* centre = layout->getCenterHolder();
    layout->setTargetLayer(map);
    EXPECT_EQ(layout->getBoundingBox(), Rect(700, 0, 300, 1036));
    EXPECT_EQ(centre->getPosition(), Vec2(150, 518));
}

class ToastTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useShippedFonts();
    }

    Node* map() { return scene()->getChildByTag(983163); }
};

TEST_F(ToastTest, IsGoneWithItsMapAfterItsTime) {
    NativeToast::showToast("Payment failed.", kWhite);
    // Pins the end to the three frames between 3.55 and 3.6 seconds.
    runSeconds(3.55f);
    ASSERT_NE(map(), nullptr);
    runSeconds(0.05f);
    EXPECT_EQ(map(), nullptr);
}

TEST_F(ToastTest, ASixthPushesTheFirstOutAndTheStripKeepsItsWidth) {
    std::string longText;
    for (int i = 0; i < 20; ++i) longText += "wrapping ";
    NativeToast::showToast(longText, kWhite);
    const Size first = map()->getContentSize();
    for (int i = 0; i < 4; ++i) NativeToast::showToast("short", kWhite);
    // Four toasts of one line each were added, so a quarter of the growth is the height of one.
    const float line = (map()->getContentSize().height - first.height) / 4;
    EXPECT_LE(first.width, 640);
    EXPECT_GT(first.height, 1.5f * line);

    // One second is far below a toast's 3.6, so the first leaves because of the sixth and not
    // because of its age.
    runSeconds(1);
    NativeToast::showToast("sixth", kWhite);
    runSeconds(0.3f);
    EXPECT_EQ(map()->getChildrenCount(), 5);
    EXPECT_EQ(map()->getContentSize(), Size(first.width, 5 * line));
}

using WindowPixelTest = PixelTest;

TEST_F(WindowPixelTest, ALongTitleShrinksToItsBanner) {
    useShippedFonts();
    addPopUpFrames();
    auto* window = createRef<BaseWindowUI>();
    scene()->addChild(window);
    window->getTitleLabel()->setString("MUCH TOO LONG A TITLE FOR THIS WINDOW");
    window->showUp();
    runSeconds(0.2f);
    // The bounds of the pure white pixels measure the title as drawn, after any scaling.
    const Rect title = boundsOf(screenshot(), Color3B(255, 255, 255));
    EXPECT_NEAR(title.size.width, 265, 5);
    EXPECT_NEAR(title.getMidX(), 320, 3);
}

TEST_F(WindowPixelTest, AShieldDimsBlursOrCoversWhatLiesBehind) {
    // White fills x 0 to 320 over black. Away from the border the blur mixes white with white and
    // stays at 255; on the border both sides weigh about the same, which gives some 128.
    scene()->addChild(LayerColor::create(kWhite, 320, 1136));
    scene()->addChild(LayerColor::create({0, 0, 0, 255}), -1);
    auto* shield = ShieldLayer::createWithGaussianConfig(nullptr);
    scene()->addChild(shield);
    shield->showUp();
    runSeconds(0.2f);
    EXPECT_THAT(colorAt(100, 500), IsColor(Color3B(255, 255, 255)));
    EXPECT_NEAR(colorAt(320, 500).r, 128, 25);

    // Set while the shield still blurs, the value has to last until setToOpacity: black at 200 of
    // 255 leaves 55 of the white.
    shield->setOpacityInOpacityType(200);
    // A 50 x 50 picture centred on (320, 568) starts at (295, 543).
    shield->setToImage(addPlainFrame("red", 50, 50, {255, 0, 0, 255}));
    EXPECT_EQ(boundsOf(screenshot(), Color3B(255, 0, 0)), Rect(295, 543, 50, 50));
    shield->setToOpacity();
    // This point lies on the white half and where the red picture was, so an even grey also shows
    // that the picture is gone.
    EXPECT_THAT(colorAt(310, 568), IsColor(Color3B(55, 55, 55)));
}

}  // namespace
