/*
 * Dims the screen and pops up a prize on a turning backdrop. A gift is built hidden and deaf to
 * touches; it must be added to a parent before showUp, which places it through that parent. A tap
 * or a three-second timer then leads to hideDown, which shrinks the prize and removes the layer.
 * Both scalings carry the same tag, and hideDown uses it as a lock.
 */
#include "game/screens/gold/GoldGiftUI.h"

#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "game/common/Labels.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"

namespace {

constexpr int kPopTag = 22;
constexpr char kAutoHide[] = "HideDown";

void present(Node* parent, GoldGiftUI* gift) {
    if (!gift) return;
    parent->addChild(gift, 9999);
    gift->showUp();
}

}  // namespace

GoldGiftUI* GoldGiftUI::create(int gold) {
    return createRef<GoldGiftUI>(gold);
}

GoldGiftUI* GoldGiftUI::createWithBall(int ballId) {
    auto* gift = makeRef<GoldGiftUI>();
    return gift->initWithBall(ballId) ? gift : nullptr;
}

void GoldGiftUI::showGoldGift(Node* parent, int gold) {
    present(parent, create(gold));
}

void GoldGiftUI::showBall(Node* parent, int ballId) {
    present(parent, createWithBall(ballId));
}

bool GoldGiftUI::init() {
    if (!initWithColor(Color4B(0, 0, 0, 128))) return false;
    holder = Node::create();
    holder->setNormalizedPosition(Anchor::kCentre);
    holder->setScale(0);
    addChild(holder);
    addSprite(holder, "home_hdjb_bg.png", {})->runAction(RepeatForever::create(RotateBy::create(8, 360.f)));

    touchListener = TouchListener::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](Touch*, Event*) {
        hideDown(0);
        return true;
    };
    // The listener swallows touches, so it stays off until showUp; a hidden gift would otherwise
    // block what lies below.
    touchListener->setEnabled(false);
    getEventDispatcher()->addListener(touchListener, this);
    setVisible(false);
    return true;
}

bool GoldGiftUI::init(int gold) {
    if (!init()) return false;
    addSprite(holder, "home_hdjb_icon.png", {});
    addNumber(holder, std::to_string(gold), "play_combo_bei_%c.png", {0, -70});
    return true;
}

bool GoldGiftUI::initWithBall(int ballId) {
    const BallInfo* ball = UserInfo::getInstance()->findBall(ballId);
    // The ball is looked up first, so an unknown id fails before any node is built.
    if (!ball || !init()) return false;
    addSprite(holder, ball->resShow, {})->setScale(1.5f);
    return true;
}

void GoldGiftUI::showUp() {
    playSound("dyy_wmxc");
    // Puts the layer's origin at the world's origin, wherever the parent stands.
    setPosition(getParent()->convertToNodeSpace({}));
    touchListener->setEnabled(true);
    setVisible(true);
    holder->runAction(Ease::create(Curve::ElasticOut, ScaleTo::create(0.6f, 1)), kPopTag);
    scheduleOnce([this](float dt) { hideDown(dt); }, 3, kAutoHide);
}

void GoldGiftUI::hideDown(float) {
    // Taps are dropped during the 0.6 s of popping in and the 0.3 s of popping out, so the removal
    // cannot be started twice.
    if (holder->getActionByTag(kPopTag)) return;
    unschedule(kAutoHide);
    holder->runAction(Sequence::create(Ease::create(Curve::BackIn, ScaleTo::create(0.3f, 0)),
                                       CallFunc::create([this] { removeFromParent(); })),
                      kPopTag);
}
