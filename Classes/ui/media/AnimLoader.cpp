#include "ui/media/AnimLoader.h"

#include <fmt/printf.h>
#include <rapidjson/document.h>

#include "core/DataCoder.h"
#include "core/VeltoValueMap.h"
#include "engine/actions/IntervalActions.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

std::string tablePath(int index) {
    return index == 0 ? "table/table_anim_list.json" : fmt::format("table/table_anim_list_{}.json", index);
}

/// Formats come from data files; one that does not take a number names no frame.
std::string frameName(const std::string& format, int number) {
    try {
        return fmt::sprintf(format, number);
    } catch (const fmt::format_error&) {
        return {};
    }
}

void appendRange(std::vector<int>& numbers, int from, int to) {
    for (int number = from; number != to; number += to < from ? -1 : 1) numbers.push_back(number);
    numbers.push_back(to);
}

template <class T>
T* findIn(const std::unordered_map<std::string, RefPtr<T>>& map, const std::string& name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second.get();
}

}  // namespace

AnimLoader::AnimLoader() = default;
AnimLoader::~AnimLoader() = default;

void AnimLoader::reloadPublicAnimStaticInfos() {
    m_hasLoadStaticInfos = true;
    m_publicAnimStaticInfos.clear();
    for (int index = 0;; ++index) {
        rapidjson::Document table;
        if (!DataCoder::readJsonDocFromEncodeFile(tablePath(index), table, true, true)) return;
        VeltoValueMap(table).forEach([](const std::string& name, const VeltoValueMap& row) {
            AnimLoaderInfo info;
            if (info.loadFromDataMap(row)) m_publicAnimStaticInfos.emplace(name, std::move(info));
        });
    }
}

Animation* AnimLoader::getPublicAnim(const std::string& name) {
    Animation* cached = AnimationCache::getInstance()->getAnimation(name);
    return cached ? cached : getPublicAnimFromPublicAnimStaticInfos(name);
}

Animation* AnimLoader::getPublicAnimFromPublicAnimStaticInfos(const std::string& name) {
    if (!m_hasLoadStaticInfos) reloadPublicAnimStaticInfos();
    const auto found = m_publicAnimStaticInfos.find(name);
    if (found == m_publicAnimStaticInfos.end()) return nullptr;

    const AnimLoaderInfo& info = found->second;
    std::vector<int> numbers;
    for (const auto& range : info.frames) appendRange(numbers, range.from, range.to);
    Animation* animation = createAnimation(info.res, numbers, info.interval, info.loop, info.restore, info.offset);
    addPublicAnim(animation, name);
    return animation;
}

Animate* AnimLoader::getPublicActionFromPublicAnim(const std::string& name) {
    return Animate::create(getPublicAnim(name));
}

void AnimLoader::addPublicAnim(Animation* animation, const std::string& name) {
    AnimationCache::getInstance()->addAnimation(animation, name);
}

Animation* AnimLoader::createAnimation(const std::string& format, int from, int to, float interval, unsigned loops,
                                       bool restore, Vec2 offset) {
    std::vector<int> numbers;
    appendRange(numbers, from, to);
    return createAnimation(format, numbers, interval, loops, restore, offset);
}

Animation* AnimLoader::createAnimation(const std::string& format, const std::vector<int>& frameNumbers, float interval,
                                       unsigned loops, bool restore, Vec2 offset) {
    Animation* animation = Animation::createWithSpriteFrames({}, interval, loops);
    for (const int number : frameNumbers) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(frameName(format, number));
        if (!frame) continue;
        if (offset != Vec2()) frame->setOffset(offset);
        animation->addSpriteFrame(frame);
    }
    if (restore) animation->addSpriteFrame(SpriteFrame::create());
    animation->setRestoreOriginalFrame(restore);
    return animation;
}

Animation* AnimLoader::catAnimation(const Animation* first, const Animation* second) {
    if (!first || !second) return nullptr;
    Animation::Frames frames = first->getFrames();
    frames.insert(frames.end(), second->getFrames().begin(), second->getFrames().end());
    return Animation::createWithSpriteFrames(std::move(frames), first->getDelayPerUnit());
}

void AnimLoader::addPrivateAnim(Animation* animation, const std::string& name) {
    privateAnims[name] = animation;
}

void AnimLoader::removePrivateAnim(const std::string& name) {
    privateAnims.erase(name);
}

void AnimLoader::clearPrivateAnim() {
    privateAnims.clear();
}

void AnimLoader::privateAnimLinkToPublic(const std::string& privateName, const std::string& publicName) {
    links[privateName] = publicName;
}

void AnimLoader::privateAnimDislinkToPublic(const std::string& privateName) {
    links.erase(privateName);
}

void AnimLoader::clearPrivateAnimLinkToPublic() {
    links.clear();
}

Animation* AnimLoader::getPrivateAnim(const std::string& name) const {
    const auto link = links.find(name);
    Animation* linked = link == links.end() ? nullptr : getPublicAnim(link->second);
    return linked ? linked : findIn(privateAnims, name);
}

Animation* AnimLoader::getAnim(const std::string& name) const {
    Animation* own = getPrivateAnim(name);
    return own ? own : getPublicAnim(name);
}

Animate* AnimLoader::getActionFromOwnAnim(const std::string& name) const {
    return Animate::create(getAnim(name));
}

void AnimLoader::addAndReplacePrivateAction(Action* action, const std::string& name) {
    privateActions[name] = action;
}

Animate* AnimLoader::addPrivateActionFromOwnAnim(const std::string& name) {
    Animate* action = getActionFromOwnAnim(name);
    if (action) addAndReplacePrivateAction(action, name);
    return action;
}

Action* AnimLoader::getPrivateAction(const std::string& name) const {
    return findIn(privateActions, name);
}

Action* AnimLoader::getPrivateActionClone(const std::string& name) const {
    const Action* action = getPrivateAction(name);
    return action ? action->clone() : nullptr;
}

void AnimLoader::removePrivateAction(const std::string& name) {
    privateActions.erase(name);
}

void AnimLoader::clearPrivateActions() {
    privateActions.clear();
}
