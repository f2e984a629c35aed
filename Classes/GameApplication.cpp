/*
 * Takes the game through its launch and its trips to the background and back. Launch makes sure
 * the director has a view, hands the framework its callbacks into the game, runs the global setup,
 * applies the language and then runs the loading scene. Going to the background silences the audio
 * and either pauses the director or stops its animation, as
 * GlobalSetting::CHANGE_STOP_TO_PAUSE_ONCE says. Coming back reads and clears that same flag, so
 * the two handlers must agree on its meaning.
 */
#include "GameApplication.h"

#include "core/LanguageManager.h"
#include "core/VeltoGlobalSetting.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/views/WindowView.h"
#include "game/model/AudioSetting.h"
#include "game/model/GlobalSetting.h"
#include "game/screens/loading/LoadingScene.h"
#include "services/ads/AdsGroupController.h"
#include "services/ads/AdsGroupPlatformTool.h"
#include "services/online/DataSync.h"
#include "services/resources/ResourcesLoader.h"
#include "ui/buttons/SpriteButton.h"

namespace {

/// For a platform that brings no view of its own.
View* openDefaultView(GlContextAttributes attributes) {
    constexpr Size kSize{1640, 726};
    std::string problem;
    // A window that cannot be created does not end the launch: the reason is logged and a plain
    // view of the same size takes its place.
    View* window =
        WindowView::create({.title = GameApplication::kTitle, .frameSize = kSize, .attributes = attributes}, &problem);
    if (window) return window;
    Log::warning("GameApplication: {}", problem);
    return View::create(kSize);
}

/// The framework cannot see the game, so it is handed what it needs of it.
void connectFrameworkToGame() {
    SpriteButton::setSoundPlayer(
        [](const std::string& file) { AudioSetting::getInstance()->playEffect(file, false, false); });
    ResourcesLoader::setTrackPreloader([](int track, const std::string& file) {
        AudioSetting::getInstance()->preloadTrackSoundWithBlock(track, file);
    });
}

void applyLanguage() {
    LanguageManager* languages = LanguageManager::getInstance();
    languages->checkToInsertNowLanguagePathToSearchPathTop("res/ui", "ui/cfont.ttf");
    if (languages->getNowUseLanuage() == "ar") Label::setArabic(true);
}

}  // namespace

GlContextAttributes GameApplication::glContextAttributes() const {
    return {.depthBits = 24, .stencilBits = 8};
}

bool GameApplication::onLaunchFinished() {
    Director* director = Director::getInstance();
    // A view set before launch is kept.
    if (!director->getView()) director->setView(openDefaultView(glContextAttributes()));
    director->setAnimationInterval(1.f / 60);

    connectFrameworkToGame();
    VeltoGlobalSetting::gameInit();
    // The Java side may ask for its stored ids from any thread, at any time.
    DataSync::getInstance();
    // Done before the loading scene is created, so that its labels find the search path and the
    // Arabic switch already set.
    applyLanguage();
    GlobalSetting::refreshResolution();
    director->runWithScene(LoadingScene::createScene());
    return true;
}

void GameApplication::onEnterBackground() {
    AudioSetting* audio = AudioSetting::getInstance();
    audio->pauseMusic();
    audio->stopEffects();
    for (const int track : {1, 2, 0}) audio->_stopTrack(track);

    // The flag is read here but not cleared; the return to the foreground does that, so one
    // setting lasts for one trip.
    if (GlobalSetting::CHANGE_STOP_TO_PAUSE_ONCE) {
        Director::getInstance()->pause();
    } else {
        Director::getInstance()->stopAnimation();
    }
}

void GameApplication::onEnterForeground() {
    AudioSetting::getInstance()->resumeMusic();
    if (std::exchange(GlobalSetting::CHANGE_STOP_TO_PAUSE_ONCE, false)) Director::getInstance()->resume();
    // Also after a pause: the flag may have been set while the loop stood still.
    Director::getInstance()->startAnimation();

    AdsGroupController* ads = AdsGroupController::getInstance();
    if (AdsGroupPlatformTool::getInstance()->isPageMode()) ads->loadAdsScene("Preload Video", false, false);
}
