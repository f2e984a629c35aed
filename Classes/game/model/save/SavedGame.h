#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The state of a game between two rounds, apart from its blocks.
struct LevelData {
    static constexpr int kNoBall = -1;

    int32_t handBalls = 0;
    float handX = 0;
    int32_t layer = 0;
    int32_t blockCount = 0;
    int32_t revivesLeft = 0;
    int32_t aimLineLength = 0;
    int32_t ballsToAdd = 0;
    int32_t ballsToCut = 0;
    int32_t extraCriticalBalls = 0;
    int32_t luckyHalfBlocks = 0;
    int32_t luckyDoubleBlocks = 0;
    int32_t nextBallId = kNoBall;
    int64_t doubleGoldSavedAt = 0;  // Unix seconds
    int32_t doubleGoldSecondsLeft = 0;
    int32_t perfectClears = 0;
    int32_t bestCombo = 0;
    int32_t goldGained = 0;
    int32_t bestLayerAtStart = 0;
    int32_t mostHits = 0;
    int32_t bestHitMultiplier = 0;
    int32_t tryType = 0;
    int32_t tryId = 0;
    int32_t ballId = 0;
    std::string backgroundOrder;  // digits from 1 to 8; at most 23 are saved

    bool operator==(const LevelData&) const = default;
};

/// One block of a saved grid. Pickups fill only the first three fields.
struct LevelBlockData {
    static constexpr int16_t kNoResult = -1;

    int8_t column = 0;
    int8_t row = 0;
    int32_t type = 0;  // a `BlockType`
    int32_t originalCount = 0;
    int32_t restCount = 0;
    std::array<int16_t, 3> luckyResults{kNoResult, kNoResult, kNoResult};
    int8_t golden = 0;
    int8_t lucky = 0;
    int8_t goldenRounds = 0;
    int8_t hiddenNumber = 0;

    bool operator==(const LevelBlockData&) const = default;
};

/// The contents of a saved-game file, which docs/formats.md lays out.
struct SavedGame {
    static constexpr uint8_t kVersion = 24;

    struct Stage {
        int32_t number = 0;
        int32_t rowsToCome = 0;

        bool operator==(const Stage&) const = default;
    };

    LevelData level;
    std::vector<LevelBlockData> blocks;
    std::optional<Stage> stage;  // stage games only

    /// The block count that is written is that of `blocks`.
    std::string encode() const;
    /// A file that is cut, or holds what no game could have saved, gives a save without blocks.
    static SavedGame decode(std::string_view bytes, bool isStage, const std::function<bool(int id)>& isKnownBall);
};

/// The direction of a volley in flight, which a resumed game fires again: two floats.
struct SavedShot {
    /// The first byte of "sh.dat", before the direction.
    static constexpr char kVersion = 22;

    float x = 0;
    float y = 0;

    std::string encode() const;
    /// Nothing for bytes that are cut short or hold no finite direction.
    static std::optional<SavedShot> decode(std::string_view bytes);
};
