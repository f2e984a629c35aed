/*
 * Files each listener under its channel, and under its node if it has one, and hands an event to a
 * sorted copy of the channel's list. The copy holds references, so handlers may add or remove
 * listeners during a dispatch: new ones wait for the next event, and removed ones are skipped by
 * their flags. Touches take a second path, where the listeners that claim the start are remembered
 * and later phases go to those alone.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>

#include "engine/events/EventChannel.h"
#include "engine/scene/Node.h"

namespace {

/// Calls a copy, so that a handler may replace itself.
template <typename Handler, typename... Args>
void callIfSet(Handler handler, Args... args) {
    if (handler) handler(args...);
}

}  // namespace

void EventDispatcher::addListener(EventListener* listener, Node* node) {
    if (listener->registered) return;
    listener->node = node;
    listener->fixedPriority = 0;
    // On a node that is not running yet, the listener stays silent until resumeListenersForNode.
    listener->paused = !node->isRunning();
    // A plain pointer; the reference that keeps the listener alive is the one in byChannel.
    byNode[node].push_back(listener);
    _register(listener);
}

void EventDispatcher::addFixedListener(EventListener* listener, int priority) {
    if (listener->registered) return;
    listener->fixedPriority = priority;
    listener->paused = false;
    _register(listener);
}

CustomListener* EventDispatcher::addCustomListener(const std::string& name,
                                                   std::function<void(EventCustom*)> callback) {
    CustomListener* listener = CustomListener::create(name, std::move(callback));
    addFixedListener(listener, 1);
    return listener;
}

void EventDispatcher::_register(EventListener* listener) {
    listener->registered = true;
    byChannel[listener->channel].emplace_back(listener);
}

void EventDispatcher::removeListener(EventListener* listener) {
    if (!listener || !listener->registered) return;
    // Erasing from byChannel may drop the last reference, and the listener is still read after
    // that.
    const RefPtr<EventListener> keepAlive(listener);
    listener->registered = false;
    std::erase(byChannel[listener->channel], listener);
    if (Node* node = std::exchange(listener->node, nullptr)) {
        std::erase(byNode[node], listener);
        if (byNode[node].empty()) byNode.erase(node);
    }
}

void EventDispatcher::removeCustomListeners(const std::string& name) {
    // Loops over a copy, because removeListener erases from the list itself.
    for (EventListener* listener : Listeners(byChannel[EventChannel::custom(name)])) removeListener(listener);
}

void EventDispatcher::removeListenersForNode(Node* node) {
    // Looked up afresh each round, since removing the node's last listener erases the entry and
    // would leave the iterator dangling.
    for (auto found = byNode.find(node); found != byNode.end(); found = byNode.find(node)) {
        removeListener(found->second.back());
    }
}

void EventDispatcher::pauseListenersForNode(Node* node) {
    _setPaused(node, true);
}

void EventDispatcher::resumeListenersForNode(Node* node) {
    _setPaused(node, false);
}

void EventDispatcher::_setPaused(Node* node, bool paused) {
    const auto found = byNode.find(node);
    if (found == byNode.end()) return;
    for (EventListener* listener : found->second) listener->paused = paused;
}

int EventDispatcher::getListenerCount() const {
    size_t count = 0;
    for (const auto& [channel, listeners] : byChannel) count += listeners.size();
    return static_cast<int>(count);
}

EventDispatcher::Listeners EventDispatcher::_inCallOrder(const std::string& channel) const {
    const auto found = byChannel.find(channel);
    if (found == byChannel.end()) return {};
    Listeners listeners = found->second;
    // Nodes count as priority 0 and come before fixed listeners of 0, as false sorts before true:
    // -1, nodes, 0, 1. The sort is stable, so equal priorities keep the order in which they were
    // added.
    std::ranges::stable_sort(listeners, [](const EventListener* a, const EventListener* b) {
        if (a->node && b->node) return a->node->isInFrontOf(*b->node);
        return std::pair(a->fixedPriority, !a->node) < std::pair(b->fixedPriority, !b->node);
    });
    return listeners;
}

template <typename Listener, typename Call>
void EventDispatcher::_deliver(const Listeners& listeners, Event& event, Call call) {
    for (EventListener* listener : listeners) {
        if (!listener->registered || !listener->enabled || listener->paused) continue;
        // The handler may cause the node to be released; this keeps it alive until the call
        // returns.
        const RefPtr<Node> keepAlive(listener->node);
        event.currentTarget = listener->node;
        call(static_cast<Listener&>(*listener));
        if (event.isStopped()) return;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, void* userData) {
    EventCustom event(name, userData);
    _deliver<CustomListener>(_inCallOrder(EventChannel::custom(name)), event,
                             [&](CustomListener& listener) { callIfSet(listener.onEvent, &event); });
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 location) {
    if (phase == TouchPhase::Began) return _beginTouch(id, location);
    const auto found = touches.find(id);
    if (found == touches.end()) return;
    // The entry may leave the map before or during delivery; this pointer keeps the touch and its
    // claimants alive meanwhile.
    const std::shared_ptr<ActiveTouch> active = found->second;
    if (phase != TouchPhase::Moved) touches.erase(found);
    active->touch.moveTo(location);

    const auto handler = phase == TouchPhase::Moved   ? &TouchListener::onTouchMoved
                         : phase == TouchPhase::Ended ? &TouchListener::onTouchEnded
                                                      : &TouchListener::onTouchCancelled;
    Event event;
    _deliver<TouchListener>(active->claimants, event,
                            [&](TouchListener& listener) { callIfSet(listener.*handler, &active->touch, &event); });
}

void EventDispatcher::_beginTouch(int id, Vec2 location) {
    // A second start for the same id first cancels the old touch, so that its claimants are not
    // left waiting for an end.
    if (const auto stale = touches.find(id); stale != touches.end()) {
        dispatchTouch(TouchPhase::Cancelled, id, stale->second->touch.getLocation());
    }
    // Only the start is refused: touches claimed earlier still get their moves and their end.
    if (!inputEnabled) return;
    const auto active = touches[id] = std::make_shared<ActiveTouch>(ActiveTouch{{id, location}, {}});
    Event event;
    _deliver<TouchListener>(_inCallOrder(EventChannel::kTouch), event, [&](TouchListener& listener) {
        const auto began = listener.onTouchBegan;
        if (!began || !began(&active->touch, &event)) return;
        active->claimants.emplace_back(&listener);
        if (listener.isSwallowTouches()) event.stopPropagation();
    });
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    // The list of held keys is kept up to date even while input is off. A key pressed then and
    // still held when input returns has its repeats dropped, but its release is delivered.
    const bool wasDown = std::erase(keysDown, key) > 0;
    if (pressed) keysDown.push_back(key);
    if (!inputEnabled || (pressed && wasDown)) return;
    Event event;
    _deliver<KeyListener>(_inCallOrder(EventChannel::kKey), event, [&](KeyListener& listener) {
        callIfSet(pressed ? listener.onKeyPressed : listener.onKeyReleased, key, &event);
    });
}

void EventDispatcher::dispatchWheel(Vec2 location, Vec2 scroll) {
    if (!inputEnabled) return;
    Event event;
    _deliver<WheelListener>(_inCallOrder(EventChannel::kWheel), event,
                            [&](WheelListener& listener) { callIfSet(listener.onScroll, location, scroll, &event); });
}

void EventDispatcher::dispatchText(const std::string& text) {
    if (!inputEnabled) return;
    Event event;
    _deliver<TextListener>(_inCallOrder(EventChannel::kText), event,
                           [&](TextListener& listener) { callIfSet(listener.onText, text, &event); });
}
