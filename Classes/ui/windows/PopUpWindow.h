#pragma once

#include <functional>

#include "engine/render/LayerColor.h"
#include "ui/keys/KeyTargetsPackage.h"

class Event;
class Sprite;
class SpriteButton;
class Touch;
class TouchListener;
class VeltoLabel;

/// What the pop-ups share: a dimmed screen and a panel that pops in, with a title and a close button that
/// also answers the back key. A window's content goes on `background`.
class PopUpWindow : public LayerColor {
public:
    /// Swallows touches at once; the buttons work when the pop-in ends, 0.2 s later.
    virtual void showUp();
    /// Switches the buttons off at once; the window is hidden 0.2 s later, but stays in the scene.
    virtual void hideDown();
    /// Runs when hiding has finished. This is where the owner removes the window.
    void setOnHiddenCallback(std::function<void()> callback) { onHiddenCallback = std::move(callback); }

    Sprite* getBackground() const { return background; }
    /// The pattern inside the panel's frame.
    Sprite* getLocalBg() const { return localBg; }
    VeltoLabel* getTitleLabel() const { return titleLabel; }
    SpriteButton* getCloseButton() const { return closeButton; }
    KeyTargetsPackage& getKeyTargetsPackage() { return keyPackage; }

protected:
    struct PanelStyle {
        const char* backgroundFrame;
        const char* patternFrame;
        Vec2 titlePosition;
        Vec2 closeButtonPosition;
    };

    /// Leaves the window hidden, with its buttons off.
    bool _initWithPanel(const PanelStyle& style);
    /// For a window that brings its own panel, without a title or a close button.
    bool _initWithBackground(Sprite* content, uint8_t dimming = 128);
    /// The pop-in has ended.
    virtual void _onShown();
    virtual void _onHidden();
    /// Gets the touches that miss the buttons while the window shows; true keeps them from what lies below.
    virtual bool onTouchBegan(Touch*, Event*) { return true; }

    std::function<void()> onHiddenCallback;
    Sprite* background = nullptr;
    Sprite* localBg = nullptr;
    KeyTargetsPackage keyPackage;
    SpriteButton* closeButton = nullptr;
    VeltoLabel* titleLabel = nullptr;
    RefPtr<TouchListener> touchBlocker;

private:
    void _addTitle(Vec2 position);
    void _addCloseButton(Vec2 position);
    void _addTouchBlocker();
};
