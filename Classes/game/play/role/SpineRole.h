#pragma once

#include "ui/media/GhostSpine.h"

class RoleBubble;
struct RoleInfo;

/// The character that stands by the balls. Its origin is where the ball lies; the figure is to the left of that.
///
/// A `do` operation plays a change of pose at once; a `go` operation loops a pose after what is playing.
class SpineRole : public GhostSpine {
public:
    static SpineRole* createWithInfo(RoleInfo* info, float scale);
    /// An id that the table lacks gives the default role.
    static SpineRole* createWithID(int id, float scale);
    using GhostSpine::init;
    bool init(RoleInfo* info, float scale);

    int getID() const;
    RoleInfo* getRoleInfo() const { return roleInfo; }
    /// The name in its voice files.
    const std::string& getRoleName() const { return roleName; }
    void setRoleName(const std::string& name) { roleName = name; }
    int getShotLineLength() const { return 0; }
    int getBallType() const { return 0; }

    void goWaitLoop() { _loop("daiji"); }
    void goShowLoop() { _loop("zhanshi"); }
    void goShotLoop() { _loop("faqiu"); }
    void goGetLoop() { _loop("jieqiu"); }
    void goFailLoop() { _loop("shibai"); }
    void goAimLoop(bool isWorried);
    void doWaitShow() { _change("daiji_zhanshi"); }
    void doShowWait() { _change("zhanshi_daiji"); }
    void doAimShot() { _leaveAim("miaozhun_faqiu"); }
    void doAimGet() { _leaveAim("miaozhun_jieqiu"); }
    void doAimFail() { _leaveAim("miaozhun_shibai"); }
    void doShotAim() { _change("faqiu_miaozhun"); }
    void doShotGet() { _change("faqiu_jieqiu"); }
    void doGetAim() { _change("jieqiu_miaozhun"); }
    void doFailAim() { _change("shibai_miaozhun"); }

    /// Loads the lines that a game needs.
    void loadVoice();
    void sayRelife() { _say("fuhuo"); }
    void sayFail() { _say("shibai"); }
    /// `level` is from 1 to 4.
    void sayCombo(int level) { _say("lianji" + std::to_string(level)); }
    /// The next of its three greetings.
    void sayShow();
    static void stopSay();

    /// Off shows a silhouette.
    void setBrightness(bool on);
    /// The effect of calling all balls back.
    void goReturnBallAnim();

    /// Prepares a cry for help, which `showBubble` shows once.
    void createRoleBubbleToHolder(Node* holder);
    void setRoleBubble(RoleBubble* newBubble);
    void showBubble();
    void hideBubble();

private:
    void _loop(const char* pose) { addAnimation(0, pose, true); }
    void _change(const char* transition) { setAnimation(0, transition, false); }
    void _leaveAim(const char* transition);
    bool _speaks() const;
    std::string _voiceFile(const std::string& line) const { return "audio/" + roleName + '_' + line + ".mp3"; }
    void _say(const std::string& line);

    RoleInfo* roleInfo = nullptr;
    std::string roleName;
    RefPtr<RoleBubble> bubble;
    int nextGreeting = 1;
    bool worried = false;
};
