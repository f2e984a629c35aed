// From the home screen into a game, and back.
#include "core/DataCoder.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "game/common/Sheets.h"
#include "game/common/Windows.h"
#include "game/model/AudioSetting.h"
#include "game/model/UserInfo.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/screens/home/HomeScene.h"
#include "game/screens/home/StartGameForChooseUI.h"
#include "services/resources/ResourcesLoader.h"
#include "services/resources/ResourcesLoaderGroup.h"

namespace {

constexpr char kMenuMusic[] = "audio/bgm_menu.mp3";
// Shared by the picture and the game, which cover the same distance, so that their edges stay
// together during the slide.
constexpr float kSlideSeconds = 0.3f;
constexpr int kVoiceTrack = 1;

UserInfo* user() {
    return UserInfo::getInstance();
}

// A stage never brings up the question, because setStageInfo has set another mode by the time
// _payForStage calls startGame. In Endless mode the player must also have come home from the
// pause, with level information that passes the check.
bool wasGameLeftUnfinished() {
    return user()->getGameMode() == GameMode::Endless && user()->checkLevelInfo() &&
           user()->getToHomePageType() == HomePageType::FromPause;
}

}  // namespace

void HomeScene::startGame() {
    if (!wasGameLeftUnfinished()) return _leaveForGame(false);
    auto* question = createRef<StartGameForChooseUI>();
    const auto answer = [this, question](bool continueSaved) {
        // The home's keys stay off for good.
        question->setOnHiddenCallback(nullptr);
        _leaveForGame(continueSaved);
    };
    question->setNewGameCallback([answer] { answer(false); });
    question->setContinueCallback([answer] { answer(true); });
    showChildWindow(this, keyPackage, question, kWindowZ - 1);
}

void HomeScene::_leaveForGame(bool continueSaved) {
    _removeRoleHint();
    hideButtons();
    continuing = continueSaved;
    // Half a second outlasts the 0.3 seconds of the pops and fades, so the loading starts when the
    // buttons have gone.
    scheduleOnce([this](float) { _startGameStep1(); }, 0.5f, "LoadGame");
}

// The game layer is created in the finish callback and not here, so that its sheets are loaded by
// then.
void HomeScene::_startGameStep1() {
    ResourcesLoader* loader = ResourcesLoader::create();
    queueSheets(loader, SheetSet::Game);
    loader->setOnLoadFinishCallback([this](ResourcesLoader*) { _startGameStep2(); });
    loaderGroup->pushBackLoader(loader);
    loaderGroup->startLoad();
}

void HomeScene::_startGameStep2() {
    gameLayer = KKPumletScene::create();
    // Joins the parent that the home is in, so the game stays there when the home removes itself.
    getParent()->addChild(gameLayer, 0);
    if (continuing) {
        int savedBackground = 0;
        DataCoder::getInstance()->loadValue("BG_INDEX", &savedBackground);
        gameLayer->changeNowBg(savedBackground);
    }
    const Vec2 oneScreenLeft(-getContentSize().width, 0);
    // The start must be set before the next line reads it. With a width of 640 the game goes from
    // x = 640 to 0 while the picture moves 640 to the left.
    gameLayer->setPositionX(getContentSize().width);
    gameLayer->runAction(MoveTo::create(kSlideSeconds, gameLayer->getPosition() + oneScreenLeft));
    background->runAction(MoveBy::create(kSlideSeconds, oneScreenLeft));
    // Counted from the start of the slide, which takes 0.3 seconds, so the game begins half a
    // second after it has come to rest.
    scheduleOnce([this](float) { _startGameStep3(); }, 0.8f, "StartGame");
}

void HomeScene::_startGameStep3() {
    if (continuing) {
        gameLayer->startSavedGame();
        gameLayer->startSavedGameHalf();
    } else {
        gameLayer->startNewGame();
    }
    user()->setReadArchive(continuing);
    // Must stay last: the parent may hold the last reference to this home, and no member may be
    // used after it.
    removeFromParent();
}

// The home must have been added to its parent by the time the timer fires, since _goHomeStep1 uses
// that parent for the music's fade.
void HomeScene::setGameLayerAndGoHome(KKPumletScene* game) {
    gameLayer = game;
    if (!user()->getMuteState()) {
        AudioSetting::getInstance()->_stopTrack(kVoiceTrack);
        AudioSetting::getInstance()->setEffectsVolume(1);
    }
    scheduleOnce([this](float) { _goHomeStep1(); }, 0.1f, "GoHome");
}

void HomeScene::_goHomeStep1() {
    // A fade raises the volume and would so undo the mute; a muted player gets the track started
    // without one.
    if (user()->getMuteState()) {
        AudioSetting::getInstance()->playMusic(kMenuMusic, true);
    } else {
        AudioSetting::getInstance()->fadeOutInMusic(getParent(), kMenuMusic, true);
    }
    runAction(Sequence::create(MoveTo::create(kSlideSeconds, Director::getInstance()->getVisibleSize().centre()),
                               DelayTime::create(0.3f), CallFunc::create([this] { _goHomeStep2(); })));
    gameLayer->runAction(MoveBy::create(kSlideSeconds, {getContentSize().width, 0}));
}

// Takes the game away only after the slide and a further 0.3 seconds, then adds the buttons that
// init had left out.
void HomeScene::_goHomeStep2() {
    std::exchange(gameLayer, nullptr)->removeFromParent();
    showButtons();
}
