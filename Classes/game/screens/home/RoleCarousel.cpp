/*
 * Builds the row of unlocked roles and turns whichever cell the row selects into the player's
 * current role. A call to refresh adds cells for newly unlocked roles, scrolls to the current
 * role's cell and selects it, after which _onChange passes the selection on to the buttons and to
 * UserInfo. The row's change callback runs that same _onChange, so dragging and refreshing share
 * one path. Cell width depends on scroll position and scroll position on cell width, so shaping
 * and scrolling have to be repeated together.
 */
#include "game/screens/home/RoleCarousel.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "game/play/role/SpineRole.h"
#include "ui/scroll/ScrollInnerContainerNormal.h"

namespace {

constexpr Size kCell = HomeRoleSelectCell::kSize;
constexpr float kSideMargin = 240;
constexpr float kSmallestScale = 0.6f;
constexpr int kFirstRole = 1;

// Role ids count from 1, so id 2 reads entry 1, {-7, 6}. An id of 0 wraps to a huge unsigned index
// and, like id 8 or above, gets no correction.
Vec2 figureCorrection(int roleId) {
    constexpr Vec2 kByRole[] = {{0, 6}, {-7, 6}, {-7, 0}, {-5, 0}, {4, 0}, {1, 5}, {-1, 0}};
    const auto index = static_cast<size_t>(roleId - kFirstRole);
    return index < std::size(kByRole) ? kByRole[index] : Vec2();
}

}  // namespace

SpriteButtonSpineRole* SpriteButtonSpineRole::create() {
    return createRef<SpriteButtonSpineRole>();
}

bool SpriteButtonSpineRole::init() {
    if (!SpriteButton::init()) return false;
    setContentSize({180, 218});
    setScaleDiff(0.05f);
    addSprite(this, "home_juese_yingzi.png", {90, 0});
    setCascadeOpacityEnabled(true);
    return true;
}

// An unknown id leaves the present figure in place, and the same id doesn't rebuild it. A new
// figure starts out waiting with its timer at zero, which must match `shown`, or the next setShow
// would be dropped as no change.
void SpriteButtonSpineRole::setRoleID(int id) {
    RoleInfo* info = UserInfo::getInstance()->findRole(id);
    if (!info || (figure && figure->getID() == id)) return;
    if (figure) figure->removeFromParent();
    figure = SpineRole::createWithInfo(info, 1.2f);
    figure->setRoleName(info->name);
    figure->setPosition(Vec2(info->position.x / 0.75f, info->position.y / 0.8f) + figureCorrection(id));
    addChild(figure, 1);
    elapsed = 0;
    shown = false;
    if (id != kFirstRole) figure->doShowWait();
    figure->goWaitLoop();
}

void SpriteButtonSpineRole::setShow(bool show) {
    // The exchange stores the new state and compares the old one, so repeated calls don't restart
    // the animation. Without a figure, `shown` stays as it was.
    if (!figure || std::exchange(shown, show) == show) return;
    if (show) {
        figure->doWaitShow();
        figure->goShowLoop();
    } else {
        figure->doShowWait();
        figure->goWaitLoop();
    }
}

void SpriteButtonSpineRole::update(float dt) {
    if (!figure) return;
    elapsed += dt;
    // Once the figure has shown off for 6 seconds or waited for 10, about one call in 500 switches
    // it. The chance keeps the changes from falling into a fixed rhythm.
    if (Random::between(1, 500) != 22 || elapsed < (shown ? 6 : 10)) return;
    setShow(!shown);
    elapsed = 0;
}

bool HomeRoleSelectCell::init() {
    if (!ScrollContainerCell::init()) return false;
    setContentSize(kSize);
    setCascadeOpacityEnabled(true);
    // The figure hangs on a node of its own, so that _shapeCells can scale it from its feet while
    // the cell changes only its width. The cell itself is never scaled.
    scaleNode = Node::create();
    scaleNode->setContentSize(kSize);
    scaleNode->setAnchorPoint(Anchor::kBottom);
    scaleNode->setNormalizedPosition(Anchor::kBottom);
    scaleNode->setCascadeOpacityEnabled(true);
    addChild(scaleNode);

    roleButton = SpriteButtonSpineRole::create();
    roleButton->setNormalizedPosition(Anchor::kCentre);
    // The button takes no touches until it has popped up to full size. This scale is the button's
    // own and multiplies with that of scaleNode.
    roleButton->setTouchEnable(false);
    roleButton->setScale(0);
    roleButton->runAction(Sequence::create(Ease::create(Curve::BackOut, ScaleTo::create(0.3f, 1)),
                                           CallFunc::create([this] { roleButton->setTouchEnable(true); })));
    scaleNode->addChild(roleButton);
    return true;
}

void HomeRoleSelectCell::setID(int id) {
    roleId = id;
    roleButton->setRoleID(id);
}

bool RoleCarousel::init(SpriteButton::Callback onClick) {
    row = ScrollInnerContainerNormal::create();
    // The view is 160 + 2 * 240 = 640 wide, with the middle cell's place from 240 to 400.
    if (!ScrollContainer::init({kCell.width + 2 * kSideMargin, kCell.height}, {0, kCell.height}, row)) return false;
    onRoleClick = std::move(onClick);
    setDirection(Direction::Horizontal);
    setAnchorPoint(Anchor::kCentre);
    setClippingEnabled(false);
    setInnerContainerMoveConfig(
        {.limitInertiaToOverscroll = true, .overscrollX = 0, .overscrollY = 0, .inertiaDecay = 0.9f});
    // Opacity passes down one level at a time, so each node between the carousel and its cells
    // needs this for a fade of the whole to reach the figures.
    for (Node* node : std::initializer_list<Node*>{this, row->getParent(), row}) node->setCascadeOpacityEnabled(true);

    row->enableSpecAreaMode(Rect({kSideMargin, 0}, kCell), true, 250, 200, 0);
    // Margins as wide as the space beside the middle let the first and the last cell get there
    // too.
    row->setMargin({.left = kSideMargin, .right = kSideMargin});
    row->setMaxCellsCountInX(100);
    row->setOnChangeCallback([this] { _onChange(); });
    return true;
}

HomeRoleSelectCell* RoleCarousel::_cellAt(int index) const {
    return static_cast<HomeRoleSelectCell*>(row->getCellAtIndex(index));
}

// Walks the unlocked roles and the cells side by side. With cells for 1 and 3 and role 2 newly
// unlocked, index 1 holds 3, so 2 is inserted there and 3 is found again at index 2. Existing
// cells keep their figures.
void RoleCarousel::_addMissingCells() {
    UserInfo* user = UserInfo::getInstance();
    int index = 0;
    for (const auto& [id, role] : user->getRolesInfo()) {
        if (!user->checkRoleUnlock(id)) continue;
        if (!_cellAt(index) || _cellAt(index)->getID() != id) {
            auto* cell = createRef<HomeRoleSelectCell>();
            cell->getButton()->putIntoScrollContainer(this, nullptr, {8, 8});
            cell->getButton()->setCallback(onRoleClick);
            cell->setID(id);
            row->insertCell(index, cell);
        }
        ++index;
    }
}

void RoleCarousel::refresh() {
    const int roleId = UserInfo::getInstance()->getRoleID();
    _addMissingCells();
    const auto& cells = row->getCells();
    const auto own = std::ranges::find(
        cells, roleId, [](ScrollContainerCell* cell) { return static_cast<HomeRoleSelectCell*>(cell)->getID(); });
    // When the current role has no cell, the selection and the scroll position stay untouched.
    if (own == cells.end()) return;

    // Cells change their widths on the way to the middle, which moves the row under them again.
    constexpr int kPassesToSettle = 6;
    for (int pass = 0; pass < kPassesToSettle; ++pass) {
        _shapeCells();
        row->scrollCellToSpecArea(*own, 0);
    }
    if (*own == cells.back()) scrollByDifferPos({-20, 0}, 0);
    // Selecting comes before _onChange, which stops after shaping when nothing is selected.
    row->setSelectedCell(*own);
    _onChange();
    row->setNeedToRefreshSpecAreaMove(false);
}

void RoleCarousel::_shapeCells() {
    for (int i = 0; i < row->getCellsCount(); ++i) {
        HomeRoleSelectCell* cell = _cellAt(i);
        // A cell half inside the middle area gets the scale 0.6 + 0.4 * 0.5 = 0.8, and so a width
        // of 128.
        const float scale = std::lerp(kSmallestScale, 1.f, cell->getThisCellAreaRatioInSpecAreaByView());
        cell->getScaleNode()->setScale(scale);
        cell->setContentSize({kCell.width * scale, kCell.height});
        // Cells are opaque up to 230 from the middle area, since 600 - 345 = 255. At 300 the
        // opacity is 150, and from 400 on it is 0. Clamping comes before the cast, which would
        // otherwise wrap.
        const int fade = static_cast<int>(std::abs(cell->getOffsetFromSpecAreaToThisCell().x)) * 3 / 2;
        cell->getButton()->setOpacity(static_cast<uint8_t>(std::clamp(600 - fade, 0, 255)));
    }
    // Not the container's own setter, which would pin the row inside the limits of an empty one.
    row->setContentSize({0, kCell.height});
    row->refreshCellsPos(0);
}

void RoleCarousel::_onChange() {
    _shapeCells();
    if (!row->getSelectedCell()) return;
    for (int i = 0; i < row->getCellsCount(); ++i) {
        HomeRoleSelectCell* cell = _cellAt(i);
        // Just the selected button shows off, can be tapped and lies above its neighbours. Its
        // role is written to UserInfo on each change, so a drag alone is enough to choose.
        const bool selected = cell == row->getSelectedCell();
        cell->getButton()->setShow(selected);
        if (cell->getButton()->isEnabled() != selected) cell->getButton()->setEnabled(selected);
        cell->setLocalZOrder(selected ? 1 : 0);
        if (selected) UserInfo::getInstance()->setRoleID(cell->getID());
    }
}
