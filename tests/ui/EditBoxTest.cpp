/*
 * Types into an edit box through the view and checks what it shows, what it commits and what it
 * reports. A tap on the box opens the input, typed text is filtered as it arrives, and the end of
 * the input formats it and calls the finished callback if the text changed. The later tests cover
 * editing keys, the blinking cursor, margins and the use as a check box.
 */
#include "engine/render/Scale9Sprite.h"
#include "support/EngineTest.h"
#include "ui/text/VeltoEditBoxCursor.h"
#include "ui/text/VeltoEditBoxSuit.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrCaseEq;
using Mode = VeltoEditBox::InputMode;

class EditBoxTest : public EngineTest {
protected:
    static constexpr Vec2 kOnBox{300, 300};

    void SetUp() override {
        EngineTest::SetUp();
        suit = VeltoEditBoxSuit::create({100, 40}, "");
        suit->setPosition(kOnBox);
        suit->setOnInputFinishedExtraCallback([this](const std::string& text) { finished.push_back(text); });
        scene()->addChild(suit);
    }

    // The tap comes first because typed text needs an open input; an empty text only opens it.
    void type(const std::string& text) {
        tap(kOnBox);
        view()->textTyped(text);
    }

    void pressWithCtrl(KeyCode key) {
        view()->keyPressed(KeyCode::Ctrl);
        pressKey(key);
        view()->keyReleased(KeyCode::Ctrl);
    }

    VeltoEditBoxSuit* suit = nullptr;
    std::vector<std::string> finished;
};

TEST_F(EditBoxTest, EachModeFiltersWhatIsTypedAndFormatsItAtTheEnd) {
    struct Case {
        Mode mode;
        const char* typed;
        const char* shown;
        const char* committed;
    };
    // Filtering and formatting are separate steps. For Int, "-0a7.é2" is shown as "-072" and
    // becomes "-72" at the end. Short colours are filled up with zeros, so "ff0A" ends as
    // "ff0a00", and a byte of 300 is capped at 255. The value 10 lets no text in.
    const Case cases[] = {
        {Mode::Any, "é 1.x", "é 1.x", "é 1.x"},
        {Mode::Int, "-0a7.é2", "-072", "-72"},
        {Mode::UnsignedInt, "-1a2", "12", "12"},
        {Mode::Float, "-1,.5x", "-1.5", "-1.50"},
        {Mode::UnsignedFloat, "-2", "2", "2.00"},
        {Mode::ColorRgb, "#ffg0A", "ff0A", "ff0a00"},
        {Mode::ColorRgba, "102030", "102030", "10203000"},
        {Mode::Name, "a b-日_9!", "ab-_9", "ab-_9"},
        {Mode::Boolean, "7", "7", "1"},
        {Mode::Boolean, "yes", "", "0"},
        {Mode::Byte, "-300", "300", "255"},
        {static_cast<Mode>(10), "a1", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        suit->clearString();
        suit->setInputMode(c.mode);
        type(c.typed);
        EXPECT_EQ(suit->getString(), c.shown);
        pressKey(KeyCode::Enter);
        EXPECT_FALSE(suit->isInInput());
        // The comparison ignores case, so the letters of a colour may be committed in either.
        EXPECT_THAT(suit->getString(), StrCaseEq(c.committed));
    }
}

TEST_F(EditBoxTest, OnlyAnEditThatChangesTheTextIsReported) {
    suit->setInputMode(Mode::Int);
    // An empty number may then stay empty. Entering nothing is no change, and Escape puts back the
    // text from before the "5", so neither is reported.
    suit->setAllowEmptyInInputMode(true);
    type("");
    pressKey(KeyCode::Enter);
    type("5");
    pressKey(KeyCode::Escape);
    EXPECT_EQ(suit->getString(), "");
    EXPECT_THAT(finished, IsEmpty());

    // Now neither Enter nor Escape ends the input, while Backspace still cuts "42" to "4". The tap
    // outside the box commits that.
    suit->getEditBox()->setEnterKeyEnabled(false);
    type("42");
    pressKey(KeyCode::Enter);
    pressKey(KeyCode::Escape);
    pressKey(KeyCode::Backspace);
    EXPECT_TRUE(suit->isInInput());
    tap({10, 10});
    EXPECT_THAT(finished, ElementsAre("4"));
    EXPECT_TRUE(suit->getEditBox()->isDirty());
}

TEST_F(EditBoxTest, EditingKeysAdjustCopyAndPasteWhenSwitchedOn) {
    type("");
    pressKey(KeyCode::UpArrow);
    EXPECT_EQ(suit->getString(), "");

    suit->setArrowKeyEnabled(true);
    // The keys form a chain, each working on the text left by the one before. Up and down step by
    // 1, left and right by 0.1, the page keys by 0.01; End drops the fraction and Home clears the
    // text. X without Ctrl changes nothing.
    for (const auto& [key, text] : {std::pair{KeyCode::Delete, ""},
                                    {KeyCode::DownArrow, "-1"},
                                    {KeyCode::LeftArrow, "-1.1"},
                                    {KeyCode::PageDown, "-1.11"},
                                    {KeyCode::End, "-1"},
                                    {KeyCode::Home, ""},
                                    {KeyCode::UpArrow, "1"},
                                    {KeyCode::RightArrow, "1.1"},
                                    {KeyCode::PageUp, "1.11"},
                                    {KeyCode::X, "1.11"}}) {
        pressKey(key);
        EXPECT_EQ(suit->getString(), text) << static_cast<int>(key);
    }

    // After Ctrl+1 and Ctrl+X the box is empty. A plain 2 pastes nothing, and Ctrl+2 brings "1.11"
    // back.
    pressWithCtrl(KeyCode::Digit1);
    pressWithCtrl(KeyCode::X);
    pressKey(KeyCode::Digit2);
    EXPECT_EQ(suit->getString(), "");
    pressWithCtrl(KeyCode::Digit2);
    EXPECT_EQ(suit->getString(), "1.11");
}

TEST_F(EditBoxTest, EndCutsTheFloatValueWhileUpAndDownStepTheLeadingInteger) {
    suit->setArrowKeyEnabled(true);
    struct Case {
        const char* typed;
        KeyCode key;
        const char* shown;
    };
    // End reads the whole float and cuts towards zero: "-7.9e1" is -79 and "-2.75" gives -2. Too
    // large a value stops at the greatest int, and nan gives 0. The arrows read only the leading
    // integer: "1e2" is 1, plus 1 is 2, and "-7.9e1" is -7, minus 1 is -8.
    for (const Case& c : {Case{"1e2", KeyCode::End, "100"},
                          {"-7.9e1", KeyCode::End, "-79"},
                          {"-2.75", KeyCode::End, "-2"},
                          {"1e30", KeyCode::End, "2147483647"},
                          {"nan", KeyCode::End, "0"},
                          {"1e2", KeyCode::UpArrow, "2"},
                          {"-7.9e1", KeyCode::DownArrow, "-8"}}) {
        SCOPED_TRACE(c.typed);
        type(c.typed);
        pressKey(c.key);
        EXPECT_EQ(suit->getString(), c.shown);
        // Clears the text, as the next case would otherwise add to it.
        pressKey(KeyCode::Home);
        pressKey(KeyCode::Enter);
    }
}

TEST_F(EditBoxTest, TheCursorBlinksAfterTheTextOnlyDuringInput) {
    const auto& children = suit->getEditBox()->getChildren();
    Node* cursor =
        *std::ranges::find_if(children, [](Node* child) { return dynamic_cast<VeltoEditBoxCursor*>(child); });
    const auto framesVisible = [&] {
        int frames = 0;
        // The cursor should show for about half of the 48 frames; the margin of 2 allows for the
        // point at which the blinking starts.
        for (int i = 0; i < 48; ++i, runFrames()) frames += cursor->isVisible();
        return frames;
    };

    type("abc");
    EXPECT_NEAR(framesVisible(), 24, 2);
    // 14 is half of the box's height of 28.
    EXPECT_EQ(cursor->getPosition(), Vec2(suit->getEditBox()->getTextWidth(), 14));

    // Leaving the scene must end the input, and coming back must not resume it.
    suit->removeFromParent(false);
    scene()->addChild(suit);
    EXPECT_FALSE(suit->isInInput());
    EXPECT_EQ(framesVisible(), 0);
}

TEST_F(EditBoxTest, TheSuitKeepsItsMarginsAndTogglesAsACheckBox) {
    // Margins of 6 on each side leave 88 x 28 of 100 x 40, while the background fills the whole
    // suit. Margins of 30 would leave -20 in height, which is held at 0.
    EXPECT_EQ(suit->getEditBox()->getContentSize(), Size(88, 28));
    EXPECT_EQ(suit->getEditBox()->getBackgroundImage()->getContentSize(), Size(100, 40));
    suit->setSideMargin({10, 30});
    EXPECT_EQ(suit->getEditBox()->getContentSize(), Size(80, 0));
    suit->setSideMargin({6, 6});

    std::vector<bool> checks;
    suit->setString("abc");
    // The conversion itself calls nothing, so the first report is the tap that unchecks the box.
    // Taps now toggle and open no input.
    suit->convertToCheckBox(true, [&](bool checked) { checks.push_back(checked); });
    EXPECT_EQ(suit->getString(), "1");
    tap(kOnBox);
    EXPECT_EQ(suit->getString(), "0");
    tap(kOnBox);
    EXPECT_THAT(checks, ElementsAre(false, true));
    EXPECT_FALSE(suit->isInInput());
}

}  // namespace
