#pragma once

#include <vector>

#include "game/screens/roles/RoleCells.h"
#include "ui/windows/PopUpWindow.h"

class BallDetail;
class ItemList;
class RoleDetail;

/// The home screen's window for choosing and getting roles and balls: two carousels, each over the panel of the item
/// in its slot. It lives as long as the home screen, and stands still while it is hidden.
class RoleUI : public PopUpWindow {
public:
    static RoleUI* create();
    RoleUI();
    ~RoleUI() override;
    bool init() override;

    /// Opens on the player's role and ball.
    void showUp() override;
    void hideDown() override;
    /// Follows the slots.
    void update(float dt) override;

    /// Opens the sign-in window over this one, and switches the given keys off until that has hidden.
    void setSignInOpener(std::function<void(KeyTargetsPackage&)> opener) { signInOpener = std::move(opener); }
    /// The game has no bank, so the home screen gives null and `showBank` does nothing.
    void setBank(PopUpWindow* window) { bank = window; }
    void showBank();

    // What the panels' buttons do (RoleUIActions.cpp)

    void useRole(RoleInfo* role);
    void useBall(BallInfo* ball);
    /// With too little gold these offer some instead.
    void unlockRole(RoleInfo* role);
    void unlockBall(BallInfo* ball);
    /// With too few helmets or gems these open their shop instead. A rescue spends nothing.
    void rescueRoleWithHelmet(RoleInfo* role);
    void rescueRoleWithGems(RoleInfo* role);
    /// The banner of a purchase, across the roles or the balls.
    void showFlag(bool isRole);

private:
    void _onHidden() override;

    void _listItems();
    void _addRoleList();
    void _addBallList();
    void _addButtons();
    void _listen();

    void _createRoleCell(Node* tableCell, int index);
    void _setRoleCell(Node* tableCell, int index);
    Size _returnRoleCellSize(int index) const;
    void _createBallCell(Node* tableCell, int index);
    void _setBallCell(Node* tableCell, int index);
    Size _returnBallCellSize(int index) const;

    void _followRoleSlot();
    void _followBallSlot();
    void _refreshRoles();
    void _refreshBalls();
    /// A role that waits to be rescued is a silhouette until the player has made a start on it.
    void _refreshBrightness();
    void _onUserInfoChange(EventCustom* event);
    void _pauseAll();
    void _resumeAll();

    // RoleUIActions.cpp
    void _connectDetails();
    /// False, after offering gold, when the player has too little.
    bool _pay(int price, int shopType, const char* place);
    void _grantRole(const RoleInfo& role, const char* analyticsEvent);
    void _rescue(const RoleInfo& role);
    void _showSignIn();
    void _ShowGoldPromptUI();

    std::vector<RoleInfo*> roles;
    RoleCell::Figures figures;
    ItemList* roleList = nullptr;
    RoleDetail* roleDetail = nullptr;
    RoleCell* currentRoleCell = nullptr;  // the one in the slot; null before the first opening
    int lastRoleIndex = -1;

    std::vector<BallInfo*> balls;
    ItemList* ballList = nullptr;
    BallDetail* ballDetail = nullptr;
    BallCell* currentBallCell = nullptr;
    int lastBallIndex = -1;

    SpriteButton* okButton = nullptr;
    PopUpWindow* bank = nullptr;
    std::function<void(KeyTargetsPackage&)> signInOpener;
};
