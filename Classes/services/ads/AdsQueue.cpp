/*
 * Keeps a queue's units in order, picks the first ready one for a show, and pairs that show with
 * its callback. A show stores the callback through `_beginShow`, and once the unit has accepted,
 * `_countShow` saves the counter that turns the order for the next pick. `endShow` later hands the
 * callback back and frees the queue for another show.
 */
#include "services/ads/AdsQueue.h"

#include <algorithm>
#include <utility>

#include "core/DataCoder.h"
#include "services/ads/AdsGroupController.h"

namespace {
// Gives the ad time to take the screen before its network is asked for the next.
constexpr std::chrono::milliseconds kPauseAfterShow(400);
}  // namespace

AdsQueue::AdsQueue(AdsGroupController& controller, const AdsQueueConfig& config)
    : AdsQueueConfig(config), controller(controller) {
    // The window arithmetic divides by this, so a 0 from the table must not get through.
    subQueue = std::max(subQueue, 1);
}

AdsQueue::~AdsQueue() {
    // The loader uses this object's members, and destroying a thread that is still joinable would
    // end the program.
    _cancelThread();
}

void AdsQueue::initWithID(int queueID) {
    id = queueID;
    counterKey = "AQ" + std::to_string(id);
    int shows = 0;
    DataCoder::getInstance()->loadValue(counterKey, &shows);
    // A negative count would make the remainders in `_unitAt` negative, and so the index too.
    showCounter = std::max(shows, 0);
}

void AdsQueue::removeFromParent() {
    controller.removeQueue(id);
}

int AdsQueue::getSubQueueCount() const {
    return _windowsHolding(getUnitsCount());
}

int AdsQueue::_windowsHolding(int positions) const {
    // Rounds up: with `subQueue` 3, 7 positions give 6 / 3 + 1 = 3 windows. Without its own case,
    // 0 positions would give 1.
    return positions == 0 ? 0 : (positions - 1) / subQueue + 1;
}

bool AdsQueue::getFirstUnitType(AdsType& firstType) const {
    if (!units.empty()) {
        firstType = units.front()->type;
    }
    return !units.empty();
}

AdsUnit* AdsQueue::_unitAt(int position) const {
    const std::int64_t shows = showCounter;
    if (type == AdsQueueType::RotateOrder) {
        // The whole list turns by one window a show: with 5 units, `subQueue` 2 and 3 shows,
        // position 0 takes unit (6 + 0) % 5 = 1.
        return units[(subQueue * shows + position) % getUnitsCount()];
    }
    if (type == AdsQueueType::RotateWindows) {
        const int start = position - position % subQueue;
        // The last window may be shorter, and turns within its own size: of 5 units in windows of
        // 2, position 4 stands alone.
        const int size = std::min(subQueue, getUnitsCount() - start);
        return units[start + (shows + position - start) % size];
    }
    return units[position];
}

bool AdsQueue::_isHeldBack(const AdsUnit* unit, int windows, bool restrict) const {
    if (windows <= 0 || !(restrict || unit->invisibleMode)) {
        return false;
    }
    // The order as written decides, whatever the rotation.
    const auto firstPosition = std::ranges::find(units, unit) - units.begin();
    // With `subQueue` 2, the unit at index 4 is in window 2, counted from 0, so it needs `windows`
    // to be at least 3.
    return firstPosition / subQueue >= windows;
}

AdsUnit* AdsQueue::getReadyUnit(int windows, bool restrict) const {
    if (type == AdsQueueType::Disabled) {
        return nullptr;
    }
    for (int position = 0; position < getUnitsCount(); ++position) {
        AdsUnit* unit = _unitAt(position);
        if (unit->isReady() && !_isHeldBack(unit, windows, restrict)) {
            return unit;
        }
    }
    return nullptr;
}

void AdsQueue::show(const AdsShowCallback& callback) {
    if (type == AdsQueueType::Disabled) {
        return;
    }
    AdsUnit* unit = getReadyUnit(0, false);
    if (unit && _beginShow(callback)) {
        // A unit that can't show reports itself closed to the controller, so the callback isn't
        // called here and the show isn't counted.
        if (unit->show()) {
            _countShow();
        }
    } else if (callback) {
        callback(nullptr, false);
    }
    if (showLoad) {
        std::this_thread::sleep_for(kPauseAfterShow);
        load(false, false);
    }
}

bool AdsQueue::_beginShow(const AdsShowCallback& callback) {
    const std::lock_guard lock(showMutex);
    if (!showing) {
        showCallback = callback;
    }
    return !showing;
}

void AdsQueue::_countShow() {
    {
        const std::lock_guard lock(showMutex);
        showing = true;
    }
    DataCoder::getInstance()->saveValue(counterKey, ++showCounter);
}

AdsShowCallback AdsQueue::endShow() {
    const std::lock_guard lock(showMutex);
    showing = false;
    return std::exchange(showCallback, nullptr);
}

void AdsQueue::setShowOrigin(const ShowOrigin& origin) {
    const std::lock_guard lock(showMutex);
    showOrigin = origin;
}

AdsQueue::ShowOrigin AdsQueue::getShowOrigin() const {
    const std::lock_guard lock(showMutex);
    return showOrigin;
}
