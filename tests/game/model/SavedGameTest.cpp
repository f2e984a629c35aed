/*
 * Fixes the byte layout of a saved game and makes sure that damaged bytes decode to a game without
 * blocks. A sample game is encoded, single fields are read or replaced at their offsets, and the
 * result is decoded again. One leading byte is followed by 128 bytes for the level, hence the
 * offsets written as 1 + n. Blocks begin at 129 with 28 bytes each, and a stage adds 8 bytes at
 * the end.
 */
#include <gtest/gtest.h>

#include "core/LittleEndian.h"
#include "game/model/BlockType.h"
#include "game/model/save/SavedGame.h"

namespace {

SavedGame sampleGame() {
    SavedGame game;
    game.level.handX = 320;
    game.level.layer = 48;
    game.level.blockCount = 2;
    // Larger than 32 bits can hold, so a field that is too narrow would show in the comparison.
    game.level.doubleGoldSavedAt = 5'000'000'000;
    game.level.ballId = 101;
    game.level.backgroundOrder = "3148";
    game.blocks = {{.column = 6,
                    .row = 8,
                    .type = BLOCK_DOUBLE,
                    .originalCount = 96,
                    .restCount = 90,
                    .luckyResults = {4, 9, -1},
                    .lucky = 1},
                   {.column = 1, .row = 2, .type = ITEM_GOLD}};
    return game;
}

SavedGame decode(std::string_view bytes, bool isStage = false) {
    // Ball 101 is the only one known here, so that any other id can serve as a damaged one.
    return SavedGame::decode(bytes, isStage, [](int id) { return id == 101; });
}

template <typename T>
T fieldAt(std::string_view bytes, size_t offset) {
    // The offset and the whole field must lie within the bytes, as the result is taken without a
    // check.
    bytes.remove_prefix(offset);
    return *little_endian::take<T>(bytes);
}

template <typename T>
std::string withField(std::string bytes, size_t offset, T value) {
    std::string field;
    little_endian::append(field, value);
    // As many bytes are replaced as the value takes, so the length stays and only the content is
    // damaged.
    return bytes.replace(offset, field.size(), field);
}

TEST(SavedGame, FieldsLieAtTheirOffsetsAndComeBack) {
    SavedGame game = sampleGame();
    game.stage = {.number = 12, .rowsToCome = 5};
    const std::string bytes = game.encode();
    // 129 + 56 + 8 = 193 bytes.
    ASSERT_EQ(bytes.size(), 129u + 2 * 28 + 8);
    EXPECT_EQ(bytes[0], 24);
    EXPECT_EQ(fieldAt<int32_t>(bytes, 1 + 12), 2);
    // The next ball is -1 when none is set. Decoding accepts this, although the check for known
    // balls would refuse it.
    EXPECT_EQ(fieldAt<int32_t>(bytes, 1 + 48), -1);
    EXPECT_EQ(fieldAt<int64_t>(bytes, 1 + 56), 5'000'000'000);
    EXPECT_EQ(fieldAt<int32_t>(bytes, 1 + 100), 101);
    EXPECT_STREQ(&bytes[1 + 104], "3148");
    // The second of the three lucky results, which take two bytes each from 129 + 16 on.
    EXPECT_EQ(fieldAt<int16_t>(bytes, 129 + 18), 9);
    EXPECT_EQ(bytes[129 + 23], 1);

    const SavedGame loaded = decode(bytes, true);
    EXPECT_EQ(loaded.level, game.level);
    EXPECT_EQ(loaded.blocks, game.blocks);
    EXPECT_EQ(loaded.stage, game.stage);
}

TEST(SavedGame, ADamagedFileIsASaveWithoutBlocks) {
    const std::string good = sampleGame().encode();
    // The undamaged bytes must decode first, or the cases below would prove nothing.
    ASSERT_EQ(decode(good).blocks.size(), 2u);
    // Each case spoils one thing. The cut at 140 falls 11 bytes into the first block. The
    // background without end fills its 24 bytes up to 129, leaving no room for a terminator. The
    // strip fails because it needs two columns and the first block stands in column 6, the last.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut in a block", good.substr(0, 140)},
        {"huge block count", withField(good, 1 + 12, 0x7FFFFFFF)},
        {"negative block count", withField(good, 1 + 12, -1)},
        {"hand at NaN", withField(good, 1 + 4, NAN)},
        {"unknown ball", withField(good, 1 + 100, 999)},
        {"unknown next ball", withField(good, 1 + 48, 999)},
        {"no background", withField(good, 1 + 104, '\0')},
        {"a block that has broken already", withField(good, 129 + 12, 0)},
        {"more revives than a game has", withField(good, 1 + 16, 6)},
        {"a path for a background", withField(good, 1 + 104, '/')},
        {"background text without end", std::string(good).replace(1 + 104, 24, 24, '1')},
        {"unknown block type", withField(good, 129 + 4, 99)},
        {"strip over the edge", withField<int32_t>(good, 129 + 4, BLOCK_STRIP)},
        {"huge count", withField(good, 129 + 8, 0x7FFFFFFF)},
    };
    for (const auto& [name, bytes] : cases) EXPECT_TRUE(decode(bytes).blocks.empty()) << name;
    EXPECT_TRUE(decode(good, true).blocks.empty()) << "a stage game without its counters";
}

}  // namespace
