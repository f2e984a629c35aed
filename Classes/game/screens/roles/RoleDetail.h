#pragma once

#include "game/screens/roles/InfoDetail.h"

struct RoleInfo;

/// The panel of the role in the slot. A role that waits to be rescued is revealed step by step as the player collects.
class RoleDetail : public InfoDetail {
public:
    using Callback = std::function<void(RoleInfo*)>;
    /// What the button may ask for.
    struct Callbacks {
        Callback use;
        Callback unlock;
        Callback gift;
        Callback signIn;
        Callback rescueWithHelmet;
        Callback rescueWithGems;
    };

    static RoleDetail* create();
    bool init() override;
    void setCallbacks(Callbacks value) { callbacks = std::move(value); }

    void refreshInfo(RoleInfo* info);
    RoleInfo* getRoleInfo() const { return role; }
    void goUse() override;
    void goBuy() override;

private:
    void _call(const Callback& callback) const;
    void _onUse() { _call(callbacks.use); }
    void _onUnlock() { _call(callbacks.unlock); }
    void _onGift() { _call(callbacks.gift); }
    void _onComboLogin() { _call(callbacks.signIn); }
    void _onRescueWithHelmet() { _call(callbacks.rescueWithHelmet); }
    void _onRescueWithGems() { _call(callbacks.rescueWithGems); }

    RoleInfo* role = nullptr;
    Callbacks callbacks;
};
