#pragma once

#include <map>
#include <string>

#include "game/model/TaskCondition.h"

class TableRow;

/// One daily task.
struct DailyTaskStaticInfo {
    using Table = std::map<int, DailyTaskStaticInfo>;
    enum class Type : int { ListedWithAds = -2, ListedWithoutAds = -1, Listed = 0, ProgressStep = 1 };

    int id = 0;
    Type type = Type::Listed;
    int gold = 0;
    std::string res;   // a frame name
    std::string name;  // localised
    TaskCondition condition;

    /// Of two rows with one id the last is kept.
    static void loadInfo(Table* tasks);

private:
    static void _loadSingleInfo(const TableRow& row, Table* tasks);
};
