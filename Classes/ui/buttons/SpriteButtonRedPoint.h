#pragma once

#include "ui/buttons/SpriteButton.h"

class EventCustom;
class EventListener;

/// A button with a notification dot that anyone can show, hide or refresh by the name the button is bound to.
/// It hears those requests only while it is in the running scene.
class SpriteButtonRedPoint : public SpriteButton {
public:
    using RefreshCallback = std::function<void(SpriteButtonRedPoint*, void* data)>;

    static constexpr const char* kEventName = "SPRP";

    /// An empty dot name makes no dot; `setRedPoint` can give one later.
    static SpriteButtonRedPoint* create(const std::string& frameName, const std::string& redPointFrameName);
    using SpriteButton::init;
    virtual bool init(const std::string& frameName, const std::string& redPointFrameName);

    virtual void showRedPoint();
    virtual void hideRedPoint();
    bool isShownRedPoint() const { return redPointShown; }
    /// Makes `node` the dot, and a child of the button, in place of the old one.
    void setRedPoint(Node* node);
    Node* getRedPoint() const { return redPoint; }

    void bindTarget(const std::string& name);
    void bindTarget(const std::string& name, RefreshCallback callback);
    const std::string& getTargetName() const { return targetName; }
    void refreshByRefreshCallback() { _refresh(nullptr); }

    static void dispatchShowHideEvent(const std::string& name, bool show);
    static void dispatchRefreshEvent(const std::string& name, void* data);

protected:
    RefPtr<Node> redPoint;

private:
    void _onEvent(EventCustom* event);
    void _refresh(void* data);
    void _setRedPointShown(bool shown);

    RefPtr<EventListener> redPointListener;
    RefreshCallback refreshCallback;
    bool redPointShown = false;
    std::string targetName;
};
