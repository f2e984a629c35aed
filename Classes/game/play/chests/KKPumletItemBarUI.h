#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "game/play/chests/ChestType.h"

class Animation;
class ChestIconButton;
class Sprite;

/// Up to three chest rewards that wait on the floor until the player taps them. It sinks away during a volley.
class KKPumletItemBarUI : public Node {
public:
    using Callback = std::function<void()>;

    /// The burst with which an item goes.
    static Animation* burstAnimation();
    /// The bar that was made last, while it lives.
    static KKPumletItemBarUI* getInstance() { return m_instance; }

    ~KKPumletItemBarUI() override;
    bool init() override;

    /// A won icon that is a child of the bar already. When the bar is full it bursts.
    void addBarItem(ChestIconButton* icon);
    /// An item of a saved game.
    void addBarItem(int type);
    const std::vector<ChestIconButton*>& getBarButtonList() const { return _barButtonList; }

    void selectItem(ChestIconButton* button);
    bool getSelectState() const { return _selectState; }
    ChestType getSelectType() const;
    /// Uses up the selected item.
    void useItem_end();

    void changeDirection(bool fromTheLeft);
    void lockUI() { _setButtonsEnabled(false); }
    void unlockUI() { _setButtonsEnabled(true); }
    void showUp();
    void hideDown();
    bool getShowState() const { return _showState; }

    // What the scene does for the items.
    void setOnBallBoomItem(Callback callback) { _onBallBoomItem = std::move(callback); }
    void setOnRushTimeItem(Callback callback) { _onRushTimeItem = std::move(callback); }
    void setShowUpSelectLayer(Callback callback) { _showUpSelectLayer = std::move(callback); }
    void setHideDownSelectLayer(Callback callback) { _hideDownSelectLayer = std::move(callback); }
    void setShowUpSelectblock(Callback callback) { _showUpSelectblock = std::move(callback); }
    void setHideDownSelectblock(Callback callback) { _hideDownSelectblock = std::move(callback); }

private:
    Vec2 _slot(size_t index) const;
    void _keep(ChestIconButton* icon);
    void _setButtonsEnabled(bool enabled);
    void _select(ChestIconButton* button);
    void changeCircle(ChestIconButton* button);
    void upDataBarItem();
    void _burst(Vec2 position, float delay, Callback afterwards);

    static inline KKPumletItemBarUI* m_instance = nullptr;

    std::vector<ChestIconButton*> _barButtonList;
    ChestIconButton* _selectedButton = nullptr;
    Sprite* _circle = nullptr;
    bool _showState = true;
    bool _fromTheLeft = true;
    bool _selectState = false;
    Callback _onBallBoomItem, _onRushTimeItem;
    Callback _showUpSelectLayer, _hideDownSelectLayer;
    Callback _showUpSelectblock, _hideDownSelectblock;
};
