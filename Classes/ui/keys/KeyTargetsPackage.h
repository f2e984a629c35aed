#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/Event.h"
#include "ui/keys/KeyTargetsPackageDelegate.h"

class CustomKeyEvent;
class EventDispatcher;
class EventListener;
class Node;

/// The buttons of one window or screen, which holds the package by value. Direction keys move a selection among
/// them, Enter presses the selected one and Back the back-key button; the owner also switches them off and on
/// together. The package owns neither its buttons nor its child packages, and keeps both in the order they came.
///
/// In automatic mode only the topmost shown package hears keys. Otherwise a package starts paused and its owner
/// resumes it.
class KeyTargetsPackage {
public:
    enum class Direction : uint8_t { Left = 0, Right = 1, Up = 2, Down = 3 };

    /// How the nearest button in a direction is chosen. `Axis` takes the least sideways offset, `Distance` the
    /// least distance, `LineFirst` a button in the same row or column before any other; `RowFirst` and
    /// `ColumnFirst` are `LineFirst` one way and `Distance` the other. The `KeepLine` forms would rather wrap round
    /// than leave the line.
    enum class SearchMethod : int8_t {
        Axis = 0,
        LineFirst = 1,
        Distance = 2,
        ColumnFirst = 3,
        RowFirst = 4,
        AxisKeepLine = 5,
        LineFirstKeepLine = 6,
        DistanceKeepLine = 7,
        ColumnFirstKeepLine = 8,
        RowFirstKeepLine = 9,
    };

    using Delegate = KeyTargetsPackageDelegate;
    struct Target {
        Delegate* delegate;
        Node* node;
    };
    using Targets = std::vector<Target>;
    using PreCallback = std::function<bool(KeyTargetsPackage*, CustomKeyEvent*)>;
    using ExtraCallback = std::function<void(KeyTargetsPackage*, CustomKeyEvent*)>;
    using PackageCallback = std::function<void(KeyTargetsPackage*)>;

    KeyTargetsPackage();
    /// A button belongs to one package, so a copy starts empty.
    KeyTargetsPackage(const KeyTargetsPackage&) : KeyTargetsPackage() {}
    KeyTargetsPackage& operator=(const KeyTargetsPackage&) = delete;
    ~KeyTargetsPackage();

    // Buttons. "Merged" takes in the buttons of all descendant packages.

    /// Adds a button at the end, taking it out of any package that holds it.
    void pushBackButton(Delegate* delegate, Node* node);
    /// For a button that is its own node.
    template <class Button>
    void pushBackButton(Button* button) {
        pushBackButton(button, button);
    }
    void removeButton(Delegate* delegate);
    void removeAllButtons();
    bool checkIfExistButton(const Delegate* delegate) const;
    const Targets& getTargetsMap() const { return targets; }
    Targets getMergedTargetsMap() const;
    std::vector<RefPtr<Node>> getButtons() const;
    Node* getButtonByName(const std::string& name) const;
    Node* getButtonByTag(int tag) const;
    Node* getButtonByLogicPos(int x, int y) const;
    void setButtonsEnabled(bool enabled);
    void setButtonsEnabledMerged(bool enabled);

    // Selection. A button that is no member is ignored; null selects nothing.

    void setSelectedButton(Delegate* delegate);
    void setSelectedButtonMerge(Delegate* delegate);
    Delegate* getSelectedButtonDelegate() const { return selected; }
    /// Null also when the selection belongs to a child package.
    Node* getSelectedButton() const;
    void clearAllButtonsSelectedStatus();
    void clearAllButtonsSelectedStatusMerge();
    /// Makes the buttons agree with the package's selection.
    void refreshSelectedButtonBySetting();
    /// Makes the first button that says it is selected the one selection.
    void refreshSelectedButtonByCurrentStatus();
    /// The button that the back key presses; it need not be a member.
    void setBackButtonCallbackButton(Delegate* delegate) { backButton = delegate; }

    // Keys.

    void sendKeyForButtons(KeyCode keyCode, bool pressed);
    /// Asked first for every key event; false swallows the event.
    void setButtonPreCallback(PreCallback callback) { preCallback = std::move(callback); }
    const PreCallback& getButtonPreCallback() const { return preCallback; }
    /// Told after every key event, also releases and while the package is paused.
    void setButtonExtraCallback(ExtraCallback callback) { extraCallback = std::move(callback); }
    const ExtraCallback& getButtonExtraCallback() const { return extraCallback; }
    /// How long Enter and Back hold their button down.
    void setButtonCallbackDelayTime(float seconds) { buttonCallbackDelay = seconds; }
    void setButtonsDirectionLooped(bool looped) { directionsLooped = looped; }
    void setButtonSearchMethod(SearchMethod method) { searchMethod = method; }
    SearchMethod getButtonSearchMethod() const { return searchMethod; }
    /// Gives `from` back when there is nowhere to go.
    Delegate* getNearestButtonWithDirection(Delegate* from, Direction direction) const;
    /// Tries left, right, up and down, in that order.
    Delegate* getNearestButtonWithRandomDirection(Delegate* from) const;

    // Pausing, by hand and by the automatic management.

    void pauseKeyListener();
    void resumeKeyListener();
    bool isPausedKeyListener() const { return manuallyPaused || (m_isAutoManaged && automaticallyPaused); }
    bool isManualPausedKeyListener() const { return manuallyPaused; }
    void showUp();
    void hideDown();
    bool isShown() const { return shown; }
    void setZOrder(int zOrder);
    int getZOrder() const { return zOrder; }

    static void setAutoManaged(bool managed) { m_isAutoManaged = managed; }
    static bool isAutoManaged() { return m_isAutoManaged; }
    static KeyTargetsPackage* getCurrentTopPackage() { return m_currentTopPackage; }
    static void setOnPackagePauseCallback(PackageCallback callback) { m_onPackagePauseCallback = std::move(callback); }
    static void setOnPackageResumeCallback(PackageCallback callback) {
        m_onPackageResumeCallback = std::move(callback);
    }

    // Child packages.

    void addChildPackage(KeyTargetsPackage* child);
    void removeChildPackage(KeyTargetsPackage* child);
    void removeChildPackageByName(const std::string& name);
    void removeAllChildrenPackages();
    void removeFromParentPackage();
    KeyTargetsPackage* getChildPackageByName(const std::string& name) const;
    KeyTargetsPackage* getParentPackage() const { return parent; }
    KeyTargetsPackage* getRootPackage();
    const std::vector<KeyTargetsPackage*>& getChildrenPackages() const { return children; }
    void setName(const std::string& newName) { name = newName; }
    const std::string& getName() const { return name; }

private:
    friend class KeyTargetsPackageDelegate;

    static void _forgetEverywhere(Delegate* delegate);
    static void _refreshTopPackage();

    void _select(Delegate* delegate);
    void _unselectAll(const Targets& buttons);
    void _onCustomKeyPress(EventCustom* event);
    void _sendKeyForButtons(CustomKeyEvent* event);
    void _actOnKey(KeyCode keyCode);
    void _moveSelection(Direction direction);
    void _pauseAutomatically();
    void _resumeAutomatically();
    void _onPaused();
    void _onResumed();

    static inline bool m_isAutoManaged = true;
    static inline int m_zOrderIDForGlobal = 0;
    static inline KeyTargetsPackage* m_currentTopPackage = nullptr;
    static inline std::vector<KeyTargetsPackage*> m_keyPackages;
    static inline PackageCallback m_onPackagePauseCallback;
    static inline PackageCallback m_onPackageResumeCallback;

    float buttonCallbackDelay = 0.15f;
    RefPtr<EventDispatcher> eventDispatcher;
    RefPtr<EventListener> keyListener;
    Delegate* selected = nullptr;
    Delegate* backButton = nullptr;
    Targets targets;
    bool directionsLooped = true;
    PreCallback preCallback;
    ExtraCallback extraCallback;
    bool manuallyPaused = !m_isAutoManaged;
    SearchMethod searchMethod = SearchMethod::LineFirst;
    std::vector<KeyTargetsPackage*> children;
    KeyTargetsPackage* parent = nullptr;
    std::string name;
    bool shown = false;
    bool automaticallyPaused = true;
    int zOrder = 0;
    int showOrder = 0;
};
