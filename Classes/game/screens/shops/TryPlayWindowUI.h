#pragma once

#include "ui/windows/BaseWindowUI.h"

class SpineRole;

/// Presents one role or ball, either to buy for gold or to try for a game.
class TryPlayWindowUI : public BaseWindowUI {
public:
    enum Type : int { kNone = 0, kRole = 1, kBall = 2 };
    using TryCallback = std::function<void(int type, int id)>;

    bool init() override;

    /// The role or ball must be in its table.
    void showUpForBuy(int itemType, int itemId);

    /// Chooses today's trial among what the player lacks, and gives its type: `kNone` when there is no trial to have.
    static int getTryTypeID();
    static void checkToLoadTryRoleVoice();
    /// Offers what `getTryTypeID` has chosen, which uses up today's trial. Does nothing when it chose none.
    void showUpForTry();
    void setTryCallback(TryCallback callback) { tryHook = std::move(callback); }

private:
    void _addButtons();
    void _addLabels();
    void _load(int itemType, int itemId);
    void _loadRole(int roleId);
    void _loadBall(int ballId);
    void _describe(const char* kindTextId, const std::string& name, const std::string& details);

    void _loadBuyButtons();
    void _loadTryButtons();
    void _setAction(const char* textId, float titleHeight, std::function<void()> onClick);
    void _addPrice();
    int _getPrice() const;
    void _onBuy();
    void _onTry();

    static inline int m_tryType = kNone;
    static inline int m_tryID = 0;

    TryCallback tryHook;
    int type = kNone;
    int id = 0;
    SpriteButton* actionButton = nullptr;
    SpriteButton* leaveButton = nullptr;
    VeltoLabel* kindLabel = nullptr;
    VeltoLabel* nameLabel = nullptr;
    VeltoLabel* detailsTitle = nullptr;
    VeltoLabel* detailsLabel = nullptr;
    SpineRole* figure = nullptr;
    Sprite* ball = nullptr;
    Sprite* shadow = nullptr;
};
