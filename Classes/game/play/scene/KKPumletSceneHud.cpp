// The counters and buttons round the play field, and the warnings that show among them.
#include "core/GameUtils.h"
#include "editor/EditorNodeMatcher.h"
#include "engine/actions/Actions.h"
#include "game/common/Buttons.h"
#include "game/common/Sprites.h"
#include "game/common/Windows.h"
#include "game/model/UserInfo.h"
#include "game/play/balls/BaseBall.h"
#include "game/play/feedback/ComboUI.h"
#include "game/play/feedback/HitComboUI.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/guide/GameNoviceGuide.h"
#include "game/play/role/SpineRole.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/play/tools/ItemSelector.h"
#include "game/play/tools/ItemSelectorCell.h"
#include "game/play/windows/GamePauseUI.h"
#include "game/screens/gold/GoldTimer.h"
#include "services/resources/ResourcesLoaderGroup.h"
#include "ui/text/NumberAtlas.h"
#include "ui/text/VeltoLabel.h"

namespace {

// Builds the counters, buttons and warning pictures round the play field and keeps them in step
// with the game. _addUILayer makes the layer and fills it, so it has to run before the refresh and
// warning methods, which use its nodes. An endless game gets the best level, the tool button and
// the tool bar, while a stage game gets the stage labels instead. Later changes arrive through the
// user-info event, the refresh methods and two warnings: one for several rows coming at once, one
// for few rows left.
constexpr float kBarHeight = GlobalSetting::GS_COLL_LAYER_FROM_BOTTOM;
constexpr float kButtonsBelowTop = 52;
constexpr float kToolButtonX = 483;

constexpr char kGoldHintName[] = "TimerFlag";
constexpr int kGoldHintFrame = 120;
constexpr int kGoldHintPeriod = 36000;  // frames

constexpr char kWarningSchedule[] = "ShowWarningLevel";
// This tags a child node and kWobbleTag tags an action, so ring and wobble can be found again
// without keeping pointers to them.
constexpr int kToolRingTag = 99;
constexpr int kWobbleTag = 22;
/// From so few rows left the tool button asks to be used.
constexpr int kRowsForToolWarning = 3;

/// The node comes in from `from` to where it stands now.
void slideIn(Node* node, Vec2 from) {
    // The resting place is read before the node is moved, so a caller has to set the final
    // position first.
    const Vec2 place = node->getPosition();
    node->setPosition(from);
    node->runAction(MoveTo::create(0.3f, place));
}

/// From just above the top of its parent.
void dropIn(Node* node) {
    slideIn(node,
            {node->getPositionX(), node->getParent()->getContentSize().height + node->getContentSize().height / 2});
}

// Starts from an offset to the node's own place, so unlike dropIn it does not need the parent's
// height.
void dropInBy(Node* node, float height) {
    slideIn(node, node->getPosition() + Vec2(0, height));
}

}  // namespace

void KKPumletScene::_addUILayer() {
    _uiLayer = Node::create();
    _uiLayer->setContentSize(_designSize);
    addChild(_uiLayer, 3);

    _addCounters();
    _isEndless() ? _addBestLayer() : _addStageLabels();
    _addPauseButton();
    if (_isEndless()) _addToolBar();
    // Bound after the timer and the tool bar are made, because the handler uses both.
    GameUtils::bindCustomListener(_uiLayer, UserInfo::kChangeEvent,
                                  std::bind_front(&KKPumletScene::_userInfoChange, this));

    _comboUI = createRef<ComboUI>();
    _comboUI->setPosition(_designSize.width, 162);
    _uiLayer->addChild(_comboUI);
    _hitComboUI = createRef<HitComboUI>();
    _hitComboUI->setPosition(0, 162);
    _uiLayer->addChild(_hitComboUI);

    // Starts without a picture; _checkAndShowWarningLevel sets one when it knows the number of
    // rows.
    _warningSprite = addSprite(_uiLayer, "", {620, _designSize.height - kBarHeight - 50}, kNoticeZ);
    _warningSprite->setAnchorPoint(Anchor::kRight);
    _role->createRoleBubbleToHolder(_uiLayer);
    _loaderGroup = ResourcesLoaderGroup::create();
    _uiLayer->addChild(_loaderGroup);
}

void KKPumletScene::_addCounters() {
    const float top = _designSize.height;
    // Has no place yet: _refreshRestBallsLabel puts it above the hand when called with move set.
    _restBallsLabel = addNumber(_uiLayer, "", "task_number_%c.png", {}, Anchor::kBottom);
    _levelLabel = addNumber(_uiLayer, "1", "game_number1_%c.png", {_designSize.width / 2, top - 68});
    dropIn(_levelLabel);

    _goldTimer = createRef<GoldTimer>();
    // Counting starts over when the timer stops, so the next hint comes 120 counted frames later
    // and not at some leftover point of the period.
    _goldTimer->setStopCallback([this] { _goldHintFrames = 0; });
    _goldTimer->setPosition(103.5f, top - 57.5f);
    _goldTimer->setLogicPosition(0, 0);
    _uiLayer->addChild(_goldTimer);
    _uiKeyPackage.pushBackButton(_goldTimer);
    slideIn(_goldTimer, {-90, top - 56});
    // The assignment goes through the reference that getVirtualGold returns: the shown amount is
    // seeded from the stored gold, and _userInfoChange later displays the virtual one.
    _goldTimer->refreshGoldLabel(getVirtualGold() = _userInfo->getGolds());
}

void KKPumletScene::_addBestLayer() {
    const float y = _designSize.height - 22;
    const bool arabic = Label::isArabic();
    Sprite* badge = addSprite(_uiLayer, "play_bg_up_rank.png", {0, y});
    const float width = badge->getContentSize().width;
    // The offsets follow the width of the badge picture. A badge 60 wide stands at 306 with the
    // number starting at 348; one 50 wide also stands at 306, but the number moves in to 338. In
    // Arabic the number stands on the left of the badge and is anchored at its right end.
    badge->setPositionX(arabic ? 345 : width > 80 ? 298 : 306);
    dropIn(badge);

    const Vec2 position(arabic ? 303 : width < 56 ? 338 : 348, y);
    _maxLevelLabel = addNumber(_uiLayer, std::to_string(_userInfo->getMaxLevel()), "game_number3_%c.png", position,
                               arabic ? Anchor::kRight : Anchor::kLeft);
    dropIn(_maxLevelLabel);
}

void KKPumletScene::_addStageLabels() {
    _stageRemainText = addLayout(_bgUp, "a_g_remain_text");
    _stageCleanText = addLayout(_bgUp, "a_g_clean_text");
    dropInBy(_stageRemainText, 40);

    const EditorNodeMatcher plate(addLayout(_bgUp, "a_g_stage_back"));
    _stageNumber = plate.find<NumberAtlas>("a_g_stage_num");
    _stageNumber->setIntValue(_userInfo->getNowStage());
    dropInBy(_stageNumber, 90);
    dropInBy(plate.find("a_g_stage_text"), 90);
}

void KKPumletScene::_addPauseButton() {
    const Vec2 position(_isEndless() ? 605 : 590, _designSize.height - kButtonsBelowTop);
    _pauseButton =
        addButton(_uiLayer, "play_bg_up_pause.png", position, [this] { pauseGame(); }, _uiKeyPackage, {3, 0});
    slideIn(_pauseButton, {_designSize.width + _pauseButton->getContentSize().width / 2, position.y});

    _pauseWindow = GamePauseUI::create();
    // Closing the window is what resumes the game, so pauseGame only has to show it.
    _pauseWindow->setOnHiddenCallback([this] { resumeGame(); });
    _pauseWindow->setGoHomeCallback([this] { goHome(); });
    addChild(_pauseWindow, kWindowZ);
}

void KKPumletScene::_addToolBar() {
    // Behind the top bar, from under which it slides out.
    _toolSelector = ItemSelector::create();
    _toolSelector->setPosition(254, _designSize.height - kBarHeight + 50);
    _objectLayer->addChild(_toolSelector, 4);

    const auto toggle = [this] {
        // While a guide is running, pressing this button also asks for its next step.
        if (_guide) GameNoviceGuide::dispatchNextGuideRequest();
        _toolSelector->switchShowHide();
    };
    const Vec2 position(kToolButtonX, _designSize.height - kButtonsBelowTop);
    _toolButton = addButton(_uiLayer, "play_bg_up_dj.png", position, toggle, _uiKeyPackage, {2, 0});
    dropIn(_toolButton);
}

void KKPumletScene::_userInfoChange(EventCustom* event) {
    // Maps the name of the changed value to the name of its cell; the two differ for "Eyes", whose
    // cell is "Eye". Other names are ignored.
    static const std::map<std::string, std::string> kToolCells = {
        {"Hammer", "Hammer"}, {"Eyes", "Eye"}, {"Thunder", "Thunder"}, {"Water", "Water"}};

    // The cast is unchecked, so whoever sends this event must pass a Node whose name says what
    // changed.
    const std::string& changed = static_cast<Node*>(event->getUserData())->getName();
    if (changed == "Golds") {
        _goldTimer->refreshGoldLabel(getVirtualGold());
    } else if (_toolSelector && kToolCells.contains(changed)) {
        _toolSelector->getCell(kToolCells.at(changed))->refreshItemCount();
    }
}

// The label is placed from the radius of the buffer ball, so that ball must exist when move is
// true. With move false only the number and its visibility change, which lets _setRoundBalls call
// this before the ball is replaced.
void KKPumletScene::_refreshRestBallsLabel(bool move) {
    _restBallsLabel->setIntValue(_restBalls);
    _restBallsLabel->setVisible(_restBalls > 0);
    if (move) _restBallsLabel->setPosition(_handPos + Vec2(0, 2 * _bufferBall->getRadius() + 8));
}

void KKPumletScene::_refreshLevelLabel() {
    // Leaves early because the stage labels below exist only in a stage game.
    if (_isEndless()) return _levelLabel->setIntValue(getLevel());

    const int rowsToCome = _userInfo->getRestLayersInStageMode();
    // With 3 rows to come the number 3 and the remain text show; at 0 both are hidden and the
    // clean text takes their place.
    _levelLabel->setIntValue(rowsToCome);
    _levelLabel->setVisible(rowsToCome > 0);
    _stageRemainText->setVisible(rowsToCome > 0);
    _stageCleanText->setVisible(rowsToCome <= 0);
    _stageNumber->setIntValue(_userInfo->getNowStage());
}

void KKPumletScene::_refreshMaxLevelLabel() {
    // The label is made only for an endless game.
    if (_maxLevelLabel) _maxLevelLabel->setIntValue(_userInfo->getMaxLevel());
}

void KKPumletScene::setRolePosition(float x, bool quiet) {
    // The role stands to the left of its balls, except where that would be off the screen.
    constexpr float kRoomForRole = 130;
    // Ends a move or turn still under way, which would otherwise pull against the new one.
    _role->stopAllActions();
    _role->runAction(Ease::create(Curve::SineIn, MoveTo::create(0.2f, {x, _role->getPositionY()})));
    // Half a turn about the vertical axis mirrors the role: at x = 100 it faces the other way, at
    // 130 or more it stands as drawn.
    _role->runAction(RotateTo::create(0.05f, Vec3(0, x < kRoomForRole ? 180 : 0, 0)));
    if (quiet) return;
    _restBalls > 0 ? _role->doShotGet() : _role->doAimGet();
    _role->goGetLoop();
}

void KKPumletScene::_updateGoldHint() {
    if (!_goldTimer || !_isEndless() || !_userInfo->isTipsForGoldMulti() || _goldTimer->isTimerStarted()) return;
    // The count stands still while the gold timer runs. It goes from 0 to 36000 and wraps, and the
    // hint appears only when it is exactly 120, so once in each pass.
    if (++_goldHintFrames > kGoldHintPeriod) _goldHintFrames = 0;
    if (_goldHintFrames != kGoldHintFrame) return;

    constexpr float kFade = 0.7f;
    Sprite* hint = addSprite(_uiLayer, "play_textprompt_gold_ch.png", {16, _designSize.height - 82}, kNoticeZ);
    hint->setName(kGoldHintName);
    hint->setAnchorPoint(Anchor::kTopLeft);
    hint->setOpacity(0);
    // Four pulses of 1.4 seconds, after which the hint removes itself; removeGoldMultiTips may
    // therefore find nothing.
    hint->runAction(Sequence::create(Repeat::create(Sequence::create(FadeIn::create(kFade), FadeOut::create(kFade)), 4),
                                     RemoveSelf::create()));
}

void KKPumletScene::removeGoldMultiTips() {
    if (Node* hint = _uiLayer->getChildByName(kGoldHintName)) hint->removeFromParent();
}

void KKPumletScene::startCheckAndShowWarningLevel() {
    if (!_isEndless()) return;
    // One usual row plus the extra ones. With none pending and one extra at the next level this
    // gives 2, the least that is worth a warning. It is set before the early return so that a
    // warning already running picks up the new number.
    _warningRows = 1 + _extraRowsPending + _extraRowsAt(getLevel() + 1);
    if (_warningRows < 2 || isScheduled(kWarningSchedule)) return;

    // Drops the fade-out that stopCheckAndShowWarningLevel may have left running.
    _warningSprite->stopAllActions();
    _warningSprite->runAction(RepeatForever::create(Sequence::create(FadeIn::create(0.7f), FadeOut::create(0.7f))));
    // The tag remembers which row count the picture was set for; clearing it makes the first tick
    // set the picture again.
    _warningSprite->setTag(kNoTag);
    schedule([this](float dt) { _checkAndShowWarningLevel(dt); }, kWarningSchedule);
}

void KKPumletScene::_checkAndShowWarningLevel(float) {
    // There are pictures for 2 and 3 rows only; with 4 or more the sprite stays hidden.
    const bool hasPicture = _warningRows == 2 || _warningRows == 3;
    // The tool bar slides out over the same spot.
    _warningSprite->setVisible(hasPicture && !_toolSelector->getSwitchState());
    if (!hasPicture || _warningSprite->getTag() == _warningRows) return;
    _warningSprite->setTag(_warningRows);
    _warningSprite->setSpriteFrame("play_textprompt_brick" + std::to_string(_warningRows) + "_ch.png");
}

void KKPumletScene::stopCheckAndShowWarningLevel() {
    unschedule(kWarningSchedule);
    _warningSprite->stopAllActions();
    _warningSprite->runAction(FadeOut::create(1));
}

// Returns the rows left, counted afresh by the grid or taken from _rowsLeft. It needs the tool
// button and the tool bar, so it belongs to an endless game.
int KKPumletScene::_checkToShowLevelWarning(bool recount) {
    const int rowsLeft = recount ? _gridLayer->getRowCountToGameOver() : _rowsLeft;
    // Stopped by tag, so that a wobble of another speed can follow while the button's other
    // actions go on.
    _toolButton->stopActionByTag(kWobbleTag);
    if (rowsLeft < 1 || rowsLeft > kRowsForToolWarning) {
        if (Node* ring = _uiLayer->getChildByTag(kToolRingTag)) ring->removeFromParent();
        // The wobble may have stopped at an angle, so the button is turned back to upright. The
        // shared tag lets the next call stop this turn too.
        _toolButton->runAction(RotateTo::create(0.1f, 0), kWobbleTag);
        return rowsLeft;
    }
    if (rowsLeft <= kWorryingRows && !_toolHintShown && !_toolSelector->getSwitchState()) _showToolHint();
    _wobbleToolButton(rowsLeft);
    return rowsLeft;
}

void KKPumletScene::_showToolHint() {
    // Set at once, so the bar opens by itself only the first time the rows run low.
    _toolHintShown = true;
    _toolSelector->setDelayHideTime(5);
    _toolSelector->show();

    Sprite* hint = addSprite(_uiLayer, "ingame_cues.png", {630, _designSize.height - kBarHeight - 100}, kNoticeZ);
    hint->setName("UseItemTips");
    hint->setAnchorPoint(Anchor::kRight);
    hint->setOpacity(0);
    hint->runAction(
        RepeatForever::create(Sequence::create(FadeIn::create(0.7f), DelayTime::create(0.8f), FadeOut::create(0.5f))));
    // Runs on the hint's own schedule and so ends with it. Once the bar has closed, the longer
    // hide delay is replaced by 2.7, and the hint is removed last because nothing of it may be
    // used after that.
    const auto leaveWithTheBar = [this, hint](float) {
        if (_toolSelector->getSwitchState()) return;
        _toolSelector->setDelayHideTime(2.7f);
        hint->removeFromParent();
    };
    hint->schedule(leaveWithTheBar, "CheckItemTips");
}

void KKPumletScene::_wobbleToolButton(int rowsLeft) {
    // This is called again while the warning lasts, so the ring is added only if it is not there
    // yet.
    if (!_uiLayer->getChildByTag(kToolRingTag)) {
        Animation* ring = publicAnimation("QuanQuan", "texiao_daoju_guangquan_%d.png", 1, 15);
        const Vec2 position(kToolButtonX, _designSize.height - kButtonsBelowTop);
        playForever(_uiLayer, ring, position, _toolButton->getLocalZOrder() - 1)->setTag(kToolRingTag);
    }
    // Fewer rows mean a faster wobble: each swing takes 0.06 seconds with 1 row left, 0.16 with 2
    // and 0.26 with 3.
    const float swing = 0.06f + 0.1f * static_cast<float>(rowsLeft - 1);
    _toolButton->runAction(
        RepeatForever::create(Sequence::create(RotateTo::create(swing, 4), RotateTo::create(swing, -4))), kWobbleTag);
}
