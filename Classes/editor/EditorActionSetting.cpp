/*
 * Keeps what a layout gives a node (actions by tag, call-functions and trigger bindings) in one
 * EditorActionHolder stored as the node's user object, and supplies the functions that built
 * actions call when they run. A trigger travels as a custom event: _publicCallTrigger dispatches
 * it, the listener of a node with bindings receives it, and _publicOnTriggerEvent looks the name
 * up in that node's holder and builds the bound actions anew from the kept record. The functions
 * for particles and skeletons check the node's type first and leave a node of another type alone.
 */
#include "editor/EditorActionSetting.h"

#include "core/GameUtils.h"
#include "editor/EditorActionHolder.h"
#include "engine/actions/Action.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"
#include "ui/media/GhostSpine.h"
#include "ui/media/SpineNode.h"
#include "ui/particles/ParticleNode.h"

namespace {

// A GhostSpine is asked for the skeleton it wraps; any other node has to be a SpineNode itself, or
// the result is null and the callers return early.
SpineNode* skeletonOf(Node* node) {
    const auto* ghost = dynamic_cast<GhostSpine*>(node);
    return ghost ? ghost->getSpineNode() : dynamic_cast<SpineNode*>(node);
}

}  // namespace

EditorActionHolder* EditorActionSetting::getOrCreateNodeEditorActionHolder(Node* node) {
    // The cast gives null both for a node without a user object and for one whose user object is
    // of another type, and in both cases a new holder is set. Lookups come through here too, so
    // asking for an unknown tag or name also leaves an empty holder on the node.
    auto* holder = dynamic_cast<EditorActionHolder*>(node->getUserObject());
    if (!holder) {
        holder = EditorActionHolder::create();
        node->setUserObject(holder);
    }
    return holder;
}

void EditorActionSetting::setEditorActionWithTag(Node* node, int tag, Action* action) {
    // Storing under a tag that is in use replaces the earlier action.
    getOrCreateNodeEditorActionHolder(node)->actionsByTag[tag] = action;
}

Action* EditorActionSetting::getEditorActionByTag(Node* node, int tag) {
    const auto& actions = getOrCreateNodeEditorActionHolder(node)->actionsByTag;
    const auto found = actions.find(tag);
    return found == actions.end() ? nullptr : found->second.get();
}

Action* EditorActionSetting::runEditorActionByTag(Node* node, int tag) {
    Action* action = getEditorActionByTag(node, tag);
    if (!action) return nullptr;
    node->stopAction(action);  // one action object cannot run twice at once
    return node->runAction(action);
}

Action* EditorActionSetting::runEditorActionCloneByTag(Node* node, int tag) {
    const Action* action = getEditorActionByTag(node, tag);
    // A clone is an object of its own, so several can run on the node at once, beside the stored
    // action.
    return action ? node->runAction(action->clone(), tag) : nullptr;
}

void EditorActionSetting::setEditorCallFunc(Node* node, const std::string& name, CallFunction function) {
    getOrCreateNodeEditorActionHolder(node)->callFunctions[name] = std::move(function);
}

EditorActionSetting::CallFunction EditorActionSetting::getEditorCallFuncByName(Node* node, const std::string& name) {
    const auto& functions = getOrCreateNodeEditorActionHolder(node)->callFunctions;
    const auto found = functions.find(name);
    // The null becomes an empty std::function, and calling one of those throws, so a caller has to
    // test the result as _publicCallFunc does.
    return found == functions.end() ? nullptr : found->second;
}

void EditorActionSetting::_publicCallFunc(Node* node, const std::string& name) {
    // `function` is a copy, so the call may replace its own entry through setEditorCallFunc
    // without destroying the function that is running.
    if (const CallFunction function = getEditorCallFuncByName(node, name)) function();
}

void EditorActionSetting::callTrigger(const std::string& name) {
    _publicCallTrigger(nullptr, name);
}

void EditorActionSetting::_publicCallTrigger(Node* sender, const std::string& name) {
    // The handler reads only the name from the event, so the null sender that callTrigger passes
    // works as well as a node.
    GameUtils::dispatchCustomEvent(EditorActionTriggerEvent::kEventName,
                                   makeRef<EditorActionTriggerEvent>(name, sender));
}

void EditorActionSetting::_publicBindTrigger(Node* node, const std::string& name, const VeltoValueMap& actions,
                                             bool keep) {
    EditorActionHolder* holder = getOrCreateNodeEditorActionHolder(node);
    // One listener serves all bindings of the node. A second one would handle each trigger twice.
    if (!holder->triggerListener) {
        holder->triggerListener = CustomListener::create(EditorActionTriggerEvent::kEventName, _publicOnTriggerEvent);
        node->getEventDispatcher()->addListener(holder->triggerListener, node);
    }
    // A binder action that runs again under the same name neither doubles the bound actions nor
    // changes `keep`. Once a binding that is not kept has fired, its name is free to be bound
    // again.
    if (!holder->bindings.contains(name)) {
        holder->bindings.emplace(name, EditorActionHolder::Binding{KeptRecord(actions), keep});
    }
}

void EditorActionSetting::_publicOnTriggerEvent(EventCustom* event) {
    // The cast is unchecked, so an event under kEventName must carry an EditorActionTriggerEvent
    // and nothing else.
    const auto* trigger = static_cast<EditorActionTriggerEvent*>(event->getUserData());
    Node* node = event->getCurrentTarget();
    auto& bindings = getOrCreateNodeEditorActionHolder(node)->bindings;
    const auto found = bindings.find(trigger->name);
    if (found == bindings.end()) return;

    // This has to be a copy: the next line may erase the entry, and the loop below still reads its
    // actions.
    const EditorActionHolder::Binding binding = found->second;
    if (!binding.keep) bindings.erase(found);
    binding.actions.view().forEach([node](const std::string&, const VeltoValueMap& record) {
        node->runAction(_loadEachActionForNodeRecursively(false, record, node));
    });
}

void EditorActionSetting::_publicDispatchEvent(Node* node, const std::string& name) {
    GameUtils::dispatchCustomEvent(name, node);
}

void EditorActionSetting::_publicDispatchGlobalEvent(Node* node, const std::string& name, int id) {
    GameUtils::dispatchGlobalEvent(id, name, node);
}

void EditorActionSetting::_publicStopAction(Node* node, bool byTagAll, bool noTag, int tag) {
    // `noTag` is tested first, so it wins over `byTagAll`, and `tag` is then not read.
    if (noTag) {
        node->stopAllActions();
    } else if (byTagAll) {
        node->stopAllActionsByTag(tag);
    } else {
        node->stopActionByTag(tag);
    }
}

void EditorActionSetting::_publicStopParticle(Node* node) {
    if (auto* particles = dynamic_cast<ParticleNode*>(node)) particles->stopSystem();
}

void EditorActionSetting::_publicSpineAnim(Node* node, const std::string& name, bool add, int track, bool loop) {
    SpineNode* skeleton = skeletonOf(node);
    if (!skeleton) return;
    // Adding queues the animation behind what the track already plays; setting replaces that at
    // once.
    if (add) {
        skeleton->addAnimation(track, name, loop);
    } else {
        skeleton->setAnimation(track, name, loop);
    }
}

void EditorActionSetting::_publicStopSpine(Node* node, bool all, int track) {
    SpineNode* skeleton = skeletonOf(node);
    if (!skeleton) return;
    if (all) {
        skeleton->clearTracks();
    } else {
        skeleton->clearTrack(track);
    }
}
