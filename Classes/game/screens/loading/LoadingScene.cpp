/*
 * Shows a splash picture while sounds and sprite sheets load, then opens either the home screen or
 * the game that was cut short. Control runs through a chain of delayed calls and callbacks:
 * startLoading, preload, preloadProgram, an optional ad, startGame and _enterNextScene. The choice
 * between the two screens is made once, in preloadTexture, and kept in `resuming`. Sheets, game
 * mode, next scene and music all follow it, so it must not change later on.
 */
#include "game/screens/loading/LoadingScene.h"

#include <fmt/core.h>

#include "core/GameUtils.h"
#include "core/LanguageManager.h"
#include "editor/EditorJsonMapGroup.h"
#include "editor/EditorUserType.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "game/common/Labels.h"
#include "game/common/Sheets.h"
#include "game/common/Sprites.h"
#include "game/model/AudioSetting.h"
#include "game/model/UserInfo.h"
#include "game/play/chests/ChestIconButton.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/screens/home/HomeScene.h"
#include "services/EventTracker.h"
#include "services/GameService.h"
#include "services/PurchaseManager.h"
#include "services/SDKManager.h"
#include "services/ads/AdsGroupController.h"
#include "services/resources/ResourcesLoader.h"
#include "services/resources/ResourcesLoaderGroup.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/keys/KeyTargetsPackage.h"
#include "ui/text/VeltoLabelSetting.h"

namespace {

using SoundKind = ResourcesConfig::SubType;

constexpr char kSplashSheet[] = "obj/loading_ui";
constexpr char kMenuMusic[] = "audio/bgm_menu.mp3";
constexpr char kOpenAd[] = "Open";
constexpr int kLayoutFiles = 5;
constexpr int kVoiceTrack = 1;

// Sounds that share a kind and a track, named without folder or extension, which queueSound adds.
struct SoundGroup {
    SoundKind kind;
    int track;
    std::initializer_list<const char*> names;
};

const SoundGroup kSounds[] = {
    {SoundKind::Music,
     0,
     {"bgm_gameplay1", "bgm_gameplay1", "bgm_gameplay2", "bgm_gameplay3", "bgm_menu", "bgm_lucky", "bgm_choose_level"}},
    {SoundKind::Effect,
     0,
     {"se_qipao",   "dyy_lctp",    "se_addgold",         "se_addball",   "dyy_wmxc",      "dyy_over",   "se_chuizi",
      "dyy_cjhuai", "dyy_cjhao",   "se_lucky_start",     "se_lunpan",    "se_lianji1",    "se_lianji2", "se_lianji3",
      "se_lianji4", "npc",         "se_combo",           "se_eye",       "se_combo_gold", "se_button",  "se_hslj",
      "se_blys",    "ads_box_add", "ads_box_icon_occur", "ads_box_open", "se_hit_demon"}},
    {SoundKind::Track, 2, {"se_diaoluo", "se_gems_die"}},
    {SoundKind::Track,
     0,
     {"bubble0", "bubble1", "bubble2", "bubble3", "se_pengzhuang", "se_baoji", "se_daji", "se_boom"}},
};

/// Each of these has three lines for the role screens.
constexpr const char* kTalkativeRoles[] = {"chaoren", "dashu", "fuwa", "jiandao", "laladui", "mojing", "xuesheng"};

void queueSound(ResourcesLoader* loader, SoundKind kind, int track, const std::string& name) {
    loader->pushBackResourceConfig(
        {.type = ResourcesConfig::Type::Sound, .subType = kind, .id = track, .file = "audio/" + name + ".mp3"});
}

}  // namespace

Scene* LoadingScene::createScene() {
    GameUtils::getInstance()->refreshWebTimeFromSaveData();
    Scene* scene = Scene::create();
    if (auto* layer = createRef<LoadingScene>()) scene->addChild(layer);
    return scene;
}

// The language's search path and the splash sheet are set up before startLoading creates the first
// sprite, so that it can find its picture.
bool LoadingScene::init() {
    if (!Layer::init()) return false;
    LanguageManager* languages = LanguageManager::getInstance();
    languages->refreshNowUseLanuageBySystemLanuage();
    languages->checkToInsertNowLanguagePathToSearchPathTop("res/ui", kBoldFont);
    GameService::getInstance()->setEnableSaveSystem(false);
    GameUtils::addPVRToTextureCache(kSplashSheet);
    startLoading();
    return true;
}

// Releases the sheet that init has put into the cache, once the splash has left the screen.
void LoadingScene::onExit() {
    Layer::onExit();
    GameUtils::removePVRFromTextureCache(kSplashSheet);
}

void LoadingScene::startLoading() {
    splash = addSprite(this, "flash_2.png", Director::getInstance()->getVisibleSize().centre());
    // The short wait gives the splash picture time to be drawn before the platform's own splash is
    // removed. Without it a blank frame could show between them.
    GameUtils::delayCall(this, 0.1f, [this] {
        SDKManager::getInstance()->removeSplash();
        preload(0);
    });
}

void LoadingScene::preload(float) {
    GameUtils::addPVRToTextureCache("obj/public_obj");
    addSprite(splash, "ball_windmill_normal.png", {320, 200})
        ->runAction(RepeatForever::create(RotateBy::create(2, 360.f)));

    loaders = ResourcesLoaderGroup::create();
    addChild(loaders);
    UserInfo::getInstance()->loadServerDay();
    // Both calls push their loaders into the group, so they come before startLoad. The finish
    // callback is set before it as well, in case loading ends at once.
    preloadAudio();
    preloadTexture();
    loaders->setOnLoadFinishCallback([this] {
        // The splash stays a while after loading ends: 1.6 seconds with voices, whose files take
        // part in the loading, and 2.5 without.
        GameUtils::delayCall(this, GlobalSetting::GS_THERE_ARE_VOICE ? 1.6f : 2.5f, [this] { preloadProgram(); });
    });
    loaders->startLoad();
}

void LoadingScene::preloadAudio() {
    // Playback is silent from here on. _enterNextScene raises the volumes again when it opens the
    // home screen with sound on.
    Audio::getInstance()->setMusicVolume(0);
    Audio::getInstance()->setEffectsVolume(0);

    ResourcesLoader* loader = ResourcesLoader::create();
    for (const SoundGroup& group : kSounds) {
        for (const char* name : group.names) queueSound(loader, group.kind, group.track, name);
    }
    if (GlobalSetting::GS_THERE_ARE_VOICE) {
        // Seven roles with three lines each give 21 files, such as chaoren_zhanshi1. They are
        // queued just when there are voices, unlike the single line below, which is loaded either
        // way.
        for (const char* role : kTalkativeRoles) {
            for (const int line : {1, 2, 3})
                queueSound(loader, SoundKind::Track, kVoiceTrack, fmt::format("{}_zhanshi{}", role, line));
        }
    }
    queueSound(loader, SoundKind::Track, kVoiceTrack, "shine_zhanshi1");
    loaders->pushBackLoader(loader);
}

void LoadingScene::preloadTexture() {
    // Decided before the sheets are queued, as a resumed game needs the game's sheets and a fresh
    // start needs those of the home screen. startGame creates the scene that matches.
    resuming = _wasGameCutShort();
    ResourcesLoader* loader = ResourcesLoader::create();
    queueSheets(loader, SheetSet::Public);
    queueSheets(loader, resuming ? SheetSet::Game : SheetSet::Home);
    loaders->pushBackLoader(loader);
}

bool LoadingScene::_wasGameCutShort() {
    UserInfo* user = UserInfo::getInstance();
    // The saved mode has to be loaded before it is read. A stage game counts as cut short when its
    // stage info checks out. An endless one also needs a home page type of InPlay, so level info
    // alone doesn't resume it.
    user->loadGameMode();
    if (user->getGameMode() == GameMode::Stages) return user->checkStageInfo();
    return user->getGameMode() == GameMode::Endless && user->checkLevelInfo() &&
           user->getToHomePageType() == HomePageType::InPlay;
}

void LoadingScene::preloadProgram() {
    UserInfo* user = UserInfo::getInstance();
    // A stage game that is resumed keeps its mode, or the endless game's save would be read in its place.
    if (!resuming) user->setGameMode(GameMode::Endless);
    GameService::getInstance()->uploadScore("Layers", user->getMaxLevel());
    GlobalSetting::initPurchaseStaticCallback();
    PurchaseManager::getInstance()->restoreUserCannotConsumedGoodsByInfoStaticCallback({});
    // Button defaults and layouts must be in place before startGame creates a scene that uses
    // them.
    prepareInterface();
    getEventDispatcher()->addCustomListener("RefreshTasksFinish",
                                            [user](EventCustom*) { user->refreshTaskFinishState(); });
    _showOpenAdThenStart();
}

void LoadingScene::prepareInterface() {
    // The custom type is registered before the layouts are added, so that it is known by the time
    // nodes are built from them.
    EditorUserType::registerGameType("ChestIconButton", ChestIconButton::create);
    EditorJsonMapGroup* layouts = UserInfo::getInstance()->getJsonMapGroup();
    // Clearing first keeps a second run of this scene from adding the same layouts twice. The
    // files are zub_0 to zub_4.
    layouts->clear();
    for (int i = 0; i < kLayoutFiles; ++i) layouts->addLayer(fmt::format("zub_{}", i));

    const VeltoLabelSetting title{.fontName = kBoldFont, .fontSize = 32};
    SpriteButton::setTitleDefaultConfig(&title);
    SpriteButton::setTitleDefaultNormalizedPosition({0.5f, 0.55f});
    SpriteButton::setUseVeltoAudioEnabled(false);
    SpriteButton::setAllButtonsDefaultSound("audio/se_button.mp3");
    KeyTargetsPackage::setAutoManaged(false);
}

void LoadingScene::_showOpenAdThenStart() {
    UserInfo* user = UserInfo::getInstance();
    AdsGroupController* ads = AdsGroupController::getInstance();
    // The captured reference keeps this layer alive until the ad or the server answers, however
    // late that is.
    const auto start = [user, self = RefPtr(this)] {
        user->refreshTaskFinishState();
        self->startGame(0);
    };

    const bool adWanted = !user->isFirstGame() && !user->isMixedNoAds();
    // The request is counted before readiness is checked, so a wanted ad that isn't ready is
    // counted too.
    if (adWanted) ads->countAdsSceneRequire(kOpenAd, "");
    if (adWanted && ads->refreshAdsSceneReadyStatusSmartly(kOpenAd, true)) {
        user->loadServerDay();
        // The game starts whatever the ad reports, as the result is ignored. On this path the
        // start waits for the ad and not for the server day; on the other one it is the server
        // day's callback.
        ads->showAdsScene(kOpenAd, "", [start](AdsUnit*, bool) { start(); });
    } else {
        user->loadServerDay(start);
    }
}

void LoadingScene::startGame(float) {
    EventTracker::getInstance();
    // The scene is built now and shown 0.7 seconds later, so the work of creating it is over
    // before the transition starts.
    nextScene = resuming ? KKPumletScene::createScene() : HomeScene::createScene();
    AudioSetting::getInstance()->setMusicVolume(0);
    AudioSetting::getInstance()->setEffectsVolume(0);
    scheduleOnce([this](float) { _enterNextScene(); }, 0.7f, "DelayEnterGame");
}

void LoadingScene::_enterNextScene() {
    GameService::getInstance()->loginGameService();
    // Moving the scene into a local empties the member and still keeps the scene alive until the
    // director has taken it over.
    const RefPtr<Scene> next = std::move(nextScene);
    UserInfo* user = UserInfo::getInstance();
    AudioSetting* audio = AudioSetting::getInstance();
    if (resuming) {
        // Works on the game scene that startGame created, so it can't run any earlier. Music and
        // volumes aren't touched on this path.
        user->getGameScene()->startSavedGameHalf();
    } else if (user->getMuteState()) {
        // The volumes are still 0 from startGame, so the muted player's music runs unheard.
        audio->playMusic(kMenuMusic, true);
    } else {
        // The volumes go up before the fade begins.
        audio->setMusicVolume(0.7f);
        audio->setEffectsVolume(1);
        audio->fadeOutInMusic(next, kMenuMusic, true);
    }
    Director::getInstance()->replaceScene(TransitionMoveInRight::create(0.3f, next));
}
