#include "host/cards/AchievementsCard.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/DataCoder.h"
#include "core/StaticInfo.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr float kFirstRowY = 290;
constexpr float kRowPitch = 90;
constexpr float kFooterY = -355;

}  // namespace

AchievementsCard::AchievementsCard(const std::vector<std::string>& earnedIDs)
    : Card("AchievementsCard", "host_achievements_title", 880), rows(_addGroup()) {
    StaticInfo::loadBaseInfo("table/table_achievements.json", [&](const VeltoValueMap& row) {
        const std::string id = row["androidID"].asString();
        achievements.push_back({id, row["type"].asInt(), std::ranges::count(earnedIDs, id) > 0});
    });
    const auto earned = std::ranges::count_if(achievements, &Achievement::earned);
    _addLine(DataCoder::formatString(_text("host_achievements_count"), earned, achievements.size()), 26, Ink::Body,
             {0, 362});
    _addButton("host_previous.png", "", {-130, kFooterY}, [this] { _turnPage(-1); });
    _addButton("host_next.png", "", {130, kFooterY}, [this] { _turnPage(1); });
    _turnPage(0);
}

void AchievementsCard::_onKey(KeyCode key) {
    if (key == KeyCode::LeftArrow || key == KeyCode::RightArrow) {
        _turnPage(key == KeyCode::LeftArrow ? -1 : 1);
    }
}

void AchievementsCard::_turnPage(int step) {
    const int count = static_cast<int>(achievements.size());
    const int pages = std::max(1, (count + kRowsPerPage - 1) / kRowsPerPage);
    page = (page + step + pages) % pages;

    rows->removeAllChildren();
    const int first = page * kRowsPerPage;
    for (int row = 0; row < kRowsPerPage && first + row < count; ++row) {
        _addAchievement(achievements[first + row], kFirstRowY - kRowPitch * static_cast<float>(row));
    }
    _addLine(fmt::format("{} / {}", page + 1, pages), 28, Ink::Heading, {0, kFooterY}, kInnerWidth, rows);
}

void AchievementsCard::_addAchievement(const Achievement& achievement, float y) {
    const bool earned = achievement.earned;
    const std::string textID = "achievement_" + achievement.id;
    _addRow(y, 82, rows);
    _addPicture(fmt::format("host_badge_{}{}.png", achievement.kind, earned ? "" : "_locked"), {-215, y}, rows);
    _addLine(_text(textID), 27, earned ? Ink::Heading : Ink::Faint, {-170, y + 15}, 360, rows)
        ->setAnchorPoint({0, 0.5f});
    _addLine(_text(textID + "_goal"), 20, earned ? Ink::Body : Ink::Faint, {-170, y - 18}, 360, rows)
        ->setAnchorPoint({0, 0.5f});
    _addPicture(earned ? "host_earned.png" : "host_locked.png", {225, y}, rows);
}
