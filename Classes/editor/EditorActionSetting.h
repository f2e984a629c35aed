#pragma once

#include <functional>
#include <string>

class Action;
class EditorActionHolder;
class EventCustom;
class Node;
class VeltoValueMap;

/// The actions that a layout gives a node, and the three ways in which they meet the game's code: actions stored by
/// tag, named call-functions, and triggers. Unknown tags and names do nothing.
class EditorActionSetting {
public:
    using CallFunction = std::function<void()>;

    /// Runs the stored action itself, from its start, and returns it.
    static Action* runEditorActionByTag(Node* node, int tag);
    static Action* runEditorActionCloneByTag(Node* node, int tag);
    static Action* getEditorActionByTag(Node* node, int tag);
    static void setEditorActionWithTag(Node* node, int tag, Action* action);

    /// What the node's "CallFunc" actions of that name call.
    static void setEditorCallFunc(Node* node, const std::string& name, CallFunction function);
    static CallFunction getEditorCallFuncByName(Node* node, const std::string& name);

    /// Starts the actions bound to the name on every node in the running scene.
    static void callTrigger(const std::string& name);

    /// The holder takes the place of the node's user object.
    static EditorActionHolder* getOrCreateNodeEditorActionHolder(Node* node);

    /// Runs, stores or binds each action record of `actions`, as its mode says.
    static void loadEditorActionsFromDataMap(Node* node, const VeltoValueMap& actions);
    /// Only builds a node record's action of that tag; `INT_MIN` takes its first.
    static Action* createActionFromNodeDataMap(const VeltoValueMap& record, int tag);

    // The builder, and what the built actions call.
    static Action* _loadEachActionForNode(const std::string& key, const VeltoValueMap& record, Node* node);
    static Action* _loadEachActionForNodeRecursively(bool topLevel, const VeltoValueMap& record, Node* node);
    static void _loadActionStaticInfos();
    static void _publicCallFunc(Node* node, const std::string& name);
    static void _publicCallTrigger(Node* sender, const std::string& name);
    /// A binding that is not kept goes when it has fired. A name that is bound already stays as it is.
    static void _publicBindTrigger(Node* node, const std::string& name, const VeltoValueMap& actions, bool keep);
    static void _publicOnTriggerEvent(EventCustom* event);
    static void _publicDispatchEvent(Node* node, const std::string& name);
    static void _publicDispatchGlobalEvent(Node* node, const std::string& name, int id);
    static void _publicStopAction(Node* node, bool byTagAll, bool noTag, int tag);
    static void _publicStopParticle(Node* node);
    static void _publicSpineAnim(Node* node, const std::string& name, bool add, int track, bool loop);
    static void _publicStopSpine(Node* node, bool all, int track);

private:
    static inline bool m_hasLoadActionStaticInfos = false;
};
