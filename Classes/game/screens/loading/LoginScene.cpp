/*
 * Shows a splash with one login button and later hands over to the scene it holds. A press, or
 * loginDelay after a short wait, runs _onLogin, which reports success within the same call: the
 * mask goes, the button is hidden and the music volume comes up. Moving on is a separate step that
 * starts in _onPreloadSyncFinished, and it does nothing unless setGameScene has supplied a scene
 * first.
 */
#include "game/screens/loading/LoginScene.h"

#include "core/GameUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "engine/widgets/Layout.h"
#include "game/common/Buttons.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "game/common/Windows.h"
#include "game/model/AudioSetting.h"
#include "game/model/UserInfo.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/play/windows/LeaveWindows.h"
#include "services/GameService.h"
#include "ui/keys/CustomKeyEventDispatcher.h"

namespace {

constexpr char kSheet[] = "obj/login_ui";
constexpr char kLoadingSheet[] = "obj/loading_ui";  // of the scene that this one would follow
constexpr char kMenuMusic[] = "audio/bgm_menu.mp3";
constexpr char kMaskName[] = "BlackTouch";
// Names the scheduled fallback of _onLogin, so that either outcome can cancel it.
constexpr char kResumeKey[] = "resumeControl";

}  // namespace

bool LoginScene::init() {
    if (!Layer::init()) return false;
    GameUtils::addPVRToTextureCache(kSheet);
    const float middle = getContentSize().width / 2;
    addSpriteAtFraction(this, "login_bg.png");
    addSprite(this, "login_mask.png", {middle, 0})->setAnchorPoint(Anchor::kBottom);
    loginButton = addButton(this, "login_icon.png", {middle, 228}, [this] { _onLogin(); }, keyPackage, {0, 0});
    loginButton->setLocalZOrder(1);
    // The button starts disabled; of the methods here, only _resumeControl calls switchOn for the
    // package.
    keyPackage.setButtonsEnabled(false);
    _addTips();

    addChild(CustomKeyEventDispatcher::create());
    // Escape counts only while the package listens, so it is ignored once _onLogin has paused the
    // listener.
    keyPackage.setButtonExtraCallback([this](KeyTargetsPackage* package, CustomKeyEvent* event) {
        if (!package->isPausedKeyListener() && event->getKeyCode() == KeyCode::Escape) exitGame();
    });
    AudioSetting::getInstance()->setMusicVolume(0);
    return true;
}

// The fourth text is a child of the login button and is hidden along with it, so init must create
// the button before calling this.
void LoginScene::_addTips() {
    const auto tip = [](float size, Vec2 anchor = Anchor::kCentre) {
        return LabelStyle{.font = kLightFont, .size = size, .color = {36, 137, 156, 255}, .anchor = anchor};
    };
    const Size size = getContentSize();
    addText(this, "home_tips_1", {15, size.height - 30}, tip(18, {0, 0.5f}));
    addText(this, "home_tips_3", {size.width / 2, 60}, tip(18));
    addText(this, "home_tips_2", {size.width / 2, 20}, tip(14));
    addText(loginButton, "home_tips_4", loginButton->getContentSize().centre(), {.font = kLightFont});
}

void LoginScene::onExit() {
    Layer::onExit();
    GameUtils::removePVRFromTextureCache(kSheet);
    GameUtils::removePVRFromTextureCache(kLoadingSheet);
}

void LoginScene::setGameScene(Scene* scene, bool resume) {
    nextScene = scene;
    resuming = resume;
}

// The mask goes up at once to catch touches during the 0.3 seconds. _onLogin asks for it again,
// but _addBlack finds it by name and adds no second one.
void LoginScene::loginDelay() {
    _addBlack();
    keyPackage.setButtonsEnabled(false);
    scheduleOnce([this](float) { _onLogin(); }, 0.3f, "loginDelay");
}

// The fallback that gives control back after 0.5 seconds must be scheduled before the result is
// handled, because _onLoginSuccess cancels it. In the other order it would still fire and switch
// the keys on again after a login.
void LoginScene::_onLogin() {
    GlobalSetting::CHANGE_STOP_TO_PAUSE_ONCE = true;
    _addBlack();
    keyPackage.pauseKeyListener();
    scheduleOnce([this](float) { _resumeControl(); }, 0.5f, kResumeKey);
    _onLoginSuccess();
}

void LoginScene::_onLoginSuccess() {
    unschedule(kResumeKey);
    switchOff(keyPackage);
    loginButton->setVisible(false);
    _removeBlack();
    if (!UserInfo::getInstance()->getMuteState()) AudioSetting::getInstance()->setMusicVolume(kMusicVolume);
}

// Cancels the fallback and does its work now.
void LoginScene::_onLoginFailed() {
    unschedule(kResumeKey);
    _resumeControl();
}

void LoginScene::_resumeControl() {
    _removeBlack();
    switchOn(keyPackage);
}

void LoginScene::_onPreloadSyncFinished(const std::vector<std::string>&) {
    GameUtils::delayCall(this, 0.1f, [this] { _startGame(); });
}

// Moving the scene out of the member makes a second call return early, while the local reference
// keeps the scene alive for the music fade below.
void LoginScene::_startGame() {
    const RefPtr<Scene> next = std::move(nextScene);
    if (!next) return;
    GameService::getInstance()->loginGameService();
    GlobalSetting::CHANGE_STOP_TO_PAUSE_ONCE = false;
    Director::getInstance()->replaceScene(TransitionFade::create(0.3f, next));

    UserInfo* user = UserInfo::getInstance();
    AudioSetting* audio = AudioSetting::getInstance();
    // A resumed game starts no menu music here. A muted player still gets the track started, but
    // without the fade and without the effects volume being raised.
    if (resuming) return user->getGameScene()->startSavedGameHalf();
    if (user->getMuteState()) return audio->playMusic(kMenuMusic, true);
    audio->fadeOutInMusic(next, kMenuMusic, true);
    audio->setEffectsVolume(1);
}

void LoginScene::_addBlack() {
    if (getChildByName(kMaskName)) return;
    Layout* mask = Layout::create();
    mask->setContentSize(getContentSize());
    mask->setSolidBackGround(Color4B(0, 0, 0, 128));
    mask->setTouchEnabled(true);
    addChild(mask, 101, kMaskName);
}

void LoginScene::_removeBlack() {
    if (Node* mask = getChildByName(kMaskName)) mask->removeFromParent();
}

void LoginScene::popUpExitWindow() {
    ExitWindowUI* window = ExitWindowUI::create();
    window->setFromLogin(true);
    showChildWindow(this, keyPackage, window, 10);
}
