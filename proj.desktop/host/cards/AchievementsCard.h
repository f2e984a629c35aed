#pragma once

#include "host/cards/Card.h"

/// Every achievement in the table's order, a page at a time, with those earned lit up.
class AchievementsCard : public Card {
public:
    /// Takes the platform ids of the achievements earned.
    explicit AchievementsCard(const std::vector<std::string>& earnedIDs);

private:
    static constexpr int kRowsPerPage = 7;

    struct Achievement {
        std::string id;
        int kind = 0;  // picks the badge
        bool earned = false;
    };

    void _onKey(KeyCode key) override;
    void _turnPage(int step);
    void _addAchievement(const Achievement& achievement, float y);

    std::vector<Achievement> achievements;
    Node* rows = nullptr;
    int page = 0;
};
