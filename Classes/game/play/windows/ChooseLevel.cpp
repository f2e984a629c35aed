/*
 * Offers two or three starting layers, worked out from the player's deepest one, and sells the
 * chosen start for gold. Buttons are stacked from the bottom up, and the topmost one fixes the
 * title's place and the background's size. A button keeps the layer and price it was built with; a
 * click checks the gold, takes it, reports the layer and closes the window.
 */
#include "game/play/windows/ChooseLevel.h"

#include "core/GameUtils.h"
#include "game/common/Buttons.h"
#include "game/common/Labels.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "game/screens/gold/GoldPromptWindowUI.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/text/NumberAtlas.h"
#include "ui/text/VeltoLabel.h"

namespace {

constexpr float kButtonGap = 20;
constexpr float kTextGap = 10;
constexpr int kBestLayerForThirdChoice = 100;

// The number is laid out first because its drawn width varies with the digits; the caption then
// goes beside it, on the left for Arabic and on the right otherwise.
void addLayerNumber(Node* button, int layer, float height) {
    const Vec2 middle = button->getContentSize().at({0.5f, height});
    const Rect number =
        addNumber(button, std::to_string(layer), "play_layerselect_number_%c.png", middle)->getBoundingBox();
    const bool arabic = Label::isArabic();
    addText(button, "choose_layer_1",
            {arabic ? number.getMinX() - kTextGap : number.getMaxX() + kTextGap, number.getMinY()},
            {.shadow = true, .anchor = arabic ? Anchor::kBottomRight : Anchor::kBottomLeft});
}

// The row's width is known only once the amount has been laid out. Setting it before centring
// keeps coin and amount in the middle as one block.
void addPrice(Node* button, int price) {
    Node* row = Node::create();
    Sprite* coin = addSprite(row, "public_gold.png", {});
    const Size coinSize = coin->getContentSize();
    coin->setPosition(coinSize.centre());
    const VeltoLabel* amount = addLabel(row, std::to_string(price), {coinSize.width + kTextGap, coinSize.height / 2},
                                        {.shadow = true, .anchor = Anchor::kLeft});
    row->setContentSize({amount->getBoundingBox().getMaxX(), coinSize.height});
    row->setAnchorPoint(Anchor::kCentre);
    row->setNormalizedPosition({0.5f, 0.3f});
    button->addChild(row);
}

}  // namespace

ChooseLevel* ChooseLevel::create() {
    return createRef<ChooseLevel>();
}

bool ChooseLevel::init() {
    if (!_initWithBackground(createSprite(""))) return false;
    const int best = UserInfo::getInstance()->getMaxLevel();
    _addChoice("play_layerselect_button_g.png", 0, 0);
    // Fractions are dropped: a best of 151 offers layers 75 and 135, for 150 and 270 gold.
    SpriteButton* top = _addChoice("play_layerselect_button_y.png", best / 2, 1);
    if (best >= kBestLayerForThirdChoice)
        top = _addChoice("play_layerselect_button_r.png", static_cast<int>(best * 0.9), 2);

    const Size button = top->getContentSize();
    const Sprite* title =
        addSprite(background, "play_layerselect_txt.png", {button.width / 2, top->getPositionY() + button.height});
    background->setContentSize({button.width, title->getBoundingBox().getMaxY()});
    keyPackage.setButtonsEnabled(false);
    return true;
}

SpriteButton* ChooseLevel::_addChoice(const char* frame, int layer, int row) {
    const int price = goldConsume(layer);
    SpriteButton* button =
        addButton(background, frame, {}, [=, this] { _onChooseLevel(layer, price); }, keyPackage, {0, row});
    const Size size = button->getContentSize();
    // Row 2 with buttons 100 high has its centre at 50 + 2 * 120 = 290. Rows do not overlap as
    // long as the button pictures are equally high.
    button->setPosition(size.centre() + Vec2(0, (size.height + kButtonGap) * static_cast<float>(row)));
    // Layer 0 is shown as 1, but the callback still gets 0. The bottom row is free, so its number
    // sits lower, with no price beneath it.
    addLayerNumber(button, std::max(layer, 1), row == 0 ? 0.55f : 0.7f);
    if (row > 0) addPrice(button, price);
    return button;
}

// The rate applies to the whole depth, not to the part above a limit, so the price jumps: layer
// 300 costs 600 and layer 301 costs 903.
int ChooseLevel::goldConsume(int layer) {
    if (layer <= 300) return 2 * layer;
    if (layer <= 600) return 3 * layer;
    return layer <= 1000 ? 7 * layer / 2 : 4 * layer;
}

void ChooseLevel::_onChooseLevel(int layer, int price) {
    UserInfo* user = UserInfo::getInstance();
    if (user->getGolds() < price) return GoldPromptWindowUI::showOver(this, keyPackage, "Choose Layer");
    user->gainGolds(-price);
    // Switched off right after paying, so a second click in the 0.1 seconds before hiding cannot
    // pay again.
    switchOff(keyPackage);
    if (chooseCallback) chooseCallback(layer);
    GameUtils::delayCall(this, 0.1f, [this] { hideDown(); });
}
