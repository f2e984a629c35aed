#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/events/EventListener.h"

/// Hands events to listeners, at once: first those of negative fixed priority, then those of nodes from front to
/// back, then the other fixed ones. Listeners and their nodes may come and go during a dispatch.
class EventDispatcher : public Ref {
public:
    enum class TouchPhase { Began, Moved, Ended, Cancelled };

    /// The listener hears only while its node runs and is not paused, visible or not, and goes with the node.
    void addListener(EventListener* listener, Node* node);
    /// The listener stays until it is removed. Equal priorities are called in the order added.
    void addFixedListener(EventListener* listener, int priority);
    /// Adds a listener of fixed priority 1.
    CustomListener* addCustomListener(const std::string& name, std::function<void(EventCustom*)> callback);

    void removeListener(EventListener* listener);
    void removeCustomListeners(const std::string& name);
    void removeListenersForNode(Node* node);
    void pauseListenersForNode(Node* node);
    void resumeListenersForNode(Node* node);
    int getListenerCount() const;

    /// Switches new touches, keys, the wheel and text on or off. Custom events always pass.
    void setInputEnabled(bool enabled) { inputEnabled = enabled; }

    void dispatchCustomEvent(const std::string& name, void* userData = nullptr);
    void dispatchTouch(TouchPhase phase, int id, Vec2 location);
    /// A press of a key that is already down is dropped.
    void dispatchKey(KeyCode key, bool pressed);
    void dispatchWheel(Vec2 location, Vec2 scroll);
    void dispatchText(const std::string& text);

private:
    using Listeners = std::vector<RefPtr<EventListener>>;

    struct ActiveTouch {
        Touch touch;
        Listeners claimants;
    };

    void _register(EventListener* listener);
    void _setPaused(Node* node, bool paused);
    Listeners _inCallOrder(const std::string& channel) const;
    template <typename Listener, typename Call>
    static void _deliver(const Listeners& listeners, Event& event, Call call);
    void _beginTouch(int id, Vec2 location);

    std::unordered_map<std::string, Listeners> byChannel;
    std::unordered_map<Node*, std::vector<EventListener*>> byNode;
    std::map<int, std::shared_ptr<ActiveTouch>> touches;
    std::vector<KeyCode> keysDown;
    bool inputEnabled = true;
};
