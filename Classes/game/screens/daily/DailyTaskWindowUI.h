#pragma once

#include <vector>

#include "ui/windows/BaseLongWindowUI.h"

class DailyTaskCell;
class DailyTaskProgress;
class ScrollContainer;
class ScrollInnerContainerNormal;

/// Today's tasks, each with gold to claim once, under a bar with bonuses for the share of them claimed.
class DailyTaskWindowUI : public BaseLongWindowUI {
public:
    static DailyTaskWindowUI* create();
    bool init() override;

    /// Brings the day up to date, and lists first what can be claimed.
    void showUp() override;
    void hideDown() override;

    /// Refreshes the rows, the bar and the "Task" red point. True when anything can be claimed.
    bool refreshTasks();
    /// Works out the share of tasks claimed. True when a step of the bar can be claimed.
    bool refreshProgress();

private:
    void _addList();
    void _layOutRows();

    DailyTaskProgress* progress = nullptr;
    ScrollContainer* list = nullptr;
    ScrollInnerContainerNormal* listContent = nullptr;
    std::vector<DailyTaskCell*> rows;  // by task id
};
