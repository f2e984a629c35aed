/*
 * Keeps a row of reward icons, lets one be selected, and closes the gap when it is used. A tap
 * leads through selectItem either to an effect at once or to a ring round the icon, and the
 * effects themselves are left to callbacks. useItem_end then removes the icon with a burst, after
 * which upDataBarItem moves the others up and enables them if the bar is showing. _selectState
 * outlasts _selectedButton during that move, which is how selectItem knows the row is not settled.
 */
#include "game/play/chests/KKPumletItemBarUI.h"

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "game/play/chests/ChestIconButton.h"
#include "game/play/scene/KKPumletScene.h"

namespace {

constexpr size_t kSlots = 3;
constexpr float kIconScale = 0.75f;
// Marks the slides of the whole bar, so that showUp and hideDown stop each other's and nothing
// else.
constexpr int kSlideTag = 1;

// A callback that was not set is skipped; calling an empty std::function would throw.
void call(const KKPumletItemBarUI::Callback& callback) {
    if (callback) callback();
}

}  // namespace

Animation* KKPumletItemBarUI::burstAnimation() {
    return publicAnimation("BARUIBOOM", "special_boom_%d.png", 1, 12, 0.05f, true);
}

KKPumletItemBarUI::~KKPumletItemBarUI() {
    // A newer bar may have taken the pointer already, and must keep it.
    if (m_instance == this) m_instance = nullptr;
}

bool KKPumletItemBarUI::init() {
    m_instance = this;
    _circle = playForever(this, publicAnimation("BARUICIRCLE", "texiao_daoju_guangquan_%d.png", 0, 15), {}, 100);
    _circle->setScale(0.7f);
    _circle->setVisible(false);
    return true;
}

Vec2 KKPumletItemBarUI::_slot(size_t index) const {
    // Slots 0, 1 and 2 lie 40, 110 and 180 from the edge; on a screen 640 wide, counting from the
    // right, that is x 600, 530 and 460.
    const float fromEdge = 40 + 70 * static_cast<float>(index);
    return {_fromTheLeft ? fromEdge : Director::getInstance()->getWinSize().width - fromEdge, 0};
}

// Adding

void KKPumletItemBarUI::addBarItem(ChestIconButton* icon) {
    constexpr float kFlightSeconds = 0.5f;
    // The list does not hold the new icon yet, so its size is the index of the next slot. With a
    // full bar that is the place just past the last icon, where the newcomer bursts on landing and
    // is never listed.
    const Vec2 slot = _slot(_barButtonList.size());
    const bool full = _barButtonList.size() >= kSlots;
    icon->runAction(Sequence::create(
        Spawn::create(MoveTo::create(kFlightSeconds, slot), ScaleTo::create(kFlightSeconds, kIconScale)),
        full ? RemoveSelf::create() : nullptr));
    full ? _burst(slot, kFlightSeconds, nullptr) : _keep(icon);
}

void KKPumletItemBarUI::addBarItem(int type) {
    const auto& rewards = UserInfo::getInstance()->getChestStaticInfos();
    const auto reward = rewards.find(type);
    // An item that finds no room, or whose type is not in the reward table, is dropped silently.
    if (_barButtonList.size() >= kSlots || reward == rewards.end()) return;
    ChestIconButton* icon = ChestIconButton::create();
    icon->setWithChestInfo(&reward->second);
    icon->setScale(kIconScale);
    icon->setPosition(_slot(_barButtonList.size()));
    addChild(icon);
    _keep(icon);
}

void KKPumletItemBarUI::_keep(ChestIconButton* icon) {
    _barButtonList.push_back(icon);
    icon->setEnabled(true);
    icon->setLocalZOrder(10);
    icon->setCallback([this, icon] { selectItem(icon); });
}

void KKPumletItemBarUI::_burst(Vec2 position, float delay, Callback afterwards) {
    Sprite* burst = addSprite(this, "", position, 1);
    burst->setScale(0.4f);
    burst->runAction(Sequence::create(DelayTime::create(delay), Animate::create(burstAnimation()),
                                      CallFunc::create(std::move(afterwards)), RemoveSelf::create()));
}

// Selecting and using

void KKPumletItemBarUI::selectItem(ChestIconButton* button) {
    // The bar comes back up while the rows are still moving.
    const bool busy = _selectState && (!_selectedButton || getSelectType() == kChestRushTime);
    // Busy means that the row is still closing up after a use, or that a rush time item is
    // running. Any other selection may be changed by tapping another icon.
    if (busy || !UserInfo::getInstance()->getGameScene()->canAim()) return;
    // Both choosers are closed first, so switching items leaves no old one open; this also cleans
    // up when a second tap deselects.
    call(_hideDownSelectLayer);
    call(_hideDownSelectblock);
    switch (button->getChestType()) {
        case kChestRushTime:
            _select(button);
            lockUI();
            return call(_onRushTimeItem);
        case kChestBoomBall:
            _select(button);
            call(_onBallBoomItem);
            // Needs the selection made above, since it removes whatever _selectedButton points to.
            useItem_end();
            // Nothing is left to place, so the next touch may aim.
            _selectState = false;
            return;
        default:
            return changeCircle(button);
    }
}

void KKPumletItemBarUI::_select(ChestIconButton* button) {
    _selectedButton = button;
    _selectState = button != nullptr;
    _circle->setVisible(false);
}

void KKPumletItemBarUI::changeCircle(ChestIconButton* button) {
    // A second tap on the selected icon deselects it.
    if (button == _selectedButton) return _select(nullptr);
    _select(button);
    _circle->setVisible(true);
    _circle->setPosition(button->getPosition());
    call(button->getChestType() == kChestGoldBlock ? _showUpSelectblock : _showUpSelectLayer);
}

ChestType KKPumletItemBarUI::getSelectType() const {
    return _selectedButton ? _selectedButton->getChestType() : kChestNone;
}

void KKPumletItemBarUI::useItem_end() {
    // Null is never in the list, so a call with nothing selected ends here.
    if (std::erase(_barButtonList, _selectedButton) == 0) return;
    lockUI();
    // The position is read before the button leaves its parent, which may destroy it.
    _burst(_selectedButton->getPosition(), 0, [this] { upDataBarItem(); });
    std::exchange(_selectedButton, nullptr)->removeFromParent();
    _circle->setVisible(false);
}

void KKPumletItemBarUI::upDataBarItem() {
    constexpr float kShiftSeconds = 0.3f;
    for (size_t i = 0; i < _barButtonList.size(); ++i)
        _barButtonList[i]->runAction(MoveTo::create(kShiftSeconds, _slot(i)));
    // Waits for the icons to arrive. If the bar sank meanwhile, they stay locked until showUp.
    GameUtils::delayCall(this, kShiftSeconds, [this] {
        _selectState = _selectedButton != nullptr;
        _setButtonsEnabled(_showState);
    });
}

// Place

void KKPumletItemBarUI::changeDirection(bool fromTheLeft) {
    _fromTheLeft = fromTheLeft;
    for (size_t i = 0; i < _barButtonList.size(); ++i) {
        // An icon may still be flying in and shrinking, so its move is cut short and its final
        // scale and place are set directly.
        _barButtonList[i]->stopAllActions();
        _barButtonList[i]->setScale(kIconScale);
        _barButtonList[i]->setPosition(_slot(i));
    }
}

void KKPumletItemBarUI::_setButtonsEnabled(bool enabled) {
    for (ChestIconButton* button : _barButtonList) button->setEnabled(enabled);
}

void KKPumletItemBarUI::showUp() {
    _showState = true;
    stopActionByTag(kSlideTag);
    runAction(MoveTo::create(0.5f, {0, 145}), kSlideTag);
    unlockUI();
}

void KKPumletItemBarUI::hideDown() {
    _showState = false;
    stopActionByTag(kSlideTag);
    runAction(MoveTo::create(0.5f, {0, 40}), kSlideTag);
    lockUI();
}
