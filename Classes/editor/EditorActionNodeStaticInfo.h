#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Value.h"

/// The families of layout actions. Layout files store the numbers; they are bits, so that a mask can name several.
enum class EditorActionClass { Interval = 1, Instant = 2, Ease = 4, Repeat = 8, RepeatForever = 16, Composite = 32 };

/// One argument of a kind of action, as a layout editor shows it.
struct EditorActionArgsKey {
    enum class Type { Bool = 0, Byte = 1, Int = 2, Float = 3, String = 4 };

    bool required = true;
    Type type = Type::Float;
    std::string name;
};

/// One kind of layout action. A record names its kind by class and index, and gives its arguments by position.
struct EditorActionNodeStaticInfo {
    /// The catalogue: the kinds of each class in order of index.
    static std::map<EditorActionClass, std::vector<EditorActionNodeStaticInfo>> allStaticInfos;
    static void reloadAllStaticInfos();
    /// Null for a kind that the catalogue lacks.
    static const EditorActionNodeStaticInfo* find(EditorActionClass actionClass, int index);

    void init(EditorActionClass kindClass, const std::string& kindName, int kindIndex);
    bool isNodeClassAllowToBeChild(EditorActionClass child) const {
        return (allowedChildClasses & static_cast<int>(child)) != 0;
    }

    int index = 0;
    std::string name;
    int maxChildren = 0;
    EditorActionClass actionClass = EditorActionClass::Interval;
    int allowedChildClasses = 0;
    std::deque<EditorActionArgsKey> args;
};

/// An action as a layout editor holds it once it is placed: its kind, and a value for each argument.
struct EditorActionNodeDynamicInfo {
    /// Gives every argument its default.
    void initWithStaticInfo(const EditorActionNodeStaticInfo* info);

    const EditorActionNodeStaticInfo* staticInfo = nullptr;
    ValueVector values;
};
