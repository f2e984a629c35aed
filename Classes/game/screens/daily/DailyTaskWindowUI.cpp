/*
 * Fills a window with the daily task rows and their progress bar, and keeps both in step with the
 * player's record. The rows are built once in init. showUp loads the day, refreshes the tasks and
 * only then sorts them, because the order rests on button states that the refresh sets. When a row
 * is claimed, refreshProgress writes the new share into the record before the bar reads it.
 */
#include "game/screens/daily/DailyTaskWindowUI.h"

#include <algorithm>
#include <tuple>

#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "game/screens/daily/DailyTaskViews.h"
#include "ui/buttons/SpriteButtonRedPoint.h"
#include "ui/scroll/ScrollContainer.h"
#include "ui/scroll/ScrollInnerContainerNormal.h"
#include "ui/text/VeltoLabel.h"

namespace {

constexpr Size kListSize{484, 500};

UserInfo* user() {
    return UserInfo::getInstance();
}

bool isListed(const DailyTaskStaticInfo& task) {
    using enum DailyTaskStaticInfo::Type;
    // Of the two kinds that depend on ads just one is listed, and the progress steps are left to
    // the bar.
    return task.type == Listed || task.type == (GlobalSetting::GS_THERE_ARE_ADS ? ListedWithAds : ListedWithoutAds);
}

bool isClaimed(const DailyTaskCell* row) {
    return user()->isTaskFinished(row->getStaticInfo()->id);
}

/// Claimable, then still to do, then claimed.
auto placeInList(const ScrollContainerCell* cell) {
    const auto* row = static_cast<const DailyTaskCell*>(cell);
    // Tuples compare from the left and false sorts before true: a claimable row starts (false,
    // false), an open one (true, false), a claimed one (true, true). The id settles ties.
    return std::tuple(!row->isTaskGiftCanGet(), isClaimed(row), row->getStaticInfo()->id);
}

}  // namespace

DailyTaskWindowUI* DailyTaskWindowUI::create() {
    return createRef<DailyTaskWindowUI>();
}

bool DailyTaskWindowUI::init() {
    if (!BaseLongWindowUI::init()) return false;
    titleLabel->setStringWithID("task_1");
    // The member is cleared along with the removal, so that no pointer to the old background stays
    // behind.
    std::exchange(localBg, nullptr)->removeFromParent();

    progress = DailyTaskProgress::create();
    progress->setPosition({264, 610});
    background->addChild(progress);

    addSprite(background, "task_bg_1.png", {320, 320});
    _addList();
    // Added after the list, so it is drawn over the rows, while task_bg_1.png lies under them.
    addSprite(background, "task_bg_4.png", {320, 320});
    return true;
}

void DailyTaskWindowUI::_addList() {
    listContent = ScrollInnerContainerNormal::create();
    list = ScrollContainer::create(kListSize, kListSize, listContent);
    list->setPosition({78, 70});
    list->setDirection(ScrollContainer::Direction::Vertical);
    background->addChild(list);
    listContent->setMargin({.top = 8, .bottom = 8});

    // Taken by reference, because each row keeps the address of its task.
    for (auto& [id, task] : user()->getDailyTaskStaticInfos()) {
        if (!isListed(task)) continue;
        DailyTaskCell* row = DailyTaskCell::create(&task);
        listContent->pushBackCell(row, false);
        rows.push_back(row);
        // Only the bar is refreshed, so a claimed row keeps its place until the next showUp sorts
        // the list.
        row->setOnClaimedCallback([this] { refreshProgress(); });
        row->getButton()->putIntoScrollContainer(list, row, {8, 8});
    }
    _layOutRows();
    list->setEnabled(false);
}

void DailyTaskWindowUI::_layOutRows() {
    listContent->refreshCellsPos(0);
    list->scrollToShowTopSide(0);
}

void DailyTaskWindowUI::showUp() {
    user()->loadServerDay();
    user()->refreshTaskFinishState();
    BaseLongWindowUI::showUp();
    refreshTasks();
    listContent->sortCells([](auto* first, auto* second) { return placeInList(first) < placeInList(second); });
    _layOutRows();
    list->setEnabled(true);
}

void DailyTaskWindowUI::hideDown() {
    BaseLongWindowUI::hideDown();
    // Brings the red point up to date after any claims made in the window.
    refreshTasks();
    list->setEnabled(false);
}

bool DailyTaskWindowUI::refreshTasks() {
    bool claimable = false;
    // While the server day is 0 no row is judged, and the red point is switched off.
    if (user()->getServerDay() != 0) {
        // Unlike ||, |= does not stop at the first true, so every row gets refreshed.
        for (DailyTaskCell* row : rows) claimable |= row->refreshTask(&user()->getTaskRecord());
        claimable |= refreshProgress();
    }
    SpriteButtonRedPoint::dispatchShowHideEvent("Task", claimable);
    return claimable;
}

bool DailyTaskWindowUI::refreshProgress() {
    // Whole-number division rounds down: 3 of 7 claimed rows give 42, and 100 needs all of them.
    // The test for empty rows prevents a division by zero.
    const auto share = rows.empty() ? 0 : std::ranges::count_if(rows, isClaimed) * 100 / std::ssize(rows);
    TaskCondition& record = user()->getTaskRecord();
    record[TaskCounter::TasksClaimedPercent] = static_cast<int>(share);
    return progress->refreshTask(&record);
}
