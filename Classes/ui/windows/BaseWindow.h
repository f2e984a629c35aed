#pragma once

#include <cstdint>
#include <functional>

#include "engine/widgets/Layout.h"
#include "ui/keys/KeyTargetsPackage.h"

class ShieldLayer;
class Sprite;
class SpriteButton;
class VeltoLabel;

/// A modal window: a shield over the screen, and content that comes and goes with an effect. Its buttons work only
/// while it is shown. A subclass builds its content in `_addUIItems`; the opener adds the window to a parent and
/// calls `showUp`.
class BaseWindow : public Layout {
public:
    enum class WindowState : int8_t { Hiding = 0, Hidden = 1, Showing = 2, Shown = 3 };

    /// Named for the way the content moves, coming or going.
    enum class WindowSwitchMode : uint8_t {
        Grow = 0,
        Shrink = 1,
        MoveUp = 2,
        MoveDown = 3,
        MoveLeft = 4,
        MoveRight = 5,
        FadeGrow = 6,
        FadeShrink = 7,
    };

    bool init() override;

    /// Ignored unless the window is hidden and has a parent.
    virtual void showUp();
    /// Ignored unless the window is shown.
    virtual void hideDown();
    void setOnShowUpCallback(std::function<void()> callback) { onShowUpCallback = std::move(callback); }
    void setOnHideDownCallback(std::function<void()> callback) { onHideDownCallback = std::move(callback); }
    /// The window then removes itself 0.4 s after it has hidden.
    void setRemoveWhenHideDownEnabeld(bool remove) { removeWhenHidden = remove; }

    void setShowUpAndHideDownDuration(float show, float hide);
    void setWindowSwitchMode(WindowSwitchMode show, WindowSwitchMode hide);
    /// Fades in with a wobble and out with a shrink. Level 0 is fast, 1 medium, any other slow.
    void autoSetWindowSwitchModeToFadeZoom(int level);
    static void setDefaultAutoSetWindowSwitchModeToFadeZoom(bool enabled, int level);

    ShieldLayer* getShieldLayer() const { return shieldLayer; }
    Node* getUIHolder() const { return uiHolder; }
    Sprite* getPanel() const { return panel; }
    VeltoLabel* getTitleLabel() const { return titleLabel; }
    SpriteButton* getCloseButton() const { return closeButton; }
    KeyTargetsPackage& getKeyTargetsPackage() { return keyPackage; }
    WindowState getWindowState() const { return windowState; }

protected:
    /// Adds an empty panel with a title and a close button, none of which has a look yet.
    virtual void _addUIItems();
    virtual void _holderEffectShowUp();
    virtual void _holderEffectHideDown();
    virtual void _hideWithMove(Vec2 target);
    virtual void _hideWithScale(float scale);
    virtual void _hideWithFadeScale(float scale);
    virtual void _showWithMove(Vec2 target);
    virtual void _showWithScale(float scale);
    virtual void _showWithFadeScale(float scale);
    virtual void _onShowUpFinished();
    virtual void _onHideDownFinished();

    ShieldLayer* shieldLayer = nullptr;
    Node* uiHolder = nullptr;  // the root of the content, which the effects animate
    Sprite* panel = nullptr;
    VeltoLabel* titleLabel = nullptr;
    SpriteButton* closeButton = nullptr;
    KeyTargetsPackage keyPackage;
    std::function<void()> onHideDownCallback;
    std::function<void()> onShowUpCallback;
    float showDuration = 0.15f;
    float hideDuration = 0.12f;
    WindowState windowState = WindowState::Hidden;
    WindowSwitchMode showMode = WindowSwitchMode::Grow;
    WindowSwitchMode hideMode = WindowSwitchMode::Shrink;
    bool removeWhenHidden = false;

private:
    Vec2 _centre() const;
    Vec2 _offScreenOffset(WindowSwitchMode mode) const;
    void _runEffect(Action* action);
    void _fadeOutLate();

    static inline bool m_isDefaultAutoSetWindowToFadeZoom = false;
    static inline int m_defaultAutoSetWindowToFadeZoomSpeedLevel = 2;
};
