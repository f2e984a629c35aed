/*
 * Builds the panel that the role screen's details share, and switches it between in use, owned and
 * for sale. init creates every node once, and the states then only show, hide and relabel them.
 * goUse and goBuy set the common look, and an override adds the price, the text or the callback
 * that its item needs. Positions and anchors pass through one mirroring function, so Arabic needs
 * no second layout.
 */
#include "game/screens/roles/InfoDetail.h"

#include "game/common/Buttons.h"
#include "game/common/Labels.h"
#include "game/common/Sprites.h"
#include "ui/text/VeltoLabel.h"

namespace {

constexpr float kMiddle = 320;
constexpr float kTopRow = 115;
constexpr Vec2 kStart{0, 0.5f};
constexpr Vec2 kEnd{1, 0.5f};
constexpr float kRescueIconWidth = 40;

/// Arabic mirrors the rows about `axis`.
Vec2 inReadingOrder(Vec2 point, float axis = 0) {
    // About axis 320, x 160 becomes 480. About axis 0, used inside a group, -30 becomes 30.
    return Label::isArabic() ? Vec2(2 * axis - point.x, point.y) : point;
}

// Mirroring about 0.5 swaps anchor 0 with anchor 1, so the text grows the other way in Arabic.
LabelStyle rowText(float size, Color4B color, Vec2 anchor, float fitWidth = 0) {
    return {
        .font = kLightFont, .size = size, .color = color, .anchor = inReadingOrder(anchor, 0.5f), .fitWidth = fitWidth};
}

Node* addGroup(Node* parent) {
    Node* group = Node::create();
    // Lets a fade of the panel reach the labels and icons in the group.
    group->setCascadeOpacityEnabled(true);
    parent->addChild(group);
    return group;
}

Sprite* addCoin(Node* group) {
    Sprite* coin = addSprite(group, "public_gold.png", inReadingOrder({-6, 2}));
    coin->setScale(0.8f);
    return coin;
}

}  // namespace

bool InfoDetail::init() {
    if (!initWithSpriteFrameName("choice_bg04.png")) return false;
    setCascadeOpacityEnabled(true);
    titleLabel = addLabel(this, "", inReadingOrder({160, kTopRow}, kMiddle), rowText(28, C1, kEnd, 68));
    nameLabel = addLabel(this, "", inReadingOrder({170, kTopRow}, kMiddle), rowText(22, C2, kStart, 128));
    _addDescription();
    _addPriceRow();
    _addButton();
    return true;
}

// In Arabic the whole panel reads from the right: the button and its mark go to the left of the words, which would
// otherwise run into them.
void InfoDetail::_addDescription() {
    addText(this, "role_5", inReadingOrder({102, 80}, kMiddle), rowText(20, C1, kStart));
    description = addLabel(this, "", inReadingOrder({102, 43}, kMiddle),
                           {.font = kLightFont, .size = 16, .color = C3, .anchor = inReadingOrder(kStart, 0.5f)});
    description->setDimensions(320, 50);
    // The text sits in a fixed box of 320 by 50. Flipping the anchor moves only the box, so the
    // lines inside need their own alignment.
    description->setAlignment(Label::isArabic() ? TextHAlignment::Right : TextHAlignment::Left, TextVAlignment::Center);
}

void InfoDetail::_addPriceRow() {
    priceGroup = addGroup(this);
    // The group is mirrored about the panel's middle, and its children about the group's own
    // origin.
    priceGroup->setPosition(inReadingOrder({450, kTopRow}, kMiddle));
    priceTitle = addText(priceGroup, "role_4", inReadingOrder({-30, 0}), rowText(20, C1, kEnd, 166));
    hintLabel = addLabel(priceGroup, "", inReadingOrder({-10, 0}), rowText(24, C2, kStart, 112));

    goldGroup = addGroup(priceGroup);
    addCoin(goldGroup);
    priceAmount = addLabel(goldGroup, "", inReadingOrder({12, 0}), rowText(24, C2, kStart));

    rescueGroup = addGroup(priceGroup);
    rescueGroup->setVisible(false);
    rescueIcon = addCoin(rescueGroup);
    rescueCount = addLabel(rescueGroup, "", inReadingOrder({20, 0}), rowText(24, C2, kStart));
}

void InfoDetail::_addButton() {
    // The callback is null here because each state brings its own.
    button = addButton(this, "choice_icon_1.png", inReadingOrder({489, 52}, kMiddle), nullptr);
    button->setDisabledSpriteFrame("choice_icon_3.png");
    button->setBright(false);
    button->setCascadeOpacityEnabled(true);
    buttonLabel =
        addLabel(button, "", button->getContentSize().at({0.5f, 0.55f}), {.size = 30, .shadow = true, .fitWidth = 100});
    // The mark stands at the button's x, and the states show one or the other.
    inUseMark = addSprite(this, "home_syz.png", inReadingOrder({489, 72}, kMiddle));
}

// States

void InfoDetail::_goToState(bool inUse, bool owned) {
    // Being in use is tested first, so an item in use never offers its button, whatever `owned`
    // says.
    if (inUse) return goUsed();
    owned ? goUse() : goBuy();
}

// The callback of the state before stays on the button, so an override has to set the one for
// using the item.
void InfoDetail::goUse() {
    _showButton("choice_icon_2.png");
    priceGroup->setVisible(false);
    buttonLabel->setStringWithID("role_7");
}

void InfoDetail::goBuy() {
    _showButton("choice_icon_1.png");
    priceGroup->setVisible(true);
}

void InfoDetail::goUsed() {
    inUseMark->setVisible(true);
    priceGroup->setVisible(false);
    // Disabled as well as hidden; _showButton undoes both.
    button->setEnabled(false);
    button->setVisible(false);
}

void InfoDetail::_showButton(const char* frame) {
    inUseMark->setVisible(false);
    button->setNormalSpriteFrame(frame);
    button->setVisible(true);
    // An earlier _setButton without a callback may have left the button disabled.
    button->setEnabled(true);
}

void InfoDetail::_setButton(const std::string& textId, std::function<void()> onClick) {
    buttonLabel->setStringWithID(textId);
    // This test must come before the move, after which `onClick` can no longer be relied on.
    button->setEnabled(onClick != nullptr);
    button->setCallback(std::move(onClick));
}

// The ways are taken by value so that the chosen callback can be moved out. An empty one leaves
// the button disabled.
void InfoDetail::_offerSharedWay(GetMethod method, int price, SharedWays ways) {
    switch (method) {
        case GetMethod::SignIn:
            _showHint(localized("role_11"));
            return _setButton("role_10", std::move(ways.signIn));
        case GetMethod::Gift:
            _showHint(localized("role_12"));
            return _setButton("role_10", std::move(ways.gift));
        default:
            _showGoldPrice(price);
            return _setButton("role_6", std::move(ways.unlock));
    }
}

// The price row

void InfoDetail::_showOnly(const Node* price) {
    // Every price goes through here, so showing one kind hides the two others.
    for (Node* each : std::initializer_list<Node*>{hintLabel, goldGroup, rescueGroup}) each->setVisible(each == price);
}

void InfoDetail::_showGoldPrice(int price) {
    _showOnly(goldGroup);
    priceAmount->setString(std::to_string(price));
}

void InfoDetail::_showHint(const std::string& text) {
    _showOnly(hintLabel);
    hintLabel->setString(text);
}

void InfoDetail::_showRescueCount(const std::string& icon, int held, int needed) {
    _showOnly(rescueGroup);
    rescueIcon->setSpriteFrame(icon);
    // Scales any icon to a width of 40: one 80 wide gets 0.5. The new frame must be set first, as
    // the width comes from it.
    rescueIcon->setScale(kRescueIconWidth / rescueIcon->getContentSize().width);
    rescueCount->setStringWithFormat("%d/%d", held, needed);
}
