/*
 * Checks the property list reader and writer and the compression and Base64 helpers as plain
 * functions, without starting the engine. Good input has to survive a round trip unchanged, and
 * bad input has to give an empty optional rather than a partial result.
 */
#include <gtest/gtest.h>

#include "engine/storage/Codecs.h"
#include "engine/storage/Plist.h"

namespace {

std::string inList(const std::string& entries) {
    return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>" + entries + "</dict></plist>";
}

}  // namespace

TEST(Plist, ReadsEveryTypeAndWritesItBack) {
    // The string of one space has to survive, although the space between elements is dropped.
    const ValueMap expected{
        {"text", "a < b"},
        {"blank", " "},
        {"empty", ValueMap{}},
        {"list", ValueVector{-3, 0.25, true, false, ValueMap{{"deep", ""}}}},
    };
    EXPECT_EQ(plist::parse(inList(R"(
        <key>text</key> <string>a &lt; b</string>
        <key>blank</key> <string> </string>
        <!-- a comment -->
        <key>empty</key> <dict>
        </dict>
        <key>list</key>
        <array><integer>-3</integer><real>0.25</real><true/><false/><dict><key>deep</key><string/></dict></array>)")),
              expected);
    EXPECT_EQ(plist::parse(plist::serialize(expected)), expected);
}

TEST(Plist, RefusesGarbledLists) {
    std::string deep;
    for (int i = 0; i < 50'000; ++i) deep += "<array>";
    for (int i = 0; i < 50'000; ++i) deep += "</array>";

    // The cut at 60 falls inside the closing key tag, which ends at 62. The last entry is well
    // formed but 50,000 arrays deep, which could exhaust the stack of a reader that calls itself
    // for each level.
    for (const std::string& xml :
         {std::string(), std::string("<html/>"), inList("<key>a</key><true/>").substr(0, 60), inList("<key>a</key>"),
          inList("<true/><true/>"), inList("<key>a</key><what/>"), inList("<key>a</key>" + deep)}) {
        EXPECT_EQ(plist::parse(xml), std::nullopt) << xml.substr(0, 100);
    }
}

TEST(Codecs, InflatesBothWrappersButNothingCutGarbledOrOversized) {
    std::string bytes;
    for (int i = 0; i < 200'000; ++i) bytes += static_cast<char>(i % 251);

    for (std::string packed : {codecs::deflate(bytes), codecs::gzip(bytes)}) {
        EXPECT_EQ(codecs::inflate(packed), bytes);
        EXPECT_FALSE(codecs::inflate(packed, bytes.size() - 1));
        // A gzip stream ends in a checksum and a length, so without its last byte the data may be
        // complete and must still count as cut.
        EXPECT_FALSE(codecs::inflate(packed.substr(0, packed.size() - 1)));
        packed[packed.size() / 2] ^= 0x55;
        EXPECT_FALSE(codecs::inflate(packed));
    }
    EXPECT_EQ(codecs::inflate(codecs::gzip("")), "");
    EXPECT_FALSE(codecs::inflate(""));
}

TEST(Codecs, Base64FollowsTheStandard) {
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(codecs::encodeBase64(bytes), text);
        EXPECT_EQ(codecs::decodeBase64(text), bytes);
    }
    EXPECT_EQ(codecs::decodeBase64(" Zm9v\r\n\tYg"), "foob");
    // A character outside the alphabet, a fifth character whose 6 bits make no byte, and data
    // after the padding.
    for (const char* text : {"Zm9v!", "Zm9vY", "Zg==Zg=="}) EXPECT_FALSE(codecs::decodeBase64(text)) << text;
}
