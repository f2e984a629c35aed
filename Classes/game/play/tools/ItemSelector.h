#pragma once

#include <map>

#include "engine/scene/Node.h"

class ItemSelectorCell;

/// The tool bar, which slides out from under the top bar. It stays while a tool is selected, and otherwise slides back
/// after a while. Its cells are named "Hammer", "Eye", "Thunder" and "Water".
class ItemSelector : public Node {
public:
    static ItemSelector* create() { return createRef<ItemSelector>(); }
    bool init() override;
    void update(float dt) override;

    void show();
    /// Also deselects the tool.
    void hide();
    void switchShowHide() { _switchState ? hide() : show(); }
    bool getSwitchState() const { return _switchState; }
    void delayHide();
    void setDelayHideTime(float seconds) { _delayHideTime = seconds; }
    void setDoNotGoHideAuto(bool stay);

    void stopAll();
    void setEnable(bool enabled);
    const std::map<std::string, ItemSelectorCell*>& getCells() const { return _cells; }
    ItemSelectorCell* getCell(const std::string& name) const { return _cells.at(name); }
    bool isCellStarted(const std::string& name) const;
    /// Null when no tool is selected.
    ItemSelectorCell* getSelectedCell() const;

private:
    void _addCell(ItemSelectorCell* cell);
    void _slideTo(float y, bool enableAfterwards);

    std::map<std::string, ItemSelectorCell*> _cells;
    Node* _container = nullptr;
    bool _switchState = false;
    bool _doNotGoHideAuto = false;
    float _delayHideTime = 2.7f;
};
