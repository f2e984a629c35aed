/*
 * Loads the daily tasks into a map by id, emptied first so that a reload keeps no old tasks.
 */
#include "game/model/tables/DailyTaskStaticInfo.h"

#include "game/model/tables/TableRow.h"

void DailyTaskStaticInfo::loadInfo(Table* tasks) {
    tasks->clear();
    TableRow::forEach("table/table_daily_task.json", [tasks](const TableRow& row) { _loadSingleInfo(row, tasks); });
}

void DailyTaskStaticInfo::_loadSingleInfo(const TableRow& row, Table* tasks) {
    DailyTaskStaticInfo task;
    task.id = row.number("id");
    task.type = static_cast<Type>(row.number("type"));
    task.gold = row.number("gold");
    task.res = row.text("res") + ".png";
    task.name = row.localised("name");
    // `TaskCondition` parses this cell itself, so its format is not known here.
    task.condition.loadFromDecodeString(row.text("condition"));
    (*tasks)[task.id] = task;
}
