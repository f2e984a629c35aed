#pragma once

#include <functional>

class KeyTargetsPackage;
class Node;

/// What a key package needs of a button: a place in the navigation grid, a selected state and a way to press it.
class KeyTargetsPackageDelegate {
public:
    /// A cell of the grid that the window's author lays over its buttons: x grows to the right, y upwards.
    struct LogicPosition {
        int x = 0;
        int y = 0;

        float distancePow(const LogicPosition& other) const;
        bool operator==(const LogicPosition&) const = default;
    };
    using SelectionCallback = std::function<void(KeyTargetsPackage*)>;

    KeyTargetsPackageDelegate() = default;
    KeyTargetsPackageDelegate(const KeyTargetsPackageDelegate&) = delete;
    KeyTargetsPackageDelegate& operator=(const KeyTargetsPackageDelegate&) = delete;
    /// Every package forgets the button, also one that only had it on its back key.
    virtual ~KeyTargetsPackageDelegate();

    /// Acts as if clicked: pressed now, released after `delay` seconds.
    virtual void activeButton(float delay) = 0;
    virtual void setActiveEnabled(bool enabled) = 0;
    virtual void onSelected(KeyTargetsPackage* package) = 0;
    virtual void onUnselected(KeyTargetsPackage* package) = 0;
    /// A hook for buttons that load something ahead of being selected.
    virtual void preload(int, const char*) {}

    /// Runs the matching callback and handler on every call, changed or not.
    virtual void setSelectedStatus(bool selected, KeyTargetsPackage* package);
    virtual bool isSelected() const { return selected; }
    virtual LogicPosition& getLogicPosition() { return logicPosition; }
    virtual void setLogicPosition(int x, int y) { logicPosition = {x, y}; }
    virtual void setKeyTargetsPackage(KeyTargetsPackage* package) { keyPackage = package; }
    KeyTargetsPackage* getKeyTargetsPackage() const { return keyPackage; }
    /// The node that was given with this button to `pushBackButton`.
    Node* getKeyTargetNode() const { return keyTargetNode; }

    void setOnSelectedCallback(SelectionCallback callback) { onSelectedCallback = std::move(callback); }
    void setOnUnselectedCallback(SelectionCallback callback) { onUnselectedCallback = std::move(callback); }
    /// Direction keys pass over an excluded button.
    void setExcludedFromSearch(bool excluded) { excludedFromSearch = excluded; }
    bool isExcludedFromSearch() const { return excludedFromSearch; }

private:
    friend class KeyTargetsPackage;

    SelectionCallback onSelectedCallback;
    SelectionCallback onUnselectedCallback;
    LogicPosition logicPosition;
    bool selected = false;
    bool excludedFromSearch = false;
    KeyTargetsPackage* keyPackage = nullptr;
    Node* keyTargetNode = nullptr;
};
