// The chest round: from the chest on the grid to its reward in the scene's hands.
#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/play/chests/ChestGhost.h"
#include "game/play/chests/ChestIconButton.h"
#include "game/play/chests/ChestLayer.h"
#include "game/play/chests/KKPumletItemBarUI.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/screens/shops/ShopWindows.h"

namespace {

constexpr int kChestWindowZ = 15;
constexpr int kShopZ = 20;

/// The data of "RobChestIcon", which moves the icon being dealt with, or a new one, into a node.
struct IconHandOver {
    // Set by the one who asks, before the event is sent.
    Node* target = nullptr;
    // Filled in by the handler of the event. It stays null if there was no icon to give.
    ChestIconButton* icon = nullptr;
};

/// Null for a reward that is not an offer.
BaseWindow* createShopFor(ChestType type) {
    switch (type) {
        case kChestThunderBallShop:
            return createRef<ThunderBallShopWindow>();
        case kChestForeverLineShop:
            return createRef<ForeverLineWindow>();
        case kChestGoldShop:
            return createRef<GoldShopWindow>();
        case kChestNoAdsShop:
            return createRef<NoAdsShopWindow>();
        default:
            return nullptr;
    }
}

ChestIconButton* addIconInTheMiddle(Node* layer, int type) {
    const auto& rewards = UserInfo::getInstance()->getChestStaticInfos();
    // Checked before an icon is made, so an unknown type leaves nothing behind in the layer.
    if (!rewards.contains(type)) return nullptr;
    ChestIconButton* icon = ChestIconButton::create();
    icon->setWithChestInfo(&rewards.at(type));
    icon->setPosition(layer->getContentSize().centre());
    layer->addChild(icon, 40);
    return icon;
}

}  // namespace

// What `code` and `data` mean depends on the name. For a ghost, a nonzero code says that it has
// appeared and 0 that it is going. For "RobChestIcon", the code is the chest type of the icon to
// make if none is being dealt with.
void KKPumletScene::_onGlobalEvent(int code, const std::string& name, void* data) {
    if (name == ChestGhost::kEvent) {
        code != 0 ? _onOccurChest(static_cast<ChestGhost*>(data)) : _onDeleteChest(static_cast<ChestGhost*>(data));
    } else if (name == "StartDownLayers") {
        _movePendingChestDown();
    } else if (name == "DealWithChestIcon") {
        _dealWithChestIcon(static_cast<ChestIconButton*>(data));
    } else if (name == "RobChestIcon") {
        ChestIconButton* icon = _dealingChestIcon ? _dealingChestIcon : addIconInTheMiddle(_uiLayer, code);
        auto* handOver = static_cast<IconHandOver*>(data);
        if (!icon || !handOver) return;
        GameUtils::changeNodeParent(icon, handOver->target, true, true);
        handOver->icon = icon;
    }
}

void KKPumletScene::_onOccurChest(ChestGhost* ghost) {
    // One chest waits at a time. A ghost that appears while another is pending is taken off the
    // grid.
    if (pendingChest) return ghost->removeFromParent();
    pendingChest = ghost;
}

void KKPumletScene::_onDeleteChest(ChestGhost* ghost) {
    // The comparison matters: the end of some other ghost must not make the scene forget the one
    // that waits.
    if (ghost == pendingChest) pendingChest = nullptr;
}

void KKPumletScene::_movePendingChestDown() {
    if (!pendingChest) return;
    // The ghost is captured itself, as pendingChest may have changed when the move ends. A ghost
    // that steps from row 1 into row 0 is deleted, and its chest is lost.
    const auto dropAtTheFloor = [ghost = pendingChest] {
        if (GridMapLayer::convertLayerPosToGridPos(ghost->getPosition()).y < 1) ghost->goDelete();
    };
    pendingChest->runAction(Sequence::create(MoveBy::create(0.3f, {0, -GlobalSetting::GS_GRID_SIZE.height}),
                                             CallFunc::create(dropAtTheFloor)));
}

// True only if a chest window was opened. If none can be made, the chest is deleted so that it
// does not come up again in the next round.
bool KKPumletScene::_checkChestRound() {
    if (!pendingChest) return false;
    ChestLayer* window = ChestLayer::create();
    if (!window) {
        pendingChest->goDelete();
        return false;
    }
    _uiLayer->addChild(window, kChestWindowZ);
    // The game is not stopped for a chest, but the keys are the window's.
    _keyPackage.pauseKeyListener();
    window->setOnHideDownCallback([this] { _keyPackage.resumeKeyListener(); });
    // pendingChest is emptied as the ghost is handed over, so a new chest can be taken while the
    // window is open.
    window->startWithRobChest(std::exchange(pendingChest, nullptr));
    return true;
}

void KKPumletScene::_dealWithChestIcon(ChestIconButton* icon) {
    // Set only for the length of this call. The "RobChestIcon" request sent from
    // _dealWithOtherChestIcon() picks up this icon through it; once it is null again, such a
    // request makes a new icon.
    _dealingChestIcon = icon;
    const ChestType type = icon->getChestType();
    // Relies on the shop types standing side by side in the enum, from the thunder ball to the one
    // without ads.
    const bool isOffer = type >= kChestThunderBallShop && type <= kChestNoAdsShop;
    isOffer ? _offerChestShop(icon) : _dealWithOtherChestIcon();
    _dealingChestIcon = nullptr;
}

void KKPumletScene::_offerChestShop(ChestIconButton* icon) {
    GameUtils::changeNodeParent(icon, _uiLayer, true, false);
    icon->setLocalZOrder(kShopZ);
    _roundReady = false;
    // The type is copied because the icon is gone before the callback runs. The round is held
    // until then.
    _chestIconBoom(icon, [this, type = icon->getChestType()] {
        _roundReady = true;
        if (BaseWindow* shop = createShopFor(type)) showChildWindow(_uiLayer, _keyPackage, shop, kShopZ);
    });
}

void KKPumletScene::_dealWithOtherChestIcon() {
    IconHandOver handOver{.target = _itemBar};
    // The event is handled before the call returns, which is why handOver can live on the stack
    // and its icon can be read right after. The type passed here goes unused, because
    // _dealingChestIcon is set.
    GameUtils::dispatchGlobalEvent(kChestRushTime, "RobChestIcon", &handOver);
    ChestIconButton* icon = handOver.icon;
    const ChestType type = icon->getChestType();
    if (!icon->getChestInfo()->isAuto) return _itemBar->addBarItem(icon);
    // Another range over the enum: these types fly to the hand and act on arrival, the other
    // automatic ones burst on the bar.
    if (type >= kChestSuperGravity && type <= kChestHalfBalls) return _auto_goHand(icon);
    _chestIconBoom(
        icon, [this, type, where = _itemBar->convertToWorldSpace(icon->getPosition())] { _useAutoItem(type, where); });
}
