/*
 * Checks widgets through what a player meets: touches, layout boxes, drawn pixels and typed text.
 * Widgets are put into the scene at known boxes, then touched, typed at or photographed, and the
 * events, boxes or colours that result are compared with values worked out from those boxes. The
 * pixel tests look for pure colours in a screenshot, so their pictures are made of flat areas. The
 * text tests depend on which field is open, since typed text goes to that one.
 */
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/LoadingBar.h"
#include "support/PixelTest.h"

using testing::ElementsAre;

namespace {

// Anchors the widget at its bottom left, so that box is exactly the area it covers in its parent.
// The widget comes back with its own type, which lets a call be chained to it.
template <typename T>
T* place(T* widget, Node* parent, const Rect& box) {
    widget->setAnchorPoint(Anchor::kBottomLeft);
    widget->setPosition(box.origin);
    widget->setContentSize(box.size);
    parent->addChild(widget);
    return widget;
}

}  // namespace

using WidgetTest = EngineTest;
using WidgetPixelTest = PixelTest;

TEST_F(WidgetTest, TakesTouchesOnlyWhereItCanBeSeen) {
    using enum Widget::TouchEventType;
    auto* panel = place(Layout::create(), scene(), {0, 0, 100, 100});
    // In the scene this widget covers 50 to 150, so (120, 120) lies on it but outside its panel,
    // and (60, 60) lies on both.
    auto* widget = place(Widget::create(), panel, {50, 50, 100, 100});
    std::vector<Widget::TouchEventType> events;
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([&](Widget*, auto type) { events.push_back(type); });

    tap({120, 120});
    // The single step ends off the widget, hence one Moved and then Canceled in place of Ended.
    drag({120, 120}, {300, 300}, 1);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(Began, Ended, Began, Moved, Canceled));

    // With clipping the panel's edge at 100 cuts off the part that was just tapped, and the same
    // tap reaches nothing.
    panel->setClippingEnabled(true);
    tap({120, 120});
    panel->setVisible(false);
    tap({60, 60});
    // The panel is shown again so that the disabled widget alone can be the reason why the last
    // tap is not heard.
    panel->setVisible(true);
    widget->setEnabled(false);
    tap({60, 60});
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(WidgetTest, AVerticalLayoutStacksFromTheTopAndClosesGaps) {
    auto* panel = place(Layout::create(), scene(), {0, 0, 100, 50});
    panel->setLayoutType(Layout::Type::Vertical);
    auto* first = place(Widget::create(), panel, {0, 0, 40, 20});
    auto* second = place(Widget::create(), panel, {0, 0, 60, 30});
    // An anchor unlike the first widget's shows that the layout allows for it: the expected box is
    // the same as for a corner anchor.
    second->setAnchorPoint(Anchor::kBottom);
    second->setLayoutGravity(Widget::Gravity::CenterHorizontal);
    runFrames();
    // The panel is 50 high, so the first box starts at 50 - 20 = 30 and the second at 30 - 30 = 0;
    // centring gives (100 - 60) / 2 = 20 across.
    EXPECT_EQ(first->getBoundingBox(), Rect(0, 30, 40, 20));
    EXPECT_EQ(second->getBoundingBox(), Rect(20, 0, 60, 30));

    first->removeFromParent();
    runFrames();
    // With the first one gone, the second moves up to 50 - 30 = 20.
    EXPECT_EQ(second->getBoundingBox(), Rect(20, 20, 60, 30));
}

TEST_F(WidgetPixelTest, APanelFadesItsBackgroundBehindAllChildrenAndClipsThem) {
    auto* panel = place(Layout::create(), scene(), {100, 100, 100, 100});
    panel->setSolidBackGround({0, 0, 255, 128});
    panel->setOpacity(128);
    panel->setClippingEnabled(true);
    // The child reaches beyond the panel's top and right, so clipping leaves 150 to 200 each way.
    // Its negative order must not put it behind the panel's own background.
    place(LayerColor::create(Colors::kRed), panel, {50, 50, 200, 200})->setLocalZOrder(-1);

    for (const auto type : {Layout::ClippingType::Stencil, Layout::ClippingType::Scissor}) {
        panel->setClippingType(type);
        EXPECT_EQ(boundsOf(screenshot(), Colors::kRed), Rect(150, 150, 50, 50));
        // The point is in the panel but clear of the child. Two halvings of the blue, by its own
        // alpha and by the panel's opacity, give 255 * 128/255 * 128/255, about 64.
        EXPECT_THAT(colorAt(110, 110), IsColor(Color3B(0, 0, 64)));
    }
}

TEST_F(WidgetPixelTest, ALoadingBarRevealsItsPictureFromTheLeft) {
    // Each is 100 x 10 as shown: red on the left half, green on the right.
    for (const bool rotated : {false, true}) {
        Image image(100, 100, Colors::kGreen);
        for (int along = 0; along < 50; ++along) {
            for (int across = 0; across < 100; ++across) {
                // A rotated frame lies on its side in the texture, so its length runs along the
                // picture's rows from top to bottom, and x and y change places.
                image.setPixel(rotated ? across : along, rotated ? along : across, Colors::kRed);
            }
        }
        Texture2D* texture = Texture2D::create(image);
        // Without smoothing, the stretched picture keeps a hard edge between red and green, which
        // the exact colour bounds need.
        texture->setAliasTexParameters();
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::createWithTexture(texture, {0, 0, 100, 10}, rotated, {}, {100, 10}), "bar");
        auto* bar = LoadingBar::create("bar", LoadingBar::TextureSource::SpriteFrame, 75);
        EXPECT_EQ(bar->getContentSize(), Size(100, 10));

        place(bar, scene(), {0, 0, 200, 10});
        EXPECT_EQ(boundsOf(screenshot(), Colors::kRed), Rect(0, 0, 100, 10));
        // The bar is stretched to 200 and shows 75 percent, so it ends at 150: red fills 0 to 100
        // and green the 50 after it.
        EXPECT_EQ(boundsOf(screenshot(), Colors::kGreen), Rect(100, 0, 50, 10));
        // A percentage below zero shows as little as an empty bar.
        bar->setPercent(-5);
        EXPECT_EQ(boundsOf(screenshot(), Colors::kRed), Rect());
    }
}

class TextFieldTest : public EngineTest {
protected:
    TextField* addField(const Rect& box) {
        TextField* field = TextField::create();
        // Keeps the field at the size of its box whatever is typed, so that taps at fixed points
        // still hit it.
        field->setSizeFollowsText(false);
        return place(field, scene(), box);
    }
};

TEST_F(TextFieldTest, TakesWholeCharactersBetweenATapOnItAndOneBesideIt) {
    using enum TextField::EventType;
    TextField* field = addField({0, 0, 200, 40});
    std::vector<TextField::EventType> events;
    field->addEventListener([&](TextField*, auto type) { events.push_back(type); });
    field->setPlaceHolder("name");
    field->setMaxLength(3);
    field->setMaxLengthEnabled(true);

    // No field is open yet, so the text goes nowhere and the placeholder stays on show.
    view()->textTyped("unheard");
    EXPECT_EQ(field->getTextRenderer()->getString(), "name");
    tap({100, 20});
    // The line break is dropped and the limit counts characters, not bytes: a, é and ü fill the
    // three places, and x is left out.
    view()->textTyped("a\néüx");
    // The field is full, so nothing is inserted and no second InsertText is reported.
    view()->textTyped("y");
    EXPECT_EQ(field->getString(), "aéü");
    // Takes away the whole ü, though it is two bytes in UTF-8.
    pressKey(KeyCode::Backspace);
    tap({300, 300});
    pressKey(KeyCode::Backspace);

    EXPECT_EQ(field->getTextRenderer()->getString(), "aé");
    EXPECT_THAT(events, ElementsAre(Attach, InsertText, DeleteBackward, Detach));
}

TEST_F(TextFieldTest, OnlyOneFieldIsOpenAndNoneAfterItLeaves) {
    TextField* first = addField({0, 0, 200, 40});
    const RefPtr<TextField> second = addField({0, 100, 200, 40});
    first->attachWithIME();
    // Opening the second field closes the first, so the typed letter lands in the second alone.
    second->attachWithIME();
    view()->textTyped("a");
    EXPECT_EQ(first->getString() + "|" + second->getString(), "|a");

    second->removeFromParent();
    EXPECT_FALSE(second->isAttachedWithIME());
}

TEST_F(TextFieldTest, AnEditBoxFiltersMasksAndClosesOnEnter) {
    auto* normal = Scale9Sprite::create();
    auto* pressed = Scale9Sprite::create();
    auto* box = place(EditBox::create({200, 40}, normal, pressed), scene(), {0, 0, 200, 40});
    box->setInputMode(EditBox::InputMode::Numeric);
    box->setInputFlag(EditBox::InputFlag::Password);

    tap({100, 20});
    // Numeric mode lets the digits through and drops both a and é; the mask then shows one star
    // for each character kept.
    view()->textTyped("1a2é");
    EXPECT_EQ(box->getString(), "12");
    EXPECT_EQ(box->getTextRenderer()->getString(), "**");
    EXPECT_TRUE(pressed->isVisible() && !normal->isVisible());

    pressKey(KeyCode::Enter);
    EXPECT_FALSE(box->isAttachedWithIME());
    EXPECT_TRUE(normal->isVisible() && !pressed->isVisible());
    // The background was created without a size and has taken on that of the box.
    EXPECT_EQ(normal->getBoundingBox(), Rect(0, 0, 200, 40));
}
