/*
 * Builds the loading bar window and the tip window of a video request from editor layouts.
 * _addUIItems binds the layout's nodes to members, so it has to run before the other methods use
 * them. The bar moves either at a rate, towards a given percentage, or through a timed action.
 * That action has a tag of its own so that it can be stopped alone.
 */
#include "game/play/windows/WaitingWindows.h"

#include "editor/EditorNodeMatcher.h"
#include "engine/actions/IntervalActions.h"
#include "game/common/Windows.h"
#include "ui/bars/VeltoLoadingBar.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/text/VeltoLabel.h"

namespace {

constexpr int kTimedFillTag = 993;

}  // namespace

void WaitingBarUI::_addUIItems() {
    const EditorNodeMatcher layout(addLayout(uiHolder, "l_WaitingBarNode"));
    layout.match("l_WaitingBar", bar);
    layout.match("l_WaitingBarFrame", barFrame);
    bar->setPercent(0);
    barFrame->setVisible(false);
}

void WaitingBarUI::showUp(bool hideFrame) {
    barFrame->setVisible(!hideFrame);
    bar->setPercent(0);
    BaseWindow::showUp();
}

void WaitingBarUI::hideDown() {
    // During the opening, a hide is also left with the show-up callback. It calls the base version
    // directly and so does not come back through this override.
    if (windowState == WindowState::Showing) setOnShowUpCallback([this] { BaseWindow::hideDown(); });
    BaseWindow::hideDown();
}

void WaitingBarUI::setPercent(float percent) {
    // Twenty times the rate of setPercentSlow, 100 against 5.
    bar->setPercentInRate(percent, 100);
}

void WaitingBarUI::setPercentSlow(float percent) {
    bar->setPercentInRate(percent, 5);
}

float WaitingBarUI::getPercent() const {
    return bar->getPercent();
}

float WaitingBarUI::getPercentShown() const {
    return bar->getPercentShown();
}

bool WaitingBarUI::isInChangeRate() const {
    return bar->isInChangeRate();
}

void WaitingBarUI::restartLoadingBarInDuration(float seconds) {
    // A fill that is still running is stopped first, or two actions would set the percentage in
    // turn.
    stopLoadingBarRunInDuration();
    bar->runAction(ActionFloat::create(seconds, 0, 100, [this](float percent) { bar->setPercent(percent); }),
                   kTimedFillTag);
}

void WaitingBarUI::stopLoadingBarRunInDuration() {
    bar->stopActionByTag(kTimedFillTag);
}

void WaitingBarUI::stopLoadingBar() {
    // Takes the timed fill with it, along with every other action on the bar.
    bar->stopAllActions();
}

void WaitingBarUI::pauseLoadingBar() {
    bar->pause();
}

void WaitingBarUI::resumeLoadingBar() {
    bar->resume();
}

WatingTipWindow* WatingTipWindow::create() {
    return createRef<WatingTipWindow>();
}

void WatingTipWindow::_addUIItems() {
    const EditorNodeMatcher layout(addLayout(uiHolder, "l_WaitingTipWindow"));
    layout.match("l_ComfirmBtn", closeButton);
    layout.match("l_WaitingTipLab", titleLabel);
    layout.match("l_WaitingLab", body);
    closeButton->setCallback([this] { hideDown(); });
}

void WatingTipWindow::refreshTipInfo(bool network) {
    titleLabel->setStringWithID(network ? "ex_net_err_title" : "ex_video_err_title");
    body->setStringWithID(network ? "ex_net_err_body" : "ex_video_err_body");
}
