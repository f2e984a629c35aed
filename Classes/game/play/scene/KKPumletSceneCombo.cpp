// The two combos: blocks broken in a round, and hits in a volley.
#include "game/common/Sound.h"
#include "game/model/UserInfo.h"
#include "game/play/chests/KKPumletItemBarUI.h"
#include "game/play/feedback/ComboUI.h"
#include "game/play/feedback/HitComboUI.h"
#include "game/play/role/SpineRole.h"
#include "game/play/scene/KKPumletScene.h"

namespace {

constexpr int kLeastCombo = 3;
constexpr int kHitComboFirstLevel = 50;

/// From 1 to 4 for a combo that is cheered, else 0.
int cheerFor(int brokenCells) {
    if (brokenCells >= 10) return brokenCells % 5 == 0 ? 4 : 0;
    return brokenCells == 3 ? 1 : brokenCells == 5 ? 2 : brokenCells == 8 ? 3 : 0;
}

}  // namespace

void KKPumletScene::_checkCombo(int brokenCells) {
    _bestBrokenCombo = std::max(_bestBrokenCombo, brokenCells);
    int& bestToday = _userInfo->getTaskRecord()[TaskCounter::BestCombo];
    bestToday = std::max(bestToday, brokenCells);

    if (const int cheer = cheerFor(brokenCells)) {
        SpineRole::stopSay();
        _role->sayCombo(cheer);
        playSound("se_lianji" + std::to_string(cheer), true);
    }
    if (brokenCells >= kLeastCombo) _comboUI->setCombo(brokenCells);
}

void KKPumletScene::_checkToUpdateComboHit() {
    if (getLevel() < kHitComboFirstLevel) return;
    // The two share a corner of the screen.
    if (!_hitComboUI->isShown() && !_itemBar->getShowState()) {
        _hitComboUI->goOut();
    } else {
        _hitComboUI->goBoom();
    }
}
