// Turns action records into the engine's actions.

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/DataCoder.h"
#include "editor/EditorActionNodeStaticInfo.h"
#include "editor/EditorActionSetting.h"
#include "editor/KeptRecord.h"
#include "editor/LayoutFile.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "ui/media/AnimLoader.h"

namespace {

using Setting = EditorActionSetting;

// The order of the values matters, because the loader compares with `>`: anything above kRun is
// stored, and anything above kRunAndStore is not run.
enum Mode { kRun = 0, kRunAndStore = 1, kStore = 2 };

/// An action record, with its arguments by position.
class Record {
public:
    // Serves for the length of one build. Closures that run later copy single values out of it, or
    // hold a KeptRecord where they need whole child records.
    explicit Record(const VeltoValueMap& view) : view(view) {}

    float duration() const { return view["D"].asFloat(); }
    int tag() const { return view["T"].asInt(); }
    VeltoValueMap children() const { return view["CH"]; }

    std::string text(int position) const { return _argument(position).asString(); }
    float number(int position) const { return _argument(position).asFloat(); }
    int integer(int position) const { return _argument(position).asInt(); }
    // Keeps the low eight bits: 255 stays 255, while 256 becomes 0 and -1 becomes 255.
    uint8_t byte(int position) const { return static_cast<uint8_t>(integer(position)); }
    // Signed, because a change of colour may go down as well as up: -40 stays -40.
    int16_t difference(int position) const { return static_cast<int16_t>(integer(position)); }
    bool flag(int position) const { return _argument(position).asBool(); }
    // An empty text counts as missing, but a written "0" does not, so builders can tell a zero
    // from an argument that was left out.
    bool has(int position) const { return !text(position).empty(); }
    Vec2 point() const { return {number(0), number(1)}; }
    Vec3 angles() const { return {number(0), number(1), number(2)}; }

    /// An argument written "x,y"; what it leaves out stays as in `fallback`.
    Vec2 pair(int position, Vec2 fallback = {}) const {
        // With the fallback (1, 1), "2,3" gives (2, 3), an empty text gives (1, 1), and "2" gives
        // (2, 1): without a comma `comma` is npos, so substr takes the whole text for x and y is
        // not touched.
        const std::string both = text(position);
        const size_t comma = both.find(',');
        if (!both.empty()) fallback.x = DataCoder::fastConvertStringToFloat(both.substr(0, comma).c_str());
        if (comma != std::string::npos) fallback.y = DataCoder::fastConvertStringToFloat(both.c_str() + comma + 1);
        return fallback;
    }

private:
    // Arguments are members whose key is the position in decimal, so `number(2)` reads the member
    // "2".
    VeltoValueMap _argument(int position) const { return view[std::to_string(position)]; }

    VeltoValueMap view;
};

using Builder = Action* (*)(const Record&);
using Builders = std::map<std::string_view, Builder>;

/// Calls `function` with the node that runs the action, followed by `arguments`.
template <class Function, class... Arguments>
Action* callOnTarget(Function function, Arguments... arguments) {
    // The arguments are captured by value because the record may be gone when the action runs. The
    // node arrives only then as well, since nested actions are built without one.
    return CallFunc::createWithTarget([=](Node* target) { function(target, arguments...); });
}

// A single number scales both axes: with 1.5 alone, x and y both get 1.5. Argument 1, when given,
// is for y.
template <class Scale>
Action* buildScale(const Record& r) {
    return Scale::create(r.duration(), r.number(0), r.number(r.has(1) ? 1 : 0));
}

// A second argument, even "0", selects the form with three angles; otherwise argument 0 is the
// only angle.
template <class Rotate>
Action* buildRotate(const Record& r) {
    return r.has(1) ? Rotate::create(r.duration(), r.angles()) : Rotate::create(r.duration(), r.number(0));
}

template <class Move>
Action* buildMove(const Record& r) {
    return Move::create(r.duration(), r.point());
}

// Arguments 0 and 1 are the point, 2 is the height and 3 the number of jumps.
template <class Jump>
Action* buildJump(const Record& r) {
    return Jump::create(r.duration(), r.point(), r.number(2), r.integer(3));
}

template <class Skew>
Action* buildSkew(const Record& r) {
    return Skew::create(r.duration(), r.number(0), r.number(1));
}

// Each of the three points is a single argument written "x,y", unlike the moves, which take x and
// y as two arguments.
template <class Bezier>
Action* buildBezier(const Record& r) {
    return Bezier::create(r.duration(), r.pair(0), r.pair(1), r.pair(2));
}

/// The radius depends on where the node is when the turn begins, so the turn is made then and runs beside a wait.
template <bool kRelative>
Action* buildCircle(const Record& r) {
    constexpr float kFullTurn = 6.283185f;
    constexpr float kRadiansPerDegree = 0.017453292f;

    // Everything taken from the record is copied now, while the node's position is read only when
    // the step runs.
    auto* start =
        CallFunc::createWithTarget([centre = r.point(), sweep = r.number(2) * kRadiansPerDegree,
                                    ratio = r.pair(3, {1, 1}), duration = r.duration(), tag = r.tag()](Node* node) {
            const Vec2 arm = node->getPosition() - centre;
            const float radius = std::hypot(arm.x, arm.y);
            // atan2 gives -π to π, so `from` lies between -3π and -π. A node straight to the right
            // of the centre starts at -2π. With a sweep of 90 degrees CircleTo then ends at -π/2,
            // raising the angle by three quarters of a turn, while CircleBy ends at -5π/2,
            // lowering it by one quarter.
            const float from = std::atan2(arm.y, arm.x) - kFullTurn;
            const auto place = [=](float angle) {
                // The ratio turns the circle into an ellipse: with a radius of 100 and the ratio
                // "1,0.5", x swings by 100 and y by 50.
                node->setPosition(centre + Vec2(ratio.x * std::cos(angle), ratio.y * std::sin(angle)) * radius);
            };
            // The turn is an action of its own on the node, so stopping the sequence around it
            // does not stop the turn.
            node->runAction(ActionFloat::create(duration, from, (kRelative ? from : 0) - sweep, place), tag);
        });
    // The starting step takes no time by itself. The wait makes the whole last as long as the
    // turn, so that a following step in a sequence begins after it.
    return Sequence::create(start, DelayTime::create(r.duration()));
}

// clang-format off
const Builders kLeafBuilders = {
    {"MoveTo", buildMove<MoveTo>},
    {"MoveBy", buildMove<MoveBy>},
    {"ScaleTo", buildScale<ScaleTo>},
    {"ScaleBy", buildScale<ScaleBy>},
    {"RotateTo", buildRotate<RotateTo>},
    {"RotateBy", buildRotate<RotateBy>},
    {"JumpTo", buildJump<JumpTo>},
    {"JumpBy", buildJump<JumpBy>},
    {"SkewTo", buildSkew<SkewTo>},
    {"SkewBy", buildSkew<SkewBy>},
    {"CircleTo", buildCircle<false>},
    {"CircleBy", buildCircle<true>},
    {"BezierTo", buildBezier<BezierTo>},
    {"BezierBy", buildBezier<BezierBy>},
    {"FadeTo", [](const Record& r) -> Action* { return FadeTo::create(r.duration(), r.byte(0)); }},
    {"DelayTime", [](const Record& r) -> Action* { return DelayTime::create(r.duration()); }},
    {"Animate", [](const Record& r) -> Action* { return AnimLoader::getPublicActionFromPublicAnim(r.text(0)); }},
    {"Blink", [](const Record& r) -> Action* { return Blink::create(r.duration(), r.integer(0)); }},
    {"TintTo", [](const Record& r) -> Action* {
        return TintTo::create(r.duration(), {r.byte(0), r.byte(1), r.byte(2)}); }},
    {"TintBy", [](const Record& r) -> Action* {
        return TintBy::create(r.duration(), r.difference(0), r.difference(1), r.difference(2)); }},

    {"RemoveSelf", [](const Record& r) -> Action* { return RemoveSelf::create(!r.has(0) || r.flag(0)); }},
    {"Place", [](const Record& r) -> Action* { return Place::create(r.point()); }},
    {"Show", [](const Record&) -> Action* { return Show::create(); }},
    {"Hide", [](const Record&) -> Action* { return Hide::create(); }},
    {"ToggleVisibility", [](const Record&) -> Action* { return ToggleVisibility::create(); }},
    {"FlipX", [](const Record& r) -> Action* { return FlipX::create(r.flag(0)); }},
    {"FlipY", [](const Record& r) -> Action* { return FlipY::create(r.flag(0)); }},
    {"CallFunc", [](const Record& r) { return callOnTarget(Setting::_publicCallFunc, r.text(0)); }},
    {"CallTrigger", [](const Record& r) { return callOnTarget(Setting::_publicCallTrigger, r.text(0)); }},
    {"DispatchEvent", [](const Record& r) { return callOnTarget(Setting::_publicDispatchEvent, r.text(0)); }},
    {"DispatchGlobal", [](const Record& r) {
        return callOnTarget(Setting::_publicDispatchGlobalEvent, r.text(0), r.integer(1)); }},
    {"SpineAnim", [](const Record& r) {
        // Argument 0 names the animation, 1 tells whether to queue it, 2 is the track and 3 tells
        // whether it loops.
        return callOnTarget(Setting::_publicSpineAnim, r.text(0), r.flag(1), r.integer(2), r.flag(3)); }},
    {"StopSpine", [](const Record& r) { return callOnTarget(Setting::_publicStopSpine, !r.has(0), r.integer(0)); }},
    {"StopAction", [](const Record& r) {
        // With no argument 0 everything on the node stops. With "7" one action of tag 7 stops, or
        // all of that tag if argument 1 is true.
        return callOnTarget(Setting::_publicStopAction, r.flag(1), !r.has(0), r.integer(0)); }},
    {"StopParticle", [](const Record&) { return callOnTarget(Setting::_publicStopParticle); }},
};
// clang-format on

/// Null when the record gives no action, or none of that type.
template <class T>
T* buildInner(const VeltoValueMap& record) {
    // The child is built without a node and not as top level, so nothing is stored, bound or run
    // for it here; that is left to the action around it.
    return dynamic_cast<T*>(Setting::_loadEachActionForNodeRecursively(false, record, nullptr));
}

Action* buildEase(const Record& r, int index) {
    const auto curve = static_cast<Curve>(index);  // the catalogue lists the curves in the engine's order
    // Argument 0 is read for these three curves only. Every other curve gets kDefaultPeriod,
    // whatever the record says.
    const bool takesRate = curve == Curve::RateIn || curve == Curve::RateOut || curve == Curve::RateInOut;
    return Ease::create(curve, buildInner<ActionInterval>(r.children()["0"]),
                        takesRate ? r.number(0) : Ease::kDefaultPeriod);
}

/// A child without duration repeats all at once, so a garbled count would hold up the frame for good.
Action* buildRepeat(const Record& r) {
    const int times = r.integer(0);
    // Too large a count gives no action at all instead of a reduced one, and a group around it
    // leaves the step out.
    if (times > LayoutFile::kMaxCount) return nullptr;
    return Repeat::create(buildInner<FiniteTimeAction>(r.children()["0"]), times);
}

Action* buildEndless(const VeltoValueMap& inner) {
    return RepeatForever::create(buildInner<ActionInterval>(inner));
}

/// What never ends cannot be a step of another action, so the step only sets it going.
Action* buildEndlessStarter(const Record& r) {
    // The child is kept as a record and built each time the step runs, so a step that is repeated
    // starts a fresh action instead of running one object twice.
    return CallFunc::createWithTarget([inner = KeptRecord(r.children()["0"]), tag = r.tag()](Node* target) {
        if (Action* endless = buildEndless(inner.view())) target->runAction(endless, tag);
    });
}

// A trigger inside another action binds only when its step is reached, whereas one at top level is
// bound during loading. Argument 0 is the name, 1 is `keep`, and the children are what gets bound.
Action* buildBinder(const Record& r) {
    return CallFunc::createWithTarget(
        [name = r.text(0), actions = KeptRecord(r.children()), keep = r.flag(1)](Node* target) {
            Setting::_publicBindTrigger(target, name, actions.view(), keep);
        });
}

Action* buildGroup(const Record& r, bool inSequence) {
    std::vector<FiniteTimeAction*> parts;
    r.children().forEach([&](const std::string&, const VeltoValueMap& child) {
        // Children that give no action are left out, and the rest of the group still runs.
        if (auto* part = buildInner<FiniteTimeAction>(child)) parts.push_back(part);
    });
    if (parts.empty()) return nullptr;
    if (!inSequence) return Spawn::create(parts);
    // A sequence takes its order from the children's tags, which the recursive loader has set by
    // now: tags 2, 0, 1 run as 0, 1, 2. The sort is stable, so children with equal tags keep the
    // order of the record. A spawn starts its parts together and needs no order.
    std::ranges::stable_sort(parts, {}, &Action::getTag);
    return Sequence::create(parts);
}

// Triggers share the Composite class with the groups, so only the name tells them apart.
bool isTrigger(const EditorActionNodeStaticInfo& kind) {
    return kind.name == "Trigger";
}

Action* build(const EditorActionNodeStaticInfo& kind, const Record& r, bool topLevel) {
    // A kind that takes children is refused here when it has none, so the builders below are not
    // reached with an empty child map, and an empty trigger binds nothing.
    if (kind.maxChildren > 0 && (!r.children().isMap() || r.children().getMemberCount() == 0)) return nullptr;
    switch (kind.actionClass) {
        case EditorActionClass::Interval:
        case EditorActionClass::Instant:
            // `at` throws for a name without an entry, so each interval or instant kind added to
            // the catalogue needs a builder in kLeafBuilders as well.
            return kLeafBuilders.at(kind.name)(r);
        case EditorActionClass::Ease:
            return buildEase(r, kind.index);
        case EditorActionClass::Repeat:
            return buildRepeat(r);
        case EditorActionClass::RepeatForever:
            // At top level the node runs the endless action itself, so that is what gets returned,
            // tagged and stored; nested, it is wrapped in a step that ends.
            return topLevel ? buildEndless(r.children()["0"]) : buildEndlessStarter(r);
        case EditorActionClass::Composite:
            // A composite that is neither "Trigger" nor "Sequence" is built as a spawn.
            return isTrigger(kind) ? buildBinder(r) : buildGroup(r, kind.name == "Sequence");
    }
    return nullptr;
}

}  // namespace

void EditorActionSetting::_loadActionStaticInfos() {
    m_hasLoadActionStaticInfos = true;
    // A catalogue that has been filled elsewhere is kept; only an empty one is loaded.
    if (EditorActionNodeStaticInfo::allStaticInfos.empty()) EditorActionNodeStaticInfo::reloadAllStaticInfos();
}

void EditorActionSetting::loadEditorActionsFromDataMap(Node* node, const VeltoValueMap& actions) {
    actions["A"].forEach(
        [node](const std::string& key, const VeltoValueMap& record) { _loadEachActionForNode(key, record, node); });
}

Action* EditorActionSetting::createActionFromNodeDataMap(const VeltoValueMap& record, int tag) {
    Action* action = nullptr;
    // loadEditorActionsFromDataMap is handed the map at "EX", "A" and reads its member "A"; the
    // same records are reached here from the node's record.
    record["EX"]["A"]["A"].forEachWithBreak([&](const std::string& key, const VeltoValueMap& candidate) {
        // Returning true goes on to the next record and false ends the search. The first record
        // that fits therefore decides, even if it builds nothing.
        if (tag != INT_MIN && candidate["T"].asInt() != tag) return true;
        // The null node keeps the action from being stored, bound or run, whatever its mode. It
        // still counts as top level, so a store-only record is built and an endless action comes
        // back unwrapped.
        action = _loadEachActionForNode(key, candidate, nullptr);
        return false;
    });
    return action;
}

Action* EditorActionSetting::_loadEachActionForNode(const std::string&, const VeltoValueMap& record, Node* node) {
    return _loadEachActionForNodeRecursively(true, record, node);
}

Action* EditorActionSetting::_loadEachActionForNodeRecursively(bool topLevel, const VeltoValueMap& record, Node* node) {
    if (!m_hasLoadActionStaticInfos) _loadActionStaticInfos();
    const auto* kind =
        EditorActionNodeStaticInfo::find(static_cast<EditorActionClass>(record["P"].asInt()), record["ID"].asInt());
    const int mode = record["M"].asInt();
    // A store-only record inside another action is left out of it, since only top-level actions
    // are stored.
    if (!kind || (!topLevel && mode == kStore)) return nullptr;

    const Record r(record);
    Action* action = build(*kind, r, topLevel);
    if (!action) return nullptr;
    // Set before any return of the action, because sequences sort by this tag and the stored
    // actions are filed under it.
    action->setTag(r.tag());
    // Nested actions and those built without a node end here; what follows acts on the node.
    if (!topLevel || !node) return action;

    if (mode > kRun) setEditorActionWithTag(node, r.tag(), action);
    if (mode > kRunAndStore) return action;
    // A top-level trigger is bound directly, so it can fire as soon as the node is loaded. The
    // binder action that was built for it is returned but not run.
    if (isTrigger(*kind)) {
        _publicBindTrigger(node, r.text(0), r.children(), r.flag(1));
    } else {
        node->runAction(action);
    }
    return action;
}
