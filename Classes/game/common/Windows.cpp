/*
 * Opens child windows over an opener, and fills windows with their usual parts: layouts, messages,
 * buttons and a floating flag. Opening a child first switches off the opener's keys and buttons,
 * which come back only in the callback that the child runs on hiding. That callback holds the
 * opener's key package by reference, so the package has to outlive the child. Buttons with keys
 * join the package of the window they sit on.
 */
#include "game/common/Windows.h"

#include "editor/EditorJsonMapGroup.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/text/Label.h"
#include "game/common/Buttons.h"
#include "game/common/Labels.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/text/VeltoLabel.h"
#include "ui/windows/BaseWindow.h"
#include "ui/windows/BaseWindowUI.h"

void showChildWindow(Node* opener, KeyTargetsPackage& openerKeys, PopUpWindow* child, int z,
                     std::function<void()> afterwards) {
    switchOff(openerKeys);
    opener->addChild(child, z);
    child->setOnHiddenCallback([&openerKeys, child, afterwards] {
        switchOn(openerKeys);
        child->removeFromParent();
        if (afterwards) afterwards();
    });
    child->showUp();
}

void showChildWindow(Node* opener, KeyTargetsPackage& openerKeys, BaseWindow* child, int z,
                     std::function<void()> afterwards) {
    switchOff(openerKeys);
    opener->addChild(child, z);
    // This kind of window is told to remove itself, so its callback leaves that out, unlike the
    // one for a PopUpWindow.
    child->setRemoveWhenHideDownEnabeld(true);
    // The opener is switched on before `afterwards` runs, so that `afterwards` can open another
    // window and have the opener switched off again.
    child->setOnHideDownCallback([&openerKeys, afterwards] {
        switchOn(openerKeys);
        if (afterwards) afterwards();
    });
    child->showUp();
}

Node* addLayout(Node* parent, const std::string& record) {
    Node* node = UserInfo::getInstance()->getJsonMapGroup()->createNode(record);
    if (!node) {
        Log::error("there is no layout record \"{}\"", record);
        // An empty node in place of the missing layout lets callers position it and add to it as
        // usual.
        node = Node::create();
    }
    parent->addChild(node);
    return node;
}

// Flips position and anchor together. With axis 320, a child 100 wide at x 100 with anchor 0 moves
// to x 540 with anchor 1, so its span of 100 to 200 becomes 440 to 540. Only direct children move,
// and a second call would put them back.
void mirrorForRightToLeft(Node* layout, float axis) {
    if (!Label::isArabic()) return;
    for (Node* child : layout->getChildren()) {
        child->setPositionX(2 * axis - child->getPositionX());
        const Vec2 anchor = child->getAnchorPoint();
        child->setAnchorPoint({1 - anchor.x, anchor.y});
    }
}

void showFlag(Node* window, const std::string& frame, float drop) {
    // The flag becomes a sibling of the window, one layer above it, so the window must already
    // have a parent and the point is in that parent's coordinates. The sum takes the window's
    // position as its lower left corner.
    const Vec2 start = window->getPosition() + window->getContentSize().centre() - Vec2(0, drop);
    Sprite* flag = addSprite(window->getParent(), frame, start, window->getLocalZOrder() + 1);
    flag->setName("Flag");
    flag->setOpacity(0);
    // Used twice: the flag climbs 200 while fading in, rests for half a second, and climbs 200
    // more while fading out, 1.1 seconds in all.
    const auto rise = [](FiniteTimeAction* fade) { return Spawn::create(fade, MoveBy::create(0.3f, {0, 200})); };
    flag->runAction(Sequence::create(rise(FadeIn::create(0.3f)), DelayTime::create(0.5f), rise(FadeOut::create(0.3f)),
                                     RemoveSelf::create()));
}

// Grows from whatever scale the button has and enables it only at full size, so the caller shrinks
// and disables it beforehand.
void popInButton(SpriteButton* button) {
    button->runAction(Sequence::create(Ease::create(Curve::BackOut, ScaleTo::create(0.3f, 1)),
                                       CallFunc::create([button] { button->setEnabled(true); })));
}

VeltoLabel* addMessage(PopUpWindow* window, const std::string& textId, float size, float wrapWidth, float y) {
    // An empty id skips the lookup and leaves the label blank for the caller to fill.
    VeltoLabel* label = addLabel(window->getBackground(), textId.empty() ? "" : localized(textId), {320, y},
                                 panelText(size, wrapWidth));
    // Overrides the centring that addLabel gives to wrapped lines.
    if (Label::isArabic()) label->setHorizontalAlignment(TextHAlignment::Right);
    return label;
}

SpriteButton* addYesAndNo(PopUpWindow* window, const std::string& yesTextId, const std::string& noTextId,
                          std::function<void()> onYes) {
    Node* panel = window->getBackground();
    // Yes and No go into neighbouring key cells, {0, 0} and {1, 0}. Only No hides the window by
    // itself; `onYes` has to do so if the window should close.
    KeyTargetsPackage& keys = window->getKeyTargetsPackage();
    addCaption(addButton(panel, "public_icon_1.png", BaseWindowUI::BUTTON1_POS, std::move(onYes), keys, {0, 0}),
               yesTextId);
    SpriteButton* no = addButton(panel, "public_icon_2.png", BaseWindowUI::BUTTON2_POS,
                                 [window] { window->hideDown(); }, keys, {1, 0});
    addCaption(no, noTextId);
    return no;
}

SpriteButton* addVideoButton(PopUpWindow* window, Vec2 position, std::function<void()> onClick) {
    // Takes the same key cell, {1, 0}, as the No button of addYesAndNo, so the two are not meant
    // for one window.
    SpriteButton* button = addButton(window->getBackground(), "public_icon_2.png", position, std::move(onClick),
                                     window->getKeyTargetsPackage(), {1, 0});
    button->setDisabledSpriteFrame("public_icon_3.png");
    // The button starts out not bright; the caller sets it bright when it should look available.
    button->setBright(false);
    return button;
}
