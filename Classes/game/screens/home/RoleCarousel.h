#pragma once

#include "ui/buttons/SpriteButton.h"
#include "ui/scroll/ScrollContainer.h"
#include "ui/scroll/ScrollContainerCell.h"

class ScrollInnerContainerNormal;
class SpineRole;

/// A role's figure as a button.
class SpriteButtonSpineRole : public SpriteButton {
public:
    static SpriteButtonSpineRole* create();
    using SpriteButton::init;
    bool init() override;
    /// When scheduled, changes between waiting and showing off now and then.
    void update(float dt) override;

    void setRoleID(int id);
    /// A figure that is not shown off waits.
    void setShow(bool show);

private:
    SpineRole* figure = nullptr;
    float elapsed = 0;
    bool shown = false;
};

class HomeRoleSelectCell : public ScrollContainerCell {
public:
    static constexpr Size kSize{160, 218};

    bool init() override;

    void setID(int id);
    int getID() const { return roleId; }
    Node* getScaleNode() const { return scaleNode; }
    SpriteButtonSpineRole* getButton() const { return roleButton; }

private:
    Node* scaleNode = nullptr;
    SpriteButtonSpineRole* roleButton = nullptr;
    int roleId = 0;
};

/// The player's roles in a row. The one that is dragged to the middle becomes the role to play with.
class RoleCarousel : public ScrollContainer {
public:
    using ScrollContainer::init;
    /// `onClick` runs for a tap on the role in the middle.
    bool init(SpriteButton::Callback onClick);

    /// Adds the roles that are new, and brings the player's to the middle.
    void refresh();

private:
    HomeRoleSelectCell* _cellAt(int index) const;
    void _addMissingCells();
    /// Sizes and fades the cells by their distance from the middle.
    void _shapeCells();
    void _onChange();

    ScrollInnerContainerNormal* row = nullptr;
    SpriteButton::Callback onRoleClick;
};
