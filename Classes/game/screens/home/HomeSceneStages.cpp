// From the stage map into a stage.
#include "engine/actions/Actions.h"
#include "game/common/Buttons.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "game/screens/home/HomeScene.h"
#include "game/screens/stages/SelectStageLayer.h"
#include "game/screens/stages/SelectStageLayerUI.h"
#include "game/screens/stages/StageAboutWindowUI.h"
#include "ui/text/NumberAtlas.h"

// Mode and stage are set as soon as the window opens, not when the player presses start, so
// closing the window has to put the mode back.
void HomeScene::setStageInfo(int stage, int energyCost) {
    auto* window = createRef<StageAboutWindowUI>();
    if (!window) return;
    UserInfo* user = UserInfo::getInstance();
    user->setGameMode(GameMode::Stages);
    user->setNowStage(stage);
    window->setStageLevel(stage);
    window->setStageRewardGold(stage);
    // A new window is made for each call, so it is removed once hidden, unlike the home's own
    // windows, which are kept and shown again.
    window->setOnHiddenCallback([window] { window->removeFromParent(); });
    window->setOnCloseCallback([this, user] {
        // Or the start button would begin this stage, unpaid.
        user->setGameMode(GameMode::Endless);
        switchOn(keyPackage);
    });
    // With too little energy the press does nothing and the window stays open. Energy equal to the
    // cost is enough.
    window->setOnStartCallback([this, user, window, energyCost] {
        if (user->getEnergy() >= energyCost) _payForStage(window, energyCost);
    });
    switchOff(keyPackage);
    addChild(window, kWindowZ);
    window->showUp();
}

// The payment is a chain of animations: an icon flies from the start button to the energy display,
// the energy is taken, the cost appears there, and then the game starts.
void HomeScene::_payForStage(StageAboutWindowUI* window, int energyCost) {
    // A second press during the animation would otherwise pay again.
    window->setButtonsEnabled(false);
    SpriteButton* start = window->getStartButton();
    // The button's position counts within its own parent, so it goes through world space to reach
    // this layer's.
    const Vec2 from = convertToNodeSpace(start->getParent()->convertToWorldSpace(start->getPosition()));
    const SelectStageLayer* map = SelectStageLayer::getInstance();
    // Without a map the icon has no target and stays where it appeared.
    const Vec2 to = map ? convertToNodeSpace(map->getLayerUI()->getEnergyFlagPos()) : from;
    start->runAction(ScaleTo::create(0.15f, 0));

    // Captures copies, because it runs long after this method has returned.
    const auto pay = [this, window, energyCost, to] {
        UserInfo::getInstance()->gainEnergy(-energyCost, false);
        NumberAtlas* cost =
            addNumber(this, "s" + std::to_string(energyCost), "game_number4_%c.png", to, Anchor::kCentre, kWindowZ + 1);
        cost->runAction(Sequence::create(Ease::create(Curve::BackOut, ScaleTo::create(0.3f, 1.5f)),
                                         FadeOut::create(0.4f), CallFunc::create([this, window] {
                                             window->hideDown();
                                             startGame();
                                         }),
                                         RemoveSelf::create()));
    };
    Sprite* icon = addSprite(this, "game_tili_1.png", from, kWindowZ + 1);
    icon->setScale(0);
    // The icon waits 0.15 seconds for the button to shrink, grows for 0.3 and flies for 0.6, so
    // the energy is taken after 1.05 seconds. The cost then shows for 0.7, and startGame follows
    // at about 1.75.
    icon->runAction(Sequence::create(DelayTime::create(0.15f), Ease::create(Curve::BackOut, ScaleTo::create(0.3f, 1)),
                                     Ease::create(Curve::SineIn, MoveTo::create(0.6f, to)), CallFunc::create(pay),
                                     Spawn::create(FadeOut::create(0.2f), ScaleTo::create(0.2f, 1.5f)),
                                     RemoveSelf::create()));
}
