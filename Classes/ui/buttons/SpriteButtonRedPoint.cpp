/*
 * Shows a dot on a button and switches it by broadcast. The static dispatch methods pack a name, a
 * request and optional data into a node and send it as one custom event. Each bound button
 * receives it, and `_onEvent` drops those with another name. The shown flag is kept apart from the
 * dot, so it can be set before a dot exists, and `setRedPoint` applies it later.
 */
#include "ui/buttons/SpriteButtonRedPoint.h"

#include "core/GameUtils.h"
#include "engine/events/EventDispatcher.h"

namespace {

constexpr int kRedPointZOrder = 2;

/// The tag of the node that the event carries.
enum Request { kRefresh = -1, kHide = 0, kShow = 1 };

void dispatchRequest(const std::string& name, Request request, void* data) {
    auto* message = Node::create();
    message->setName(name);
    message->setTag(request);
    message->setUserData(data);
    GameUtils::dispatchCustomEvent(SpriteButtonRedPoint::kEventName, message);
}

}  // namespace

SpriteButtonRedPoint* SpriteButtonRedPoint::create(const std::string& frameName, const std::string& redPointFrameName) {
    return createRef<SpriteButtonRedPoint>(frameName, redPointFrameName);
}

bool SpriteButtonRedPoint::init(const std::string& frameName, const std::string& redPointFrameName) {
    if (!SpriteButton::init(frameName, "", "")) return false;
    // A missing dot is no failure: the button works without one.
    if (auto* dot = redPointFrameName.empty() ? nullptr : Sprite::createWithSpriteFrameName(redPointFrameName)) {
        // Needs the size that the base `init` has set. A node given to `setRedPoint` from outside
        // keeps its own position.
        dot->setPosition(getContentSize().centre());
        setRedPoint(dot);
    }
    return true;
}

void SpriteButtonRedPoint::showRedPoint() {
    _setRedPointShown(true);
}
void SpriteButtonRedPoint::hideRedPoint() {
    _setRedPointShown(false);
}

void SpriteButtonRedPoint::_setRedPointShown(bool shown) {
    if (shown == redPointShown) return;
    redPointShown = shown;
    if (redPoint) redPoint->setVisible(shown);
}

void SpriteButtonRedPoint::setRedPoint(Node* node) {
    if (!node) return;
    // Holds the old dot until it has been taken off the button, since the next line drops the
    // member's reference.
    const RefPtr<Node> old = redPoint;
    redPoint = node;
    if (node->getParent() != this) {
        // Passing false keeps the node's actions across the change of parent.
        node->removeFromParent(false);
        addChild(node, kRedPointZOrder);
    }
    if (old && old.get() != node) old->removeFromParent();
    // A new dot takes on the current state, so it starts hidden unless a show request came
    // earlier.
    node->setVisible(redPointShown);
}

void SpriteButtonRedPoint::bindTarget(const std::string& name) {
    targetName = name;
    // A second listener would handle each request twice.
    if (redPointListener) getEventDispatcher()->removeListener(redPointListener);
    redPointListener = GameUtils::bindCustomListener(this, kEventName, [this](EventCustom* event) { _onEvent(event); });
}

void SpriteButtonRedPoint::bindTarget(const std::string& name, RefreshCallback callback) {
    bindTarget(name);
    refreshCallback = std::move(callback);
}

void SpriteButtonRedPoint::dispatchShowHideEvent(const std::string& name, bool show) {
    dispatchRequest(name, show ? kShow : kHide, nullptr);
}

void SpriteButtonRedPoint::dispatchRefreshEvent(const std::string& name, void* data) {
    dispatchRequest(name, kRefresh, data);
}

void SpriteButtonRedPoint::_onEvent(EventCustom* event) {
    auto* message = static_cast<Node*>(event->getUserData());
    if (!message || message->getName() != targetName) return;
    switch (message->getTag()) {
        case kHide:
            return hideRedPoint();
        case kShow:
            return showRedPoint();
        // Any tag other than hide and show counts as a refresh.
        default:
            return _refresh(message->getUserData());
    }
}

void SpriteButtonRedPoint::_refresh(void* data) {
    // Calls a copy, because the callback may bind the button again and replace itself while it
    // runs.
    if (const RefreshCallback callback = refreshCallback) callback(this, data);
}
