/*
 * Loads the skills and the roles from their tables. Each role points to its skill inside
 * `UserInfo`'s map, so the skills must be loaded first. Loading them again destroys the entries
 * pointed to, so the roles must then be loaded again as well.
 */
#include "game/model/tables/RoleInfo.h"

#include "core/DataCoder.h"
#include "game/model/UserInfo.h"
#include "game/model/tables/TableRow.h"

namespace {

/// "x;y". A cell without the separator gives its number to both.
Vec2 parsePosition(const std::string& cell) {
    const auto read = [](const char* text) -> float {
        // The number has to fit 16 bits: 40000 would come out as -25536.
        return static_cast<int16_t>(DataCoder::fastConvertStringToInt(text));
    };
    const size_t separator = cell.find(';');
    // In "10;-20" the separator is at 2, so the second number is read from index 3. Without one
    // the offset is 0 and the same text is read twice.
    return {read(cell.c_str()), read(cell.c_str() + (separator == std::string::npos ? 0 : separator + 1))};
}

}  // namespace

void RoleSkillInfo::loadInfos(std::map<int, RoleSkillInfo>& skills) {
    skills.clear();
    TableRow::forEach("table/table_skill.json", [&](const TableRow& row) {
        const RoleSkillInfo skill{
            .id = row.number("id"),
            .goldMulti = row.number("goldMulti"),
            .criticalBall = row.number("criticalBall"),
            .criticalRate = row.number("criticalRate"),
            .halfBrick = row.number("halfBrick"),
            .oriBall = row.number("oriBall"),
            .skillName = row.localised("skillName", 127),
            .skillDetails = row.localised("skillDetails", 511),
        };
        skills.emplace(skill.id, skill);
    });
}

void RoleInfo::loadInfos(std::map<int, RoleInfo>& roles) {
    roles.clear();
    // Must stay a reference: pointers into a copy would dangle after this method.
    const auto& skills = UserInfo::getInstance()->getRoleSkillInfo();
    TableRow::forEach("table/table_role.json", [&](const TableRow& row) {
        const auto skill = skills.find(row.number("roleSkill"));
        // Ends only this row's callback, and keeps the dereferences of `skill` below valid.
        if (skill == skills.end()) return;
        const RoleInfo role{
            .id = row.number("id"),
            .position = parsePosition(row.text("rolePos")),
            .res = row.text("res", 63),
            .name = row.text("name", 127),
            .silent = row.number("silent") == 1,
            .roleSkill = skill->first,
            .getMethod = static_cast<GetMethod>(row.number("getMethod")),
            .price = row.number("price"),
            .skill = &skill->second,
        };
        roles.emplace(role.id, role);
    });
}
