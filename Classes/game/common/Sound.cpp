/*
 * Passes short effect names and the mute switch on to the audio, user and ads singletons; muting
 * works through the volumes, so unmuting sets the music to kMusicVolume, whatever it was before.
 */
#include "game/common/Sound.h"

#include "game/model/AudioSetting.h"
#include "game/model/UserInfo.h"
#include "services/ads/AdsGroupController.h"

void playSound(const std::string& name, bool force) {
    AudioSetting::getInstance()->playEffect("audio/" + name + ".mp3", false, force);
}

void setMuted(bool muted) {
    UserInfo::getInstance()->setMuteState(muted);
    AudioSetting::getInstance()->setMusicVolume(muted ? 0 : kMusicVolume);
    AudioSetting::getInstance()->setEffectsVolume(muted ? 0 : 1);
    AdsGroupController::getInstance()->setAdsMuted(muted);
}
