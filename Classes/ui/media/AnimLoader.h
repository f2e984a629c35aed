#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "ui/media/AnimLoaderInfo.h"

class Action;
class Animate;
class Animation;

/// Frame animations by name. Public ones are built from the animation tables on first use and shared through the
/// engine's cache; an `AnimLoader` object adds private names for its owner. Every getter gives null for an unknown
/// name.
class AnimLoader {
public:
    AnimLoader();
    ~AnimLoader();

    static void reloadPublicAnimStaticInfos();
    static const std::map<std::string, AnimLoaderInfo>& getPublicAnimStaticInfos() { return m_publicAnimStaticInfos; }

    static Animation* getPublicAnim(const std::string& name);
    /// Builds the table's row anew and caches it.
    static Animation* getPublicAnimFromPublicAnimStaticInfos(const std::string& name);
    static Animate* getPublicActionFromPublicAnim(const std::string& name);
    static void addPublicAnim(Animation* animation, const std::string& name);

    /// An uncached animation of the frames that `format` names for `from` to `to`, counting up or down. Frames that are
    /// not loaded are left out. An offset is written into the shared frames themselves.
    static Animation* createAnimation(const std::string& format, int from, int to, float interval, unsigned loops = 1,
                                      bool restore = false, Vec2 offset = {});
    static Animation* createAnimation(const std::string& format, const std::vector<int>& frameNumbers, float interval,
                                      unsigned loops, bool restore, Vec2 offset);
    /// The frames of both, at the pace of `first`.
    static Animation* catAnimation(const Animation* first, const Animation* second);

    void addPrivateAnim(Animation* animation, const std::string& name);
    void removePrivateAnim(const std::string& name);
    void clearPrivateAnim();

    void privateAnimLinkToPublic(const std::string& privateName, const std::string& publicName);
    void privateAnimDislinkToPublic(const std::string& privateName);
    void clearPrivateAnimLinkToPublic();

    /// A link goes before a private animation of the same name.
    Animation* getPrivateAnim(const std::string& name) const;
    /// The private animation, or else the public one.
    Animation* getAnim(const std::string& name) const;
    Animate* getActionFromOwnAnim(const std::string& name) const;

    void addAndReplacePrivateAction(Action* action, const std::string& name);
    Animate* addPrivateActionFromOwnAnim(const std::string& name);
    Action* getPrivateAction(const std::string& name) const;
    Action* getPrivateActionClone(const std::string& name) const;
    void removePrivateAction(const std::string& name);
    void clearPrivateActions();

private:
    static inline std::map<std::string, AnimLoaderInfo> m_publicAnimStaticInfos;
    static inline bool m_hasLoadStaticInfos = false;

    std::map<std::string, std::string> links;
    std::unordered_map<std::string, RefPtr<Animation>> privateAnims;
    std::unordered_map<std::string, RefPtr<Action>> privateActions;
};
