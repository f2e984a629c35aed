/*
 * Shows a role or a ball on a card, with one button to leave and one to act. Both `showUpForBuy`
 * and `showUpForTry` fill the card through `_load` and then set up the buttons, where `_setAction`
 * gives the action button its caption, colours and callback. Today's trial lives in a static pair
 * shared by the windows: `getTryTypeID` draws it and keeps it, and `showUpForTry` presents it, so
 * the draw has to come first. Once the trial is used, the next call of `getTryTypeID` clears the
 * pair.
 */
#include "game/screens/shops/TryPlayWindowUI.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "game/common/Buttons.h"
#include "game/common/Sprites.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/play/objects/ObjectCreater.h"
#include "game/play/role/SpineRole.h"
#include "game/screens/gold/GoldPromptWindowUI.h"
#include "ui/text/VeltoLabel.h"

namespace {

constexpr Vec2 kShowcase{174, 176};
constexpr Vec2 kButtonDrop{0, 10};
constexpr Vec2 kMiddleLeft{0, 0.5f};
constexpr Vec2 kMiddleRight{1, 0.5f};
constexpr float kCardMiddle = 430;  // of the cream card behind the words
// The details wrap at this width, and `_describe` shrinks their font to fit this height.
constexpr Size kDetailsBox{230, 60};
constexpr float kDetailsSize = 18;
constexpr float kSmallestDetailsSize = 12;
constexpr Color4B kHeadingColor{89, 98, 69, 255};
constexpr Color4B kPaleShadow{220, 220, 220, 255};
// `_addPrice` gives the price this name so that `_setAction` can find it and take it off again.
constexpr char kPriceNode[] = "PriceNode";

UserInfo* user() {
    return UserInfo::getInstance();
}

// Whatever is not a role is looked up as a ball.
bool isOwned(int type, int id) {
    return type == TryPlayWindowUI::kRole ? user()->checkRoleUnlock(id) : user()->checkBallUnlock(id);
}

// Serves both tables, since it needs nothing but their keys, which are the ids. The result is
// empty when the player owns everything in the table.
template <typename Table>
std::vector<int> idsNotOwned(int type, const Table& table) {
    std::vector<int> ids;
    for (const auto& [id, row] : table) {
        if (!isOwned(type, id)) ids.push_back(id);
    }
    return ids;
}

void styleTitle(SpriteButton* button, Color4B color, Color4B shadow) {
    button->getTitleLabel()->setTextColor(color);
    button->getTitleLabel()->enableShadow(shadow, Size(0, -2));
}

}  // namespace

bool TryPlayWindowUI::init() {
    if (!BaseWindowUI::init()) return false;
    localBg->setSpriteFrame("tryout_bg.png");
    shadow = addSprite(background, "", kShowcase);
    _addButtons();
    _addLabels();
    keyPackage.setButtonsEnabled(false);
    return true;
}

void TryPlayWindowUI::_addButtons() {
    leaveButton = addButton(background, "public_icon_1.png", BUTTON1_POS - kButtonDrop, [this] { hideDown(); },
                            keyPackage, {0, 0});
    styleTitle(leaveButton, kPanelTextColor, kPaleShadow);

    // It gets no callback yet, because `_setAction` supplies one for buying or for trying.
    actionButton = addButton(background, "public_icon_2.png", BUTTON2_POS - kButtonDrop, nullptr, keyPackage, {1, 0});
    actionButton->setDisabledSpriteFrame("public_icon_3.png");
    actionButton->setBright(false);
}

// Arabic reads the card from the right, so its rows mirror about the card's middle, as its pill does in the picture.
void TryPlayWindowUI::_addLabels() {
    const bool arabic = Label::isArabic();
    // Mirrors x as 2 * 430 - x and leaves y alone. The details at 310 move to 550, and the kind at
    // 376 moves to 484.
    const auto onCard = [arabic](Vec2 point) { return arabic ? Vec2(2 * kCardMiddle - point.x, point.y) : point; };
    // The anchor has to flip with the position. Details that span 310 to 540 then span 320 to 550,
    // while with the left anchor they would start at 550 and run off to the right.
    const Vec2 rowStart = arabic ? kMiddleRight : kMiddleLeft;
    kindLabel = addLabel(background, "", onCard({376, 308}),
                         {.font = kLightFont, .size = 22, .color = kHeadingColor, .fitWidth = 100});
    nameLabel =
        addLabel(background, "", onCard({438, 308}),
                 {.font = kLightFont, .size = 28, .color = kPanelTextColor, .anchor = rowStart, .fitWidth = 116});
    detailsTitle = addLabel(background, "", onCard({310, 250}),
                            {.font = kLightFont, .size = 20, .color = kHeadingColor, .anchor = rowStart});
    detailsLabel = addLabel(background, "", onCard({310, 207}),
                            {.font = kLightFont, .size = kDetailsSize, .color = {19, 74, 79, 255}, .anchor = rowStart});
    detailsLabel->setMaxLineWidth(kDetailsBox.width);
    if (arabic) detailsLabel->setHorizontalAlignment(TextHAlignment::Right);
}

// The thing on show

void TryPlayWindowUI::_load(int itemType, int itemId) {
    type = itemType;
    id = itemId;
    type == kRole ? _loadRole(id) : _loadBall(id);
}

// The role is used without a check for null, so the id must be in the table.
void TryPlayWindowUI::_loadRole(int roleId) {
    RoleInfo* role = user()->findRole(roleId);
    _describe("role_2", role->skill->skillName, role->skill->skillDetails);
    shadow->setSpriteFrame("tryout_shadow_1.png");

    // A figure is built for one role, so a second load replaces it instead of changing it.
    if (figure) figure->removeFromParent();
    figure = SpineRole::createWithInfo(role, 1);
    figure->setScale(0.8f);
    figure->doShowWait();
    figure->goWaitLoop();
    figure->addAnimation(0, "daiji_zhanshi", false);
    figure->goShowLoop();
    // The role's own offset is added to a spot shared by the roles.
    figure->setPosition(role->position + Vec2(100, 161));
    background->addChild(figure);
}

void TryPlayWindowUI::_loadBall(int ballId) {
    const BallInfo* info = user()->findBall(ballId);
    _describe("role_3", info->name, info->details);
    shadow->setSpriteFrame("tryout_shadow_2.png");

    // The sprite and its bounce are made once, and a later load just changes the picture.
    if (!ball) {
        ball = addSprite(background, "", kShowcase);
        // The jump ends where it starts, so repeating it bounces the ball on the spot, 50 high
        // every half second, without drifting.
        ball->runAction(RepeatForever::create(JumpTo::create(0.5f, kShowcase, 50, 1)));
    }
    ObjectCreater::setShowBall(ball, ballId);
}

void TryPlayWindowUI::_describe(const char* kindTextId, const std::string& name, const std::string& details) {
    kindLabel->setStringWithID(kindTextId);
    nameLabel->setString(name);
    detailsTitle->setStringWithID("role_5");
    detailsLabel->setString(details);
    // Tries 18, 17 and so on down to 12, and stops at the first size at which the wrapped text is
    // at most 60 high. Each call starts again from 18, so a short text after a long one gets its
    // full size back. A text too tall even at 12 stays at 12.
    for (float size = kDetailsSize; size >= kSmallestDetailsSize; --size) {
        detailsLabel->setFontSize(size);
        if (detailsLabel->getContentSize().height <= kDetailsBox.height) break;
    }
}

/// Without `onClick` the button is greyed out.
void TryPlayWindowUI::_setAction(const char* textId, float titleHeight, std::function<void()> onClick) {
    // The price belongs to the earlier state of the button and would otherwise stay under the new
    // caption.
    actionButton->removeChildByName(kPriceNode);
    // The callback is tested here and below before it is moved away, as it can't be relied on
    // afterwards.
    actionButton->setEnabled(onClick != nullptr);
    if (onClick) {
        styleTitle(actionButton, {255, 255, 255, 255}, kTextShadowColor);
        actionButton->setCallback(std::move(onClick));
    } else {
        styleTitle(actionButton, {116, 116, 116, 255}, kPaleShadow);
    }
    actionButton->setTitleStringWithTextID(textId);
    // The height is a share of the button's height: 0.55 puts a lone caption near the middle, and
    // 0.7 leaves room for the price at 0.3.
    actionButton->getTitleLabel()->setNormalizedPosition({0.5f, titleHeight});
}

// Buying

void TryPlayWindowUI::showUpForBuy(int itemType, int itemId) {
    titleLabel->setStringWithID(itemType == kRole ? "try_3" : "try_4");
    _load(itemType, itemId);
    _loadBuyButtons();
    showUp();
}

// Runs on opening and again after a purchase, when the item counts as owned and the button turns
// grey.
void TryPlayWindowUI::_loadBuyButtons() {
    leaveButton->setTitleStringWithTextID("try_9");
    if (isOwned(type, id)) return _setAction("try_8", 0.55f, nullptr);
    _setAction("try_7", 0.7f, [this] { _onBuy(); });
    // Has to follow `_setAction`, which removes the price.
    _addPrice();
}

void TryPlayWindowUI::_addPrice() {
    Node* price = Node::create();
    price->setName(kPriceNode);
    price->setAnchorPoint(Anchor::kCentre);
    price->setNormalizedPosition({0.5f, 0.3f});
    actionButton->addChild(price);

    Sprite* coin = addSprite(price, "public_gold.png", {});
    const Size coinSize = coin->getContentSize();
    coin->setPosition(coinSize.centre());
    const VeltoLabel* amount = addLabel(price, std::to_string(_getPrice()), {coinSize.width + 10, coinSize.height / 2},
                                        {.size = 30, .shadow = true, .anchor = kMiddleLeft});
    // The size is set last because it depends on the width of the number. With a coin 40 wide the
    // number starts at 50, and if it is 60 wide the node becomes 110 wide. The centre anchor then
    // centres coin and number as one.
    price->setContentSize({amount->getBoundingBox().getMaxX(), coinSize.height});
}

int TryPlayWindowUI::_getPrice() const {
    return type == kRole ? user()->findRole(id)->price : user()->findBall(id)->price;
}

void TryPlayWindowUI::_onBuy() {
    const int price = _getPrice();
    // Gold equal to the price is enough. With less, nothing is taken and the gold prompt opens
    // over this window.
    if (user()->getGolds() < price) return GoldPromptWindowUI::showOver(this, keyPackage);
    user()->gainGolds(-price);
    showFlag(this, "gmcg.png", 200);
    type == kRole ? user()->unlockRole(id) : user()->unlockBall(id);
    // Comes after the unlocking, since it asks again whether the item is owned.
    _loadBuyButtons();
}

// Trying

int TryPlayWindowUI::getTryTypeID() {
    // On server day 0, or once today's trial is used, an earlier draw is dropped. Otherwise it is
    // kept, so repeated calls give the same answer until the window has been shown.
    if (user()->getServerDay() == 0 || user()->isTryPlayToday()) {
        m_tryType = kNone;
        m_tryID = 0;
    } else if (m_tryType == kNone) {
        std::vector<int> candidates;
        // Drawing 1, the value of `kRole`, tries the roles first. After a 2, or when no role is
        // left to try, the list is still empty and the draw turns to the balls.
        if (Random::between(1, 2) == kRole) candidates = idsNotOwned(kRole, user()->getRolesInfo());
        const Type drawn = candidates.empty() ? kBall : kRole;
        if (drawn == kBall) candidates = idsNotOwned(kBall, user()->getBallsInfo());
        // Nothing is stored in this case, so the next call draws afresh.
        if (candidates.empty()) return kNone;
        m_tryType = drawn;
        // Both ends of the range can be drawn, hence the minus one: three candidates have the
        // indexes 0 to 2.
        m_tryID = candidates[Random::between(0, static_cast<int>(candidates.size()) - 1)];
    }
    return m_tryType;
}

void TryPlayWindowUI::checkToLoadTryRoleVoice() {
    // The call also makes the draw if there was none yet, so the voice belongs to the role that
    // `showUpForTry` will present.
    if (getTryTypeID() == kRole) SpineRole::createWithID(m_tryID, 1)->loadVoice();
}

void TryPlayWindowUI::showUpForTry() {
    if (m_tryType == kNone) return;
    titleLabel->setStringWithID(m_tryType == kRole ? "try_1" : "try_2");
    _load(m_tryType, m_tryID);
    _loadTryButtons();
    showUp();
    // Being shown is what uses up the trial, whether the player then accepts or leaves.
    user()->breakTryPlayToday();
}

void TryPlayWindowUI::_loadTryButtons() {
    leaveButton->setTitleStringWithTextID("try_6");
    _setAction("try_5", 0.55f, [this] { _onTry(); });
}

void TryPlayWindowUI::_onTry() {
    // Uses the window's own copy of type and id, because the static pair may have been cleared
    // since the window opened.
    if (tryHook) tryHook(type, id);
    hideDown();
}
