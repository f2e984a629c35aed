/*
 * Checks VeltoValueMap, which gives one way of reading both parsed JSON and the engine's own
 * Value, and the DataCoder functions that parse and convert JSON. Reading is forgiving: a wrong
 * kind or a missing member gives zero or empty text, and hasError() tells it apart from real data.
 * Writing works only on a Value and changes the very object the view was made from.
 */
#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <climits>

#include "core/DataCoder.h"
#include "core/VeltoValueMap.h"

namespace {

// The document owns the memory of its values, so callers keep it in a variable for as long as they
// look into it.
rapidjson::Document parse(const std::string& text) {
    rapidjson::Document doc;
    EXPECT_TRUE(DataCoder::getJsonDocFromString(text.c_str(), doc)) << text;
    return doc;
}

TEST(ValueView, EveryGetterTakesEveryKindOfJson) {
    // Fractions are cut towards zero and 1e30 stops at INT_MAX. A string is read as the number it
    // starts with, so the text true counts as 0 and false. Truth follows the number before
    // cutting: 0.5 is true although its integer is 0.
    const struct {
        const char* json;
        int asInt;
        bool asBool;
        double asDouble;
        const char* asString;
    } cases[] = {
        {"3", 3, true, 3, "3"},
        {"-7.9", -7, true, -7.9, "-7.9"},
        {"0.5", 0, true, 0.5, "0.5"},
        {"1e30", INT_MAX, true, 1e30, "1e+30"},
        {R"("12abc")", 12, true, 12, "12abc"},
        {R"("true")", 0, false, 0, "true"},
        {"true", 1, true, 1, "true"},
        {"null", 0, false, 0, ""},
        {"[1]", 0, false, 0, ""},
        {"{}", 0, false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const rapidjson::Document doc = parse(c.json);
        const VeltoValueMap view(doc);
        EXPECT_EQ(view.asInt(), c.asInt);
        EXPECT_EQ(view.asBool(), c.asBool);
        EXPECT_DOUBLE_EQ(view.asDouble(), c.asDouble);
        EXPECT_EQ(view.asString(), c.asString);
    }
    // This is 2^53 + 1, which a double cannot hold, so neither the number nor the text may take a
    // detour through one.
    const rapidjson::Document wide = parse(R"([9007199254740993, " 9007199254740993x"])");
    for (unsigned i : {0, 1}) EXPECT_EQ(VeltoValueMap(wide)[i].asLongLong(), 9007199254740993);
}

TEST(ValueView, JsonAndItsCopyAreNavigatedAlike) {
    const rapidjson::Document doc = parse(R"({"a": {"n": 1}, "list": [4, 5, 6]})");
    // The old entry must be gone after the copy, or the member count below would be 3.
    Value copy = ValueMap{{"stale", 1}};
    ASSERT_TRUE(VeltoValueMap(copy).copyMapFromDataMapWhenThisIsValueMap(doc));

    for (const VeltoValueMap root : {VeltoValueMap(doc), VeltoValueMap(copy)}) {
        EXPECT_EQ(root.getMemberCount(), 2);
        EXPECT_EQ(root.getFrontValue()["n"].asInt(), 1);
        EXPECT_EQ(root["list"].getFrontValue().asInt(), 4);
        EXPECT_EQ(root["list"][2].asInt(), 6);
        // An index past the end, a key below a missing key, an index into an object and a key into
        // an array. Missing values can be chained without a check at each step.
        for (const VeltoValueMap missing : {root["list"][3], root["x"]["y"], root[0], root["list"]["n"]}) {
            EXPECT_TRUE(missing.hasError());
            EXPECT_EQ(missing.asInt(), 0);
            EXPECT_EQ(missing.asString(), "");
        }

        std::string seen;
        // The loops return how many elements they visited, counting the one that stopped them:
        // stopping at index 1 gives 2. Looping over the wrong kind gives -1.
        EXPECT_EQ(root.forEach([&](const std::string& key, auto&) { seen += key; }), 2);
        EXPECT_EQ(root["list"].forVectorEach([&](unsigned, auto& value) { seen += value.asString(); }), 3);
        EXPECT_EQ(seen, "alist456");
        EXPECT_EQ(root.forEachWithBreak([](auto&, auto&) { return false; }), 1);
        EXPECT_EQ(root["list"].forVectorEachWithBreak([](unsigned index, auto&) { return index < 1; }), 2);
        EXPECT_EQ(root["list"].forEach([](auto&, auto&) {}), -1);
        EXPECT_EQ(root.forVectorEach([](unsigned, auto&) {}), -1);
    }
}

TEST(ValueView, TheFirstOfTwoMembersWins) {
    // The parser keeps both members, so the conversion must not let the second overwrite the
    // first.
    const rapidjson::Document doc = parse(R"({"a": 1, "a": 2})");
    ValueMap map;
    DataCoder::convertJsonMapToValueMap(doc, map);
    EXPECT_EQ(map["a"].asInt(), 1);
    EXPECT_EQ(VeltoValueMap(doc)["a"].asInt(), 1);
}

TEST(ValueView, OnlyEngineValuesAreWritable) {
    using enum VeltoValueMap::EmplaceMode;
    Value value = ValueMap();
    VeltoValueMap view(value);
    // AssignOnly needs the key to exist and InsertOnly needs it to be absent. A refused call
    // returns a view with an error and leaves the value alone.
    EXPECT_TRUE(view.emplaceKeyValueForValueMap("k", 1, AssignOnly).hasError());
    EXPECT_EQ(view.emplaceKeyValueForValueMap("k", 2, InsertOnly).asInt(), 2);
    EXPECT_TRUE(view.emplaceKeyValueForValueMap("k", 3, InsertOnly).hasError());
    EXPECT_EQ(view.emplaceKeyValueForValueMap("k", 4, AssignOnly).asInt(), 4);
    // Each call returns a view of the new element, so the chain writes into the nested list
    // itself.
    view.putMap("inner").put("list", ValueVector()).pushBack(5);
    EXPECT_EQ(value, Value(ValueMap{{"k", 4}, {"inner", ValueMap{{"list", ValueVector{5}}}}}));
    EXPECT_TRUE(view.pushBack(1).hasError());

    const rapidjson::Document doc = parse("{}");
    EXPECT_TRUE(VeltoValueMap(doc).put("k", 1).hasError());
}

TEST(Json, APathMustLeadThroughObjects) {
    const char* text = R"({"a": {"b": 7}})";
    rapidjson::Document doc;
    const rapidjson::Value* found = nullptr;
    ASSERT_TRUE(DataCoder::getJsonMapFromStringByKey(text, &doc, &found, {"a", "b"}));
    EXPECT_EQ(found->GetInt(), 7);
    EXPECT_FALSE(DataCoder::getJsonMapFromStringByKey(text, &doc, &found, {"a", "b", "c"}));
    // The pointer still held the 7 from the first call, so a failure has to clear it. It points
    // into doc, which the next call parses anew, so it is read before that.
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(DataCoder::getJsonMapFromStringByKey(text, &doc, &found, {}));
    EXPECT_FALSE(DataCoder::getJsonMapFromStringByKey("{", &doc, &found, {"a"}));
}

TEST(Json, DeepNestingDoesNotExhaustTheStack) {
    // One stack frame per level would overflow at this depth, whether while parsing, converting or
    // destroying the results.
    const rapidjson::Document doc = parse(R"({"a":)" + std::string(300'000, '[') + std::string(300'000, ']') + "}");
    ValueMap map;
    EXPECT_TRUE(DataCoder::convertJsonMapToValueMap(doc, map));
}

}  // namespace
