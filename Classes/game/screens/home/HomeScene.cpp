/*
 * Builds the main menu's picture and buttons and takes them through being built, shown and hidden.
 * init makes the picture, the windows and the key listener, and showButtons follows at once, or
 * after the slide for a home that a game brings in. The buttons that go through _place are
 * collected in keyPackage with their touch off, and a short timer leads to _onButtonsShown, which
 * ends in switching them on or in opening the sign-in window. From then on keyPackage is the
 * shared switch: it goes off when a window opens or a game starts, and on again when the window
 * has hidden.
 */
#include "game/screens/home/HomeScene.h"

#include <fmt/core.h>

#include "core/GameUtils.h"
#include "editor/EditorNodeMatcher.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "game/common/Buttons.h"
#include "game/common/Labels.h"
#include "game/common/Sheets.h"
#include "game/common/Sprites.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/play/objects/ObjectCreater.h"
#include "game/screens/daily/ComboLoginUI.h"
#include "game/screens/daily/DailyTaskWindowUI.h"
#include "game/screens/home/BubbleButton.h"
#include "game/screens/home/HomeScenery.h"
#include "game/screens/home/RoleCarousel.h"
#include "game/screens/roles/RoleUI.h"
#include "services/ads/AdsGroupController.h"
#include "services/resources/ResourcesLoaderGroup.h"
#include "ui/buttons/SpriteButtonZooming.h"
#include "ui/keys/CustomKeyEvent.h"
#include "ui/keys/CustomKeyEventDispatcher.h"
#include "ui/text/NumberAtlas.h"
#include "ui/text/VeltoLabel.h"

namespace {

// Set to true when the player opens the roles while the hint is showing. Until then
// _onButtonsShown puts the hint up on each visit.
constexpr char kRolesSeenKey[] = "IS_PRESS_ROLE";
constexpr int kButtonZ = 4;
constexpr float kPopSeconds = 0.3f;
// The lowest best level that brings the ads button: at 29 showInnerAds returns early, at 30 it may
// go on.
constexpr int kBestLayerForInnerAds = 30;

UserInfo* user() {
    return UserInfo::getInstance();
}

Size screen() {
    return Director::getInstance()->getVisibleSize();
}

FiniteTimeAction* grow() {
    return ScaleTo::create(kPopSeconds, 1);
}

// BackOut runs a little past full size before it settles, which gives the bounce that grow()
// lacks.
FiniteTimeAction* spring() {
    return Ease::create(Curve::BackOut, ScaleTo::create(kPopSeconds, 1));
}

// Stops whatever runs on the node, so an unfinished pop cannot go on changing the scale. An action
// that is to last on the node itself must therefore be started after this call.
void popIn(Node* node, Action* action) {
    node->stopAllActions();
    node->setScale(0);
    node->runAction(action);
}

/// For a button that breathes, which it starts when it has its size.
void popInAndBreathe(SpriteButton* button) {
    popIn(button, Sequence::create(grow(), CallFunc::create([button] { button->switchToNormal(); })));
}

// The node stays in the tree at scale 0; nothing here removes it.
void popOut(Node* node) {
    node->stopAllActions();
    node->runAction(Ease::create(Curve::BackIn, ScaleTo::create(kPopSeconds, 0)));
}

}  // namespace

Scene* HomeScene::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(create(false), 1);
    return scene;
}

HomeScene* HomeScene::create(bool forGoingHome) {
    return createRef<HomeScene>(forGoingHome);
}

// With comingFromGame the buttons are left out, because the home has yet to slide in; _goHomeStep2
// calls showButtons when it has arrived.
bool HomeScene::init(bool comingFromGame) {
    if (!Layer::init()) return false;
    forGoingHome = comingFromGame;
    AdsGroupController::getInstance()->requireServerAdsOrder();
    user()->setHomeScene(this);
    user()->setGameMode(GameMode::Endless);
    setContentSize(GlobalSetting::GS_MAX_DESIGN_SIZE);
    // Puts the middle of the layer at the middle of the screen. A layer 1140 high on a screen 960
    // high would get y = -90, so that 90 are cut off at the top and at the bottom.
    setPositionY((screen().height - getContentSize().height) / 2);
    loaderGroup = ResourcesLoaderGroup::create();
    addChild(loaderGroup);
    user()->checkAchievementsAndUnlockIfNeeded();

    _addPicture();
    _addOwnWindows();
    user()->refreshTaskFinishState();
    if (!forGoingHome) showButtons();
    showInnerAds();
    return true;
}

void HomeScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    getEventDispatcher()->addListener(CustomListener::create("RRL", [this](EventCustom*) { refreshRoleButton(); }),
                                      this);
}

void HomeScene::onExit() {
    // Another home may have registered itself in its init before this one leaves, and its entry
    // must survive.
    if (user()->getHomeScene() == this) user()->setHomeScene(nullptr);
    unloadSheets(SheetSet::Home);
    Layer::onExit();
}

void HomeScene::_addPicture() {
    // What belongs to the picture hangs from background, since _startGameStep2 slides that node
    // and not the layer. The z orders run from the clouds at 1 through the bricks at 3 to the
    // buttons at 4.
    background = addSprite(this, "home_bg.png", getContentSize().centre());
    light = addSprite(background, "home_bg_rotate.png", {323, 878});
    light->setOpacity(0);
    // The turning has no tag, so it goes on when showButtons and hideButtons stop the light's fade
    // by kFadeTag. Until the first fade in, the light turns unseen.
    light->runAction(RepeatForever::create(RotateBy::create(5, -360)));
    clouds = createCloudLayer(background->getContentSize());
    background->addChild(clouds, 1);
    addSprite(background, "home_bg_loufang.png", {320, 0}, 2)->setAnchorPoint(Anchor::kBottom);
    background->addChild(createBrickLayer(background->getContentSize()), 3);

    Sprite* logo = addSprite(background, "home_logo_ch.png", {323, 898}, 4);
    NumberAtlas* best = addNumber(logo, std::to_string(user()->getMaxLevel()), "play_combo_bei_%c.png",
                                  {Label::isArabic() ? 230.f : 326.f, 44});
    best->setScale(0.9f);
    best->setFixedWidth(92);
}

void HomeScene::_addOwnWindows() {
    comboLoginUI = ComboLoginUI::create();
    // One above the role window, because the sign-in window can also be opened from there and has
    // to cover it.
    addChild(comboLoginUI, kWindowZ + 1);

    roleUI = RoleUI::create();
    // The role window hands over its own keys, so that hiding the sign-in window gives control
    // back to it and not to the home underneath.
    roleUI->setSignInOpener([this](KeyTargetsPackage& keys) { _showComboLoginOver(keys); });
    roleUI->setOnHiddenCallback([this] {
        _refreshBall();
        switchOn(keyPackage);
    });
    addChild(roleUI, kWindowZ);

    taskWindow = DailyTaskWindowUI::create();
    taskWindow->setOnHiddenCallback([this] { switchOn(keyPackage); });
    addChild(taskWindow, kWindowZ);

    addChild(CustomKeyEventDispatcher::create());
    keyPackage.setButtonExtraCallback([this](KeyTargetsPackage* package, CustomKeyEvent* event) {
        if (!package->isPausedKeyListener() && event->getKeyCode() == KeyCode::Escape) exitGame();
    });
    // Escape stays without effect until switchOn, which _checkToShowComboLogin calls or leaves to
    // the sign-in window's hidden callback.
    keyPackage.pauseKeyListener();
}

// Creates the buttons instead of revealing hidden ones, so it is meant to run once for each home:
// a second call would add a second set.
void HomeScene::showButtons() {
    light->stopActionByTag(kFadeTag);
    light->runAction(FadeIn::create(2), kFadeTag);

    _addDailyBubbles();
    _addCarousel();
    _addBallBubble();
    _addStartButton();
    if (GlobalSetting::GS_THERE_ARE_ADS) _addFreeGoldBubble();
    _addGoldPanel();
    _addCornerButton("bt_rank.png", 225, [this] { showRanking(); });
    _addCornerButton("bt_achi.png", 135, [this] { showAchievement(); });
    muteButton = _addCornerButton("home_yl1.png", 45, [this] { _onMute(); });
    _refreshMuteState();
    // The pops take 0.3 seconds, so at 0.35 the buttons have their full size before they can be
    // pressed.
    scheduleOnce([this](float) { _onButtonsShown(); }, 0.35f, "DelayEnableButton");
}

// The common way in for the buttons of keyPackage. Being in the package is what lets switchOn,
// switchOff and hideButtons reach a button; until the first switchOn it takes no touches.
void HomeScene::_place(SpriteButton* button, Vec2 position, std::function<void()> onClick) {
    button->setPosition(position);
    button->setCallback(std::move(onClick));
    background->addChild(button, kButtonZ);
    keyPackage.pushBackButton(button);
    button->setTouchEnable(false);
}

// The name "qd", for example, picks home_button_icon_qd.png and home_button_txt_qd.png; the two
// backgrounds are the same for each bubble.
BubbleButton* HomeScene::_addBubble(const std::string& name, Vec2 position, std::function<void()> onClick) {
    BubbleButton* bubble =
        BubbleButton::create("home_button_bg1.png", "home_button_bg2.png", "home_button_icon_" + name + ".png",
                             "home_button_txt_" + name + ".png");
    _place(bubble, position, std::move(onClick));
    return bubble;
}

void HomeScene::_addDailyBubbles() {
    BubbleButton* signIn = _addBubble("qd", {170, 702}, [this] { showComboLogin(); });
    signIn->bindTarget("ComboLogin");
    popIn(signIn, spring());

    BubbleButton* tasks = _addBubble("rw", {320, 670}, [this] { showTask(); });
    tasks->bindTarget("Task", [this](SpriteButtonRedPoint*, void*) { taskWindow->refreshTasks(); });
    popIn(tasks, spring());
}

void HomeScene::_addCarousel() {
    carousel = createRef<RoleCarousel>([this] {
        // Its roles are no buttons of the key package, so they are not switched off with the rest.
        if (!keyPackage.isManualPausedKeyListener()) showRoles();
    });
    carousel->setPosition(320, 464);
    background->addChild(carousel, kButtonZ);
    refreshRoleButton();
}

// The "RRL" event can arrive while a home that slides in has no carousel yet, hence the check.
void HomeScene::refreshRoleButton() {
    if (carousel) carousel->refresh();
}

void HomeScene::_addBallBubble() {
    ballBubble = BubbleZoomingButton::create("home_button_ball_bg1.png", "home_button_ball_bg2.png", "", "");
    _place(ballBubble, {431, 553}, [this] { showRoles(); });
    _refreshBall();
    ballBubble->restartItemAct(ballBubble->getContentSize().centre() + Vec2(0, 5), 2.5f, 6);
    popInAndBreathe(ballBubble);
}

void HomeScene::_refreshBall() {
    ObjectCreater::setHomeShowBall(ballBubble->getItemSprite(), user()->getBallID());
}

void HomeScene::_addStartButton() {
    // startGame goes by the mode, so the start button must find Endless here, whatever was played
    // since init.
    user()->setGameMode(GameMode::Endless);
    SpriteButton* start = SpriteButtonZooming::create("home_button_start.png", 0.9f, 0.4f, 0);
    // A screen 1136 high puts the button at 230, one 960 high at 240.
    _place(start, {320, screen().height >= 1000 ? 230.f : 240.f}, [this] { startGame(); });
    popInAndBreathe(start);
}

void HomeScene::_addFreeGoldBubble() {
    BubbleButton* freeGold = _addBubble("jb", {470, 702}, [this] { _onFreeGold(); });
    freeGold->showRedPoint();
    popIn(freeGold, grow());
    user()->refreshWatchAdCount();
}

void HomeScene::_addGoldPanel() {
    goldPanel = addLayout(this, "a_gold_back");
    goldPanel->setPosition(_inPicture({120, screen().height - 46}));
    // Higher than the windows that _addOwnWindows adds to this same layer, so they do not cover
    // the panel.
    goldPanel->setLocalZOrder(100);
    popIn(goldPanel, spring());

    auto* label = EditorNodeMatcher(goldPanel).find<VeltoLabel>("lb_gold");
    if (!label) return;
    label->setKiloUnitEnabled(true, 100'000);
    label->setIntValue(user()->getGolds());
    // The amount is set at once when the panel appears; later changes are counted towards in
    // steps.
    const auto countToTheGold = [label](EventCustom*) { label->setIntValueInStep(user()->getGolds()); };
    // The listener is tied to the label, whose pointer it captures, and not to the whole home.
    getEventDispatcher()->addListener(CustomListener::create("UserInfoChange", countToTheGold), label);
}

// screenY counts up from the bottom of the screen; the callers use 45, 135 and 225, a column with
// steps of 90.
SpriteButton* HomeScene::_addCornerButton(const char* frame, float screenY, std::function<void()> onClick) {
    SpriteButton* button = SpriteButton::create(frame);
    _place(button, _inPicture({590, screenY}), std::move(onClick));
    popIn(button, grow());
    return button;
}

// Takes the point's distance from the middle of the screen and applies it to the middle of the
// layer. On a 640 x 960 screen with a 640 x 1140 layer, {590, 45} becomes {590, 135}: 45 - 480 +
// 570.
Vec2 HomeScene::_inPicture(Vec2 screenPoint) const {
    return screenPoint - screen().centre() + getContentSize().centre();
}

void HomeScene::_onButtonsShown() {
    _refreshRedPoints();
    // Asked for early, because the sign-in and task windows open only when the time is known, and
    // the answer may be there before the player presses.
    _askForWebTimeIfUnknown();
    if (!UserDefault::getInstance()->getBoolForKey(kRolesSeenKey, false)) _showRoleHint();
    _checkToShowComboLogin();
    SpriteButton::setMutexStatus(false);
}

void HomeScene::_showRoleHint() {
    roleHint = addSprite(background, "home_ghjs_ts.png", {230, 464}, 7);
    roleHint->setAnchorPoint(Anchor::kRight);
    roleHint->setOpacity(0);
    const auto fade = [](uint8_t opacity) { return Ease::create(Curve::QuadraticIn, FadeTo::create(0.5f, opacity)); };
    // One round takes two seconds: half a second in, one second of rest and half a second out.
    roleHint->runAction(RepeatForever::create(Sequence::create(fade(255), DelayTime::create(1), fade(0))));
}

// Does nothing without a hint, so both showRoles and _leaveForGame can call it freely. The member
// is cleared so that no later call uses the removed sprite.
void HomeScene::_removeRoleHint() {
    if (roleHint) std::exchange(roleHint, nullptr)->removeFromParent();
}

void HomeScene::showRoles() {
    // Has to come before _removeRoleHint, which clears the pointer that is tested here.
    if (roleHint) UserDefault::getInstance()->setBoolForKey(kRolesSeenKey, true);
    _removeRoleHint();
    carousel->stopAllMove();
    switchOff(keyPackage);
    roleUI->showUp();
}

void HomeScene::_refreshMuteState() {
    muteButton->setNormalSpriteFrame(user()->getMuteState() ? "home_yl2.png" : "home_yl1.png");
}

// showButtons must have run before, since it makes the gold panel and the carousel used here. The
// keys stay off afterwards, and the nodes remain, shrunk or faded.
void HomeScene::hideButtons() {
    switchOff(keyPackage);
    for (Node* button : keyPackage.getButtons()) popOut(button);
    popOut(goldPanel);
    // Only the tagged fade is replaced. Stopping all actions would also end the light's turning
    // and the timer that adds clouds.
    for (Node* node : std::initializer_list<Node*>{light, clouds, carousel}) {
        node->stopActionByTag(kFadeTag);
        node->runAction(FadeOut::create(kPopSeconds), kFadeTag);
    }
    carousel->setEnabled(false);
    // A row that rolled on would change the role behind the back of a player who has already chosen.
    carousel->stopAllMove();
    // This button is not in keyPackage, so the loop above misses it. Its endless flashing and
    // moving is stopped here too.
    if (innerAdsButton) {
        innerAdsButton->stopAllActions();
        innerAdsButton->runAction(FadeOut::create(kPopSeconds));
    }
}

// Leaves innerAdsButton null unless the control version is 1, the best level is high enough and
// the player is not marked as free of ads.
void HomeScene::showInnerAds() {
    if (AdsGroupController::getInstance()->getAdsControlVersion() != 1 ||
        user()->getMaxLevel() < kBestLayerForInnerAds || user()->isMixedNoAds()) {
        return;
    }
    constexpr int kRestingFrame = 4;
    const auto frame = [](int number) { return fmt::format("h_inner_ads_icon_{}.png", number); };
    innerAdsButton = SpriteButton::create(frame(kRestingFrame));
    innerAdsButton->setToLightlyButton(true);
    innerAdsButton->setAnchorPoint(Anchor::kTopRight);
    innerAdsButton->setPosition(screen().width + 25, screen().height - 25);
    background->addChild(innerAdsButton, 10);

    const auto flash = [=, this] { innerAdsButton->setNormalSpriteFrame(frame(Random::between(1, 3))); };
    const auto rest = [=, this] { innerAdsButton->setNormalSpriteFrame(frame(kRestingFrame)); };
    // A round lasts 5.5 seconds: a flash of a random frame, a rest, then 100 to the right and
    // back. The two moves cancel out, so the button does not drift however often it repeats.
    innerAdsButton->runAction(RepeatForever::create(Sequence::create(
        CallFunc::create(flash), DelayTime::create(0.1f), CallFunc::create(rest), DelayTime::create(2),
        MoveBy::create(0.2f, {100, 0}), DelayTime::create(1), MoveBy::create(0.2f, {-100, 0}), DelayTime::create(2))));
}
