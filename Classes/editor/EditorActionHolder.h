#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "editor/KeptRecord.h"
#include "engine/base/Ref.h"

class Action;
class EventListener;
class Node;

/// What a node keeps for its layout actions, as its user object. `EditorActionSetting` works on it.
class EditorActionHolder : public Ref {
public:
    struct Binding {
        KeptRecord actions;
        bool keep = false;  ///< stays after it has fired
    };

    static EditorActionHolder* create() { return makeRef<EditorActionHolder>(); }

    std::map<int, RefPtr<Action>> actionsByTag;
    std::unordered_map<std::string, std::function<void()>> callFunctions;
    std::map<std::string, Binding> bindings;
    RefPtr<EventListener> triggerListener;  ///< null before the first binding
};

/// What the custom event of a trigger carries.
class EditorActionTriggerEvent : public Ref {
public:
    static constexpr const char* kEventName = "_EATE";

    EditorActionTriggerEvent(std::string name, Node* sender) : name(std::move(name)), sender(sender) {}

    std::string name;
    Node* sender;  ///< may be null
};
