/*
 * Builds a window that trades gold, a video or a free use for a longer aim line. Whether the build
 * has ads decides the layout at init: a gold and a video button side by side, or a single button.
 * Each button has a handler that settles the price, and a use that goes through ends in
 * _onEffectToAimLine, which extends the line and closes the window. The counters come from
 * UserInfo and the gold from the game scene, so a scene must be set before a button is used.
 */
#include "game/screens/gold/AimLineWindowUI.h"

#include "core/DataCoder.h"
#include "game/common/Buttons.h"
#include "game/common/Labels.h"
#include "game/common/Sprites.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/play/windows/WaitingNode.h"
#include "game/screens/gold/GoldPromptWindowUI.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/text/VeltoLabel.h"

namespace {

constexpr int kExtension = 500;  // design pixels
constexpr int kPrice = GlobalSetting::GS_GOLD_FOR_AIM_LINE;
constexpr int kPopShopType = 4;

UserInfo* user() {
    return UserInfo::getInstance();
}

}  // namespace

bool AimLineWindowUI::init() {
    if (!BaseWindowUI::init()) return false;
    titleLabel->setFontSize(24);
    titleLabel->setStringWithID("aim_line_1");
    addText(background, "aim_line_2", {320, 310}, panelText(26));
    localBg->setSpriteFrame("extension_line.png");
    if (GlobalSetting::GS_THERE_ARE_ADS) {
        _addGoldButton(BUTTON1_POS);
        _addVideoButton();
    } else {
        _refreshButtonFunc();
    }
    return true;
}

void AimLineWindowUI::_addGoldButton(Vec2 position) {
    SpriteButton* button =
        addButton(background, "public_icon_1.png", position, [this] { _onUseGold(); }, keyPackage, {0, 0});
    addText(button, "aim_line_3", {button->getContentSize().width / 2, 73}, goldButtonText(26));
    addSprite(button, "public_gold.png", {85, 34});
    addLabel(button, std::to_string(kPrice), {106, 34}, {.shadow = true, .anchor = Anchor::kLeft});
}

void AimLineWindowUI::_addVideoButton() {
    if (user()->getDoubleLineTimes() == 0) {
        addCaption(addVideoButton(this, BUTTON2_POS, [this] { _onFreeGet(); }), "aim_line_4", 36);
    } else {
        addVideoCaption(addVideoButton(this, BUTTON2_POS, [this] { _onSeeAd(); }), "aim_line_4", 32);
    }
}

void AimLineWindowUI::_refreshButtonFunc() {
    const int freeLeft = user()->getAddLineCount();
    // The one button sells for gold as soon as no free uses are left; a negative count is treated
    // like zero.
    if (freeLeft <= 0) return _addGoldButton(BUTTON0_POS);
    SpriteButton* button =
        addButton(background, "public_icon_1.png", BUTTON0_POS, [this] { _onFreeGet(); }, keyPackage, {0, 0});
    addLabel(button, DataCoder::formatString(localized("aim_line_8"), freeLeft),
             button->getContentSize().at({0.5f, 0.55f}), {.size = 26, .shadow = true});
}

void AimLineWindowUI::_onUseGold() {
    KKPumletScene* game = user()->getGameScene();
    // Gold equal to the price is enough. When it falls short nothing is charged, and this window
    // stays open under the prompt.
    if (game->getVirtualGold() < kPrice) {
        GoldPromptWindowUI::showOver(this, keyPackage, "Aim Line");
        user()->setPopShopType(kPopShopType);
        return;
    }
    game->gainGold(-kPrice);
    _onEffectToAimLine();
}

void AimLineWindowUI::_onSeeAd() {
    // A player with this no-ads state gets the line at once, and no video is counted.
    if (user()->isMixedNoAds()) return _onEffectToAimLine();
    WaitingNode::playVideo(this, "Aim Line", [this] {
        user()->countWatchedVideo();
        _onEffectToAimLine();
    });
}

void AimLineWindowUI::_onFreeGet() {
    // The free button of the ads layout comes here too, so its use also lowers the add-line count.
    user()->cutAddLineCount();
    _onEffectToAimLine();
}

void AimLineWindowUI::_onEffectToAimLine() {
    user()->gainOneDoubleLine();
    user()->getGameScene()->gainluckyItemExtraAimLine(kExtension);
    hideDown();
}
