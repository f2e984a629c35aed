#include "ui/media/AnimLoaderInfo.h"

#include "core/StaticInfo.h"
#include "core/VeltoValueMap.h"

bool AnimLoaderInfo::loadFromDataMap(const VeltoValueMap& row) {
    const std::string groups = row["frames"].asString();
    if (groups.empty() || groups == "-") return false;

    frames.clear();
    StaticInfo::loadStringsInfoToGroup(groups, [this](const char* group) {
        std::vector<int16_t> ends;
        StaticInfo::loadStringInfoToShortVector(group, &ends);
        if (!ends.empty()) frames.push_back({ends[0], ends.size() > 1 ? ends[1] : ends[0]});
    });

    id = row["id"].asString();
    res = row["res"].asString();
    interval = row["interval"].asFloat();
    loop = row["loop"].asInt();
    restore = row["restore"].asBool();

    std::vector<int> shift;
    StaticInfo::loadStringInfoToIntVector(row["offset"].asString(), &shift);
    offset = shift.size() >= 2 ? Vec2(shift[0], shift[1]) : Vec2();
    return true;
}
