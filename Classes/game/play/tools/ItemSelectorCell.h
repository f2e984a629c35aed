#pragma once

#include "engine/scene/Node.h"

class Event;
class ItemSelector;
class KKPumletScene;
class NumberAtlas;
class Sprite;
class Touch;

/// One tool in the tool bar, with how many of it the player has. A tap selects it, and another deselects it.
class ItemSelectorCell : public Node {
public:
    void setSelector(ItemSelector* selector) { _selector = selector; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isStarted() const { return _started; }

    /// Deselects the other tools.
    void startItem();
    void stopItem();
    void refreshItemCount();
    virtual int getCount() const = 0;

protected:
    /// `icon` names the frames "play_itembt_ICON1.png", idle, and "...2.png", selected.
    bool _initAs(const char* name, const char* icon);
    virtual void _onStarted() = 0;
    virtual void _onStopped() {}

    KKPumletScene* _scene = nullptr;

private:
    void _addGlow();
    void _showSelected(bool selected);
    bool _onTouchBegan(Touch* touch, Event* event);

    ItemSelector* _selector = nullptr;
    Sprite* _ring = nullptr;
    Sprite* _icon = nullptr;
    Sprite* _back = nullptr;
    NumberAtlas* _countAtlas = nullptr;
    std::string _iconStem;
    bool _started = false;
    bool _enabled = false;
};

/// Breaks one block, for a gold coin for every two hits.
class ItemSelectorHammer : public ItemSelectorCell {
public:
    bool init() override { return _initAs("Hammer", "hammer"); }
    int getCount() const override;

private:
    void _onStarted() override;
    void _onStopped() override;
};

/// Shows all hidden numbers.
class ItemSelectorEye : public ItemSelectorCell {
public:
    bool init() override { return _initAs("Eye", "eye"); }
    int getCount() const override;

private:
    void _onStarted() override;
    void _onStopped() override;
};

/// Breaks a whole row.
class ItemSelectorThunder : public ItemSelectorCell {
public:
    bool init() override { return _initAs("Thunder", "flash"); }
    int getCount() const override;

private:
    void _onStarted() override;
};

/// Makes a volley critical.
class ItemSelectorWater : public ItemSelectorCell {
public:
    bool init() override { return _initAs("Water", "power"); }
    int getCount() const override;

private:
    void _onStarted() override;
};
