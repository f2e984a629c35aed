/*
 * Builds the two bars from an editor layout, binds their buttons and keeps the energy display up
 * to date. Recovery is timed by the web time, which may still be unknown when the bars appear; the
 * countdown then shows a placeholder until the web time event arrives. After that, change events
 * from UserInfo redraw the count, and a tick each second redraws the countdown until the energy is
 * full.
 */
#include "game/screens/stages/SelectStageLayerUI.h"

#include <fmt/core.h>

#include "core/GameUtils.h"
#include "editor/EditorJsonMapGroup.h"
#include "editor/EditorNodeMatcher.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "game/common/Buttons.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/screens/home/HomeScene.h"
#include "game/screens/home/RoleCarousel.h"
#include "game/screens/stages/BuyEnergyWindowUI.h"
#include "ui/bars/VeltoLoadingBar.h"
#include "ui/text/NumberAtlas.h"
#include "ui/text/VeltoLabel.h"

namespace {

// Names the one-second tick, so that refreshEnergy() can see whether it runs and
// updateEnergyTime() can end it.
constexpr char kCountdownKey[] = "updateEnergyTime";
constexpr float kWebTimeTimeout = 3;

UserInfo* user() {
    return UserInfo::getInstance();
}

/// 0 while the web time is unknown.
int webSeconds() {
    return static_cast<int>(GameUtils::getInstance()->getWebTime() / 1000);
}

void showMuteState(SpriteButton* button) {
    button->setNormalSpriteFrame(user()->getMuteState() ? "home_yl2.png" : "home_yl1.png");
}

}  // namespace

SelectStageLayerUI* SelectStageLayerUI::create() {
    return createRef<SelectStageLayerUI>();
}

bool SelectStageLayerUI::init() {
    if (!Layout::init()) return false;
    user()->getJsonMapGroup()->loadNode(this, "a_h_s_layer");
    setContentSize(Director::getInstance()->getVisibleSize());
    setAnchorPoint(Anchor::kCentre);
    setPosition(getContentSize().centre());

    const EditorNodeMatcher layout(this);
    Node* top = layout.find("a_h_s_top_cover");
    Node* bottom = layout.find("a_h_s_bottom_cover");
    Node* energyIcon = layout.find("a_s_energy_flag");
    // _bindButtons() stands last in the chain, so no callback is set unless the other nodes were
    // found.
    if (!(top && bottom && energyIcon && layout.match("a_h_s_e_time", countdown) &&
          layout.match("a_h_s_e_num", energyCount) && layout.match("a_h_s_e_bar", energyBar) &&
          layout.match("a_s_full_energy_text", fullText) && layout.match("a_s_add_energy_text", addText) &&
          _bindButtons(layout))) {
        return false;
    }
    top->setNormalizedPosition({0.5f, 1});
    bottom->setNormalizedPosition({0.5f, 0});
    _addRole(bottom);
    // Starting 3 lower makes the 6 up and 6 down swing evenly around the height given in the
    // layout.
    energyIcon->setPositionY(energyIcon->getPositionY() - 3);
    energyIcon->runAction(
        RepeatForever::create(Sequence::create(MoveBy::create(2, {0, 6}), MoveBy::create(2, {0, -6}))));
    _startEnergyClock();
    return true;
}

bool SelectStageLayerUI::_bindButtons(const EditorNodeMatcher& layout) {
    auto* sound = layout.find<SpriteButton>("a_h_s_sound_bt");
    auto* add = layout.find<SpriteButton>("a_h_s_add_bt");
    auto* back = layout.find<SpriteButton>("a_h_s_back_bt");
    if (!sound || !add || !back) return false;
    showMuteState(sound);
    sound->setCallback([sound] {
        // The icon is read back from UserInfo rather than flipped here, so it stays true even when
        // there is no home scene to do the switching.
        if (HomeScene* home = user()->getHomeScene()) home->switchMute();
        showMuteState(sound);
    });
    add->setCallback([this] { showBuyEnergyWindow(); });
    back->setCallback([this] {
        // Keeps a second press from closing the map again.
        keyPackage.setButtonsEnabled(false);
        // The callback takes the map off the screen and may destroy these bars together with
        // `onClose`, so a local copy is run.
        if (const auto callback = onClose) callback();
    });
    for (SpriteButton* button : {sound, add, back}) keyPackage.pushBackButton(button);
    return true;
}

void SelectStageLayerUI::_addRole(Node* bottomCover) {
    SpriteButtonSpineRole* role = SpriteButtonSpineRole::create();
    role->setRoleID(user()->getRoleID());
    role->setPosition(498, 156);
    role->setCallback([] {
        if (HomeScene* home = user()->getHomeScene()) home->showRoles();
    });
    bottomCover->addChild(role);
    keyPackage.pushBackButton(role);
    // The listener may keep the bare `role` pointer because the role is a descendant of the node
    // it is bound to.
    GameUtils::bindCustomListener(this, "RRL", [role](EventCustom*) { role->setRoleID(user()->getRoleID()); });
}

// Takes one of two ways in. With a known web time the saved energy time is loaded at once;
// otherwise the time is requested and the listener for kWebTimeEvent does the loading later.
void SelectStageLayerUI::_startEnergyClock() {
    user()->pushEnergyTimerToNode(this);
    if (webSeconds() > 0) {
        user()->loadLastEnergyTime(webSeconds());
        updateEnergyTime(0);
    } else {
        countdown->setString("??:??");
        _showFullOrRecovering();
        GameUtils::getInstance()->refreshWebTime(nullptr, kWebTimeTimeout);
    }
    GameUtils::bindCustomListener(this, UserInfo::kChangeEvent, [this](EventCustom* event) {
        if (static_cast<Node*>(event->getUserData())->getName() == "ENERGY") refreshEnergy();
    });
    // Nothing is redrawn here; that happens when a change event named ENERGY comes in.
    GameUtils::bindCustomListener(this, "REFRESH_E_TIMER", [](EventCustom*) { user()->gainEnergy(1, false); });
    GameUtils::bindCustomListener(this, GameUtils::kWebTimeEvent, [this](EventCustom*) {
        // The event can arrive with the time still unknown, and then the placeholder stays.
        if (webSeconds() == 0) return;
        user()->loadLastEnergyTime(webSeconds());
        refreshEnergy();
        updateEnergyTime(0);
    });
    // Any change that loadLastEnergyTime() made above came before the listener was bound, so the
    // count is drawn once here.
    refreshEnergy();
}

// Redraws count and bar, then brings the timer into line: stopped when the energy is full, left
// alone without a web time, otherwise restarted from the current second.
void SelectStageLayerUI::refreshEnergy() {
    energyCount->setString(fmt::format("{}g{}", user()->getEnergy(), UserInfo::getMaxEnergy()));
    // The float factor avoids integer division: 12 of 30 would give 40, not 0.
    energyBar->setPercent(user()->getEnergy() * 100.f / UserInfo::getMaxEnergy());
    _showFullOrRecovering();
    if (user()->isEnergyFull()) return user()->stopEnergyTimer();
    if (webSeconds() == 0) return;
    user()->restartEnergyTime(webSeconds(), false);
    // A tick that already runs goes on undisturbed. A new one is preceded by a direct update, so
    // the countdown doesn't wait a second for its first text.
    if (isScheduled(kCountdownKey)) return;
    updateEnergyTime(0);
    schedule([this](float dt) { updateEnergyTime(dt); }, 1.0f, kCountdownKey);
}

void SelectStageLayerUI::updateEnergyTime(float) {
    _showFullOrRecovering();
    // The tick ends itself here, as refreshEnergy() stops the user's timer but not this schedule.
    if (user()->isEnergyFull()) return unschedule(kCountdownKey);
    countdown->setString(user()->getEnergyTimerShow());
}

void SelectStageLayerUI::_showFullOrRecovering() {
    const bool full = user()->isEnergyFull();
    fullText->setVisible(full);
    addText->setVisible(!full);
    countdown->setVisible(!full);
}

void SelectStageLayerUI::showBuyEnergyWindow() {
    // The bars leave the keys to the home screen, also after the window.
    showChildWindow(this, keyPackage, BuyEnergyWindowUI::create(), 10, [this] { keyPackage.pauseKeyListener(); });
}

Vec2 SelectStageLayerUI::getEnergyFlagPos() const {
    // The position is relative to the parent, so the parent has to convert it.
    return energyCount->getParent()->convertToWorldSpace(energyCount->getPosition());
}
