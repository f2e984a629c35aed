/*
 * Fills the table of balls from a JSON table. Each row becomes one `BallInfo`, with pixels turned
 * into metres, hours into seconds and picture names into frame names. What depends on the build or
 * the player is added last: the share ball's method and the start of a waiting time.
 */
#include "game/model/tables/BallInfo.h"

#include "core/DataCoder.h"
#include "game/model/GlobalSetting.h"
#include "game/model/tables/TableRow.h"

namespace {

constexpr size_t kMostPoints = 12;
constexpr int kShareGiftBall = 103;
constexpr int kSecondsPerHour = 3600;

/// "x:y;x:y", in pixels.
std::vector<Vec2> parsePoints(const std::string& cell) {
    std::vector<Vec2> points;
    std::vector<std::string> vertices;
    std::vector<std::string> parts;
    DataCoder::cutStringByFlag(cell, vertices, ';');
    for (const std::string& vertex : vertices) {
        DataCoder::cutStringByFlag(vertex, parts, ':');
        // A vertex without both coordinates is left out, and so are those after the twelfth point.
        if (parts.size() < 2 || points.size() == kMostPoints) continue;
        const Vec2 pixels(DataCoder::fastConvertStringToFloat(parts[0].c_str()),
                          DataCoder::fastConvertStringToFloat(parts[1].c_str()));
        // "80:-40" becomes the point (2, -1).
        points.push_back(pixels / kPixelsPerMetre);
    }
    return points;
}

BallInfo readBall(const TableRow& row) {
    // The cut to 63 characters comes after the ending is added, so a name can have up to 59
    // characters and keep its ".png".
    const auto picture = [&](const char* cell) { return (row.text(cell) + ".png").substr(0, 63); };
    return {
        .id = row.number("id"),
        .allowRotate = row.number("allowRotate") != 0,
        .points = parsePoints(row.text("points")),
        .pointsGroupCount = row.number("pointsGroupCount"),
        .ballClass = row.number("ballClass"),
        .ballHeight = row.number("ballHeight"),
        .ballWidth = row.number("ballWidth"),
        .ballSkill = row.number("ballSkill"),
        .getMethod = static_cast<GetMethod>(row.number("getMethod")),
        .price = row.number("price"),
        .res = picture("res"),
        .resCri = picture("resCri"),
        .resShadow = picture("resShadow"),
        .resShow = picture("resShow"),
        .resLight = row.text("resLight").starts_with('-') ? "" : picture("resLight"),
        .name = row.localised("name", 127),
        .details = row.localised("details", 511),
        .unlockTime = row.number("UnlockTime") * kSecondsPerHour,
    };
}

}  // namespace

void BallInfo::loadInfos(std::map<int, BallInfo>& balls) {
    balls.clear();
    std::map<int, int> startTimes;
    // Read once, before the rows, as the row callback looks up each waiting ball in it.
    DataCoder::getInstance()->loadMap(kStartTimesKey, startTimes);
    TableRow::forEach("table/table_ball.json", [&](const TableRow& row) {
        BallInfo ball = readBall(row);
        if (GlobalSetting::GS_THERE_ARE_SHARE && ball.id == kShareGiftBall) ball.getMethod = GetMethod::Gift;
        // A ball without a recorded start gets 0, because `[]` adds a zero entry to this local
        // map.
        if (ball.getMethod == GetMethod::BallTime) ball.startTime = startTimes[ball.id];
        balls.emplace(ball.id, ball);
    });
}
