/*
 * Joins three parts: the data read from the files, the player that keeps the tracks, and the pose
 * that the figure has now. Changes to the tracks and the passing of time go to the player, and
 * `_refreshPose` then rebuilds the pose from it. Drawing and the queries for bones and attachments
 * read only that pose and the data, so they show the state of the last refresh.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace {

constexpr int kNone = SkeletonData::kNone;

template <typename Named>
std::vector<std::string> namesOf(const std::vector<Named>& list) {
    std::vector<std::string> names;
    for (const Named& item : list) names.push_back(item.name);
    return names;
}

uint8_t multiply(uint8_t first, uint8_t second) {
    // The product is an `int`, so it does not overflow, and 255 leaves the other value as it is:
    // 200 and 128 give 100.
    return static_cast<uint8_t>(first * second / 255);
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::create(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    auto* skeleton = makeRef<SkeletonAnimation>();
    return skeleton->initWithFiles(jsonFile, atlasFile, scale) ? skeleton : nullptr;
}

// None of the three is ever null, so the methods can be called before anything is loaded.
SkeletonAnimation::SkeletonAnimation()
    : data(std::make_unique<SkeletonData>()),
      player(std::make_unique<SkeletonPlayer>()),
      pose(std::make_unique<SkeletonPose>()) {}

// Defined here because the header only declares the three types, and `unique_ptr` needs them
// complete to delete them.
SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::initWithFiles(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    // Loaded into a local first, so that a failure leaves the present figure as it was.
    std::optional<SkeletonData> loaded = SkeletonData::load(jsonFile, atlasFile, scale);
    if (!loaded) return false;
    *data = std::move(*loaded);
    *player = {};
    // The old index belongs to the skins of the replaced data.
    skin = kNone;
    _refreshPose();
    return true;
}

bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    const int animation = _findAnimation(name);
    if (animation == kNone) return false;
    player->set(track, data->animations[animation], loop);
    // Shows the new animation at once, without waiting for the next `update`.
    _refreshPose();
    return true;
}

bool SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const int animation = _findAnimation(name);
    if (animation == kNone) return false;
    player->add(track, data->animations[animation], loop, delay);
    _refreshPose();
    return true;
}

bool SkeletonAnimation::setMix(const std::string& from, const std::string& to, float duration) {
    // Both names are looked up before the test, so that each unknown one is logged.
    const int first = _findAnimation(from);
    const int second = _findAnimation(to);
    if (first == kNone || second == kNone) return false;
    player->setMix(data->animations[first], data->animations[second], duration);
    return true;
}

void SkeletonAnimation::clearTrack(int track) {
    // The pose is deliberately not refreshed: that would take away what the track has set.
    player->clear(track);
}

void SkeletonAnimation::clearTracks() {
    player->clearAll();
}

std::string SkeletonAnimation::getCurrentAnimation(int track) const {
    return player->getCurrentName(track);
}

std::vector<std::string> SkeletonAnimation::getQueuedAnimations(int track) const {
    return player->getQueuedNames(track);
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    const int index = SkeletonData::indexOf(data->skins, name);
    if (index == kNone) {
        Log::error("Skeleton: no skin named {}", name);
        return false;
    }
    // No refresh is needed, as the pose holds only attachment names, and `draw` looks them up in
    // the skin each time.
    skin = index;
    return true;
}

std::vector<std::string> SkeletonAnimation::getSkinNames() const {
    return namesOf(data->skins);
}

std::vector<std::string> SkeletonAnimation::getAnimationNames() const {
    return namesOf(data->animations);
}

Vec2 SkeletonAnimation::getBonePosition(const std::string& bone) const {
    const int index = SkeletonData::indexOf(data->bones, bone);
    // The bone's own origin, carried into the node's space.
    return index == kNone ? Vec2() : pose->boneToRoot[index].apply(Vec2());
}

std::string SkeletonAnimation::getAttachmentName(const std::string& slot) const {
    const int index = SkeletonData::indexOf(data->slots, slot);
    return index == kNone ? "" : std::string(pose->attachments[index]);
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    // On every entry, since leaving a parent drops the schedule.
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
    // Keeps the last pose when no track is left; a refresh would put the figure back into its
    // setup pose.
    if (player->isEmpty()) return;
    player->advance(dt);
    _refreshPose();
}

void SkeletonAnimation::draw(Renderer& renderer, const Affine& toWorld) {
    const Color3B tint = getDisplayedColor();
    // Goes in the order of the slots, which is therefore the order in which the renderer receives
    // the pictures.
    for (int index = 0; index < std::ssize(data->slots); ++index) {
        const SkeletonData::Attachment* attachment = data->findAttachment(skin, index, pose->attachments[index]);
        // The slot shows nothing now, or neither the skin nor the default one has a picture of
        // that name.
        if (!attachment) continue;

        const SkeletonData::Slot& slot = data->slots[index];
        const Color4B own = slot.color;
        const Material material{.texture = attachment->page};
        // A copy, because the tint belongs to this node and this draw while the data keeps its own
        // colours.
        Quad quad = attachment->quad;
        quad.setColor(Material::vertexColor({multiply(own.r, tint.r), multiply(own.g, tint.g), multiply(own.b, tint.b)},
                                            multiply(own.a, getDisplayedOpacity())));
        // Takes the picture from its bone's space to the node's, and from there to the world.
        renderer.addQuads(material, getGlobalZOrder(), {&quad, 1}, toWorld * pose->boneToRoot[slot.bone]);
    }
}

int SkeletonAnimation::_findAnimation(const std::string& name) const {
    const int index = SkeletonData::indexOf(data->animations, name);
    if (index == kNone) Log::error("Skeleton: no animation named {}", name);
    return index;
}

void SkeletonAnimation::_refreshPose() {
    // Starting from the setup pose each time lets whatever no animation keys fall back to it,
    // instead of keeping an old value. `resolve` comes last because it works on what the first two
    // steps leave.
    pose->resetToSetup(*data);
    player->applyTo(*pose, *data);
    pose->resolve(*data);
}
