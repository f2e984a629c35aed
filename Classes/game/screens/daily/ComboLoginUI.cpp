/*
 * Shows seven prize buttons and pays out the next prize once the game day has moved on. The state
 * lives in UserInfo: the number of signed days tells which prize is next, and the day of the last
 * claim tells whether it is open yet. refreshButtons turns this into pictures, ticks, key
 * selection and red point, on showing as on hiding. _getGift records a claim, pays it out and then
 * tells the owner.
 */
#include "game/screens/daily/ComboLoginUI.h"

#include <fmt/core.h>

#include <array>

#include "core/GameUtils.h"
#include "engine/actions/Actions.h"
#include "game/common/Sprites.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "services/EventTracker.h"
#include "ui/buttons/SpriteButtonRedPoint.h"
#include "ui/buttons/SpriteButtonZooming.h"
#include "ui/text/VeltoLabel.h"

namespace {

// A field left at 0 means that the day does not give that item.
struct ComboLoginReward {
    int role = 0;
    int ball = 0;
    int hammers = 0;
    int eyes = 0;
    int thunders = 0;
    int waters = 0;
};

// The pictures of the prizes show the same: assets/sheets/lang_home/sign_in.py.
constexpr int kDays = 7;
constexpr std::array<ComboLoginReward, kDays> kRewards{{
    {.hammers = 5},
    {.role = 2},
    {.ball = 114},
    {.thunders = 10},
    {.ball = 110},
    {.waters = 15},
    {.role = 4, .hammers = 5, .eyes = 5},
}};

UserInfo* user() {
    return UserInfo::getInstance();
}

void give(const ComboLoginReward& reward) {
    if (reward.role) {
        user()->unlockRole(reward.role);
        // Sent after the unlock, so that listeners find the role already unlocked.
        GameUtils::dispatchCustomEvent("RRL");
    }
    if (reward.ball) {
        user()->unlockBall(reward.ball);
        GameUtils::dispatchCustomEvent("RBL");
    }
    if (reward.hammers) user()->gainHammerCount(reward.hammers);
    if (reward.eyes) user()->gainEyesCount(reward.eyes);
    if (reward.thunders) user()->gainThunderCount(reward.thunders);
    if (reward.waters) user()->gainWaterCount(reward.waters);
}

std::string prizeFrame(int day, bool claimable) {
    return fmt::format("home_7day_prize_{}{}.png", day, claimable ? 'b' : 'a');
}

// Picture and enabled state change together. The button's tag is its day, so day 3 shows
// home_7day_prize_3b.png when claimable and home_7day_prize_3a.png otherwise.
void setClaimable(SpriteButton* button, bool claimable) {
    button->setNormalSpriteFrame(prizeFrame(button->getTag(), claimable));
    button->setEnabled(claimable);
}

}  // namespace

ComboLoginUI* ComboLoginUI::create() {
    return createRef<ComboLoginUI>();
}

bool ComboLoginUI::init() {
    if (!BaseLongWindowUI::init()) return false;
    titleLabel->setStringWithID("clogin_1");
    localBg->setSpriteFrame("home_7day_bg.png");
    localBg->setPosition({320, 377});
    addSprite(background, "home_7day_txt.png", {364.5f, 603.5f});
    closeButton->setLogicPosition(2, 3);
    for (int day = 1; day <= kDays; ++day) _addPrizeButton(day);
    keyPackage.setButtonsEnabled(false);
    return true;
}

void ComboLoginUI::_addPrizeButton(int day) {
    // The last prize has the bottom row to itself.
    const int column = day == kDays ? 1 : (day - 1) % 3;
    // Day 5 gets column 1 and row 1, at (320, 293); day 7 gets column 1 and row 2, at (320, 136).
    const int row = (day - 1) / 3;
    SpriteButton* button = SpriteButtonZooming::create(prizeFrame(day, false), 1.04f, 0.3f, 0);
    button->setTag(day);
    button->setPosition({static_cast<float>(164 + 156 * column), static_cast<float>(450 - 157 * row)});
    // Logic rows count upwards, so the top row is 2 and the close button, in row 3, lies above it.
    button->setLogicPosition(column, 2 - row);
    button->setCallback([this, button] { _getGift(button); });
    background->addChild(button);
    keyPackage.pushBackButton(button);
    prizeButtons[day] = button;
}

void ComboLoginUI::showUp() {
    // The day is loaded before refreshButtons compares it with the last claim.
    user()->loadServerDay();
    user()->refreshTaskFinishState();
    BaseLongWindowUI::showUp();
    refreshButtons();
}

void ComboLoginUI::hideDown() {
    BaseLongWindowUI::hideDown();
    refreshButtons();
}

bool ComboLoginUI::refreshButtons() {
    const int daysSigned = static_cast<int>(user()->getSevenDaysState().size());
    // With 2 days signed and the last claim on game day 4, prize 3 opens when the game days reach
    // 5. After seven claims nothing opens again.
    const bool claimable = daysSigned < kDays && user()->getCurrentComboLoginDay() < user()->getGameDays();
    for (const auto& [day, button] : prizeButtons) {
        // Ticks are children of the button, so without this each refresh would add another on top.
        button->removeAllChildren();
        setClaimable(button, claimable && day == daysSigned + 1);
        if (day <= daysSigned) _showGoInButton(button, 0);
    }
    keyPackage.setSelectedButton(claimable ? prizeButtons[daysSigned + 1] : closeButton);
    SpriteButtonRedPoint::dispatchShowHideEvent("ComboLogin", claimable);
    return claimable;
}

void ComboLoginUI::_getGift(SpriteButton* button) {
    const int day = button->getTag();
    // Disabled before anything is paid out, so that a second tap cannot claim the prize again.
    setClaimable(button, false);
    _showGoInButton(button, 1);
    showFlag(this, "home_lqcg.png", 200);

    user()->addSevenDaysState(true);
    // Equal to the game days from here on, which keeps the next prize shut until that number
    // grows.
    user()->setCurrentComboLoginDay(user()->getGameDays());
    give(kRewards[day - 1]);
    EventTracker::getInstance()->trackEvent("Get7Day", day);
    if (onClaim) onClaim();
}

void ComboLoginUI::_showGoInButton(SpriteButton* button, float duration) {
    Sprite* tick = addSprite(button, "home_7day_prize_yes.png", button->getContentSize().centre());
    if (duration <= 0) return;
    tick->setScale(0);
    tick->runAction(Ease::create(Curve::ElasticOut, ScaleTo::create(duration, 1)));
}
