#include "host/cards/LeaderboardCard.h"

#include <ctime>

#include "core/DataCoder.h"
#include "engine/text/Label.h"

namespace {

constexpr size_t kMedals = 3;
constexpr float kFirstRowY = 300;
constexpr float kRowPitch = 68;

std::string localDate(std::time_t time) {
    std::tm date{};
    char text[32] = "";
    if (localtime_r(&time, &date)) {
        std::strftime(text, sizeof text, "%Y-%m-%d", &date);
    }
    return text;
}

}  // namespace

LeaderboardCard::LeaderboardCard(const std::vector<Entry>& entries)
    : Card("LeaderboardCard", "host_leaderboard_title", entries.empty() ? 500 : 800) {
    if (entries.empty()) {
        _addShowpiece("host_trophy.png", 60);
        _addParagraph(_text("host_leaderboard_empty"), 28, Ink::Body, -130);
        return;
    }
    for (size_t index = 0; index < kPlaces; ++index) {
        _addPlace(index, index < entries.size() ? &entries[index] : nullptr);
    }
}

void LeaderboardCard::_addPlace(size_t index, const Entry* entry) {
    const float y = kFirstRowY - kRowPitch * static_cast<float>(index);
    const bool hasMedal = entry && index < kMedals;
    _addRow(y, 60);
    if (hasMedal) {
        _addPicture("host_medal_" + std::to_string(index) + ".png", {-220, y});
    }
    _addLine(std::to_string(index + 1), 26, hasMedal ? Ink::OnButton : Ink::Faint, {-220, y + 1});
    if (entry) {
        const std::string score = DataCoder::formatString(_text("host_leaderboard_score"), entry->score);
        _addLine(score, 30, Ink::Body, {-175, y}, 250)->setAnchorPoint({0, 0.5f});
        _addLine(localDate(entry->unixSeconds), 21, Ink::Faint, {243, y})->setAnchorPoint({1, 0.5f});
    }
}
