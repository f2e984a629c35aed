/*
 * Builds the table of layout action kinds and answers lookups in it by class and index.
 * `catalogue` lists the kinds in rows that share arguments, and `reloadAllStaticInfos` flattens
 * these into one entry per name, with the child rules set by `init`. The table is empty until that
 * reload has run, so it must come before `find`. The dynamic info then takes an entry and prepares
 * one value for each of its arguments.
 */
#include "editor/EditorActionNodeStaticInfo.h"

namespace {

using Class = EditorActionClass;
using Type = EditorActionArgsKey::Type;

constexpr int kMaxCompositeChildren = 1000;

struct Kind {
    std::vector<const char*> names;  // kinds that follow each other and take the same arguments
    std::deque<EditorActionArgsKey> args{};
};

EditorActionArgsKey arg(const char* name, Type type = Type::Float) {
    return {true, type, name};
}

EditorActionArgsKey optional(const char* name, Type type = Type::Float) {
    return {false, type, name};
}

template <class... Classes>
constexpr int maskOf(Classes... classes) {
    // Each class is a bit of its own, so `Interval` and `Ease` give 1 | 4 = 5.
    return (static_cast<int>(classes) | ...);
}

// Layout files store each kind's position in its list, so new kinds go at the end.
std::map<Class, std::vector<Kind>> catalogue() {
    std::map<Class, std::vector<Kind>> kinds;
    // Positions count names, not rows: "MoveTo" is 0, "MoveBy" 1, "ScaleTo" 2 and "FadeTo" 4. A
    // name added to an existing row would shift the kinds after it.
    kinds[Class::Interval] = {
        {{"MoveTo", "MoveBy"}, {arg("X"), arg("Y")}},
        {{"ScaleTo", "ScaleBy"}, {arg("X|XY"), optional("Y")}},
        {{"FadeTo"}, {arg("Opcaity", Type::Byte)}},
        {{"RotateTo", "RotateBy"}, {arg("X|ZX"), optional("Y"), optional("Z")}},
        {{"DelayTime"}},
        {{"Animate"}, {arg("Anim", Type::String)}},
        {{"JumpTo", "JumpBy"}, {arg("X"), arg("Y"), arg("Height"), arg("Jumps", Type::Int)}},
        {{"TintTo", "TintBy"}, {arg("R", Type::Byte), arg("G", Type::Byte), arg("B", Type::Byte)}},
        {{"Blink"}, {arg("Count", Type::Int)}},
        {{"SkewTo", "SkewBy"}, {arg("SX"), arg("SY")}},
        {{"CircleTo", "CircleBy"}, {arg("CX"), arg("CY"), arg("DEG"), optional("XR,YR", Type::String)}},
        {{"BezierTo", "BezierBy"},
         {optional("1X,1Y", Type::String), optional("2X,2Y", Type::String), optional("EX,EY", Type::String)}},
    };
    // Numbering starts again for each class, so "RemoveSelf" is 0 just like "MoveTo"; an index
    // means nothing without its class.
    kinds[Class::Instant] = {
        {{"RemoveSelf"}},
        {{"CallFunc"}, {arg("Func", Type::String)}},
        {{"DispatchEvent"}, {arg("Event", Type::String)}},
        {{"Place"}, {arg("X"), arg("Y")}},
        {{"Show", "Hide", "ToggleVisibility"}},
        {{"FlipX", "FlipY"}, {arg("Enable", Type::Bool)}},
        {{"CallTrigger"}, {arg("Trigger", Type::String)}},
        {{"SpineAnim"},
         {arg("Name", Type::String), arg("isAdd", Type::Bool), arg("Track", Type::Int), arg("Loop", Type::Bool)}},
        {{"StopSpine"}, {optional("Track", Type::Int)}},
        {{"StopAction"}, {optional("Tag", Type::Int), arg("All", Type::Bool)}},
        {{"StopParticle"}},
        {{"DispatchGlobal"}, {arg("Name", Type::String), arg("Tag", Type::Int)}},
    };
    // Four rows of three names come first, which makes "EaseElasticIn" 12 and "EaseIn" 15.
    kinds[Class::Ease] = {
        {{"EaseBackIn", "EaseBackOut", "EaseBackInOut"}},
        {{"EaseSineIn", "EaseSineOut", "EaseSineInOut"}},
        {{"EaseBounceIn", "EaseBounceOut", "EaseBounceInOut"}},
        {{"EaseQuadraticActionIn", "EaseQuadraticActionOut", "EaseQuadraticActionInOut"}},
        {{"EaseElasticIn", "EaseElasticOut", "EaseElasticInOut"}, {optional("Period")}},
        {{"EaseIn", "EaseOut", "EaseInOut"}, {arg("Rate")}},
        {{"EaseExponentialIn", "EaseExponentialOut", "EaseExponentialInOut"}},
    };
    kinds[Class::Repeat] = {{{"Repeat"}, {arg("Count", Type::Int)}}};
    kinds[Class::RepeatForever] = {{{"RepeatForever"}}};
    // "Trigger" gets the same child rules as "Sequence" and "Spawn", because `init` goes by the
    // class alone.
    kinds[Class::Composite] = {
        {{"Sequence", "Spawn"}},
        {{"Trigger"}, {arg("Trigger", Type::String), arg("Repeat", Type::Bool)}},
    };
    return kinds;
}

int childClassesOf(Class actionClass) {
    // The mask is 1 | 4 | 8 | 32 = 45. It leaves out `Instant` and `RepeatForever`; `Repeat` adds
    // the first for 47, and `Composite` adds both for 63, so an endless action fits only inside a
    // composite.
    constexpr int kLasting = maskOf(Class::Interval, Class::Ease, Class::Repeat, Class::Composite);
    switch (actionClass) {
        case Class::Ease:
        case Class::RepeatForever:
            return kLasting;
        case Class::Repeat:
            return kLasting | maskOf(Class::Instant);
        case Class::Composite:
            return kLasting | maskOf(Class::Instant, Class::RepeatForever);
        default:
            // `Interval` and `Instant` are leaves and take no children.
            return 0;
    }
}

const char* defaultOf(const EditorActionArgsKey& key) {
    // Optional arguments start as empty text, which keeps "not given" apart from a zero. Required
    // ones start at zero, except strings.
    if (!key.required || key.type == Type::String) return "";
    return key.type == Type::Float ? "0.00" : "0";
}

}  // namespace

std::map<EditorActionClass, std::vector<EditorActionNodeStaticInfo>> EditorActionNodeStaticInfo::allStaticInfos;

void EditorActionNodeStaticInfo::reloadAllStaticInfos() {
    // Ends the life of the entries, so pointers from `find`, and any `staticInfo` set from them,
    // must be fetched again after a reload.
    allStaticInfos.clear();
    for (const auto& [actionClass, kinds] : catalogue()) {
        auto& infos = allStaticInfos[actionClass];
        for (const Kind& kind : kinds) {
            for (const char* name : kind.names) {
                EditorActionNodeStaticInfo info;
                // The size before the insertion is the new entry's index, and it runs on across
                // the rows of a class.
                info.init(actionClass, name, static_cast<int>(infos.size()));
                // Has to follow `init`, which clears the arguments.
                info.args = kind.args;
                infos.push_back(std::move(info));
            }
        }
    }
}

const EditorActionNodeStaticInfo* EditorActionNodeStaticInfo::find(EditorActionClass actionClass, int index) {
    const auto kinds = allStaticInfos.find(actionClass);
    // `find` adds no entry for an unknown class, as `operator[]` would. `std::ssize` is signed, so
    // it compares cleanly with the `int` index.
    if (kinds == allStaticInfos.end() || index < 0 || index >= std::ssize(kinds->second)) return nullptr;
    return &kinds->second[index];
}

void EditorActionNodeStaticInfo::init(EditorActionClass kindClass, const std::string& kindName, int kindIndex) {
    index = kindIndex;
    name = kindName;
    actionClass = kindClass;
    allowedChildClasses = childClassesOf(kindClass);
    // Uses the mask set on the line before: composites take up to 1000 children, `Ease`, `Repeat`
    // and `RepeatForever` one, the leaves none.
    maxChildren = kindClass == Class::Composite ? kMaxCompositeChildren : allowedChildClasses != 0 ? 1 : 0;
    args.clear();
}

void EditorActionNodeDynamicInfo::initWithStaticInfo(const EditorActionNodeStaticInfo* info) {
    // The entry is borrowed, not copied, and must not be null.
    staticInfo = info;
    values.clear();
    // Keeps `values[i]` in step with `args[i]`, since arguments are matched by position. A
    // required float starts as "0.00", an optional one as "".
    for (const EditorActionArgsKey& key : info->args) values.emplace_back(defaultOf(key));
}
