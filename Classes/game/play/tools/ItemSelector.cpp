/*
 * Slides a row of tool cells in and out and puts it away when it is idle. show starts the slide
 * and the updates; on each update the bar either sets a delayed hide going or, while a tool is
 * started, cancels it. The slide and the delay are tagged actions on the container, and looking up
 * those tags tells update what is under way.
 */
#include "game/play/tools/ItemSelector.h"

#include "engine/actions/Actions.h"
#include "game/play/tools/ItemSelectorCell.h"

namespace {

constexpr float kCellWidth = 94;
constexpr float kShownY = -90;
constexpr float kSlideSpeed = 700;
constexpr int kSlideTag = 22;
constexpr int kDelayedHideTag = 23;

}  // namespace

bool ItemSelector::init() {
    _container = Node::create();
    addChild(_container);
    _addCell(createRef<ItemSelectorHammer>());
    _addCell(createRef<ItemSelectorEye>());
    _addCell(createRef<ItemSelectorThunder>());
    _addCell(createRef<ItemSelectorWater>());
    return true;
}

// Cells line up from the left by the number already added, with centres at 47, 141 and so on. The
// name is the key in the map, so it must be set before this call.
void ItemSelector::_addCell(ItemSelectorCell* cell) {
    cell->setSelector(this);
    cell->setPosition(kCellWidth * (0.5f + static_cast<float>(_cells.size())), 0);
    _container->addChild(cell);
    _cells.emplace(cell->getName(), cell);
}

void ItemSelector::show() {
    _switchState = true;
    _slideTo(kShownY, true);
    scheduleUpdate();
}

void ItemSelector::hide() {
    stopAll();
    _switchState = false;
    setEnable(false);
    _slideTo(0, false);
    unscheduleUpdate();
}

// Stops a slide or delayed hide still under way. The time follows from the distance left, so the
// speed is constant: the full 90 takes about 0.13 seconds, and turning back halfway takes half
// that. Taps are enabled only on arrival.
void ItemSelector::_slideTo(float y, bool enableAfterwards) {
    _container->stopAllActions();
    _container->runAction(
        Sequence::create(MoveTo::create(std::abs(y - _container->getPositionY()) / kSlideSpeed, {0, y}),
                         CallFunc::create([=, this] { setEnable(enableAfterwards); })),
        kSlideTag);
}

void ItemSelector::delayHide() {
    _container->runAction(Sequence::create(DelayTime::create(_delayHideTime), CallFunc::create([this] { hide(); })),
                          kDelayedHideTag);
}

void ItemSelector::setDoNotGoHideAuto(bool stay) {
    _doNotGoHideAuto = stay;
    // Once stay is lifted, update starts the delay afresh at its full length.
    if (stay) _container->stopActionByTag(kDelayedHideTag);
}

void ItemSelector::update(float) {
    // A bar still sliding is left alone, so the delay starts only once it has arrived.
    if (_doNotGoHideAuto || _container->getActionByTag(kSlideTag)) return;
    if (getSelectedCell()) {
        _container->stopActionByTag(kDelayedHideTag);
    } else if (!_container->getActionByTag(kDelayedHideTag)) {
        delayHide();
    }
}

void ItemSelector::stopAll() {
    for (const auto& [name, cell] : _cells) cell->stopItem();
}

void ItemSelector::setEnable(bool enabled) {
    for (const auto& [name, cell] : _cells) cell->setEnabled(enabled);
}

bool ItemSelector::isCellStarted(const std::string& name) const {
    return getCell(name)->isStarted();
}

// At most one cell is started through startItem, as it stops the others first.
ItemSelectorCell* ItemSelector::getSelectedCell() const {
    for (const auto& [name, cell] : _cells) {
        if (cell->isStarted()) return cell;
    }
    return nullptr;
}
