/*
 * Checks DataCoder's text work: the reversible scrambling forms, formatting, replacing, splitting,
 * and conversion between text and numbers or colours. The scrambling expectations are built from
 * encodeChar itself, so they pin how the forms apply it rather than what it returns. Tests of
 * static functions stand alone, while the last one needs the CoreTest fixture because the
 * number-to-text calls go through the object that store() gives.
 */
#include <gmock/gmock.h>

#include "CoreTest.h"

namespace {

using testing::ElementsAre;

TEST(Scrambling, ThePositionDecidesTheNumberOfPasses) {
    std::string expected;
    // Entry i says how often the character at position i passes through encodeChar: the first
    // once, the second six times, the third five.
    for (int passes : {1, 6, 5, 4, 3, 2, 1, 6, 3, 4, 2, 6}) {
        expected += 'a';
        while (passes-- > 0) expected.back() = DataCoder::encodeChar(expected.back());
    }
    EXPECT_EQ(DataCoder::deepEncodeString(std::string(12, 'a')), expected);
    // A newline stays as it is. The deep form still counts it as a position, so the last a gets
    // the third character's five passes; the asset form skips it, so that a gets the second
    // character's six.
    EXPECT_EQ(DataCoder::deepEncodeString("a\na"), (std::string{expected[0], '\n', expected[2]}));
    EXPECT_EQ(DataCoder::encodeAssetString("a\na"), (std::string{expected[0], '\n', expected[1]}));
}

TEST(Scrambling, EveryFormChangesOnlyItsDomainAndCanBeUndone) {
    const struct {
        std::string (*encode)(std::string);
        std::string (*decode)(std::string);
        char first, last;
        std::string_view spared = "";
    } forms[] = {
        {DataCoder::encodeString, DataCoder::decodeString, '!', '~'},
        {DataCoder::deepEncodeString, DataCoder::deepDecodeString, '!', '~'},
        {DataCoder::encodeAssetString, DataCoder::decodeAssetString, '!', '~'},
        {DataCoder::encodeFileName, DataCoder::decodeFileName, '0', 'z'},
        {DataCoder::encodeNumString, DataCoder::decodeNumString, '0', '9'},
        {DataCoder::deepEncodeStringForHttp, DataCoder::deepDecodeStringForHttp, '\'', '~', "+="},
    };
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    for (const auto& form : forms) {
        const std::string encoded = form.encode(bytes);
        EXPECT_EQ(form.decode(encoded), bytes);
        for (int i = 0; i < 256; ++i) {
            // The test uses i and not bytes[i], since a char above 127 is negative where char is
            // signed.
            const bool inDomain = i >= form.first && i <= form.last && form.spared.find(bytes[i]) == std::string::npos;
            EXPECT_EQ(encoded[i] != bytes[i], inDomain) << i;
        }
    }
}

TEST(Text, FormatFillsOnlyItsThreeKinds) {
    EXPECT_EQ(DataCoder::formatString("%d%d:%d%d", 0, 5, 3, 9), "05:39");
    EXPECT_EQ(DataCoder::formatString("%s %f %f", "x", 1.5f, 3.14159265), "x 1.5 3.14159");
    // The pair %% is passed over whole, so the d behind it takes no argument and 7 goes to the
    // last %d.
    EXPECT_EQ(DataCoder::formatString("%%d %02d %d%", 7), "%%d %02d 7");
    EXPECT_EQ(DataCoder::formatString("%s and %s", 7), "7 and ");
}

TEST(Text, ReplaceTakesACountAndADirection) {
    // A count of -1 sets no limit and 0 replaces nothing. Matching from the end turns aaa into aX,
    // not Xa. Replaced text is not searched again, or swapping a for aa would never finish.
    const struct {
        const char *text, *pattern, *replacement;
        int count;
        bool fromEnd;
        const char* expected;
    } cases[] = {
        {"aaab", "aab", "X", -1, false, "aX"},   {"ab ab ab", "ab", "XY", 2, false, "XY XY ab"},
        {"ab ab", "ab", "XY", 1, true, "ab XY"}, {"aaa", "aa", "X", -1, true, "aX"},
        {"aa", "a", "aa", -1, false, "aaaa"},    {"ab", "a", "X", 0, false, "ab"},
        {"ab", "", "X", -1, false, "ab"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataCoder::replaceString(c.text, c.pattern, c.replacement, c.count, c.fromEnd), c.expected);
    }
}

TEST(Text, SplittingDropsEmptyPieces) {
    std::vector<std::string> pieces{"old"};
    DataCoder::cutStringByFlag(";;a;b;", pieces, ';');
    EXPECT_THAT(pieces, ElementsAre("a", "b"));
    EXPECT_THAT(DataCoder::cutStringToLines("a\r\n\nb\rc"), ElementsAre("a", "b", "c"));
}

using Conversions = CoreTest;

TEST_F(Conversions, NumbersAndColoursGoBothWays) {
    EXPECT_STREQ(store()->fastConvertIntToString(-5), "-5");
    EXPECT_STREQ(store()->fastConvertFloatToString(2.5f, 3), "2.500");
    EXPECT_EQ(std::string(store()->fastConvertFloatToString(3e38f, 500)).size(), 63u);
    // Extra decimals are cut, not rounded, which would give 3.15.
    EXPECT_EQ(DataCoder::fastConvertStringToFloat("3.14959", 2), 3.14f);
    EXPECT_EQ(DataCoder::fastConvertStringToFloat("3.14959", -1), 3.14959f);
    EXPECT_EQ(DataCoder::fastConvertStringToInt(" -12abc"), -12);

    // Missing digit pairs become 00, and a lone last digit is dropped: abc keeps only ab.
    for (const auto& [text, full] : {std::pair{"0A1bFf80", "0a1bff80"}, {"0a1bff", "0a1bff00"}, {"abc", "ab000000"}}) {
        EXPECT_STREQ(store()->fastConvertColor4BToString(DataCoder::fastConvertStringToColor4B(text)), full);
    }
    EXPECT_STREQ(store()->fastConvertColor3BToString(DataCoder::fastConvertStringToColor3B("0A1bFf80")), "0a1bff");
}

}  // namespace
