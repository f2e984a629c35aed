/*
 * Runs one spin of the wheel and gives its prize. A click settles the result first, and the
 * animation is then computed to end at that result's angle. The end of the turn opens a result
 * window, and hiding that window pays out and closes the layer. With ads present, the empty sector
 * leads to a video or straight to consolation gold. _result is fixed before the turn and read by
 * both the window and the payout, so the two agree.
 */
#include "game/play/wheel/LuckyLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "game/common/Buttons.h"
#include "game/common/Labels.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/play/wheel/LuckyPrize.h"
#include "game/play/windows/WaitingNode.h"
#include "services/SDKManager.h"
#include "services/ads/AdsGroupController.h"
#include "ui/buttons/SpriteButton.h"
#include "ui/text/VeltoLabel.h"

namespace {

using Setting = GlobalSetting;

constexpr char kAdScene[] = "Wheel";
constexpr char kTickSchedule[] = "PlayTurnEffect";
// Wider than a 22.5 degree sector, so the sound does not mark sectors; a full turn plays it at
// most nine times.
constexpr float kDegreesBetweenTicks = 40;
constexpr int kConsolationGold = 100;

// Whole numbers matter to _startTurn: a fraction of a turn would move the place where the wheel
// stops.
float wholeNumberBetween(int low, int high) {
    return static_cast<float>(Random::between(low, high));
}

}  // namespace

// Takes the first prize whose code is not below the draw, so a prize's odds are the gap between
// its code and the one before. With neighbouring codes 10 and 25, the fifteen draws from 11 to 25
// would all give 25. The last code must not be below LUCKY_GLOBAL_END, because the search result
// is dereferenced directly.
int LuckyLayer::getRandomResult() {
    const int draw = Random::between(Setting::LUCKY_GLOBAL_START, Setting::LUCKY_GLOBAL_END);
    return std::ranges::lower_bound(LuckyPrize::all(), draw, {}, &LuckyPrize::code)->code;
}

bool LuckyLayer::init() {
    if (!_initWithBackground(createSprite("rotary_table_bg.png"))) return false;
    background->setCascadeOpacityEnabled(true);
    titleLabel = addText(background, "lucky_1", {320, 654}, {.size = 26});
    // The same switch picks the empty sector's icon and text in LuckyPrize, so the wheel and the
    // result window change together.
    _wheel = addSprite(background, Setting::GS_THERE_ARE_ADS ? "play_luck_b.png" : "play_luck_a.png", {320, 378}, 1);
    addSprite(background, "rotary_table_needle.png", {320, 392}, 2);
    closeButton = _addButton("public_icon_1.png", "lucky_2", 0, [this] { hideDown(); });
    _addButton("public_icon_2.png", "lucky_3", 1, [this] { _startTurn(); });
    keyPackage.setBackButtonCallbackButton(closeButton);
    keyPackage.setButtonsEnabled(false);
    return true;
}

// The column serves twice: as the button's place in the key grid and to choose between x 192 and x
// 446.
SpriteButton* LuckyLayer::_addButton(const char* frame, const char* textId, int column, std::function<void()> onClick) {
    SpriteButton* button =
        addButton(background, frame, {column == 0 ? 192.f : 446.f, 92}, std::move(onClick), keyPackage, {column, 0});
    button->setDisabledSpriteFrame("public_icon_3.png");
    button->setBright(false);
    addCaption(button, textId);
    return button;
}

float LuckyLayer::getWheelRotation() const {
    return _wheel->getRotation();
}

// The second lookup cannot give null: _result is either a code that was just found or one that
// getRandomResult took from the table.
void LuckyLayer::setResult(int code) {
    _result = LuckyPrize::find(code) ? code : getRandomResult();
    _targetAngle = LuckyPrize::find(_result)->angle();
}

// The ad is requested before the wheel moves, which gives it the length of the turn to load in
// case the empty sector comes up.
void LuckyLayer::_startTurn() {
    AdsGroupController::getInstance()->loadAdsScene(kAdScene, false, false);
    setResult(_luckyResults.empty() ? getRandomResult() : _luckyResults.front());
    // A prepared result is used up by its turn. The check is needed because pop_front on an empty
    // list is undefined.
    if (!_luckyResults.empty()) _luckyResults.pop_front();
    // Nothing here enables the buttons again, so each way out of the payout has to end in
    // hideDown.
    for (Node* button : keyPackage.getButtons()) static_cast<SpriteButton*>(button)->setEnabled(false);
    switchOff(keyPackage);

    // Brings the rotation below one full turn. The fast phase subtracts this remainder, and the
    // ticks count from it.
    _lastTickRotation = std::fmod(_wheel->getRotation(), 360.f);
    _wheel->setRotation(_lastTickRotation);
    const float fastTurns = wholeNumberBetween(2, 3);
    const float slowTurns = wholeNumberBetween(2, 5);
    // The offset keeps the stop from looking exact yet stays inside the sector, whose edges are
    // 11.25 degrees from its middle.
    const float stop = _targetAngle + wholeNumberBetween(-7, 7);
    // The fast phase ends on a multiple of 360, so the last phase alone decides the stop. From 30
    // degrees with 2 fast turns, 3 slow turns and a stop of 95: 30 + 720 = 750, then + 690 = 1440,
    // then + 1175 = 2615, which is seven turns and 95 degrees.
    _wheel->runAction(
        Sequence::create(Ease::create(Curve::SineIn, RotateBy::create(2, 720)),
                         RotateBy::create(fastTurns / 2, fastTurns * 360 - _lastTickRotation),
                         Ease::create(Curve::SineOut, RotateBy::create(slowTurns, slowTurns * 360 + stop)),
                         DelayTime::create(0.7f), CallFunc::create([this] { _afterTurn(); })));
    schedule([this](float dt) { playTurnEffect(dt); }, kTickSchedule);
}

// Plays at most one sound per call and then measures from the actual rotation, not from a multiple
// of 40. If the wheel moves 30 degrees per call, the first call is silent and the second, at 60,
// plays. This relies on the rotation growing past 360 without wrapping.
void LuckyLayer::playTurnEffect(float) {
    if (_wheel->getRotation() - _lastTickRotation <= kDegreesBetweenTicks) return;
    _lastTickRotation = _wheel->getRotation();
    playSound("se_lunpan");
}

void LuckyLayer::_afterTurn() {
    unschedule(kTickSchedule);
    popUpResult();
}

void LuckyLayer::popUpResult() {
    playSound("dyy_cjhao");
    LuckyResultWindowUI* window = LuckyResultWindowUI::create();
    addChild(window);
    window->setResult(_result);
    // Removal comes last, since it can destroy the window together with this callback.
    window->setOnHiddenCallback([this, window] {
        _effectResult();
        window->removeFromParent();
    });
    window->showUp();
}

void LuckyLayer::_effectResult() {
    UserInfo* user = UserInfo::getInstance();
    KKPumletScene* game = user->getGameScene();
    switch (_result) {
        case Setting::LUCKY_ITEM_NONE:
            if (!Setting::GS_THERE_ARE_ADS) break;
            // Returns past the hideDown below, because the layer has to stay while the video
            // plays; _payConsolation closes it. Without ads the empty sector gives nothing and
            // just closes.
            return user->isMixedNoAds() ? _payConsolation() : playVideo();
        case Setting::LUCKY_ITEM_CHANGE_BALL:
            game->setluckyItemChangeBall(_changeBallTargetId);
            break;
        case Setting::LUCKY_ITEM_100CRI_BALL:
            game->setluckyItemCriBall(100);
            break;
        case Setting::LUCKY_ITEM_50CRI_BALL:
            game->setluckyItemCriBall(50);
            break;
        case Setting::LUCKY_ITEM_ADD_10_BALL:
            game->setluckyItemAddBall(10);
            break;
        case Setting::LUCKY_ITEM_3B_HALF:
            game->setluckyItemHalfBlock(3);
            break;
        case Setting::LUCKY_ITEM_1HAMMER:
            user->virtualGainHammerCount(1);
            break;
        case Setting::LUCKY_ITEM_2HAMMER:
            user->virtualGainHammerCount(2);
            break;
        case Setting::LUCKY_ITEM_1EYE:
            user->virtualGainEyesCount(1);
            break;
        case Setting::LUCKY_ITEM_2EYE:
            user->virtualGainEyesCount(2);
            break;
        case Setting::LUCKY_ITEM_1CRI_WATER:
            user->virtualGainWaterCount(1);
            break;
        case Setting::LUCKY_ITEM_2CRI_WATER:
            user->virtualGainWaterCount(2);
            break;
        case Setting::LUCKY_ITEM_1THUNDER:
            user->virtualGainThunderCount(1);
            break;
        case Setting::LUCKY_ITEM_2THUNDER:
            user->virtualGainThunderCount(2);
            break;
        // The amounts are ten times the numbers in the names: 200 here and 500 for the next.
        case Setting::LUCKY_ITEM_20GOLD:
            game->gainGold(200);
            break;
        case Setting::LUCKY_ITEM_50GOLD:
            game->gainGold(500);
            break;
    }
    hideDown();
}

void LuckyLayer::playVideo() {
    AdsGroupController* ads = AdsGroupController::getInstance();
    // Without a network the ad status is not even refreshed. In both cases the player gets the
    // consolation at once instead of waiting.
    if (!SDKManager::getInstance()->getNetworkState() || !ads->refreshAdsSceneReadyStatusSmartly(kAdScene, true)) {
        ads->countAdsSceneRequire(kAdScene, "");
        return _payConsolation();
    }
    // The wheel has no buttons left to close it with, so it pays and closes however the video ends.
    auto* video = createRef<WaitingNode>();
    video->setVideoPlayFinishedCallback([](bool watched) {
        if (watched) UserInfo::getInstance()->countWatchedVideo();
    });
    // Payment hangs on this callback alone. The one above just counts the video, so a watched
    // video does not pay twice.
    video->setGoneCallback([this] { _payConsolation(); });
    addChild(video, WaitingNode::kZOrder);
    video->checkVideoToShowUp(kAdScene, "", false);
}

// Adds gold on each call, so a spin must reach it no more than once.
void LuckyLayer::_payConsolation() {
    KKPumletScene* game = UserInfo::getInstance()->getGameScene();
    game->gainGold(kConsolationGold);
    game->rewardGoldLucky(kConsolationGold);
    hideDown();
}

bool LuckyResultWindowUI::init() {
    if (!BaseWindowUI::init()) return false;
    titleLabel->setStringWithID("lucky_4");
    localBg->setSpriteFrame("public_bg_pattern_2.png");
    addCaption(addButton(background, "public_icon_2.png", BUTTON0_POS, [this] { hideDown(); }, keyPackage, {0, 0}),
               "lucky_5");
    _resultIcon = addSprite(background, "", {151, 257.5f});
    _resultLabel = addLabel(background, "", {230, 257.5f},
                            {.font = kLightFont, .size = 28, .shadow = true, .anchor = Anchor::kLeft});
    _resultLabel->setDimensions(324, 169);
    // The box keeps its left edge at 230 in both directions and ends at 554; Arabic lines align to
    // that far edge.
    _resultLabel->setAlignment(Label::isArabic() ? TextHAlignment::Right : TextHAlignment::Left,
                               TextVAlignment::Center);
    return true;
}

// Needs init to have made the icon and label. An unknown code leaves both as they were.
void LuckyResultWindowUI::setResult(int code) {
    const LuckyPrize* prize = LuckyPrize::find(code);
    if (!prize) return;
    _resultIcon->setSpriteFrame(prize->frame());
    _resultLabel->setStringWithID(prize->textId());
}
