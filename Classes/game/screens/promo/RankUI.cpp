/*
 * Shows a scrolling ranking whose rows are computed from the rank alone. The list asks for cells
 * by index; a new cell gets a RankCell and is then filled the same way as a recycled one. The
 * index becomes a rank, and the rank decides the medal or number, name, role, ball and level.
 */
#include "game/screens/promo/RankUI.h"

#include <fmt/core.h>

#include "engine/render/Sprite.h"
#include "game/common/Labels.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "game/screens/lists/ItemList.h"
#include "ui/text/NumberAtlas.h"
#include "ui/text/VeltoLabel.h"

namespace {

constexpr int kRows = 22;
constexpr int kMedals = 3;

// Names repeat every four ranks: rank 1 gives "rank_name_2", 2 gives "rank_name_3", 3 gives
// "skilln_6" and 4 gives "rank_name_1".
std::string nicknameOf(int rank) {
    return localized(rank % 4 == 3 ? "skilln_6" : "rank_name_" + std::to_string(rank % 4 + 1));
}

/// Arabic reads a row from the right, so its places mirror across the picture they stand on.
Vec2 inReadingOrder(Vec2 point, float width) {
    // In a row 485 wide, x 54 becomes 431.
    return Label::isArabic() ? Vec2(width - point.x, point.y) : point;
}

// The anchor flips together with the mirrored position, so text still grows away from its starting
// edge.
LabelStyle rowText(float size, Color4B color) {
    return {.size = size, .color = color, .anchor = {Label::isArabic() ? 1.f : 0.f, 0.5f}, .fitWidth = 196};
}

}  // namespace

bool RankCell::init() {
    if (!Node::init()) return false;
    setContentSize(kSize);
    setAnchorPoint({0, 0});
    Sprite* row = addSprite(this, "ranking_option01.png", kSize.centre());
    const auto onRow = [](Vec2 point) { return inReadingOrder(point, kSize.width); };
    // The medal and the number share one spot; setRank shows one and hides the other.
    medal = addSprite(row, "", onRow({54, 48}));
    rankNumber = addNumber(row, "1", "typeface_%c.png", onRow({54, 48}));
    rankNumber->setFixedWidth(80);
    nameLabel = addLabel(row, "", onRow({112.5f, 66.5f}), rowText(26, {0, 140, 157, 255}));
    addText(row, "rank_2", onRow({112.5f, 30.5f}), rowText(22, {175, 155, 130, 255}))->setFixedWidth(44);
    levelLabel = addLabel(row, "1", onRow({160, 32}), rowText(32, {139, 29, 16, 255}));

    Sprite* showcase = addSprite(row, "ranking_option02.png", onRow({388.5f, 48}));
    const auto onShowcase = [showcase](Vec2 point) { return inReadingOrder(point, showcase->getContentSize().width); };
    head = addSprite(showcase, "", onShowcase({41.2f, 38.2f}));
    head->setScale(0.57f);
    ball = addSprite(showcase, "", onShowcase({110, 41}));
    ball->setRotation(-30);
    for (Node* node : std::initializer_list<Node*>{this, row, showcase}) node->setCascadeOpacityEnabled(true);
    return true;
}

// Rank 100 gives role 3 (100 % 7 + 1), the ball ten after the default (100 % 15) and level 700.
void RankCell::setByRank(int place) {
    setRank(place);
    setRoleID(place % 7 + 1);
    setBallID(place % 15 + UserInfo::kDefaultBall);
    setNickName(nicknameOf(place));
    setMaxLevel(place * 7);
}

void RankCell::setRank(int place) {
    const bool onPodium = place >= 1 && place <= kMedals;
    medal->setVisible(onPodium);
    rankNumber->setVisible(!onPodium);
    onPodium ? medal->setSpriteFrame(fmt::format("ranking_no{}.png", place)) : rankNumber->setIntValue(place);
}

void RankCell::setRoleID(int id) {
    // The id starts at -1, so the first real id loads a picture; the same id again leaves it
    // alone.
    if (std::exchange(roleId, id) != id) head->setSpriteFrame(fmt::format("home_head_{}.png", id));
}

void RankCell::setBallID(int id) {
    const BallInfo* info = UserInfo::getInstance()->findBall(id);
    // An unknown ball hides the sprite, or a recycled row would go on showing its former ball.
    ball->setVisible(info != nullptr);
    if (info) ball->setSpriteFrame(info->res);
}

void RankCell::setNickName(const std::string& name) {
    if (nameLabel->getString() != name) nameLabel->setString(name);
}

void RankCell::setMaxLevel(int level) {
    levelLabel->setString(std::to_string(level));
}

bool RankUI::init() {
    if (!BaseLongWindowUI::init()) return false;
    titleLabel->setStringWithID("rank_1");
    localBg->setSpriteFrame("ranking_bg.png");

    ItemList* list = ItemList::create({RankCell::kSize.width, 560});
    list->setCellSize(RankCell::kSize);
    list->setCallbackForCreateCell(_createCell);
    list->setCallbackForSetCell(_setCell);
    list->appendCell(kRows);
    TableViewFixed* table = list->getTableView();
    // Index 0 lies at the bottom, so the table starts at its other end, where rank 1 stands.
    table->setContentOffset(table->minContainerOffset());
    list->setPosition(78.5f, 91);
    // A fade of the window reaches the rows only if every node in between passes its opacity on.
    for (Node* node : std::initializer_list<Node*>{list, table, table->getContainer()})
        node->setCascadeOpacityEnabled(true);
    background->addChild(list, 1);
    addSpriteAtFraction(background, "ranking_mask.png", Anchor::kCentre, 2);
    return true;
}

int RankUI::_getRankByIndex(int index) {
    // Index 21 gives rank 1 and index 2 gives rank 20; the two lowest rows jump to 50 and 100.
    return index == 0 ? 100 : index == 1 ? 50 : kRows - index;
}

void RankUI::_createCell(Node* cell, int index) {
    cell->addChild(createRef<RankCell>());
    _setCell(cell, index);
}

void RankUI::_setCell(Node* cell, int index) {
    // The cast relies on the RankCell being the cell's last child, so nothing may be added after
    // it.
    static_cast<RankCell*>(static_cast<Node*>(cell->getChildren().back()))->setByRank(_getRankByIndex(index));
}
