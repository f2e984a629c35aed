/*
 * Plays a role's poses on one animation track and its spoken lines on a separate sound track. Pose
 * changes replace what is playing and loops queue behind it, so callers play a transition and then
 * ask for the loop. The role also keeps its speech bubble until that bubble hides itself.
 */
#include "game/play/role/SpineRole.h"

#include "engine/render/Sprite.h"
#include "game/common/Sound.h"
#include "game/common/Sprites.h"
#include "game/model/AudioSetting.h"
#include "game/model/UserInfo.h"
#include "game/play/role/RoleBubble.h"
#include "ui/media/SpineNode.h"

namespace {

constexpr int kVoiceTrack = 1;
constexpr int kGreetings = 3;

}  // namespace

SpineRole* SpineRole::createWithInfo(RoleInfo* info, float scale) {
    return createRef<SpineRole>(info, scale);
}

SpineRole* SpineRole::createWithID(int id, float scale) {
    RoleInfo* info = UserInfo::getInstance()->findRole(id);
    return createWithInfo(info ? info : UserInfo::getInstance()->findRole(UserInfo::kDefaultRole), scale);
}

bool SpineRole::init(RoleInfo* info, float scale) {
    // Other methods read `roleInfo` without testing it, so a null one is refused here.
    if (!info || !GhostSpine::init()) return false;
    roleInfo = info;
    roleName = info->name;
    loadSpine("res/obj/role/" + info->res, {}, {}, scale);
    return true;
}

int SpineRole::getID() const {
    return roleInfo->id;
}

void SpineRole::goAimLoop(bool isWorried) {
    worried = isWorried;
    // The transition replaces the current pose at once and the worried loop queues behind it.
    // Without worry, the loop waits for whatever is playing.
    if (worried) _change("miaozhun_miaozhun2");
    _loop(worried ? "miaozhun2" : "miaozhun");
}

void SpineRole::_leaveAim(const char* transition) {
    // Clears the flag while reading it. From the worried pose, `doAimShot` plays
    // `miaozhun2_miaozhun` and then `miaozhun_faqiu`; otherwise just the latter.
    if (!std::exchange(worried, false)) return _change(transition);
    _change("miaozhun2_miaozhun");
    addAnimation(0, transition, false);
}

// The voice

bool SpineRole::_speaks() const {
    return GlobalSetting::GS_THERE_ARE_VOICE && !roleInfo->silent;
}

void SpineRole::loadVoice() {
    // Leaves before the mutex is entered, so each enter has its exit.
    if (!_speaks()) return;
    AudioSetting* audio = AudioSetting::getInstance();
    audio->enterTrackMutex();
    for (const char* line : {"fuhuo", "shibai", "lianji1", "lianji2", "lianji3", "lianji4"})
        audio->preloadTrackSoundWithBlock(kVoiceTrack, _voiceFile(line));
    audio->exitTrackMutex();
}

void SpineRole::_say(const std::string& line) {
    if (_speaks()) AudioSetting::getInstance()->playTrackSound(kVoiceTrack, _voiceFile(line), true);
}

void SpineRole::sayShow() {
    _say("zhanshi" + std::to_string(nextGreeting));
    // Runs 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1.
    nextGreeting = nextGreeting % kGreetings + 1;
}

void SpineRole::stopSay() {
    // Stops the voice track whichever role is speaking on it.
    AudioSetting::getInstance()->stopTrack(kVoiceTrack);
}

// Looks

void SpineRole::setBrightness(bool on) {
    if (getSpineNode()) getSpineNode()->setColor(on ? Colors::kWhite : Colors::kBlack);
}

void SpineRole::goReturnBallAnim() {
    playSound("ads_box_add");
    playOnce(this, publicAnimation("DOWNBALL", "g_anim_down_ball_%d.png", 0, 20), {-80, -30})->setScale(1.2f);
}

void SpineRole::createRoleBubbleToHolder(Node* holder) {
    bubble = RoleBubble::create(this);
    holder->addChild(bubble, 0);
}

void SpineRole::setRoleBubble(RoleBubble* newBubble) {
    bubble = newBubble;
}

void SpineRole::showBubble() {
    // Does nothing after the bubble has hidden, because `hideDown` clears this pointer.
    if (bubble) bubble->showUp();
}

void SpineRole::hideBubble() {
    if (bubble) bubble->hideDown();
}
