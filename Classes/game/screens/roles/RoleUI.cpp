/*
 * Runs two carousels, roles above and balls below, and keeps the panel of each in step with the
 * item in its slot. init sorts the items first, since the cells are counted and filled from them,
 * and then adds the lists, buttons and listeners. While the window is open, update reads both
 * slots, scales and activates the cells by their place, and refreshes a panel only when the slot's
 * index has changed. Between such changes, custom events refresh what is on show. showUp forgets
 * the last indices, so that each opening fills both panels anew.
 */
#include "game/screens/roles/RoleUI.h"

#include <algorithm>

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "game/common/Buttons.h"
#include "game/common/Sprites.h"
#include "game/model/AudioSetting.h"
#include "game/model/UserInfo.h"
#include "game/play/role/SpineRole.h"
#include "game/screens/lists/ItemList.h"
#include "game/screens/roles/BallDetail.h"
#include "game/screens/roles/RoleDetail.h"
#include "game/screens/roles/TimeUnlock.h"

// Each list has an invisible spacer at either end, so that its first and last items can reach the slot: item i is in
// cell i + 1.

namespace {

constexpr float kListWidth = 480;
constexpr float kSnapSpeed = 400;
constexpr int kVoiceTrack = 1;
constexpr int kHelmetsToLight = 2;
constexpr int kGemsToLight = 20;

UserInfo* user() {
    return UserInfo::getInstance();
}

// Helmet and gem roles stay out of the carousel until the first helmet or gem is had, unless they
// are already unlocked. _listItems asks this once, when the window is built.
bool isListed(const RoleInfo& role) {
    if (user()->checkRoleUnlock(role.id)) return true;
    if (role.getMethod == GetMethod::RoleHelmets) return user()->getHelmetCount() > 0;
    return role.getMethod != GetMethod::RoleGems || user()->getGemsCount() > 0;
}

/// Null for a spacer.
template <typename Info>
Info* itemInCell(const std::vector<Info*>& items, int index) {
    // With 3 items, cells 1 to 3 give items 0 to 2, while cells 0 and 4 are the spacers.
    // std::ssize is signed, so it compares cleanly with an int index.
    return index >= 1 && index <= std::ssize(items) ? items[index - 1] : nullptr;
}

/// The first item's cell for an id that is not listed.
template <typename Info>
int cellOfItem(const std::vector<Info*>& items, int id) {
    const auto found = std::ranges::find(items, id, &Info::id);
    // An item at position 2 of the vector is in cell 3.
    return found == items.end() ? 1 : static_cast<int>(found - items.begin()) + 1;
}

template <typename Cell>
Cell* contentOf(const Node* tableCell) {
    // Relies on addContent having put the content in as the last child, and on the caller naming
    // the type that this list's cells were created with.
    return static_cast<Cell*>(tableCell->getChildren().back().get());
}

void addContent(Node* tableCell, Node* content) {
    content->setAnchorPoint(Anchor::kBottomLeft);
    tableCell->setCascadeOpacityEnabled(true);
    tableCell->addChild(content);
}

Size spacerSize(Size cell) {
    // Half of what one cell leaves free in the list: a cell 200 wide gets spacers of (480 - 200) /
    // 2 = 140, which lets the first item rest in the middle.
    return {(kListWidth - cell.width) / 2, cell.height};
}

ItemList* addCarousel(Node* panel, float y, Size cell) {
    ItemList* list = ItemList::create({kListWidth, cell.height});
    list->setCellSize(cell);
    list->setPosition(80, y);
    list->getTableView()->setDirection(ScrollView::Direction::Horizontal);
    // The slot begins one spacer's width from the left and is as large as one cell, so it lies in
    // the centre of the list.
    list->enableSpecSelectMode({{spacerSize(cell).width, 0}, cell}, kSnapSpeed);
    GameUtils::setCascadeOpacityEnabledRecursively(list, true);
    panel->addChild(list);
    return list;
}

/// The cell in the slot. A spacer there is pushed out again, and gives null.
TableViewCell* itemCellInSlot(ItemList* list) {
    TableViewCell* cell = list->getSpecSelectedCell();
    if (!cell) return nullptr;
    // With 5 items there are 7 cells, so index 6 is pulled back to 5 and index 0 up to 1. An empty
    // list has 2 cells and an upper bound of 0; this nesting then still gives 1, where std::clamp
    // must not be called with its bounds reversed.
    const int nearestItem = std::max(1, std::min(cell->getIdx(), list->getCellsCount() - 2));
    if (nearestItem == cell->getIdx()) return cell;
    // The scroll is asked for and null returned, so the callers leave their panel and current cell
    // as they were and try again at the next update.
    list->cellScrollToSpecArea(nearestItem, 0);
    return nullptr;
}

float scaleInSlot(const ItemList* list, const Node* tableCell) {
    // A share of 0 gives 0.85, a share of 0.5 gives 0.925, and a share of 1 gives full size.
    return 0.85f + 0.15f * list->getSpecSelectedCellArea(tableCell);
}

}  // namespace

RoleUI* RoleUI::create() {
    return createRef<RoleUI>();
}

RoleUI::RoleUI() = default;

RoleUI::~RoleUI() {
    // The pointer is static and shared by the role cells. It is cleared only while it still points
    // to this window's map, so that a window which has set its own map since then keeps it.
    if (RoleCell::roles == &figures) RoleCell::roles = nullptr;
}

// Building

bool RoleUI::init() {
    if (!_initWithBackground(createSprite("choice_bg01.png"), 140)) return false;
    time_unlock::renewVideos();
    background->setCascadeOpacityEnabled(true);
    titleLabel = addText(background, "role_1", {320, 834.5f}, {.size = 28, .shadow = true, .fitWidth = 290});
    _listItems();
    // The lists come before the buttons and callbacks, because _addRoleList and _addBallList
    // create the panels that _addButtons and _connectDetails use.
    _addRoleList();
    _addBallList();
    _addButtons();
    _connectDetails();
    _listen();
    // Entering the scene resumes every node, so the pause has to follow that.
    runAction(CallFunc::create([this] {
        if (!isVisible()) _pauseAll();
    }));
    return true;
}

void RoleUI::_listItems() {
    // The vectors keep pointers to the entries themselves, so the loops bind by reference; a copy
    // would be gone after its turn of the loop.
    for (auto& [id, role] : user()->getRolesInfo()) {
        if (isListed(role)) roles.push_back(&role);
    }
    for (auto& [id, ball] : user()->getBallsInfo()) {
        if (ball.getMethod != GetMethod::BallHidden) balls.push_back(&ball);
    }
    // Sorting is stable, so items of equal price keep the order of their table: prices 0, 500, 0
    // put the first item, then the third, then the second.
    std::ranges::stable_sort(roles, {}, &RoleInfo::price);
    std::ranges::stable_sort(balls, {}, &BallInfo::price);

    // One figure is made for each listed role and kept by id, apart from the cells, which are
    // reused for other roles as the list scrolls.
    for (RoleInfo* role : roles) {
        SpineRole* figure = SpineRole::createWithInfo(role, 1);
        figure->setScale(0.8f);
        figure->doShowWait();
        figures[role->id] = figure;
    }
    // Has to be set before _addRoleList, whose cells are filled with roles.
    RoleCell::roles = &figures;
}

void RoleUI::_addRoleList() {
    roleList = addCarousel(background, 602, RoleCell::kSize);
    roleList->setCallbackForCreateCell(std::bind_front(&RoleUI::_createRoleCell, this));
    roleList->setCallbackForSetCell(std::bind_front(&RoleUI::_setRoleCell, this));
    roleList->setCallbackForReturnCellSize(std::bind_front(&RoleUI::_returnRoleCellSize, this));
    // The two extra cells are the spacers: 8 roles make 10 cells. The callbacks that size and fill
    // the cells are set before any are appended.
    roleList->appendCell(static_cast<int>(roles.size()) + 2);
    addSprite(background, "choice_bg02.png", {320, 694}, 1);

    roleDetail = RoleDetail::create();
    roleDetail->setPosition(320, 530);
    background->addChild(roleDetail);
}

void RoleUI::_addBallList() {
    ballList = addCarousel(background, 296, BallCell::kSize);
    ballList->setCallbackForCreateCell(std::bind_front(&RoleUI::_createBallCell, this));
    ballList->setCallbackForSetCell(std::bind_front(&RoleUI::_setBallCell, this));
    ballList->setCallbackForReturnCellSize(std::bind_front(&RoleUI::_returnBallCellSize, this));
    ballList->appendCell(static_cast<int>(balls.size()) + 2);
    addSprite(background, "choice_bg03.png", {320, 364}, 1);

    ballDetail = BallDetail::create();
    ballDetail->setPosition(320, 228);
    background->addChild(ballDetail);
}

void RoleUI::_addButtons() {
    const auto close = [this] { hideDown(); };
    okButton = addButton(background, "public_icon_1.png", {320, 87}, close, keyPackage, {0, 0});
    okButton->setCascadeOpacityEnabled(true);
    addCaption(okButton, "role_9", 36);
    closeButton = addButton(background, "home_button_x.png", {559, 826}, close, keyPackage, {0, 3});

    // The second number rises from the bottom of the window to the top: the OK button has 0, the
    // ball panel's button 1, the role panel's button 2 and the closing cross 3.
    ballDetail->m_getButton()->setLogicPosition(0, 1);
    roleDetail->m_getButton()->setLogicPosition(0, 2);
    keyPackage.pushBackButton(ballDetail->m_getButton());
    keyPackage.pushBackButton(roleDetail->m_getButton());
    keyPackage.setBackButtonCallbackButton(okButton);
    keyPackage.setButtonsEnabled(false);
}

void RoleUI::_listen() {
    // useRole and _grantRole end by sending this event, which brings them back to _refreshRoles.
    GameUtils::bindCustomListener(this, "RRL", [this](EventCustom*) { _refreshRoles(); });
    GameUtils::bindCustomListener(this, "RBL", [this](EventCustom*) { _refreshBalls(); });
    GameUtils::bindCustomListener(this, UserInfo::kChangeEvent,
                                  [this](EventCustom* event) { _onUserInfoChange(event); });
}

// The lists' cells

void RoleUI::_createRoleCell(Node* tableCell, int index) {
    // A new cell starts empty and is filled by the same method that refills a reused one, so both
    // end up in the same state.
    addContent(tableCell, RoleCell::create(nullptr));
    _setRoleCell(tableCell, index);
}

void RoleUI::_setRoleCell(Node* tableCell, int index) {
    RoleInfo* role = itemInCell(roles, index);
    auto* cell = contentOf<RoleCell>(tableCell);
    // A reused cell may have held another item or a spacer, so each of these is set again. A
    // spacer is hidden, with index -1 and no role.
    cell->setVisible(role != nullptr);
    cell->setIndex(role ? index : -1);
    cell->setWithRoleInfo(role);
    cell->resumeRoleAction();
}

Size RoleUI::_returnRoleCellSize(int index) const {
    return itemInCell(roles, index) ? RoleCell::kSize : spacerSize(RoleCell::kSize);
}

void RoleUI::_createBallCell(Node* tableCell, int index) {
    addContent(tableCell, BallCell::create(nullptr));
    _setBallCell(tableCell, index);
}

void RoleUI::_setBallCell(Node* tableCell, int index) {
    BallInfo* ball = itemInCell(balls, index);
    auto* cell = contentOf<BallCell>(tableCell);
    cell->setVisible(ball != nullptr);
    cell->setIndex(ball ? index : -1);
    cell->setWithBallInfo(ball);
}

Size RoleUI::_returnBallCellSize(int index) const {
    return itemInCell(balls, index) ? BallCell::kSize : spacerSize(BallCell::kSize);
}

// Opening and closing

void RoleUI::showUp() {
    // Claims the static pointer again, in case another window has set or cleared it since init.
    RoleCell::roles = &figures;
    // No cell has index -1, so the update below refreshes both panels even when the same items are
    // in the slots as at the last closing.
    lastRoleIndex = lastBallIndex = -1;
    _resumeAll();
    // A movement left over from the last time must not carry the list away from the item it is
    // about to jump to.
    roleList->stopMove();
    ballList->stopMove();
    roleList->cellScrollToSpecArea(cellOfItem(roles, user()->getRoleID()), 0);
    ballList->cellScrollToSpecArea(cellOfItem(balls, user()->getBallID()), 0);
    // The player may have won something since the cells were filled.
    roleList->reloadTable();
    ballList->reloadTable();
    // Run by hand once the cells are refilled, so that the current cells and panels are right
    // before the window appears. _refreshBrightness needs the current role cell.
    update(0);
    _refreshBrightness();
    PopUpWindow::showUp();
}

void RoleUI::hideDown() {
    _pauseAll();
    PopUpWindow::hideDown();
}

void RoleUI::_onHidden() {
    // Waits until the window has hidden, so hideDown itself does not cut the track short.
    AudioSetting::getInstance()->_stopTrack(kVoiceTrack);
    PopUpWindow::_onHidden();
}

void RoleUI::_pauseAll() {
    unscheduleUpdate();
    // Not the panel, which has yet to shrink away.
    for (Node* part : std::initializer_list<Node*>{roleList, ballList, ballDetail}) GameUtils::pauseRecursively(part);
}

void RoleUI::_resumeAll() {
    scheduleUpdate();
    GameUtils::resumeRecursively(this);
}

// Keeping up with the slots and with the player

void RoleUI::update(float) {
    _followRoleSlot();
    _followBallSlot();
}

void RoleUI::_followRoleSlot() {
    const TableViewCell* selected = itemCellInSlot(roleList);
    // With nothing usable in the slot the whole step is skipped, and the panel keeps showing the
    // last role.
    if (!selected) return;
    for (const TableViewCell* tableCell : roleList->getUsedCells()) {
        auto* cell = contentOf<RoleCell>(tableCell);
        cell->getRoleSprite()->setScale(scaleInSlot(roleList, tableCell));
        tableCell == selected ? cell->activeRole() : cell->inActiveRole();
    }
    // Taken again at each update and not only on a change of index, since after a reload the same
    // index may be in a different cell.
    currentRoleCell = contentOf<RoleCell>(selected);
    // std::exchange stores the new index and returns the old one. Going from cell 4 to cell 5
    // refreshes the panel once; the next update compares 5 with 5 and leaves it alone.
    if (std::exchange(lastRoleIndex, selected->getIdx()) != selected->getIdx()) {
        roleDetail->refreshInfo(currentRoleCell->getRoleInfo());
    }
}

// Takes the same steps as _followRoleSlot, but scales the ball's background and tells each used
// cell whether it is the one in the slot.
void RoleUI::_followBallSlot() {
    const TableViewCell* selected = itemCellInSlot(ballList);
    if (!selected) return;
    for (const TableViewCell* tableCell : ballList->getUsedCells()) {
        auto* cell = contentOf<BallCell>(tableCell);
        cell->getBallBk()->setScale(scaleInSlot(ballList, tableCell));
        cell->setActive(tableCell == selected);
    }
    currentBallCell = contentOf<BallCell>(selected);
    if (std::exchange(lastBallIndex, selected->getIdx()) != selected->getIdx()) {
        ballDetail->refreshInfo(currentBallCell->getBallInfo());
    }
}

void RoleUI::_refreshRoles() {
    // Before the first opening there is no current cell, and showUp will fill the panel anyway.
    if (!currentRoleCell) return;
    // What the sign-in gives need not be in the slot.
    for (const Node* tableCell : roleList->getUsedCells()) contentOf<RoleCell>(tableCell)->refreshBackground();
    currentRoleCell->setWithRoleInfo(currentRoleCell->getRoleInfo());
    roleDetail->refreshInfo(currentRoleCell->getRoleInfo());
}

void RoleUI::_refreshBalls() {
    if (!currentBallCell) return;
    // Using a ball takes the choice away from another one that may also be in view, so all used
    // cells are refilled and not just the one in the slot.
    for (TableViewCell* tableCell : ballList->getUsedCells()) _setBallCell(tableCell, tableCell->getIdx());
    ballDetail->refreshInfo(currentBallCell->getBallInfo());
}

void RoleUI::_refreshBrightness() {
    for (const auto& [id, figure] : figures) {
        const GetMethod method = figure->getRoleInfo()->getMethod;
        // A helmet role is listed from the 1st helmet but lit from the 2nd; a gem role is listed
        // from the 1st gem, lit from the 20th, and named in its panel from the 30th. Figures with
        // other methods are left as they are.
        if (method == GetMethod::RoleHelmets) figure->setBrightness(user()->getHelmetCount() >= kHelmetsToLight);
        if (method == GetMethod::RoleGems) figure->setBrightness(user()->getGemsCount() >= kGemsToLight);
    }
    // The panel hides its texts by the same counts, so it has to follow them too.
    if (currentRoleCell) roleDetail->refreshInfo(currentRoleCell->getRoleInfo());
}

void RoleUI::_onUserInfoChange(EventCustom* event) {
    // Whoever sends this event has to pass a Node as its user data; the node's name tells which
    // value has changed.
    const std::string& changed = static_cast<Node*>(event->getUserData())->getName();
    if (changed == "Helmet" || changed == "Gems") _refreshBrightness();
}
