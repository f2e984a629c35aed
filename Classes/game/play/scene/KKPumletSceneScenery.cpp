// The music and the background, which change as the player gets deeper.
#include <algorithm>
#include <span>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "game/model/AudioSetting.h"
#include "game/model/UserInfo.h"
#include "game/play/scene/KKPumletScene.h"

namespace {

// Chooses music and background by the depth reached. Music is looked up in tables of ranges, and
// _bgmIndex remembers the endless track so that it does not start over at each layer. Backgrounds
// come from _bgIndex, a shuffled queue of digits whose front is the picture shown. Every floor
// drops the front, and an empty queue is shuffled anew before anything reads it.
constexpr std::string_view kAllBackgrounds = "12345678";
constexpr int kBackgroundTag = 69;

struct MusicRange {
    int from;  // a layer or a stage
    int music;
};

// Entries must rise by their first number and begin at 0, as musicAt searches them by halves.
constexpr MusicRange kMusicByLayer[] = {{0, 1},   {100, 2}, {200, 3}, {300, 1},  {350, 3},  {400, 2},  {500, 3},
                                        {700, 1}, {800, 2}, {900, 3}, {1000, 1}, {1100, 2}, {1500, 3}, {2000, 1}};
constexpr MusicRange kMusicByStage[] = {{0, 1}, {150, 2}, {300, 3}};

int musicAt(std::span<const MusicRange> ranges, int position) {
    // Finds the first range that starts beyond the position and steps back one. Layer 250 stops at
    // 300 and so gets the entry for 200, music 3. Raising negative positions to 0 makes sure there
    // is an entry to step back to.
    return std::ranges::upper_bound(ranges, std::max(0, position), {}, &MusicRange::from)[-1].music;
}

void playMusic(int music) {
    AudioSetting::getInstance()->playMusic("audio/bgm_gameplay" + std::to_string(music) + ".mp3", true);
}

}  // namespace

void KKPumletScene::_playBGM(int layer) {
    const int music = musicAt(kMusicByLayer, layer == kCurrentLayer ? getLevel() : layer);
    // popUpTurntable sets _bgmIndex to kNoMusic, so the first call after the wheel starts the
    // track again.
    if (std::exchange(_bgmIndex, music) != music) playMusic(music);
}

void KKPumletScene::_playBGMWithStage() {
    playMusic(musicAt(kMusicByStage, _userInfo->getNowStage()));
}

void KKPumletScene::_checkToInitBG() {
    _shuffleBackgrounds();
    _addBackground();
}

void KKPumletScene::_shuffleBackgrounds() {
    _bgIndex = kAllBackgrounds;
    const int count = static_cast<int>(_bgIndex.size());
    // With eight digits this makes 16 swaps, each between the front and another place.
    for (int swaps = 0; swaps < 2 * count; ++swaps) std::swap(_bgIndex[0], _bgIndex[Random::between(1, count - 1)]);
}

std::string KKPumletScene::_backgroundFile() const {
    return std::string("play_bg") + _bgIndex.front() + ".png";
}

Sprite* KKPumletScene::_addBackground() {
    const std::string file = _backgroundFile();
    Sprite* background = Sprite::create();
    background->setTexture(file);
    // The name doubles as the key under which the texture is later dropped from the cache.
    background->setName(file);
    background->setPosition(_designSize.centre());
    background->setGlobalZOrder(-2);
    _objectLayer->addChild(background, 0, kBackgroundTag);
    return background;
}

void KKPumletScene::_releaseBackground() {
    if (const Node* background = _objectLayer ? _objectLayer->getChildByTag(kBackgroundTag) : nullptr)
        TextureCache::getInstance()->removeTextureForKey(background->getName());
}

void KKPumletScene::_checkToChangeBG(bool immediate) {
    if (!immediate) {
        if (getLevel() % kLayersInAFloor != 0) return;
        _bgIndex.erase(0, 1);
        if (_bgIndex.empty()) _shuffleBackgrounds();
    }
    Node* old = _objectLayer->getChildByTag(kBackgroundTag);
    // Without its tag the old picture is no longer found, and the tag leads to the new one while
    // both are there.
    old->setTag(kNoTag);
    const std::string oldFile = old->getName();
    // A fresh shuffle can put the same picture in front again. Its texture must then stay in the
    // cache.
    const bool samePicture = oldFile == _backgroundFile();
    if (immediate) {
        // Nothing is drawn in between, so the old picture goes before the new one is read, and the two backgrounds
        // never lie in memory at once.
        old->removeFromParent();
        if (!samePicture) TextureCache::getInstance()->removeTextureForKey(oldFile);
        _addBackground();
        return;
    }
    Sprite* next = _addBackground();
    if (!samePicture) TextureCache::getInstance()->removeTextureForKey(oldFile);

    constexpr float kFadeSeconds = 0.5f;
    next->setOpacity(0);
    next->runAction(FadeIn::create(kFadeSeconds));
    // The old picture stays whole behind the new one until that has faded in, so no gap shows.
    old->runAction(Sequence::create(DelayTime::create(kFadeSeconds), RemoveSelf::create()));
}

void KKPumletScene::changeNowBg(int index) {
    // The index is a character code from '1' to '8', that is 49 to 56, not a number from 1 to 8.
    if (index < kAllBackgrounds.front() || index > kAllBackgrounds.back()) return;
    _bgIndex.front() = static_cast<char>(index);
    _checkToChangeBG(true);
}
