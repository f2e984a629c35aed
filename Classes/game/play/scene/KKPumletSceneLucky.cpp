// The lucky wheel, and those of its prizes that act on the grid or the next round.
#include "engine/base/Random.h"
#include "game/common/Sound.h"
#include "game/model/AudioSetting.h"
#include "game/model/UserInfo.h"
#include "game/play/blocks/NumberBlock.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/scene/KKPumletScene.h"
#include "game/play/wheel/LuckyLayer.h"

void KKPumletScene::popUpTurntable(NumberBlock* block) {
    // A bolt or a hammer may still be at work when the game has ended.
    if (_luckyWheelShown || !_playEnabled || _gridLayer->isGameOver()) return;
    _luckyWheelShown = true;
    _bgmIndex = kNoMusic;
    AudioSetting::getInstance()->playMusic("audio/bgm_lucky.mp3", true);
    playSound("se_lucky_start", true);

    LuckyLayer* wheel = LuckyLayer::create();
    if (block) {
        wheel->getLuckyResults() = block->getLuckyResults();
        wheel->setChangeBallTargetID(block->getChangeBallTargetID());
    }
    _showOverPlay(wheel, [this] {
        _luckyWheelShown = false;
        _playBGM(kCurrentLayer);
    });
}

void KKPumletScene::setluckyItemChangeBall(int ballId) {
    // The two highest ids are the best ball and the boom ball, which the wheel never lends.
    constexpr size_t kNeverLent = 2;
    std::vector<int> choices;
    for (const auto& [id, ball] : _userInfo->getBallsInfo()) choices.push_back(id);
    choices.resize(choices.size() - std::min(choices.size(), kNeverLent));
    std::erase(choices, _userInfo->getBallID());
    _nextBallId = ballId != 0 || choices.empty() ? ballId : Random::pick(choices, 1).front();
}

void KKPumletScene::setluckyItemAddDownLevel(int rows) {
    _extraRowsPending += rows;
    startCheckAndShowWarningLevel();
}

void KKPumletScene::setluckyItemAllWhy() {
    for (NumberBlock* block : _gridLayer->getNumberBlocks()) block->setHideNumberEnable(true);
}

void KKPumletScene::effectLuckyItemHalfBlock() {
    for (NumberBlock* block : Random::pick(_gridLayer->getNumberBlocks(), std::exchange(_luckyHalfBlockPending, 0)))
        block->goHalf();
    _runPendingLuckyEffect();
}

void KKPumletScene::effectLuckyItemDoubleBlock() {
    for (NumberBlock* block : Random::pick(_gridLayer->getNumberBlocks(), std::exchange(_luckyDoubleBlockPending, 0)))
        block->goDoubled();
    _runPendingLuckyEffect();
}
