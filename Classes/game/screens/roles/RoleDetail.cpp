/*
 * Fills the panel under the role carousel and turns its button presses into callbacks. refreshInfo
 * stores the role, decides how much of its text may be read, and picks the state from whether the
 * role is in use and unlocked. goUse and goBuy put the matching action on the button, and a press
 * ends in _call, which hands the stored role on. goBuy reads that role, so refreshInfo has to
 * store one first.
 */
#include "game/screens/roles/RoleDetail.h"

#include "game/common/Buttons.h"
#include "game/model/UserInfo.h"
#include "ui/text/VeltoLabel.h"

namespace {

// Both default to true, so returning {} means that nothing is held back.
struct Revealed {
    bool name = true;
    bool details = true;
};

Revealed revealedOf(const RoleInfo& role) {
    const UserInfo* user = UserInfo::getInstance();
    if (user->checkRoleUnlock(role.id)) return {};
    if (role.getMethod == GetMethod::RoleHelmets) return {user->getHelmetCount() >= 3, user->getHelmetCount() >= 4};
    if (role.getMethod == GetMethod::RoleGems) return {user->getGemsCount() >= 30, user->getGemsCount() >= 70};
    return {};
}

}  // namespace

RoleDetail* RoleDetail::create() {
    return createRef<RoleDetail>();
}

bool RoleDetail::init() {
    if (!InfoDetail::init()) return false;
    titleLabel->setStringWithID("role_2");
    return true;
}

void RoleDetail::refreshInfo(RoleInfo* info) {
    role = info;
    const Revealed revealed = revealedOf(*role);
    nameLabel->setString(revealed.name ? role->skill->skillName : "???");
    description->setString(revealed.details ? role->skill->skillDetails : "??????");

    const UserInfo* user = UserInfo::getInstance();
    _goToState(user->getRoleID() == role->id, user->checkRoleUnlock(role->id));
}

void RoleDetail::goUse() {
    InfoDetail::goUse();
    button->setCallback([this] { _onUse(); });
}

void RoleDetail::goBuy() {
    InfoDetail::goBuy();
    const UserInfo* user = UserInfo::getInstance();
    switch (role->getMethod) {
        case GetMethod::RoleHelmets:
            _showRescueCount("ads_box_icon_18.png", user->getHelmetCount(), GlobalSetting::GS_HELMET_COUNT_EXCHANGE);
            return _setButton("ex_role_rescue", [this] { _onRescueWithHelmet(); });
        case GetMethod::RoleGems:
            _showRescueCount("p_gem_icon.png", user->getGemsCount(), GlobalSetting::GS_GEMS_COUNT_EXCHANGE);
            return _setButton("ex_role_rescue", [this] { _onRescueWithGems(); });
        default:
            return _offerSharedWay(role->getMethod, role->price,
                                   {.signIn = [this] { _onComboLogin(); },
                                    .gift = [this] { _onGift(); },
                                    .unlock = [this] { _onUnlock(); }});
    }
}

void RoleDetail::_call(const Callback& callback) const {
    // An empty callback makes the press do nothing; RoleUI leaves the gift callback null.
    if (callback) callback(role);
}
