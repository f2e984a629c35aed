#pragma once

#include <unordered_map>

#include "engine/scene/Node.h"

class SpineRole;
class Sprite;
struct BallInfo;
struct RoleInfo;

/// A role in the role screen's list. It borrows the role's figure, which moves from cell to cell as they are recycled.
class RoleCell : public Node {
public:
    using Figures = std::unordered_map<int, RefPtr<SpineRole>>;
    static constexpr Size kSize{150, 185};

    /// The role screen's figures, by role id.
    static inline Figures* roles = nullptr;

    /// Null gives an empty cell.
    static RoleCell* create(RoleInfo* info);
    using Node::init;
    virtual bool init(RoleInfo* info);

    void setWithRoleInfo(RoleInfo* info);
    /// Shows whether the role is owned, and leaves the figure as it is.
    void refreshBackground();
    /// The figure shows off, and greets the player if it stays in the slot.
    void activeRole();
    void inActiveRole();
    void removeRole();
    void resumeRoleAction();

    void setIndex(int value) { index = value; }
    int getIndex() const { return index; }
    int getID() const;
    RoleInfo* getRoleInfo() const { return roleInfo; }
    /// The background, on which the figure stands.
    Sprite* getRoleSprite() const { return background; }
    SpineRole* getRole() const { return figure; }

private:
    enum class Pose { Unset, Waiting, Showing };

    Sprite* background = nullptr;
    SpineRole* figure = nullptr;
    RoleInfo* roleInfo = nullptr;
    Pose pose = Pose::Unset;
    int index = -1;
};

/// A ball in the role screen's list. It bounces while it is in the slot.
class BallCell : public Node {
public:
    static constexpr Size kSize{130, 140};

    /// Null gives an empty cell.
    static BallCell* create(BallInfo* info);
    using Node::init;
    virtual bool init(BallInfo* info);

    void setWithBallInfo(BallInfo* info);
    void setActive(bool on);
    bool isActive() const { return active; }

    void setIndex(int value) { index = value; }
    int getIndex() const { return index; }
    int getID() const;
    BallInfo* getBallInfo() const { return ballInfo; }
    Sprite* getBallBk() const { return background; }

private:
    Sprite* background = nullptr;
    Sprite* ball = nullptr;
    BallInfo* ballInfo = nullptr;
    int index = -1;
    bool active = false;
};
