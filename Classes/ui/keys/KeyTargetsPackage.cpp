#include "ui/keys/KeyTargetsPackage.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "ui/keys/CustomKeyEvent.h"

namespace {

using Target = KeyTargetsPackage::Target;
using Targets = KeyTargetsPackage::Targets;

bool holds(const Targets& targets, const KeyTargetsPackageDelegate* delegate) {
    return std::ranges::find(targets, delegate, &Target::delegate) != targets.end();
}

template <class Predicate>
Node* firstNode(const Targets& targets, Predicate matches) {
    const auto found =
        std::ranges::find_if(targets, [&](const Target& target) { return target.node && matches(target); });
    return found == targets.end() ? nullptr : found->node;
}

}  // namespace

KeyTargetsPackage::KeyTargetsPackage() : eventDispatcher(Director::getInstance()->getEventDispatcher()) {
    keyListener = eventDispatcher->addCustomListener(CustomKeyEvent::kEventName,
                                                     [this](EventCustom* event) { _onCustomKeyPress(event); });
    m_keyPackages.push_back(this);
}

KeyTargetsPackage::~KeyTargetsPackage() {
    eventDispatcher->removeListener(keyListener);
    removeFromParentPackage();
    removeAllChildrenPackages();
    removeAllButtons();
    std::erase(m_keyPackages, this);
    if (m_currentTopPackage == this) {
        m_currentTopPackage = nullptr;
        _refreshTopPackage();
    }
}

// Buttons

void KeyTargetsPackage::pushBackButton(Delegate* delegate, Node* node) {
    if (!delegate) return;
    if (delegate->keyPackage) delegate->keyPackage->removeButton(delegate);
    if (!checkIfExistButton(delegate)) targets.push_back({delegate, node});
    delegate->setKeyTargetsPackage(this);
    delegate->keyTargetNode = node;
}

void KeyTargetsPackage::removeButton(Delegate* delegate) {
    if (!checkIfExistButton(delegate)) return;
    for (auto* package = this; package; package = package->parent) {
        if (package->selected == delegate) package->selected = nullptr;
    }
    delegate->setKeyTargetsPackage(nullptr);
    std::erase_if(targets, [delegate](const Target& target) { return target.delegate == delegate; });
}

void KeyTargetsPackage::_forgetEverywhere(Delegate* delegate) {
    if (delegate->keyPackage) delegate->keyPackage->removeButton(delegate);
    for (auto* package : m_keyPackages) {
        if (package->backButton == delegate) package->backButton = nullptr;
        if (package->selected == delegate) package->selected = nullptr;
    }
}

void KeyTargetsPackage::removeAllButtons() {
    for (auto* package = this; package; package = package->parent) {
        if (checkIfExistButton(package->selected)) package->setSelectedButton(nullptr);
    }
    for (const Target& target : std::exchange(targets, {})) target.delegate->setKeyTargetsPackage(nullptr);
}

bool KeyTargetsPackage::checkIfExistButton(const Delegate* delegate) const {
    return holds(targets, delegate);
}

Targets KeyTargetsPackage::getMergedTargetsMap() const {
    Targets merged = targets;
    for (const auto* child : children) {
        for (const Target& target : child->getMergedTargetsMap()) {
            if (!holds(merged, target.delegate)) merged.push_back(target);
        }
    }
    return merged;
}

std::vector<RefPtr<Node>> KeyTargetsPackage::getButtons() const {
    std::vector<RefPtr<Node>> nodes;
    for (const Target& target : targets) nodes.emplace_back(target.node);
    return nodes;
}

Node* KeyTargetsPackage::getButtonByName(const std::string& nodeName) const {
    return firstNode(targets, [&](const Target& target) { return target.node->getName() == nodeName; });
}

Node* KeyTargetsPackage::getButtonByTag(int tag) const {
    return firstNode(targets, [&](const Target& target) { return target.node->getTag() == tag; });
}

Node* KeyTargetsPackage::getButtonByLogicPos(int x, int y) const {
    const Delegate::LogicPosition position{x, y};
    return firstNode(targets, [&](const Target& target) { return target.delegate->getLogicPosition() == position; });
}

void KeyTargetsPackage::setButtonsEnabled(bool enabled) {
    // A copy, because withdrawing a press runs the button's status callback.
    for (const Target& target : Targets(targets)) target.delegate->setActiveEnabled(enabled);
}

void KeyTargetsPackage::setButtonsEnabledMerged(bool enabled) {
    for (const Target& target : getMergedTargetsMap()) target.delegate->setActiveEnabled(enabled);
}

// Selection

void KeyTargetsPackage::_select(Delegate* delegate) {
    if (selected) selected->setSelectedStatus(false, this);
    selected = delegate;
    if (selected) selected->setSelectedStatus(true, this);
}

void KeyTargetsPackage::_unselectAll(const Targets& buttons) {
    for (const Target& target : buttons) {
        if (target.delegate->isSelected()) target.delegate->setSelectedStatus(false, this);
    }
}

void KeyTargetsPackage::setSelectedButton(Delegate* delegate) {
    if (delegate != selected && (!delegate || checkIfExistButton(delegate))) _select(delegate);
}

void KeyTargetsPackage::setSelectedButtonMerge(Delegate* delegate) {
    if (!delegate || holds(getMergedTargetsMap(), delegate)) _select(delegate);
}

Node* KeyTargetsPackage::getSelectedButton() const {
    return firstNode(targets, [this](const Target& target) { return target.delegate == selected; });
}

void KeyTargetsPackage::clearAllButtonsSelectedStatus() {
    _unselectAll(Targets(targets));
    if (checkIfExistButton(selected)) selected = nullptr;
}

void KeyTargetsPackage::clearAllButtonsSelectedStatusMerge() {
    _unselectAll(getMergedTargetsMap());
    selected = nullptr;
}

void KeyTargetsPackage::refreshSelectedButtonBySetting() {
    Delegate* const remembered = selected;
    clearAllButtonsSelectedStatusMerge();
    setSelectedButtonMerge(remembered);
}

void KeyTargetsPackage::refreshSelectedButtonByCurrentStatus() {
    const Targets merged = getMergedTargetsMap();
    const auto first = std::ranges::find_if(merged, [](const Target& target) { return target.delegate->isSelected(); });
    if (first == merged.end()) return;
    selected = first->delegate;
    _unselectAll(merged);
    first->delegate->setSelectedStatus(true, this);
}

// Keys

void KeyTargetsPackage::sendKeyForButtons(KeyCode keyCode, bool pressed) {
    _sendKeyForButtons(CustomKeyEvent::create(keyCode, pressed, nullptr));
}

void KeyTargetsPackage::_onCustomKeyPress(EventCustom* event) {
    if (auto* keyEvent = static_cast<CustomKeyEvent*>(event->getUserData())) _sendKeyForButtons(keyEvent);
}

void KeyTargetsPackage::_sendKeyForButtons(CustomKeyEvent* event) {
    // Any callback may close the window that owns this package.
    const auto alive = [this] { return std::ranges::find(m_keyPackages, this) != m_keyPackages.end(); };

    if (const PreCallback ask = preCallback; ask && !ask(this, event)) return;
    if (alive() && event->isPressed() && !isPausedKeyListener()) _actOnKey(event->getKeyCode());
    if (!alive()) return;
    if (const ExtraCallback tell = extraCallback) tell(this, event);
}

void KeyTargetsPackage::_actOnKey(KeyCode keyCode) {
    switch (keyCode) {
        case KeyCode::Escape:
            if (backButton) backButton->activeButton(buttonCallbackDelay);
            return;
        case KeyCode::Enter:
        case KeyCode::KeypadEnter:
        case KeyCode::DpadCentre:
            if (selected) selected->activeButton(buttonCallbackDelay);
            return;
        case KeyCode::LeftArrow:
        case KeyCode::DpadLeft:
            return _moveSelection(Direction::Left);
        case KeyCode::RightArrow:
        case KeyCode::DpadRight:
            return _moveSelection(Direction::Right);
        case KeyCode::UpArrow:
        case KeyCode::DpadUp:
            return _moveSelection(Direction::Up);
        case KeyCode::DownArrow:
        case KeyCode::DpadDown:
            return _moveSelection(Direction::Down);
        default:
            return;
    }
}

void KeyTargetsPackage::_moveSelection(Direction direction) {
    if (selected) {
        Delegate* const target = getNearestButtonWithDirection(selected, direction);
        if (target != selected) _select(target);
    } else if (const Targets merged = getMergedTargetsMap(); !merged.empty()) {
        _select(merged.front().delegate);
    }
}

// Pausing

void KeyTargetsPackage::pauseKeyListener() {
    manuallyPaused = true;
    if (!automaticallyPaused) _onPaused();
}

void KeyTargetsPackage::resumeKeyListener() {
    manuallyPaused = false;
    if (!automaticallyPaused) _onResumed();
}

void KeyTargetsPackage::showUp() {
    shown = true;
    showOrder = m_zOrderIDForGlobal++;
    _refreshTopPackage();
}

void KeyTargetsPackage::hideDown() {
    if (!std::exchange(shown, false) || automaticallyPaused) return;
    _pauseAutomatically();
    _refreshTopPackage();
}

void KeyTargetsPackage::setZOrder(int newZOrder) {
    zOrder = newZOrder;
    if (!automaticallyPaused) _refreshTopPackage();
}

void KeyTargetsPackage::_refreshTopPackage() {
    if (!m_isAutoManaged) return;
    KeyTargetsPackage* top = nullptr;
    for (auto* package : m_keyPackages) {
        if (!package->shown) continue;
        if (!top || std::tie(package->zOrder, package->showOrder) > std::tie(top->zOrder, top->showOrder))
            top = package;
    }
    if (!top) return;
    // By index, because the pause callback may make or destroy packages.
    for (size_t i = 0; i < m_keyPackages.size(); ++i) {
        if (m_keyPackages[i] != top) m_keyPackages[i]->_pauseAutomatically();
    }
    top->_resumeAutomatically();
}

void KeyTargetsPackage::_pauseAutomatically() {
    if (std::exchange(automaticallyPaused, true)) return;
    if (m_currentTopPackage == this) m_currentTopPackage = nullptr;
    if (!manuallyPaused) _onPaused();
}

void KeyTargetsPackage::_resumeAutomatically() {
    if (!std::exchange(automaticallyPaused, false)) return;
    m_currentTopPackage = this;
    if (!manuallyPaused) _onResumed();
}

void KeyTargetsPackage::_onPaused() {
    if (m_onPackagePauseCallback) m_onPackagePauseCallback(this);
}

void KeyTargetsPackage::_onResumed() {
    refreshSelectedButtonBySetting();
    if (m_onPackageResumeCallback) m_onPackageResumeCallback(this);
}

// Child packages

void KeyTargetsPackage::addChildPackage(KeyTargetsPackage* child) {
    if (!child || child == this) return;
    child->removeFromParentPackage();
    child->parent = this;
    children.push_back(child);
}

void KeyTargetsPackage::removeChildPackage(KeyTargetsPackage* child) {
    if (std::erase(children, child) == 0) return;
    child->parent = nullptr;
    if (holds(child->getMergedTargetsMap(), selected)) _select(nullptr);
}

void KeyTargetsPackage::removeChildPackageByName(const std::string& childName) {
    while (auto* child = getChildPackageByName(childName)) removeChildPackage(child);
}

void KeyTargetsPackage::removeAllChildrenPackages() {
    if (!checkIfExistButton(selected)) _select(nullptr);
    for (auto* child : std::exchange(children, {})) child->parent = nullptr;
}

void KeyTargetsPackage::removeFromParentPackage() {
    if (parent) parent->removeChildPackage(this);
}

KeyTargetsPackage* KeyTargetsPackage::getChildPackageByName(const std::string& childName) const {
    const auto found = std::ranges::find(children, childName, &KeyTargetsPackage::name);
    return found == children.end() ? nullptr : *found;
}

KeyTargetsPackage* KeyTargetsPackage::getRootPackage() {
    return parent ? parent->getRootPackage() : this;
}
