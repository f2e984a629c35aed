/*
 * Checks how action records in layout files become running actions. The helpers write records as
 * text by looking up a kind's numbers in the catalogue, nest them, and show a node that carries
 * them; a test then lets time run and looks at the node. Records can run at once, wait under a
 * tag, or hang on a named trigger, and the tests go through these in turn. Expected positions
 * mostly count moves of 100 that start from a sprite at x = 100.
 */
#include <climits>

#include "LayoutTest.h"
#include "core/GameUtils.h"
#include "editor/EditorActionNodeStaticInfo.h"
#include "editor/EditorActionSetting.h"
#include "engine/actions/Actions.h"
#include "engine/events/Event.h"
#include "engine/render/Sprite.h"
#include "ui/media/AnimLoader.h"
#include "ui/media/GhostSpine.h"
#include "ui/media/SpineNode.h"
#include "ui/particles/ParticleNode.h"

namespace {

using Strings = std::vector<std::string>;

// action() makes one record, around() gives it children, section() wraps a list of records as the
// node data expects, and showWith() puts a sprite with them on the scene.
class LayoutActions : public LayoutTest {
protected:
    /// A record of the kind of that name, lasting a second. `more` goes before the defaults.
    static std::string action(const std::string& name, const Strings& arguments = {}, const std::string& more = "") {
        // The lookup needs a filled catalogue. As this runs for each record, loading again must
        // not add the kinds a second time.
        EditorActionSetting::_loadActionStaticInfos();
        // The first of two members with the same name wins, so members placed here override the
        // defaults: with 'D':'5' in front, the 'D':'1' at the end is ignored.
        std::string members = more.empty() ? "" : more + ",";
        // Arguments are stored under their position, so {\"100\", \"0\"} becomes
        // '0':'100','1':'0'.
        for (size_t i = 0; i < arguments.size(); ++i) members += fmt::format("'{}':'{}',", i, arguments[i]);
        for (const auto& [actionClass, kinds] : EditorActionNodeStaticInfo::allStaticInfos) {
            for (const auto& kind : kinds) {
                if (kind.name != name) continue;
                // Doubled braces print as one, and the third opens the placeholder for the
                // members. 'P' holds the class and 'ID' the index within it, which together name
                // the kind.
                return fmt::format("{{{}'P':'{}','ID':'{}','D':'1'}}", members, static_cast<int>(actionClass),
                                   kind.index);
            }
        }
        // A misspelt name has to fail here, or tests that expect nothing to run would pass for the
        // wrong reason.
        ADD_FAILURE() << "no kind " << name;
        return "{}";
    }

    static std::string around(const std::string& name, const Strings& inner, const Strings& arguments = {},
                              const std::string& more = "") {
        return action(name, arguments, "'CH':" + list(inner) + (more.empty() ? "" : "," + more));
    }

    // The common building block: 100 to the right in one second.
    static std::string step(const std::string& more = "") { return action("MoveBy", {"100", "0"}, more); }
    static std::string section(const Strings& actions) { return "'A':{'A':" + list(actions) + "}"; }

    /// A sprite at (100, 0).
    Sprite* showWith(const Strings& actions) {
        return show<Sprite>("'Type':'Sprite','X':'100','EX':{" + section(actions) + "}");
    }
};

TEST_F(LayoutActions, TheCatalogueKeepsTheNumbersThatFilesStore) {
    EditorActionSetting::_loadActionStaticInfos();
    std::string names;
    for (const auto& [actionClass, kinds] : EditorActionNodeStaticInfo::allStaticInfos) {
        // Layout files hold the class and index as numbers, so a changed class value would give
        // saved records another meaning. Class values are single bits and the last number is a sum
        // of them: 45 = 32 + 8 + 4 + 1 leaves out 2 and 16, while 63 takes all six.
        names += fmt::format("{}:{}-{}-{} ", static_cast<int>(actionClass), kinds.size(), kinds.back().name,
                             kinds.back().allowedChildClasses);
    }
    EXPECT_EQ(names,
              "1:20-BezierBy-0 2:15-DispatchGlobal-0 4:21-EaseExponentialInOut-45 8:1-Repeat-47 "
              "16:1-RepeatForever-45 32:3-Trigger-63 ");

    EditorActionNodeDynamicInfo placed;
    placed.initWithStaticInfo(EditorActionNodeStaticInfo::find(EditorActionClass::Interval, 2));
    EXPECT_EQ(placed.values.at(0).asString() + "|" + placed.values.at(1).asString(), "0.00|");
}

TEST_F(LayoutActions, EachKindHasItsEffect) {
    using Probe = std::function<Vec2(Sprite*)>;
    // Each probe boils the sprite down to two numbers, so that one table can compare position,
    // scale, colour and the rest.
    const Probe place = [](Sprite* s) { return s->getPosition(); };
    const Probe scale = [](Sprite* s) { return Vec2(s->getScaleX(), s->getScaleY()); };
    const Probe turn = [](Sprite* s) { return Vec2(s->getRotation3D().y, s->getRotation()); };
    const Probe skew = [](Sprite* s) { return Vec2(s->getSkewX(), s->getSkewY()); };
    const Probe tint = [](Sprite* s) { return Vec2(s->getColor().r, s->getColor().b); };
    const Probe look = [](Sprite* s) { return Vec2(s->getOpacity(), s->isVisible()); };
    const Probe flips = [](Sprite* s) { return Vec2(s->isFlippedX(), s->isFlippedY()); };
    // The point at (1, 1) of a size is its far corner, which gives width and height as a Vec2.
    const Probe size = [](Sprite* s) { return s->getContentSize().at({1, 1}); };
    ScratchAssets::addFrame("f1.png", 7, 8);
    // Records refer to an animation by name, so it must be registered before the sprite with that
    // record is built.
    AnimLoader::addPublicAnim(AnimLoader::createAnimation("f%d.png", 1, 1, 1), "known");

    // Byte values wrap, so fading to 256 gives 0 and a tint of 257 gives 1. An empty second scale
    // follows the first. The bezier row with both control points 80 high is at 2 * 3 * 0.125 * 80
    // = 60 halfway, and its end, given as 100 alone, has y = 0. The cubic ease gives 0.5^3 = 0.125
    // of the way, so 112.5.
    const struct {
        std::string record;
        Probe probe;
        Vec2 expected;
        float seconds = 1;
    } rows[] = {
        {action("MoveTo", {"1", "2"}), place, {1, 2}},
        {action("MoveBy", {"1", "2"}), place, {101, 2}},
        {action("ScaleTo", {"2", ""}), scale, {2, 2}},
        {action("ScaleBy", {"2", "3"}), scale, {2, 3}},
        {action("FadeTo", {"255.9"}), look, {255, 1}},
        {action("FadeTo", {"256"}), look, {0, 1}},
        {action("RotateTo", {"270"}), turn, {0, -90}},
        {action("RotateBy", {"0", "180", "270"}), turn, {180, 270}},
        {action("Animate", {"known"}), size, {7, 8}},
        {action("JumpTo", {"0", "0", "50", "1"}), place, {50, 50}, 0.5f},
        {action("JumpBy", {"10", "0", "50", "2"}), place, {102.5f, 50}, 0.25f},
        {action("TintTo", {"257", "2", "3"}), tint, {1, 3}},
        {action("TintBy", {"-5", "0", "-10"}), tint, {250, 245}},
        {action("Blink", {"1"}), look, {255, 0}, 0.25f},
        {action("SkewTo", {"10", "20"}), skew, {10, 20}},
        {around("Repeat", {action("SkewBy", {"10", "20"})}, {"2"}), skew, {20, 40}, 3},
        {action("CircleBy", {"0", "0", "90"}), place, {0, -100}, 1.1f},
        {action("CircleTo", {"100", "50", "180", "2,1"}), place, {0, 50}, 1.1f},
        {action("BezierTo", {"100,80", "100,80", "100"}), place, {100, 60}, 0.5f},
        {action("BezierBy", {"", "", "5,6"}), place, {105, 6}},
        {action("Place", {"3", "4"}), place, {3, 4}},
        {action("Hide"), look, {255, 0}},
        {around("Sequence", {action("Hide"), action("Show")}), look, {255, 1}},
        {action("ToggleVisibility"), look, {255, 0}},
        {action("FlipX", {"1"}), flips, {1, 0}},
        {action("FlipY", {"1"}), flips, {0, 1}},
        {around("Spawn", {step(), step()}), place, {300, 0}},
        {around("RepeatForever", {step()}), place, {350, 0}, 2.5f},
        {around("EaseQuadraticActionIn", {step()}), place, {125, 0}, 0.5f},
        {around("EaseIn", {step()}, {"3"}), place, {112.5f, 0}, 0.5f},
        {around("EaseElasticOut", {step()}, {"9"}), place, {100 + 100 * Ease::apply(Curve::ElasticOut, 0.5f), 0}, 0.5f},
    };
    for (const auto& row : rows) {
        Sprite* sprite = showWith({row.record});
        // Rows stopped before the end check the path, not just the goal: one second would show the
        // same end for a jump as for a straight move.
        runSeconds(row.seconds);
        EXPECT_NEAR(row.probe(sprite).x, row.expected.x, 0.01f) << row.record;
        EXPECT_NEAR(row.probe(sprite).y, row.expected.y, 0.01f) << row.record;
    }
}

TEST_F(LayoutActions, WhatCannotBeBuiltRunsNothing) {
    // Covers an unknown animation, containers with no children or with a child that is no record,
    // instant actions inside an ease or an endless repeat, and an enormous repeat of an instant
    // one. Index 20 is one past the twenty kinds of class 1, and 3 is not a class at all.
    for (const std::string& record :
         {action("Animate", {"unknown"}), action("Sequence"), around("Spawn", {"3"}),
          around("EaseIn", {action("Hide")}), around("RepeatForever", {action("Hide")}),
          action("Repeat", {"2"}, "'CH':[1]"), around("Repeat", {action("Hide")}, {"2000000000"}),
          action("Trigger", {"t"}), std::string("{'P':'1','ID':'20'}"), std::string("{'P':'1','ID':'-1'}"),
          std::string("{'P':'3'}")}) {
        EXPECT_EQ(showWith({record})->getNumberOfRunningActions(), 0) << record;
    }
}

TEST_F(LayoutActions, TheModeSaysWhetherAnActionRunsOrWaitsForItsTag) {
    // Built but not on the scene, so its action must wait; it is added further down and only then
    // moves from 0 to 100. The reference keeps the node alive until then.
    const RefPtr<Node> detached = build("'EX':{" + section({step()}) + "}");
    // Mode 1 runs the action at once and also keeps it under its tag, mode 2 only keeps it, and a
    // record without a mode just runs.
    Node* both = showWith({step("'M':'1','T':'5'")});
    Node* stored = showWith({step("'M':'2','T':'5'")});
    // A little longer than the action, so that it has surely reached its end.
    runSeconds(1.1f);
    EXPECT_EQ(detached->getPositionX(), 0);
    EXPECT_NEAR(both->getPositionX(), 200, 0.01f);
    EXPECT_EQ(stored->getPositionX(), 100);
    EXPECT_EQ(EditorActionSetting::runEditorActionByTag(stored, 7), nullptr);

    scene()->addChild(detached);
    EditorActionSetting::runEditorActionCloneByTag(both, 5);
    // Two rounds show that a kept action can be run again: 100 + 2 * 100 = 300.
    for (int round = 0; round < 2; ++round) {
        EditorActionSetting::runEditorActionByTag(stored, 5);
        runSeconds(1.1f);
    }
    EXPECT_NEAR(detached->getPositionX(), 100, 0.01f);
    EXPECT_NEAR(both->getPositionX(), 300, 0.01f);
    EXPECT_NEAR(stored->getPositionX(), 300, 0.01f);
}

TEST_F(LayoutActions, ASequenceRunsByTagAndMayEndInAnEndlessPart) {
    const auto call = [](const char* name, const char* more) { return action("CallFunc", {name}, more); };
    // Children run by tag, not as written: a and b share tag 1 and keep their order, c follows,
    // and the endless move with tag 9 comes last, where it holds nothing up. The child x has mode
    // 2 and is left out, and neither the unknown animation nor the callback nobody sets stops the
    // rest.
    Node* node = showWith({around("Sequence", {around("RepeatForever", {step()}, {}, "'T':'9'"), call("c", "'T':'2'"),
                                               call("a", "'T':'1'"), call("x", "'M':'2'"), call("b", "'T':'1'"),
                                               call("unset", ""), action("Animate", {"unknown"}), action("DelayTime")}),
                           action("StopAction", {"9", "1"}, "'M':'2','T':'1'"),
                           action("StopAction", {"", "0"}, "'M':'2','T':'2'")});
    std::string calls;
    for (const char* name : {"a", "b", "c", "x"}) {
        // Set after the node is shown, so the callback must be looked up by name when its turn
        // comes, not when the action is built.
        EditorActionSetting::setEditorCallFunc(node, name, [&calls, name] { calls += name; });
    }
    runSeconds(3);
    EXPECT_EQ(calls, "abc");
    // The untagged delay runs first and takes one second; the two that remain move the node by
    // 200.
    EXPECT_NEAR(node->getPositionX(), 300, 2);

    // Gives two running actions, the endless sequence and this delay. Stopping tag 9 leaves one,
    // and the stop with an empty tag leaves none.
    node->runAction(DelayTime::create(9));
    for (const int tag : {1, 2}) {
        EditorActionSetting::runEditorActionByTag(node, tag);
        runFrames(2);
        EXPECT_EQ(node->getNumberOfRunningActions(), 2 - tag);
    }
}

TEST_F(LayoutActions, EventsCarryTheNodeThatSentThem) {
    Node* node = showWith({around("Sequence", {action("DispatchEvent", {"ping"}),
                                               action("DispatchGlobal", {"pong", "4"}), action("RemoveSelf")})});
    std::string heard;
    // The listeners are bound after the node is shown but before any frame runs, so they are in
    // time for the first event.
    GameUtils::bindCustomListener(scene(), "ping", [&](EventCustom* event) {
        if (event->getUserData() == node) heard += "ping ";
    });
    GameUtils::bindGlobalListener(scene(), [&](int id, const std::string& name, void* sender) {
        if (sender == node) heard += fmt::format("{} {}", name, id);
    });
    runFrames(2);
    EXPECT_EQ(heard, "ping pong 4");
    // Both events were heard although the last step takes the node off the scene.
    EXPECT_EQ(scene()->getChildrenCount(), 0);
}

TEST_F(LayoutActions, SkeletonsAndParticlesAreSteeredAndOtherNodesLeftAlone) {
    assets.writeSkeleton("figure");
    // Both nodes get the same list, so each meets steps meant for the other kind and must pass
    // over them. The second argument tells playing at once, 0, from queueing, 1; the third is the
    // track.
    const std::string actions = section(
        {around("Sequence", {action("SpineAnim", {"walk", "0", "1", "1"}), action("SpineAnim", {"idle", "1", "1", "1"}),
                             action("SpineAnim", {"idle", "0", "2", "1"}), action("StopSpine", {"2"}),
                             action("StopParticle"), action("DelayTime"), action("StopSpine")})});
    const std::string keys = "'EX':{'S':{'P':'figure'},'P':{'24':'5','3':'1','10':'-1'}," + actions + "},";
    SpineNode* skeleton = show<GhostSpine>(keys + "'Type':'GhostSpine'")->getSpineNode();
    auto* particles = show<ParticleNode>(keys + "'Type':'ParticleNode'");
    runSeconds(0.5f);
    // Joining the two names checks both tracks at once: walk on track 1 and nothing on track 2,
    // which was stopped.
    EXPECT_EQ(skeleton->getCurrentAnimation(1) + skeleton->getCurrentAnimation(2), "walk");
    EXPECT_EQ(skeleton->getQueuedAnimations(1), Strings{"idle"});
    EXPECT_FALSE(particles->isActive());
    // Goes past the one-second delay, after which the stop without a track clears track 1 as well.
    runSeconds(1);
    EXPECT_EQ(skeleton->getCurrentAnimation(1), "");
}

TEST_F(LayoutActions, EachTriggerBindingKeepsItsOwnRepeatFlagAndTheFirstOfANameWins) {
    const std::string rise = action("MoveBy", {"0", "1"});
    // The second binding of once is ignored on this node, although its flag would let it repeat.
    // The same name on another node is a binding of its own.
    Node* first =
        showWith({around("Trigger", {step()}, {"once", "0"}, "'M':'1','T':'3'"),
                  around("Trigger", {rise}, {"once", "1"}), around("Trigger", {rise, rise}, {"always", "1"})});
    Node* second = showWith({around("Trigger", {step()}, {"once", "0"})});
    const auto fireBoth = [&] {
        EditorActionSetting::callTrigger("once");
        EditorActionSetting::callTrigger("always");
        runSeconds(1.1f);
    };
    fireBoth();
    fireBoth();
    // Two rounds move the node only once to the right, as once is used up. The height of 4 is two
    // rounds of two rises that run side by side, so the ignored binding added nothing.
    EXPECT_NEAR(first->getPositionX(), 200, 0.01f);
    EXPECT_NEAR(first->getPositionY(), 4, 0.01f);

    // Running the trigger record again binds it for one more firing on this node alone; the other
    // node stays where it was.
    EditorActionSetting::runEditorActionByTag(first, 3);
    // Gives the trigger action a frame in which to bind before its name is called.
    runFrames();
    fireBoth();
    EXPECT_NEAR(first->getPositionX(), 300, 0.01f) << "bound again";
    EXPECT_NEAR(second->getPositionX(), 200, 0.01f);
}

TEST_F(LayoutActions, TwoTriggersThatFireEachOtherKeepAlternating) {
    std::string turns;
    for (const auto& [own, other] : {std::pair("a", "b"), std::pair("b", "a")}) {
        // Each turn marks itself, waits a second and fires the other, so a trigger is fired again
        // soon after its own turn has ended.
        const std::string turn =
            around("Sequence", {action("CallFunc", {"mark"}), action("DelayTime"), action("CallTrigger", {other})});
        EditorActionSetting::setEditorCallFunc(showWith({around("Trigger", {turn}, {own, "1"})}), "mark",
                                               [&turns, name = own] { turns += name; });
    }
    EditorActionSetting::callTrigger("a");
    runSeconds(10.5f);
    // Turns start at 0, 1, 2 and so on up to 10 seconds, which makes eleven marks.
    EXPECT_EQ(turns, "abababababa");
}

TEST_F(LayoutActions, AnActionCanBeTakenFromARecordWithoutANode) {
    writeLayer("layer", {record("it", "'EX':{" + section({step("'T':'1'"), step("'T':'2','D':'5'")}) + "}")});
    // Declared outside the call because the view reads from it and must not outlive it.
    rapidjson::Document document;
    const VeltoValueMap view = EditorNodeSetting::createDataMapByNameFromLayerJsonFile(document, "layer", {"it"});
    // INT_MIN asks for no particular tag and gives the first action; a tag that is not there gives
    // null.
    EXPECT_EQ(EditorActionSetting::createActionFromNodeDataMap(view, INT_MIN)->getTag(), 1);
    EXPECT_EQ(EditorActionSetting::createActionFromNodeDataMap(view, 2)->getTag(), 2);
    EXPECT_EQ(EditorActionSetting::createActionFromNodeDataMap(view, 3), nullptr);
}

}  // namespace
