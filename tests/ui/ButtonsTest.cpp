/*
 * Drives the sprite buttons through touches and keys sent to the view, then checks clicks, sounds,
 * status, scale and frames. A press takes a lock shared by the buttons, so many tests end by
 * clicking a fresh button to prove that the lock is free. Clicks by touch arrive on a later tick,
 * which is why frames are run before they are counted. The list fixture repeats this inside a
 * scroll container, and the pixel tests at the end check what is drawn.
 */
#include "ButtonHelpers.h"
#include "support/PixelTest.h"
#include "ui/buttons/Scale9Button.h"
#include "ui/keys/KeyTargetsPackage.h"
#include "ui/scroll/ScrollContainer.h"

namespace {

using Status = SpriteButton::ButtonStatus;

// A button of 100 centred on kOn covers 150 to 250 both ways, so kOff lies well outside it.
constexpr Vec2 kOn{200, 200};
constexpr Vec2 kOff{500, 900};

class ButtonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SpriteButton::setUseVeltoAudioEnabled(false);
        SpriteButton::setAllButtonsDefaultSound("click.mp3");
        // The sound settings are static and the player holds this fixture, so TearDown() must
        // clear them before the fixture goes.
        SpriteButton::setSoundPlayer([this](const std::string&) { ++sounds; });
        window = Node::create();
        scene()->addChild(window);
        button = addCountingButton(window, kOn, clicks);
    }
    void TearDown() override {
        SpriteButton::setSoundPlayer(nullptr);
        SpriteButton::setAllButtonsDefaultSound("");
        SpriteButton::setUseVeltoAudioEnabled(true);
        EngineTest::TearDown();
    }

    // A press that was never given up would block the new button, so its click shows that the lock
    // is free.
    void expectOtherButtonsWork() {
        int otherClicks = 0;
        auto* other = addCountingButton(scene(), kOff, otherClicks);
        tap(kOff);
        EXPECT_EQ(otherClicks, 1);
        other->removeFromParent();
    }

    Node* window = nullptr;
    SpriteButton* button = nullptr;
    int clicks = 0;
    int sounds = 0;
};

TEST_F(ButtonTest, GrowsAndSoundsOnPressAndClicksOnTheTickAfterRelease) {
    view()->touchBegan(0, kOn);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    EXPECT_EQ(sounds, 1);
    view()->touchEnded(0, kOn);
    EXPECT_EQ(button->getScale(), 1);
    // The release only schedules the click; the next tick delivers it, and the five further frames
    // show that it does not repeat.
    EXPECT_EQ(clicks, 0);
    runFrames();
    EXPECT_EQ(clicks, 1);
    runFrames(5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 1);
}

TEST_F(ButtonTest, OnlyAnEndOnTheButtonClicks) {
    drag(kOn, kOff);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->getScale(), 1);

    view()->touchBegan(0, kOn);
    // Sliding off undoes the press and sliding back restores it, all within one touch.
    view()->touchMoved(0, kOff);
    EXPECT_EQ(button->getStatus(), Status::Normal);
    view()->touchMoved(0, kOn);
    EXPECT_EQ(button->getStatus(), Status::Press);
    // A cancelled touch on the button clicks just as an ended one does, while the drag above ended
    // outside and did not.
    view()->touchCancelled(0, kOn);
    runFrames();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TwoReleasesInOneFrameClickOnce) {
    // No tick passes between the two releases, so they share one pending click.
    for (int i = 0; i < 2; ++i) {
        view()->touchBegan(0, kOn);
        view()->touchEnded(0, kOn);
    }
    runFrames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, OnlyOneButtonIsPressedAtATime) {
    int otherClicks = 0;
    auto* other = addCountingButton(scene(), kOff, otherClicks);
    // Finger 1 holds the first button, so the tap on the other is refused as a whole: it gives no
    // click later and the status never changes.
    view()->touchBegan(1, kOn);
    tap(kOff);
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(other->getPreviousStatus(), Status::Normal);
    view()->touchEnded(1, kOn);
    tap(kOff);
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(ButtonTest, AClickMayRemoveItsWindow) {
    // The button goes with its window while its own callback is still running, so the code after
    // the callback must not depend on the scene still holding it.
    button->setCallback([this] { window->removeFromParent(); });
    tap(kOn);
    EXPECT_EQ(scene()->getChildrenCount(), 0);
    expectOtherButtonsWork();
}

TEST_F(ButtonTest, TheStartOfAKeyPressMayRemoveItsWindow) {
    runFrames();  // from here on, only the scene holds the window
    button->setCallbackTouchBegan([this] { window->removeFromParent(); });
    // The callback removes the window at the start of the press, so the click due after 0.15 s
    // must not come; 0.3 s is long enough to see that.
    button->activeButton(0.15f);
    runSeconds(0.3f);
    EXPECT_EQ(clicks, 0);
    expectOtherButtonsWork();
}

TEST_F(ButtonTest, NoPressKeepsTheLockOnceTouchIsOff) {
    // Each case takes the button out of play in another way while it is pressed or being pressed.
    // Afterwards the scale must be back at 1, the lock free, and neither the late release nor the
    // pending key click may count.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"removed while pressed",
         [&] {
             view()->touchBegan(1, kOn);
             button->removeFromParent();
         }},
        {"switched off by its touch-began callback",
         [&] {
             button->setCallbackTouchBegan([&] { button->setTouchEnable(false); });
             view()->touchBegan(1, kOn);
         }},
        {"pressed by key outside the scene",
         [&] {
             button->removeFromParent();
             button->activeButton(0.15f);
         }},
        {"switched off and on under the finger",
         [&] {
             view()->touchBegan(1, kOn);
             button->setTouchEnable(false);
             button->setTouchEnable(true);
         }},
        {"switched off 0.05 s after Enter",
         [&] {
             button->activeButton(0.15f);
             runSeconds(0.05f);
             button->setActiveEnabled(false);
         }},
    };
    for (const auto& [name, act] : cases) {
        SCOPED_TRACE(name);
        // The cases remove buttons or change their callbacks, so each one starts with a new
        // button.
        window->removeAllChildren();
        button = addCountingButton(window, kOn, clicks);
        act();
        EXPECT_EQ(button->getScale(), 1);
        expectOtherButtonsWork();
        // Where finger 1 is down, its release comes only after the press was given up. The wait
        // then outlasts the 0.15 s of a key press.
        view()->touchEnded(1, kOn);
        runSeconds(0.3f);
        EXPECT_EQ(clicks, 0);
    }
}

TEST_F(ButtonTest, AKeyPressesNowAndClicksAfterTheDelay) {
    // The scroll tolerance holds back a press by touch, but a key presses at once.
    button->putIntoScrollContainer({8, 8});
    button->activeButton(0.15f);
    EXPECT_EQ(button->getStatus(), Status::Press);
    // 0.15 s is 9 frames at 60 a second, so the click is still due after 8 and has come after 10.
    runFrames(8);
    EXPECT_EQ(clicks, 0);
    runFrames(2);
    EXPECT_EQ(clicks, 1);

    // Being disabled does not stop a key, and with no delay the click comes within the call.
    // Switching touch off does stop it.
    button->setEnabled(false);
    button->activeButton(0);
    EXPECT_EQ(clicks, 2);
    button->setTouchEnable(false);
    button->activeButton(0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ADisabledButtonReportsTheTouchAndPassesItOn) {
    int topClicks = 0, refusals = 0;
    // The new button lies exactly over the first. Disabled, it reports the tap and lets it
    // through, so the lower button clicks; the tap on kOff hits neither.
    auto* top = addCountingButton(scene(), kOn, topClicks);
    top->setCallbackDisabled([&] { ++refusals; });
    top->setEnabled(false);
    tap(kOn);
    tap(kOff);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(topClicks, 0);
    EXPECT_EQ(clicks, 1);

    top->setVisible(false);
    window->setVisible(false);
    tap(kOn);
    // One refusal and one click came before, so a sum of 2 means that the hidden buttons took
    // nothing.
    EXPECT_EQ(refusals + clicks, 2);
}

TEST_F(ButtonTest, TheCallbackSetLastRuns) {
    Ref* sender = nullptr;
    // This replaces the counting callback instead of joining it, so the count stays at 0.
    button->setCallbackN([&](Ref* from) { sender = from; });
    tap(kOn);
    EXPECT_EQ(sender, button);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ShowsTheFrameOfItsStatus) {
    SpriteFrame* normal = button->getSpriteFrame();
    SpriteFrame* press = addPlainFrame("press", 100, 100);
    SpriteFrame* disabled = addPlainFrame("disabled", 100, 100);
    // With a press frame of its own the button changes its picture and no longer grows.
    button->setPressSpriteFrame("press");
    button->setDisabledSpriteFrame("disabled");

    view()->touchBegan(0, kOn);
    EXPECT_EQ(button->getSpriteFrame(), press);
    EXPECT_EQ(button->getScale(), 1);
    view()->touchEnded(0, kOn);
    button->setEnabled(false);
    EXPECT_EQ(button->getSpriteFrame(), disabled);
    // Brightness only picks the picture: the normal frame shows while the status stays Disabled.
    button->setBright(true);
    EXPECT_EQ(button->getSpriteFrame(), normal);
    button->setBright(false);
    EXPECT_EQ(button->getSpriteFrame(), disabled);
    EXPECT_EQ(button->getStatus(), Status::Disabled);

    button->setEnabled(true);
    // Emptying the cache and running a frame leaves the button as the only holder of the press
    // frame. Releasing the old frame before keeping the new one would then destroy it, as both are
    // the same.
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    runFrames();
    button->setPressSpriteFrame(press);
    EXPECT_EQ(press->getReferenceCount(), 1u) << "setting the same frame again keeps it";
}

TEST_F(ButtonTest, MissingPicturesShowNothing) {
    // Both names are missing, which gives two errors, yet the button itself is created and asking
    // for the dot does no harm.
    auto* bare = SpriteButtonRedPoint::create("nothing.png", "no_dot.png");
    ASSERT_NE(bare, nullptr);
    bare->showRedPoint();
    EXPECT_EQ(bare->getTexture(), nullptr);
    EXPECT_EQ(bare->getRedPoint(), nullptr);
    EXPECT_EQ(takeErrors().size(), 2u);
}

TEST_F(ButtonTest, SmoothScalingEndsAtItsBaseAfterQuickTaps) {
    // Growth adds 0.1 to the base and does not multiply it: 2 becomes 2.1, not 2.2. The second
    // press must start from this base and not from a scale left by the first tap.
    button->setScale(2, 1);
    button->enableSmoothScaling();
    tap(kOn);
    view()->touchBegan(0, kOn);
    runSeconds(0.1f);
    EXPECT_FLOAT_EQ(button->getScaleX(), 2.1f);
    view()->touchEnded(0, kOn);
    runSeconds(0.1f);
    EXPECT_FLOAT_EQ(button->getScaleX(), 2);
    EXPECT_FLOAT_EQ(button->getScaleY(), 1);
}

class ButtonInListTest : public ButtonTest {
protected:
    void SetUp() override {
        ButtonTest::SetUp();
        button->removeFromParent();
        // The list covers y 0 to 300 and the button added below spans 250 to 350, so the edge runs
        // through its middle.
        list = ScrollContainer::create({400, 300}, {400, 1000});
        list->setAnchorPoint(Anchor::kBottomLeft);
        list->setDirection(ScrollContainer::Direction::Vertical);
        // Without inertia the list stops with the finger, so the second drag finds the button
        // where the first left it.
        list->setMoveInertiaEnable(false);
        scene()->addChild(list);
        // Its upper half is clipped away.
        Node* inner = list->getInnerContainer();
        button = addCountingButton(inner, inner->convertToNodeSpace({200, 300}), clicks);
        button->putIntoScrollContainer(list, nullptr, {8, 8});
    }

    ScrollContainer* list = nullptr;
};

TEST_F(ButtonInListTest, ADragOfNinePixelsScrollsAndOneOfEightClicks) {
    // Nine pixels exceed the tolerance of 8, so the list moves and the button gives no sound or
    // click. Exactly 8 still counts as a tap.
    drag({200, 280}, {200, 271}, 1);
    EXPECT_EQ(clicks + sounds, 0);
    EXPECT_LT(centreOnScreen(button).y, 300);
    EXPECT_EQ(button->getStatus(), Status::Normal);

    drag({200, 280}, {208, 280}, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 1);
}

TEST_F(ButtonInListTest, TheClippedPartTakesNoTouchUntilKeysBringItIntoView) {
    // y 320 is on the button but above the list's edge at 300.
    tap({200, 320});
    EXPECT_EQ(clicks, 0);

    KeyTargetsPackage package;
    package.pushBackButton(button);
    package.setSelectedButton(button);
    runSeconds(0.2f);
    // A centre at 250 puts the top of the button at 300, so the list has scrolled just far enough
    // to show all of it.
    EXPECT_NEAR(centreOnScreen(button).y, 250, 0.5);

    auto* loose = addCountingButton(window, kOff, clicks);
    loose->putIntoScrollContainer(window, nullptr, {8, 8});
    loose->setSelectedStatus(true, &package);
    tap(kOff);
    EXPECT_EQ(clicks, 1) << "a container of another kind neither clips nor is called";
}

TEST_F(ButtonTest, AZoomingButtonBreathesOnlyWhileIdle) {
    auto* zooming = SpriteButtonZooming::create("grey", 0.8f, 0.5f, 0);
    zooming->setPosition(kOff);
    // The scale reaches 0.8 after half a second. A held press keeps it at 1.1 for a full second,
    // and the release starts the breathing again.
    scene()->addChild(zooming);
    runSeconds(0.5f);
    EXPECT_NEAR(zooming->getScale(), 0.8f, 0.01);

    view()->touchBegan(0, kOff);
    runSeconds(1);
    EXPECT_FLOAT_EQ(zooming->getScale(), 1.1f);
    view()->touchEnded(0, kOff);
    runSeconds(0.5f);
    EXPECT_NEAR(zooming->getScale(), 0.8f, 0.01);

    // The next return to normal then stays at a scale of 1; switching the button off and on brings
    // about that return. A new effect sets it breathing again.
    zooming->eraseNormalScaleOnce();
    zooming->setEnabled(false);
    zooming->setEnabled(true);
    runSeconds(0.5f);
    EXPECT_EQ(zooming->getScale(), 1);
    zooming->setScaleEffect(1.5f, 0.2f, 0);
    runSeconds(0.2f);
    EXPECT_NEAR(zooming->getScale(), 1.5f, 0.01);
}

TEST_F(ButtonTest, ARedPointAnswersToItsOwnNameInTheRunningScene) {
    auto* dotted = SpriteButtonRedPoint::create("grey", "grey");
    std::vector<void*> refreshes;
    dotted->bindTarget("old");
    // The second binding replaces "old". The first event comes before the button is in the scene
    // and the next differs in case, so neither shows the dot.
    dotted->bindTarget("Shop", [&](SpriteButtonRedPoint*, void* data) { refreshes.push_back(data); });
    SpriteButtonRedPoint::dispatchShowHideEvent("Shop", true);
    scene()->addChild(dotted);
    SpriteButtonRedPoint::dispatchShowHideEvent("shop", true);
    EXPECT_FALSE(dotted->isShownRedPoint());

    SpriteButtonRedPoint::dispatchShowHideEvent("Shop", true);
    SpriteButtonRedPoint::dispatchRefreshEvent("Shop", &clicks);
    EXPECT_THAT(refreshes, testing::ElementsAre(&clicks));

    window->setVisible(false);
    // The window is hidden and already a child of the scene, so it has to be moved and shown.
    // Setting it twice must not add it twice or drop it.
    dotted->setRedPoint(window);
    dotted->setRedPoint(window);
    EXPECT_THAT(dotted->getChildren(), testing::ElementsAre(window));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ButtonTest, AScale9ButtonSinksItsChildrenAndKeepsItsSize) {
    addPlainFrame("small", 30, 30);
    auto* sinking = Scale9Button::create("grey", "small");
    int ended = 0;
    sinking->setNormalCallBack([&] { ++ended; });
    Node* child = Node::create();
    Node* fixed = Node::create();
    sinking->addChild(child);
    // The child added with -1000 keeps its place while the other sinks by 4. The pressed picture
    // is only 30 wide, yet the button stays at 100.
    sinking->addChild(fixed, 0, -1000);

    sinking->switchToPress();
    EXPECT_EQ(sinking->getContentSize(), Size(100, 100));
    EXPECT_EQ(child->getPositionY(), -4);
    EXPECT_EQ(fixed->getPositionY(), 0);
    sinking->switchToNormal();
    // Switching off and on neither shifts the child again nor counts as another end of a press.
    sinking->setEnabled(false);
    sinking->setEnabled(true);
    EXPECT_EQ(child->getPositionY(), 0);
    EXPECT_EQ(ended, 1);
}

using ButtonPixelTest = PixelTest;

TEST_F(ButtonPixelTest, ALightlyButtonBrightensByAFifth) {
    int clicks = 0;
    auto* button = addCountingButton(scene(), kOn, clicks);
    button->setToLightlyButton(true);
    view()->touchBegan(0, kOn);
    // A fifth more than 100 is 120, and the box of 100 shows that the button brightens without
    // growing.
    EXPECT_EQ(boundsOf(screenshot(), Color3B(120, 120, 120)), Rect(150, 150, 100, 100));
    view()->touchEnded(0, kOn);
    EXPECT_THAT(colorAt(kOn.x, kOn.y), IsColor(Color3B(100, 100, 100)));
}

TEST_F(ButtonPixelTest, AStretchButtonKeepsItsCornersAndItsSize) {
    Image picture(30, 30, {0, 0, 255, 255});
    // Counting to 36 fills the top left 6 x 6 pixels with red, one row after another.
    for (int i = 0; i < 36; ++i) picture.setPixel(i % 6, i / 6, {255, 0, 0, 255});
    addFrame("cornered", std::move(picture));
    addPlainFrame("green", 12, 12, {0, 255, 0, 255});
    auto* button = StretchButton::create("cornered", "green");
    EXPECT_EQ(button->getContentSize(), Size(30, 30));
    button->setContentSize({300, 80});
    button->setPosition(kOn);
    scene()->addChild(button);

    // At 300 x 80 around 200, 200 the button covers 50 to 350 and 160 to 240, so an unstretched
    // corner of 6 starts at y 234.
    EXPECT_EQ(boundsOf(screenshot(), Color3B(255, 0, 0)), Rect(50, 234, 6, 6));
    button->switchToPress();
    EXPECT_EQ(boundsOf(screenshot(), Color3B(0, 255, 0)), Rect(50, 160, 300, 80));
}

TEST_F(ButtonPixelTest, TheRedPointComesAndGoes) {
    addPlainFrame("grey", 100, 100);
    addPlainFrame("dot", 10, 10, {255, 0, 0, 255});
    auto* button = SpriteButtonRedPoint::create("grey", "dot");
    button->setPosition(kOn);
    button->bindTarget("Tasks");
    scene()->addChild(button);
    // The dot sits in the middle of the button, so one pixel tells whether it shows; starting with
    // false covers hiding a dot that was never shown.
    for (bool show : {false, true, false}) {
        SpriteButtonRedPoint::dispatchShowHideEvent("Tasks", show);
        EXPECT_THAT(colorAt(kOn.x, kOn.y), IsColor(show ? Color3B(255, 0, 0) : Color3B(100, 100, 100)));
    }
}

}  // namespace
