/*
 * Builds the carrot button of one stage and shows whether the stage is locked, current or passed.
 * `setStage` gives the number, `refreshByMaxStage` derives the state from it, and `setState` turns
 * that into picture, sway and touch. A tap hands the stage and its energy cost to the home scene.
 */
#include "game/screens/stages/SelectStageButton.h"

#include "editor/EditorJsonMapGroup.h"
#include "editor/EditorNodeMatcher.h"
#include "engine/actions/Actions.h"
#include "game/model/UserInfo.h"
#include "game/screens/home/HomeScene.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/media/AnimLoader.h"
#include "ui/text/VeltoLabel.h"

namespace {

constexpr int kSwayTag = 529;

// The swaying animation and the pictures for a current and a passed stage, in that order.
struct Carrot {
    const char* sway;
    const char* ripe;
    const char* pulled;
};
constexpr Carrot kPlainCarrot{"LUOBO", "game_guanqia_luobu_3.png", "game_guanqia_luobu_6.png"};
constexpr Carrot kGoldenCarrot{"JINLUOBO", "game_jinluobu_3.png", "game_jinluobu_2.png"};

}  // namespace

bool SelectStageButton::init() {
    if (!Node::init()) return false;
    UserInfo::getInstance()->getJsonMapGroup()->loadNode(this, "a_s_page_luobo");
    const EditorNodeMatcher layout(this);
    if (!layout.match("luobo", button) || !layout.match("label", label) || !layout.match("label_back", labelBox))
        return false;
    button->setToLightlyButton(true);
    button->putIntoScrollContainer({8, 8});
    button->setCallback([this] { onButton(); });
    // Starts with the look and the dead touch that `setState` gives a locked stage.
    button->setEnabled(false);
    setStage(0);
    setLabelEnabled(false);
    return true;
}

void SelectStageButton::setStage(int number) {
    stage = number;
    label->setString(std::to_string(stage));
}

void SelectStageButton::refreshByMaxStage(int maxStage) {
    // With a maximum of 7, stage 7 is passed, 8 is current and 9 is locked.
    setState(stage > maxStage + 1 ? State::Locked : stage > maxStage ? State::Current : State::Passed);
}

void SelectStageButton::setState(State next) {
    const Carrot& carrot = golden ? kGoldenCarrot : kPlainCarrot;
    // A page that moves to another cell loses its actions, whether or not the state changes.
    if (next == State::Current && !button->getActionByTag(kSwayTag)) {
        // The tag lets the check above find a running sway, so a second one isn't stacked on it.
        // Without the animation the carrot stands still.
        if (Animate* sway = AnimLoader::getPublicActionFromPublicAnim(carrot.sway))
            button->runAction(RepeatForever::create(sway), kSwayTag);
    }
    // Stands below the sway, so that a current stage can regain it without a change of state.
    if (next == state) return;
    state = next;
    if (state != State::Current) button->stopActionByTag(kSwayTag);
    // A locked button is disabled and shows its disabled picture, so it needs no normal one.
    if (state != State::Locked) button->setNormalSpriteFrame(state == State::Current ? carrot.ripe : carrot.pulled);
    button->setEnabled(state != State::Locked);
    setLabelEnabled(state != State::Locked);
}

void SelectStageButton::setLabelEnabled(bool on) {
    labelBox->setSpriteFrame(on ? "game_guanqia_jindu.png" : "game_jindu_2.png");
    label->setTextColor(on ? Color4B(255, 128, 0, 255) : Color4B(119, 119, 119, 255));
}

// Belongs before the first refresh: the ripe and pulled pictures are chosen when the state
// changes, and a button already in its state keeps the plain ones.
void SelectStageButton::changeToGolden() {
    golden = true;
    button->setDisabledSpriteFrame("game_jinluobu_1.png");
    const EditorJsonMapGroup* layouts = UserInfo::getInstance()->getJsonMapGroup();
    layouts->createAnimationFromDataMap(layouts->getNodeDataMap("jinluobo"));
}

void SelectStageButton::onButton() {
    // Without a home scene the tap does nothing.
    if (HomeScene* home = UserInfo::getInstance()->getHomeScene()) home->setStageInfo(stage, kStageEnergyCost);
}
