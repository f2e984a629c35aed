/*
 * Runs a guide over two counting buttons and checks which touches and keys it lets through. Steps
 * are stored by id, started by the test, and moved on by a tap, a delay or a request; the ids
 * shown are logged in order. While a step waits or runs, global input may be off, so many tests
 * check that it is given back. Scene changes, missing targets and the guide's own end are covered
 * as ways to be interrupted.
 */
#include "ButtonHelpers.h"
#include "core/GameUtils.h"
#include "support/PixelTest.h"
#include "ui/guide/NoviceGuide.h"
#include "ui/guide/NoviceGuideTipsTypes.h"
#include "ui/keys/CustomKeyEventDispatcher.h"

namespace {

using Step = NoviceGuideInfo;

constexpr Vec2 kPlay{200, 300};
constexpr Vec2 kShop{500, 300};
constexpr Color3B kLit{100, 100, 100};
// The same grey beneath the guide's mask, which leaves 37 of 100.
constexpr Color3B kDark{37, 37, 37};

/// Two buttons, "play" and "shop", in a layer that is moved up by 100.
template <class Fixture>
class GuideFixture : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        auto* layer = Node::create();
        // The shift makes layer and screen positions differ: 200 in the layer is 300 on the
        // screen, where kPlay and kShop lie. A guide that mixed the two up would miss its target.
        layer->setPosition(0, 100);
        this->scene()->addChild(layer);
        addCountingButton(layer, {200, 200}, plays)->setName("play");
        addCountingButton(layer, {500, 200}, shops)->setName("shop");
        guide = NoviceGuide::getInstance();
        guide->setOnPublicTriggerCallback([this](const Step& step) { shown.push_back(step.id); });
    }

    // Returns the step as the guide holds it, so changes made through the reference reach the
    // guide.
    Step& addStep(int id, Step::Type type, const std::string& target = "", Rect rect = {}) {
        Step step;
        step.quickSet(id, type, target, Step::TipsMode::Automatic, 0, rect);
        // Without this a step is refused while the guide is closed, as the test with step 4 shows.
        step.runWhenClosed = true;
        guide->insertStep(step);
        return *guide->getGuideInfoByID(id);
    }

    static bool inputIsOn() {
        return GameUtils::getInstance()->isGlobalTouchEnabled() && GameUtils::getInstance()->isGlobalKeyboardEnabled();
    }

    NoviceGuide* guide = nullptr;
    int plays = 0;
    int shops = 0;
    std::vector<int> shown;
};

using GuideTest = GuideFixture<EngineTest>;
using GuidePixelTest = GuideFixture<PixelTest>;
using testing::ElementsAre;

TEST_F(GuidePixelTest, LeadsThroughAButtonAnAreaAndADialog) {
    addPlainFrame("guide_arrow.png", 10, 20, {255, 0, 0, 255});
    for (int i = 0; i < 30; ++i) addPlainFrame(fmt::format("xsyd_hand_{}.png", i), 10, 10, {0, 255, 0, 255});
    NoviceGuideTipsTypes::getInstance()->bindAllCallbacks();
    addStep(1, Step::Type::Button, "play").tipsX = Step::kAbove;
    // The area is given in the layer's coordinates, so its y of 150 becomes 250 on the screen.
    addStep(2, Step::Type::Area, "shop", {450, 150, 50, 100});
    addStep(3, Step::Type::Dialog).closeAfterFinish = true;

    guide->runStepFromHead();
    EXPECT_THAT(colorAt(200, 300), IsColor(kLit));
    EXPECT_THAT(colorAt(470, 300), IsColor(kDark));
    // The button ends at y 350 and the arrow starts at 360, centred on x 200.
    EXPECT_EQ(boundsOf(screenshot(), Color3B(255, 0, 0)), Rect(195, 360, 10, 20));
    // The tap on the shop is swallowed; the one on the lit button reaches it and moves the guide
    // on.
    tap(kShop);
    tap(kPlay);
    EXPECT_EQ(std::tie(plays, shops), std::tuple(1, 0));

    EXPECT_EQ(boundsOf(screenshot(), kLit), Rect(450, 250, 50, 100));
    // The hand points to the middle of the shop button at 500, 300, not to the middle of the area.
    EXPECT_EQ(boundsOf(screenshot(), Color3B(0, 255, 0)), Rect(495, 295, 10, 10));
    tap(kPlay);
    // x 520 is on the shop button but outside the area, which ends at 500, so only the tap at 470
    // counts.
    tap({520, 300});
    tap({470, 300});
    EXPECT_EQ(std::tie(plays, shops), std::tuple(1, 1));

    EXPECT_EQ(guide->getLastGuideInfo()->id, 3);
    // The dialog takes this tap and closes, so the play count goes up only with the next one.
    tap(kPlay);
    EXPECT_FALSE(guide->isOpen());
    EXPECT_THAT(colorAt(200, 300), IsColor(kLit));
    tap(kPlay);
    EXPECT_EQ(plays, 2);
}

TEST_F(GuideTest, FollowsNextIdsAndDelays) {
    Step& first = addStep(1, Step::Type::Dialog);
    first.startDelay = 0.5f;
    first.continuityDelay = 1;
    first.nextID = 7;
    addStep(2, Step::Type::Dialog).nextID = Step::kNoNextStep;
    addStep(7, Step::Type::Dialog).nextID = 2;

    guide->runStepFromHead();
    tap(kPlay);
    EXPECT_EQ(plays, 0);
    EXPECT_TRUE(shown.empty());
    // Delays of 0.5 s and 1 s make 1.5 s, so after 1.4 s only step 1 has been shown, and the 0.2 s
    // that follow pass the end of both.
    runSeconds(1.4f);
    EXPECT_THAT(shown, ElementsAre(1));
    runSeconds(0.2f);
    NoviceGuide::dispatchNextStepRequest(nullptr);
    NoviceGuide::dispatchNextStepRequest(nullptr);
    EXPECT_THAT(shown, ElementsAre(1, 7, 2));
    // The chain ends at step 2, but nothing closes the guide, so input stays off until
    // closeGuide().
    EXPECT_FALSE(guide->isRunning());
    EXPECT_FALSE(inputIsOn());
    guide->closeGuide();
    EXPECT_TRUE(inputIsOn());
}

TEST_F(GuideTest, OnlyAnArmedButtonOrTheRightTouchMovesOn) {
    Step& step = addStep(1, Step::Type::Area, "play");
    step.areaMode = Step::AreaMode::TargetBox;
    // The button still gets its click, but the step does not move on.
    step.finishMode = Step::FinishMode::Never;
    addStep(2, Step::Type::Dialog);
    guide->runStepFromHead();
    tap(kPlay);
    EXPECT_EQ(plays, 1);

    guide->setNowFinishStepMode(Step::FinishMode::TouchEndedInArea);
    // Only the place where the touch ends matters: this drag ends outside the area, the next one
    // inside.
    drag(kPlay, kShop);
    EXPECT_THAT(shown, ElementsAre(1));
    drag(kShop, kPlay);
    EXPECT_THAT(shown, ElementsAre(1, 2));
}

TEST_F(GuideTest, LetsOnlyTheListedKeysThrough) {
    auto* keys = CustomKeyEventDispatcher::create();
    scene()->addChild(keys);
    std::vector<int> heard;
    keys->addCustomKeyListener(
        [&](EventCustom* event) { heard.push_back(static_cast<Node*>(event->getUserData())->getTag()); });
    guide->setKeyWrongNodeCallback([](KeyCode) { return Node::create(); });
    Step& step = addStep(1, Step::Type::Dialog);
    guide->runStepFromHead();

    pressKey(KeyCode::Escape);
    // The running step is changed in place. The Escape before this and the Enter after it are held
    // back, so one key is heard.
    step.keyMode = Step::KeyMode::AllowListed;
    step.allowedKeys = {KeyCode::Escape};
    pressKey(KeyCode::Enter);
    pressKey(KeyCode::Escape);
    EXPECT_THAT(heard, ElementsAre(6));
    EXPECT_EQ(guide->getWrongTipsNode()->getParent(), guide);
}

TEST_F(GuideTest, GivesInputBackWhereNoCallerSeesTheFailure) {
    // Step 1 leads on to step 2, whose target does not exist; step 3 has the same missing target
    // but fails only after its delay.
    addStep(1, Step::Type::Dialog);
    addStep(2, Step::Type::Button, "missing");
    addStep(3, Step::Type::Button, "missing").startDelay = 0.1f;
    addStep(4, Step::Type::Dialog).runWhenClosed = false;
    // This step is refused before input is switched off, whereas step 2 fails later and leaves it
    // off.
    EXPECT_FALSE(guide->runStepByID(4));
    EXPECT_TRUE(inputIsOn());
    EXPECT_FALSE(guide->runStepByID(2));
    EXPECT_FALSE(inputIsOn()) << "a direct caller decides for itself";

    guide->runStepByID(1);
    tap(kPlay);
    EXPECT_TRUE(inputIsOn() && !guide->isOpen()) << "follow-on step";

    // The start succeeds because the target is looked up only after the delay, when no caller is
    // left to see the failure.
    EXPECT_TRUE(guide->runStepByID(3));
    runSeconds(0.2f);
    EXPECT_TRUE(inputIsOn() && !guide->isOpen()) << "delayed step";

    guide->runStepByID(1);
    // Destroying the guide in the middle of a dialog must free the input, so the tap now reaches
    // the button.
    NoviceGuide::destroyInstance();
    tap(kPlay);
    EXPECT_EQ(plays, 1);
}

TEST_F(GuideTest, GoesOnInTheNextScene) {
    addStep(1, Step::Type::Dialog);
    addStep(2, Step::Type::Button, "again").closeAfterFinish = true;
    guide->runStepFromHead();
    // The scene goes while step 1 is still open, which stops the run but keeps the place in the
    // chain.
    director()->replaceScene(Scene::create());
    runFrames(2);
    EXPECT_FALSE(guide->isRunning());

    addCountingButton(scene(), kPlay, plays)->setName("again");
    addCountingButton(scene(), kShop, shops);
    // Goes on with step 2, whose button now exists in the new scene; the shop button beside it
    // stays blocked.
    guide->runStepContinuity();
    tap(kShop);
    tap(kPlay);
    runFrames();
    EXPECT_EQ(std::tie(plays, shops), std::tuple(1, 0));
    EXPECT_TRUE(inputIsOn());
}

TEST_F(GuideTest, AClosingStepGivesInputBackWhenItsSceneGoes) {
    addStep(1, Step::Type::Dialog).closeAfterFinish = true;
    guide->runStepFromHead();
    // Nobody taps the dialog: the change of scene alone has to finish and close it.
    director()->replaceScene(Scene::create());
    runFrames(3);
    EXPECT_FALSE(guide->isOpen());
    EXPECT_TRUE(inputIsOn());
}

}  // namespace
