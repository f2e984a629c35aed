#include "host/cards/Card.h"

#include <algorithm>
#include <utility>

#include "core/GameUtils.h"
#include "core/LanguageManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

constexpr const char* kSheet = "obj/host_ui";
constexpr const char* kFont = "ui/cfont.ttf";

constexpr Color4B kShade(18, 10, 40, 200);
constexpr Color3B kOutline(43, 27, 77);
constexpr Color3B kBodyText(128, 22, 22);
constexpr Color3B kFaintText(133, 108, 96);

constexpr float kScreenMargin = 80;  // the title and the close button stick out of the panel
constexpr float kPressedScale = 0.92f;

Scale9Sprite* stretched(const char* frame, Size size) {
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrameName(frame);
    if (!sprite) {
        sprite = Scale9Sprite::create();
    }
    sprite->setContentSize(size);
    return sprite;
}

}  // namespace

Card::Card(const std::string& name, const std::string& titleID, float height, OnClosed onClosed)
    : onClosed(std::move(onClosed)), panel(Node::create()) {
    GameUtils::addPVRToTextureCache(kSheet);
    setName(name);
    addChild(LayerColor::create(kShade));

    const Size screen = Director::getInstance()->getWinSize();
    const float scale = std::min(1.f, screen.height / (height + kScreenMargin));
    panel->setPosition(screen.width / 2, screen.height / 2);
    panel->setScale(scale * 0.8f);
    panel->runAction(Ease::create(Curve::BackOut, ScaleTo::create(0.2f, scale)));
    addChild(panel);

    const float top = height / 2;
    panel->addChild(stretched("host_panel.png", {kWidth, height}));
    _addPicture("host_title.png", {0, top - 8});
    _addLine(_text(titleID), 38, Ink::OnButton, {0, top - 3}, 330);
    _addButton("host_close.png", "", {kWidth / 2 - 26, top - 18}, [this] { _close(false); });
}

std::string Card::_text(const std::string& id) {
    return LanguageManager::getInstance()->getStringByTextID(id);
}

Node* Card::_addGroup() {
    Node* group = Node::create();
    panel->addChild(group);
    return group;
}

Sprite* Card::_addPicture(const std::string& frame, Vec2 position, Node* parent) {
    // A missing frame must not take the card with it: the game is waiting for its answer.
    Sprite* sprite = Sprite::create();
    sprite->setSpriteFrame(frame);
    sprite->setPosition(position);
    (parent ? parent : panel)->addChild(sprite);
    return sprite;
}

void Card::_addRow(float y, float height, Node* parent) {
    Scale9Sprite* row = stretched("host_row.png", {kInnerWidth, height});
    row->setPositionY(y);
    (parent ? parent : panel)->addChild(row);
}

Label* Card::_addLine(const std::string& text, float size, Ink ink, Vec2 position, float maxWidth, Node* parent) {
    Label* label = Label::create();
    label->setTTFConfig({kFont, size});
    label->setString(text);
    switch (ink) {
        case Ink::Body:
            label->setTextColor(kBodyText);
            break;
        case Ink::Heading:
            label->setTextColor(kOutline);
            break;
        case Ink::Faint:
            label->setTextColor(kFaintText);
            break;
        case Ink::OnButton:
            label->enableOutline(kOutline, 3);
            break;
    }
    if (const float width = label->getContentSize().width; width > maxWidth) {
        label->setScale(maxWidth / width);
    }
    label->setPosition(position);
    (parent ? parent : panel)->addChild(label);
    return label;
}

void Card::_addParagraph(const std::string& text, float size, Ink ink, float y) {
    Label* label = _addLine("", size, ink, {0, y});
    label->setHorizontalAlignment(TextHAlignment::Center);
    label->setMaxLineWidth(kInnerWidth - 20);
    label->setString(text);
}

Sprite* Card::_addShowpiece(const std::string& frame, float y) {
    _addPicture("host_rays.png", {0, y})->runAction(RepeatForever::create(RotateBy::create(12, 360)));
    return _addPicture(frame, {0, y});
}

void Card::_addButton(const std::string& frame, const std::string& caption, Vec2 position,
                      std::function<void()> action) {
    Sprite* button = _addPicture(frame, position);
    const Size size = button->getContentSize();
    if (!caption.empty()) {
        _addLine(caption, 32, Ink::OnButton, {size.width / 2, size.height / 2 + 5}, size.width - 40, button);
    }
    buttons.push_back({button, std::move(action)});
}

Node* Card::_buttonAt(Vec2 location) const {
    const auto hit = std::ranges::find_if(
        buttons, [location](const Button& button) { return button.node->containsWorldPoint(location); });
    return hit == buttons.end() ? nullptr : hit->node;
}

void Card::press(Vec2 location) {
    pressedButton = _buttonAt(location);
    if (pressedButton) {
        pressedButton->setScale(kPressedScale);
    }
}

void Card::cancelPress() {
    if (pressedButton) {
        std::exchange(pressedButton, nullptr)->setScale(1);
    }
}

void Card::lift(Vec2 location) {
    const Node* pressed = pressedButton;
    cancelPress();
    if (!pressed) {
        _onClickElsewhere();
    } else if (pressed == _buttonAt(location)) {
        std::ranges::find(buttons, pressed, &Button::node)->action();
    }
}

void Card::useKey(KeyCode key) {
    if (key == KeyCode::Escape) {
        _close(false);
    } else {
        _onKey(key == KeyCode::KeypadEnter ? KeyCode::Enter : key);
    }
}

void Card::_close(bool accepted) {
    const OnClosed report = std::exchange(onClosed, nullptr);
    removeFromParent();
    if (report) {
        report(accepted);
    }
}
