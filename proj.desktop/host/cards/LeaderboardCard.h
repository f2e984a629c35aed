#pragma once

#include <cstdint>

#include "host/cards/Card.h"

/// The best scores made on this computer.
class LeaderboardCard : public Card {
public:
    static constexpr size_t kPlaces = 10;

    struct Entry {
        std::int64_t score = 0;
        std::int64_t unixSeconds = 0;
    };

    /// The best entry comes first.
    explicit LeaderboardCard(const std::vector<Entry>& entries);

private:
    void _addPlace(size_t index, const Entry* entry);
};
