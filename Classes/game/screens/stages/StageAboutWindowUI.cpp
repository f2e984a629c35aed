/*
 * Fills the base window with a stage's number, its reward and a start button, using a layout that
 * brings its own close button. The buttons start switched off, so the owner has to call
 * setButtonsEnabled() once the window is ready for input.
 */
#include "game/screens/stages/StageAboutWindowUI.h"

#include "editor/EditorNodeMatcher.h"
#include "game/common/Buttons.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "ui/text/VeltoLabel.h"

bool StageAboutWindowUI::init() {
    if (!BaseWindowUI::init()) return false;
    titleLabel->setStringWithID("stage_title");
    localBg->setVisible(false);
    // The base window's buttons leave the key package before its close button is removed.
    // `closeButton` is then pointed at the one from the new layout.
    keyPackage.removeAllButtons();
    closeButton->removeFromParent();

    const EditorNodeMatcher layout(addLayout(background, "m_StageSprite"));
    if (!(layout.match("m_CloseBtn", closeButton) && layout.match("m_StageStartBtn", startButton) &&
          layout.match("m_StageLevel", stageLabel) && layout.match("m_StageRewardGold", rewardLabel))) {
        return false;
    }
    closeButton->setLogicPosition(1, 1);
    closeButton->setCallback([this] {
        hideDown();
        if (onClose) onClose();
    });
    startButton->setCallback([this] {
        if (onStart) onStart();
    });
    keyPackage.pushBackButton(closeButton);
    keyPackage.pushBackButton(startButton);
    keyPackage.setBackButtonCallbackButton(closeButton);
    keyPackage.setSelectedButton(startButton);
    setButtonsEnabled(false);
    return true;
}

void StageAboutWindowUI::setStageLevel(int stage) {
    stageLabel->setString(std::to_string(stage));
}

void StageAboutWindowUI::setStageRewardGold(int stage) {
    UserInfo* user = UserInfo::getInstance();
    // Must come before rewardStageGold(), whose result depends on it. With stage 7 as the highest
    // won, stage 8 counts as a first challenge and stage 7 doesn't.
    user->setIsFistChallange(user->getMaxStage() < stage);
    rewardLabel->setString(std::to_string(user->rewardStageGold(stage)));
}

void StageAboutWindowUI::setButtonsEnabled(bool on) {
    on ? switchOn(keyPackage) : switchOff(keyPackage);
}
