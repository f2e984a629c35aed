// The windows that offer the player something for gold or a video in the middle of a game.
#include <algorithm>

#include "game/model/UserInfo.h"
#include "game/play/role/SpineRole.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/play/tools/BuyItemWindowUI.h"
#include "game/play/tools/ItemSelector.h"
#include "game/play/tools/ItemSelectorCell.h"
#include "game/screens/gold/AimLineWindowUI.h"
#include "game/screens/gold/GoldMultiWindowUI.h"
#include "game/screens/shops/TryPlayWindowUI.h"

// Runs the offers that interrupt a game and hands each window a callback for what comes after it.
// At the start, the pending flag is cleared and the aim line offer follows, or its gain is given
// at once, and both ways meet in _afterAimLineOffer, which opens the round for input. _tryPlay
// notes the type and id of a loan, and popUpTryBuyWindow reads them again before the result
// window.
void KKPumletScene::popUpTryPlayWindow() {
    if (std::exchange(_tryPlayPending, false)) popUpAimLineWindow();
}

void KKPumletScene::popUpAimLineWindow() {
    if (_userInfo->isForeverDoubleLine()) {
        gainluckyItemExtraAimLine(500);
        _afterAimLineOffer();
    } else {
        _showOverPlay(createRef<AimLineWindowUI>(), [this] { _afterAimLineOffer(); });
    }
}

void KKPumletScene::_afterAimLineOffer() {
    _saveGame();
    if (_userInfo->isFirstPlay()) _userInfo->breakFirstPlay();
    _roundReady = true;
    _keyPackage.resumeKeyListener();
    if (_userInfo->getMaxLevel() == 1 && getLevel() == 1) startGuide();
}

// A tool may have been selected with none in stock. If that is still so when the shop closes, the
// selection is dropped, so no empty tool stays armed.
void KKPumletScene::popUpBuyItemWindow() {
    _showOverPlay(createRef<BuyItemWindowUI>(), [this] {
        ItemSelectorCell* tool = _toolSelector->getSelectedCell();
        if (!tool || tool->getCount() <= 0) _toolSelector->stopAll();
    });
}

void KKPumletScene::popUpGoldMultiWindow() {
    _showOverPlay(createRef<GoldMultiWindowUI>());
}

// Only an item that was tried, can be found and is still locked is offered. Both ways end in
// popUpGameResultWindow.
void KKPumletScene::popUpTryBuyWindow() {
    const bool roleOnLoan = _tryType == kTryRole && _userInfo->findRole(_tryId) && !_userInfo->checkRoleUnlock(_tryId);
    const bool ballOnLoan = _tryType == kTryBall && _userInfo->findBall(_tryId) && !_userInfo->checkBallUnlock(_tryId);
    if (!roleOnLoan && !ballOnLoan) return popUpGameResultWindow();

    auto* window = createRef<TryPlayWindowUI>();
    _uiLayer->addChild(window);
    window->setOnHiddenCallback([this] { popUpGameResultWindow(); });
    window->showUpForBuy(_tryType, _tryId);
}

void KKPumletScene::_tryPlay(int type, int id) {
    _tryType = type;
    _tryId = id;
    if (type == kTryRole) {
        // Read before the old role goes, so that the new one stands in the same place.
        const Vec2 position = _role->getPosition();
        _role->removeFromParent();
        _addRole(id, position);
        // With oriBall 1 and a start at layer 10 this gives 1 + 9 = 10 balls. The lower bound
        // keeps a start level of 0 from taking one away.
        _handBalls = _roleInfo->skill->oriBall + std::max(0, _chosenStartLevel - 1);
        _roundBalls = _restBalls = _handBalls;
        // One of them is in the hand already.
        _ballsToCreate = _handBalls - 1;
        _criticalTail = _roleInfo->skill->criticalBall;
        _refreshRestBallsLabel(false);
    } else if (type == kTryBall) {
        // Both ids change, or _checkToChangeBall would go back to the earlier selection in the
        // next round.
        _ballId = _selectedBallId = id;
        _replaceBufferBall();
    }
}
