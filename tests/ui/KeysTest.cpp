/*
 * Feeds simulated key presses into a key dispatcher and into packages of selectable buttons, and
 * checks what comes out at the far end. The dispatcher tests collect what a listener hears as
 * signed codes, so one list shows both the order and the kind of the events. The package tests use
 * plain objects in place of real buttons, put them on a logical grid and read back the selection
 * and the number of activations. Automatic management is state shared by all packages, so the
 * fixture switches it off before a test and restores it afterwards.
 */
#include <deque>

#include "support/EngineTest.h"
#include "ui/keys/CustomKeyEventDispatcher.h"
#include "ui/keys/KeyTargetsPackage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class KeyDispatcherTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        keys = CustomKeyEventDispatcher::create();
        scene()->addChild(keys);
        keys->addCustomKeyListener([this](EventCustom* event) {
            const auto* key = static_cast<CustomKeyEvent*>(event->getUserData());
            // A release of key 6 is stored as -6, which works because the tags used here are above
            // zero.
            heard.push_back(key->isPressed() ? key->getTag() : -key->getTag());
        });
    }

    CustomKeyEventDispatcher* keys = nullptr;
    std::vector<int> heard;  // key codes, negative for releases
};

TEST_F(KeyDispatcherTest, SendsReleasesOnlyWhenAskedAndNothingWhilePaused) {
    pressKey(KeyCode::Escape);
    keys->setOnlyDispatchPressEvent(false);
    pressKey(KeyCode::Enter);
    keys->pauseDispatch();
    pressKey(KeyCode::LeftArrow);
    keys->resumeDispatch();
    pressKey(KeyCode::KeypadEnter);
    // Escape (6) is heard without its release, since releases are off until asked for. Enter and
    // KeypadEnter then give pairs. The left arrow, pressed while dispatch was paused, is lost and
    // not delivered later on resuming.
    EXPECT_THAT(heard, ElementsAre(6, 164, -164, 35, -35));
}

// After the first press the dispatcher swallows further presses until some key goes up, and that
// need not be the key that was heard. Escape is still held when the release of Enter opens the way
// for KeypadEnter, so 6 and 35 arrive and 164 does not.
TEST_F(KeyDispatcherTest, PressOnlyOnceWaitsForAnyRelease) {
    keys->setDispatchPressOnlyOnceBeforeRelease(true);
    view()->keyPressed(KeyCode::Escape);
    view()->keyPressed(KeyCode::Enter);
    view()->keyReleased(KeyCode::Enter);
    view()->keyPressed(KeyCode::KeypadEnter);
    EXPECT_THAT(heard, ElementsAre(6, 35));
}

TEST_F(KeyDispatcherTest, AutoReleaseJoinsRepeatsIntoOnePress) {
    keys->setOnlyDispatchPressEvent(false);
    keys->setAutoReleaseEnable(true);
    // Five full pairs of press and release count as one held key. The real releases are not
    // forwarded; the single -6 comes only once time has passed without another press.
    for (int i = 0; i < 5; ++i) pressKey(KeyCode::Escape);
    EXPECT_THAT(heard, ElementsAre(6));
    runSeconds(0.1f);
    EXPECT_THAT(heard, ElementsAre(6, -6));

    pressKey(KeyCode::Enter);
    // Switching the feature off drops the release still owed for Enter, so no -164 follows during
    // the wait.
    keys->setAutoReleaseEnable(false);
    runSeconds(0.2f);
    EXPECT_THAT(heard, ElementsAre(6, -6, 164));
}

// The baseline is taken after SetUp, so the dispatcher itself is already counted. The event's node
// outlives the first update and is gone after the second; a bare pointer to it must not be kept
// beyond that.
TEST_F(KeyDispatcherTest, AnEventLivesForTwoUpdates) {
    const int nodes = Node::getLiveCount();
    keys->dispatchPressEvent(KeyCode::Enter);
    runFrames();
    EXPECT_EQ(Node::getLiveCount(), nodes + 1);
    runFrames();
    EXPECT_EQ(Node::getLiveCount(), nodes);
}

// Leaving the scene once is final: adding the same dispatcher back does not revive it, neither for
// keys from the view nor for a direct dispatchPressEvent().
TEST_F(KeyDispatcherTest, StaysDeafAfterLeavingTheScene) {
    keys->removeFromParent(false);
    scene()->addChild(keys);
    pressKey(KeyCode::Enter);
    keys->dispatchPressEvent(KeyCode::Enter);
    EXPECT_THAT(heard, IsEmpty());
}

// Stands in for a real button: it counts activations and remembers whether it is enabled, while
// the selected flag is kept by the base class.
struct Spot : KeyTargetsPackageDelegate {
    explicit Spot(int x = 0, int y = 0) { setLogicPosition(x, y); }
    void activeButton(float) override { ++activations; }
    void setActiveEnabled(bool on) override { active = on; }
    void onSelected(KeyTargetsPackage*) override {}
    void onUnselected(KeyTargetsPackage*) override {}

    int activations = 0;
    bool active = true;
};

class KeyPackageTest : public EngineTest {
protected:
    using Package = KeyTargetsPackage;

    void SetUp() override {
        EngineTest::SetUp();
        Package::setAutoManaged(false);
    }
    void TearDown() override {
        // The mode and both callbacks are static and would carry over into the next test. The
        // callbacks may also capture locals of the test body, which are gone by now.
        Package::setAutoManaged(true);
        Package::setOnPackagePauseCallback(nullptr);
        Package::setOnPackageResumeCallback(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(KeyPackageTest, SearchMethodsPickTheirButton) {
    using enum Package::SearchMethod;
    using enum Package::Direction;
    using Cell = KeyTargetsPackageDelegate::LogicPosition;
    // Each row is one search from (0, 0). In the first, (9, 1) wins over (1, 2) because it lies 1
    // off the axis instead of 2. Judged by distance the result turns round, 82 against 5 when
    // squared, as the fourth row shows. The order of the candidates counts too: a tie and an
    // unknown method both go to the one added first.
    const struct {
        const char* name;
        Package::SearchMethod method;
        Package::Direction direction;
        std::vector<Cell> others;  // the search starts at (0, 0)
        Cell expected;
        // When no candidate lies ahead, a looped search goes on among those behind. With none
        // there either, or without looping, it gives back the starting button, so two rows expect
        // (0, 0).
        bool looped = true;
    } cases[] = {
        {"axis: least offset", Axis, Right, {{1, 2}, {9, 1}}, {9, 1}},
        {"axis: then nearest", Axis, Down, {{1, -3}, {-1, -2}}, {-1, -2}},
        {"line first: in line", LineFirst, Left, {{-1, 1}, {-7, 0}, {-5, 0}}, {-5, 0}},
        {"line first: else distance", LineFirst, Right, {{9, 1}, {1, 2}}, {1, 2}},
        {"distance", Distance, Up, {{0, 5}, {1, 1}}, {1, 1}},
        {"column first, up", ColumnFirst, Up, {{0, 5}, {1, 1}}, {0, 5}},
        {"column first, right", ColumnFirst, Right, {{5, 0}, {1, 1}}, {1, 1}},
        {"row first, up", RowFirst, Up, {{0, 5}, {1, 1}}, {1, 1}},
        {"row first, right", RowFirstKeepLine, Right, {{1, 1}, {5, 0}}, {5, 0}},
        {"a tie goes to the first added", Distance, Up, {{1, 1}, {-1, 1}}, {1, 1}},
        {"wraps to the far end of the nearest row", LineFirst, Left, {{1, 0}, {2, 0}, {9, 1}}, {2, 0}},
        {"no wrap unless looped", LineFirst, Left, {{1, 0}}, {0, 0}, false},
        {"level is neither ahead nor behind", LineFirst, Left, {{0, 1}}, {0, 0}},
        {"leaves the line", Axis, Down, {{-1, -2}, {0, 3}}, {-1, -2}},
        {"wraps to keep the line", AxisKeepLine, Down, {{-1, -2}, {0, 3}}, {0, 3}},
        {"unknown method", static_cast<Package::SearchMethod>(-1), Right, {{5, 5}, {1, 0}}, {5, 5}},
    };
    for (const auto& row : cases) {
        Package package;
        package.setButtonSearchMethod(row.method);
        package.setButtonsDirectionLooped(row.looped);
        // A deque grows at its end without moving or copying the spots. The one element it begins
        // with is the start at (0, 0).
        std::deque<Spot> spots(1);
        for (Cell cell : row.others) spots.emplace_back(cell.x, cell.y);
        for (Spot& spot : spots) package.pushBackButton(&spot, nullptr);
        EXPECT_EQ(package.getNearestButtonWithDirection(&spots[0], row.direction)->getLogicPosition(), row.expected)
            << row.name;
    }
}

TEST_F(KeyPackageTest, KeysMoveTheSelectionAndPressButtons) {
    scene()->addChild(CustomKeyEventDispatcher::create());
    Package package;
    Spot first(0, 0), skipped(1, 0), last(2, 0), back;
    skipped.setExcludedFromSearch(true);
    for (Spot* spot : {&first, &skipped, &last}) package.pushBackButton(spot, nullptr);
    package.setBackButtonCallbackButton(&back);

    pressKey(KeyCode::RightArrow);
    EXPECT_FALSE(first.isSelected()) << "a package starts paused";
    package.resumeKeyListener();
    // With nothing selected yet, the first arrow key picks a button instead of moving on from one.
    // The next press goes past the excluded button at (1, 0) and lands on (2, 0).
    pressKey(KeyCode::RightArrow);
    EXPECT_TRUE(first.isSelected());
    pressKey(KeyCode::DpadRight);
    EXPECT_FALSE(first.isSelected());
    EXPECT_TRUE(last.isSelected());

    for (KeyCode key : {KeyCode::Enter, KeyCode::KeypadEnter, KeyCode::DpadCentre, KeyCode::Escape, KeyCode::Space})
        pressKey(key);
    package.sendKeyForButtons(KeyCode::Enter, false);
    // Enter, KeypadEnter and DpadCentre each activate the selected button, which makes three.
    // Escape goes to the back button instead, and neither Space nor the release sent by hand
    // activates anything.
    EXPECT_EQ(last.activations, 3);
    EXPECT_EQ(back.activations, 1);
}

// The pre callback is a filter: returning false for Enter keeps that key from the extra callback.
// The package is not resumed here, so pausing does not hold back keys handed to
// sendKeyForButtons() directly.
TEST_F(KeyPackageTest, ExtraCallbackHearsWhatThePreCallbackLetsThrough) {
    Package package;
    std::vector<KeyCode> told;
    package.setButtonPreCallback([](Package*, CustomKeyEvent* event) { return event->getKeyCode() != KeyCode::Enter; });
    package.setButtonExtraCallback([&](Package*, CustomKeyEvent* event) { told.push_back(event->getKeyCode()); });
    package.sendKeyForButtons(KeyCode::Enter, true);
    package.sendKeyForButtons(KeyCode::Escape, true);
    EXPECT_THAT(told, ElementsAre(KeyCode::Escape));
}

TEST_F(KeyPackageTest, ForgetsDestroyedButtonsAlsoOnTheBackKey) {
    Package package;
    package.resumeKeyListener();
    // An optional keeps its object in its own storage, so emplace() destroys the old spot and
    // builds the new one in the same place.
    std::optional<Spot> member(std::in_place), back(std::in_place);
    package.pushBackButton(&*member, nullptr);
    package.setSelectedButton(&*member);
    package.setBackButtonCallbackButton(&*back);

    // Strangers at the same addresses would get the keys of a stale pointer.
    member.emplace();
    back.emplace();
    package.sendKeyForButtons(KeyCode::Enter, true);
    package.sendKeyForButtons(KeyCode::Escape, true);
    // One sum covers both keys: Enter would have raised the member's count, Escape that of the
    // back button.
    EXPECT_EQ(member->activations + back->activations, 0);
    EXPECT_THAT(package.getTargetsMap(), IsEmpty());
}

TEST_F(KeyPackageTest, ChildPackagesJoinTheParentsNavigation) {
    Package parent, child;
    Spot own(0, 0), nested(1, 0);
    parent.pushBackButton(&own, scene());
    parent.pushBackButton(&nested, scene());
    // A button belongs to one package at a time, so adding it to the child takes it out of the
    // parent.
    child.pushBackButton(&nested, scene());
    EXPECT_FALSE(parent.checkIfExistButton(&nested));
    child.setName("list");
    parent.addChildPackage(&child);
    parent.resumeKeyListener();

    // The plain call reaches only the parent's own buttons; the merged one goes down into the
    // child package as well.
    parent.setButtonsEnabled(false);
    EXPECT_TRUE(nested.active);
    parent.setButtonsEnabledMerged(false);
    EXPECT_FALSE(nested.active);

    parent.setSelectedButton(&own);
    parent.sendKeyForButtons(KeyCode::RightArrow, true);
    EXPECT_EQ(parent.getSelectedButtonDelegate(), &nested);
    EXPECT_EQ(parent.getSelectedButton(), nullptr);

    // Taking away the child that holds the selected button clears the parent's selection and
    // unselects the button too. The child then becomes its own root again.
    parent.removeChildPackageByName("list");
    EXPECT_EQ(parent.getSelectedButtonDelegate(), nullptr);
    EXPECT_FALSE(nested.isSelected());
    EXPECT_EQ(child.getRootPackage(), &child);

    parent.addChildPackage(&child);
    parent.setSelectedButtonMerge(&nested);
    // Removing a single button differs from removing its whole package: the parent forgets the
    // selection, but the button keeps its selected flag.
    child.removeButton(&nested);
    EXPECT_EQ(parent.getSelectedButtonDelegate(), nullptr);
    EXPECT_TRUE(nested.isSelected()) << "a removed button is not told";
}

// The selection is kept twice, as a flag in each button and as a record in the package. The two
// refresh calls settle a conflict between them in opposite directions.
TEST_F(KeyPackageTest, RefreshingLeavesOneSelection) {
    Package package;
    Spot a, b, c;
    for (Spot* spot : {&a, &b, &c}) package.pushBackButton(spot, nullptr);
    package.setSelectedButton(&c);
    // Sets a flag while the package's record still names the third button. Refreshing by status
    // believes the flag, moves the record to the second button and clears the third.
    b.setSelectedStatus(true, &package);
    package.refreshSelectedButtonByCurrentStatus();
    EXPECT_EQ(package.getSelectedButtonDelegate(), &b);
    EXPECT_FALSE(c.isSelected());

    // Now the flag is the one that gives way: refreshing by setting believes the record, which
    // still names the second button.
    a.setSelectedStatus(true, &package);
    package.refreshSelectedButtonBySetting();
    EXPECT_FALSE(a.isSelected());
    EXPECT_TRUE(b.isSelected());
}

TEST_F(KeyPackageTest, AutomaticModeGivesTheKeysToTheTopPackage) {
    Package::setAutoManaged(true);
    // Declared before the packages so that it outlives them, as the callbacks write to it whenever
    // a package is paused or resumed.
    std::string log;
    Package::setOnPackagePauseCallback([&](Package* package) { log += "-" + package->getName(); });
    Package::setOnPackageResumeCallback([&](Package* package) { log += "+" + package->getName(); });
    Package a, b;
    a.setName("a");
    b.setName("b");

    a.showUp();
    b.showUp();
    EXPECT_TRUE(a.isPausedKeyListener());
    b.hideDown();
    // Showing the second package pauses the first and then resumes the second; hiding it goes the
    // other way. In both handovers the pause comes before the resume, so the old holder lets go
    // before the new one starts.
    EXPECT_EQ(log, "+a-a+b-b+a");
    {
        Package high;
        // The higher z-order beats the later showUp() below. At the end of the block the package
        // is destroyed without a hideDown(), and the most recently shown of the others takes its
        // place.
        high.setZOrder(5);
        high.showUp();
        b.showUp();
        EXPECT_EQ(Package::getCurrentTopPackage(), &high);
    }
    EXPECT_EQ(Package::getCurrentTopPackage(), &b);
    b.hideDown();
    a.hideDown();
}

}  // namespace
