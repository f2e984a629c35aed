#pragma once

#include "engine/scene/Node.h"

class Sprite;
class SpriteButton;

/// The chest that a broken chest block leaves on the grid, until the round is over or the player waves it away.
class ChestGhost : public Node {
public:
    /// The global event of its coming (id 1) and its going (id 0), with the ghost as data.
    static constexpr char kEvent[] = "ChestEvent";

    static ChestGhost* create() { return createRef<ChestGhost>(); }
    bool init() override;

    void goOut();
    void goDelete();
    /// With all input off, the chest flies to a position in `target`; the ghost goes.
    void goBeRobed(Node* target, Vec2 targetPosition, std::function<void()> onArrive);
    Sprite* getChestSprite() const { return chestSprite; }

private:
    void _fly(Node* target, Vec2 targetPosition, const std::function<void()>& onArrive);

    Sprite* chestSprite = nullptr;
    SpriteButton* closeButton = nullptr;
};
