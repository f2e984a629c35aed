/*
 * Checks how scrambled layer and project files become nodes, and what happens when they cannot.
 * Each test writes its records through the LayoutTest fixture, loads them by way of
 * EditorNodeSetting or EditorJsonMapGroup, and compares the nodes with the text they came from.
 * Failures are part of the contract: takeErrors hands over the errors reported so far, so tests
 * that feed bad input also pin down how many errors it causes.
 */
#include "LayoutTest.h"
#include "editor/EditorJsonMapGroup.h"
#include "editor/EditorNodeMatcher.h"
#include "engine/render/Sprite.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

using LayoutRecords = LayoutTest;

// The open parameter type lets one helper serve both a plain vector of layers and whatever
// getChildren returns.
std::vector<std::string> namesOf(const auto& nodes) {
    std::vector<std::string> names;
    for (Node* node : nodes) names.push_back(node->getName());
    return names;
}

TEST_F(LayoutRecords, BasePropertiesAreAppliedAndBytesWrap) {
    // record() appends its neutral values after these members, so 'OP', 'ZX' and others occur
    // twice in the JSON. The expectations hold only while the first of two equal keys wins.
    Node* node = build(
        "'Tag':'7','AX':'0.25','AY':'1','AG':'30','X':'-5.5','Y':'6','Z':'-2','SW':'40','SH':'50',"
        "'OP':'300','ZX':'2','ZY':'3','CR':'257','CG':'2','CB':'3','VB':'0','User':{'B_CCAP':'1'}");
    EXPECT_EQ(node->getTag(), 7);
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0.25f, 1));
    EXPECT_EQ(node->getRotation(), 30);
    EXPECT_EQ(node->getPosition(), Vec2(-5.5f, 6));
    EXPECT_EQ(node->getLocalZOrder(), -2);
    EXPECT_EQ(node->getContentSize(), Size(40, 50));
    // Colour and opacity are bytes that wrap instead of clamping: 300 - 256 = 44, and 'CR' of 257
    // becomes 1 below.
    EXPECT_EQ(node->getOpacity(), 44);
    EXPECT_EQ(Vec2(node->getScaleX(), node->getScaleY()), Vec2(2, 3));
    EXPECT_EQ(node->getColor(), Color3B(1, 2, 3));
    EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(node->isCascadeOpacityEnabled());
}

TEST_F(LayoutRecords, TheGroupFindsTheFirstRecordOfANameAtAnyDepth) {
    writeLayer("a", {record("root", children({record("deep", children({record("twin", "'X':'1'")})),
                                              record("twin", "'X':'2'"), record("extra", "'OE':'1'")}))});
    writeLayer("b", {record("twin", "'X':'3'"), record("other")});
    EditorJsonMapGroup group;
    group.addLayer("a");
    group.addLayer("b");
    // A layer name that the group already holds is not read again, so "rewritten" stays unknown
    // further down.
    writeLayer("a", {record("rewritten")});
    group.addLayer("a");

    const VeltoValueMap root = group.getNodeDataMap("root");
    // Three records are called "twin". The search goes depth first and in the order the layers
    // were added, so the one inside "deep" (X 1) beats the direct child of "root" (X 2) and the
    // one in layer "b" (X 3).
    EXPECT_EQ(group.createNode("twin")->getPositionX(), 1);
    EXPECT_EQ(group.getNodeDataMapFromDataMap(root, "twin")["X"].asInt(), 1);
    // A path of names is followed child by child, with no search below each step, hence 2 here and
    // 1 for the path through "deep".
    EXPECT_EQ(EditorNodeSetting::createDataMapByNameFromDataMap(root, {"twin"})["X"].asInt(), 2);
    EXPECT_EQ(EditorNodeSetting::createNodeByNameFromDataMap(root, true, {"deep", "twin"})->getPositionX(), 1);
    EXPECT_EQ(group.createNode("rewritten"), nullptr);
    EXPECT_THAT(namesOf(group.createLayer("b")->getChildren()), ElementsAre("twin", "other"));

    // 'OE' of 1 keeps "extra" out when its parent is built or a path is followed, yet the group
    // still creates it when asked by name.
    EXPECT_THAT(namesOf(group.createNode("root")->getChildren()), ElementsAre("deep", "twin"));
    EXPECT_THAT(group.createNode("root", false)->getChildren(), SizeIs(0));
    EXPECT_NE(group.createNode("extra"), nullptr);
    EXPECT_EQ(EditorNodeSetting::createNodeByNameFromDataMap(root, true, {"extra"}), nullptr);

    Node* own = Node::create();
    EXPECT_TRUE(group.loadNode(own, "unknown").hasError());
    EXPECT_TRUE(own->isVisible());
    group.loadNode(own, "root", true, "VeltoLabel");  // not a label, so the label's keys pass it by
    EXPECT_EQ(own->getChildrenCount(), 2);

    group.clear();
    EXPECT_EQ(group.createNode("root"), nullptr);
}

TEST_F(LayoutRecords, TheMatcherBindsByNameAndClass) {
    const EditorNodeMatcher matcher(
        build(children({record("a", children({record("twin", "'Type':'Sprite'")})), record("twin")})));
    Sprite* sprite = nullptr;
    EXPECT_TRUE(matcher.match("twin", sprite));
    // Two lookups fail but one error is expected, as the false argument keeps this one quiet. A
    // failed match also leaves the pointer alone, which the check of the parent relies on.
    EXPECT_FALSE(matcher.match("a", sprite, false));
    EXPECT_FALSE(matcher.match("unknown", sprite));
    EXPECT_EQ(sprite->getParent()->getName(), "a");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("function:match line:")));
}

TEST_F(LayoutRecords, AProjectGivesItsResourcesAndLayers) {
    writeFile("sized.vet", "{'Name':'sized','Tag':'4','SW':'10.9','SH':'20.9'}");
    writeFile("half.vet", "{'Name':'half','SW':'10'}");
    writeFile("all.vetp", "{'Res':" + list({record("thing")}) + "," + children({"'sized'", "'lost'", "'half'"}) + "}");
    std::vector<Node*> layers, resources;
    EditorNodeSetting::createLayersFromProjectFile("all", layers, &resources);

    EXPECT_THAT(namesOf(resources), ElementsAre("thing"));
    ASSERT_THAT(namesOf(layers), ElementsAre("sized", "half"));
    // Sizes are cut to whole numbers, 10.9 to 10 and 20.9 to 20. A layer that lacks one of the
    // two, like "half", gets the screen size instead.
    EXPECT_EQ(layers[0]->getContentSize(), Size(10, 20));
    EXPECT_EQ(layers[0]->getTag(), 4);
    EXPECT_EQ(layers[1]->getContentSize(), kScreen);
    EXPECT_THAT(takeErrors(), SizeIs(1));
}

TEST_F(LayoutRecords, ARecordThatMakesNoNodeIsReportedAndItsSiblingsAreBuilt) {
    Node* node = build(children({record("a"), record("x", "'Type':'EPoint'"), record("x", "'Type':'EditorRes'"),
                                 record("x", "'Type':'sprite'"), record("x", "'ToT':'Stranger'"), "{'Type':[1]}",
                                 record("x", "'Type':'Sprite','ISP':'1','FN':'absent.png'"), "7", "[]", record("b")}));
    EXPECT_THAT(namesOf(node->getChildren()), ElementsAre("a", "b"));
    // Eight entries between "a" and "b" make no node but six errors are expected, so the error
    // count is not a count of dropped entries.
    EXPECT_THAT(takeErrors(), SizeIs(6));
}

TEST_F(LayoutRecords, ADamagedFileIsReportedAndGivesNothing) {
    std::string deep;
    // Well-formed JSON, only nested 100,000 levels deep. A reader that recursed once per level
    // could exhaust the stack.
    for (int level = 0; level < 100'000; ++level) deep += "{'CHD':";
    deep += "{}" + std::string(100'000, '}');

    for (const std::string& text : std::vector<std::string>{"", "{'Name':'bad','CHD':{'0':", "\x01\xff?", "[]", deep}) {
        SCOPED_TRACE(text.substr(0, 30));
        writeFile("bad.vet", text);
        EditorJsonMapGroup group;
        group.addLayer("bad");
        EXPECT_EQ(group.createLayer("bad"), nullptr);
        EXPECT_EQ(EditorNodeSetting::createLayerFromJsonFile("bad"), nullptr);
        // One error for each of the two loads. takeErrors must also empty the list, or the second
        // round would find four.
        EXPECT_THAT(takeErrors(), SizeIs(2));
    }
}

TEST_F(LayoutRecords, PointsGoToTextAndBack) {
    EXPECT_EQ(EditorNodeSetting::convertPointToString({1.5f, -2.25f}), "1.50:-2.25");

    rapidjson::Document document;
    document.Parse(R"({"P": {"2": "1.5:-2", "02": "9:9", "3": "4"}})");
    std::map<int, Vec2> points;
    EditorNodeSetting::getPointsMapFromNodeDataMap(points, VeltoValueMap(document));
    // "2" and "02" are the same number, and the first one is kept. "4" has no colon, so point 3
    // exists but stays at zero.
    EXPECT_EQ(points, (std::map<int, Vec2>{{2, {1.5f, -2}}, {3, {}}}));
}

}  // namespace
