/*
 * Runs an emitter as a scene node: a dictionary becomes a configuration, a count and a texture,
 * update then bears, moves and removes particles, and draw turns the living ones into quads.
 * Initialising goes through initWithTotalParticles, which puts back the default configuration, so
 * the one read from a file must be assigned after it. Birth and drawing meet in _toRestingSpace:
 * _emit stores the emitter's origin in the space where particles stay behind, and draw brings it
 * back through the inverse.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Codecs.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"

namespace {

// After the updates that move emitters, so that particles are born where their emitter is drawn.
constexpr int kUpdatePriority = 1;

// A missing key gives a null Value, which lets initWithDictionary tell a missing count from a
// count of 0.
Value valueOf(const ValueMap& dictionary, std::string_view key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? Value() : found->second;
}

/// Up to and including the last '/'.
std::string folderOf(const std::string& path) {
    // Without a '/', rfind gives npos, and adding 1 wraps it to 0, so the folder is "".
    return path.substr(0, path.rfind('/') + 1);
}

/// Particle files assume straight-alpha pictures. Ours are premultiplied, so weighting by alpha is already done.
BlendFunc forPremultiplied(BlendFunc blend) {
    if (blend.src == BlendFunc::kSrcAlpha) blend.src = BlendFunc::kOne;
    return blend;
}

void placeCorners(Quad& quad, Vec2 middle, float size, float spin) {
    // Spin runs clockwise and forAngle anticlockwise, hence the minus. Both arms are half a side
    // long: size 10 and spin 90 give right = (0, -5) and up = (5, 0).
    const Vec2 right = Vec2::forAngle(toRadians(-spin)) * (size / 2);
    const Vec2 up(-right.y, right.x);
    quad.bottomLeft.position = middle - right - up;
    quad.bottomRight.position = middle + right - up;
    quad.topLeft.position = middle - right + up;
    quad.topRight.position = middle + right + up;
}

Color4B premultipliedColor(const Particle& particle, Color3B tint, uint8_t opacity) {
    const float progress = particle.getProgress();
    // Opacity runs to 255, so this alpha lies between 0 and 1. The colours are multiplied by it
    // because the blend expects premultiplied ones: full red at alpha 0.5, with a white tint and
    // full opacity, gives a red byte of 128.
    const float alpha = particle.alpha.at(progress) * opacity / 255;
    const auto byte = [](float value) { return static_cast<uint8_t>(std::lround(value)); };
    return {byte(particle.red.at(progress) * alpha * tint.r), byte(particle.green.at(progress) * alpha * tint.g),
            byte(particle.blue.at(progress) * alpha * tint.b), byte(alpha * 255)};
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    auto* system = makeRef<ParticleSystem>();
    return system->initWithFile(file) ? system : nullptr;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int count) {
    auto* system = makeRef<ParticleSystem>();
    return system->initWithTotalParticles(count) ? system : nullptr;
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::initWithTotalParticles(int count) {
    // A refused count returns before anything is changed, so the emitter goes on as it was.
    if (count < 0 || count > kMaxParticles) return false;
    totalParticles = count;
    config = {};
    resetSystem();
    return true;
}

bool ParticleSystem::initWithFile(const std::string& file) {
    const ValueMap dictionary = plist::readFile(file);
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(file);
    // For "fx/a.plist" the texture is looked for in "fx/". The full path serves as the key prefix,
    // so that packed images of the same name in different particle files don't share a cache
    // entry.
    if (initWithDictionary(dictionary, folderOf(file), fullPath)) return true;
    Log::error("ParticleSystem: {} describes no emitter", file);
    return false;
}

bool ParticleSystem::initWithDictionary(const ValueMap& dictionary, const std::string& folder,
                                        const std::string& embeddedKeyPrefix) {
    const std::optional<ParticleConfig> described = ParticleConfig::fromDictionary(dictionary);
    const Value count = valueOf(dictionary, "maxParticles");
    // Everything that can fail is checked up to here, before the configuration, the position or
    // the texture is touched.
    if (!described || count.isNull() || !initWithTotalParticles(count.asInt())) return false;

    config = *described;
    // The source position moves into the node and leaves zero behind. Kept in both places, it
    // would shift particles twice, once through the node's transform and once in Particle::bear.
    // Its variance stays in the configuration.
    setPosition(std::exchange(config.sourcePosition.value, {}));
    _loadTexture(dictionary, folder, embeddedKeyPrefix);
    return true;
}

void ParticleSystem::_loadTexture(const ValueMap& dictionary, const std::string& folder,
                                  const std::string& embeddedKeyPrefix) {
    std::string file = valueOf(dictionary, "textureFileName").asString();
    // A given folder replaces the one in the file name: "img/dot.png" with "fx/" becomes
    // "fx/dot.png".
    if (!folder.empty() && !file.empty()) file = folder + file.substr(folderOf(file).size());

    if (FileUtils::getInstance()->isFileExist(file)) {
        setTexture(TextureCache::getInstance()->addImage(file));
    } else if (const std::string packed = valueOf(dictionary, "textureImageData").asString(); !packed.empty()) {
        // An image with no name at all is known by its own text.
        const std::string key = embeddedKeyPrefix + file;
        setTexture(textureFromPackedImage(key.empty() ? packed : key, packed));
        if (!texture) Log::error("ParticleSystem: the image packed in {} is garbled", key);
    }
}

Texture2D* ParticleSystem::textureFromPackedImage(const std::string& key, const std::string& base64) {
    TextureCache* cache = TextureCache::getInstance();
    // A cached texture saves the unpacking. Otherwise Base64, inflating and image decoding follow
    // in turn, and a failure in one of them gives null with nothing cached.
    if (Texture2D* cached = cache->getTextureForKey(key)) return cached;

    const std::optional<std::string> packed = codecs::decodeBase64(base64);
    const std::optional<std::string> file = packed ? codecs::inflate(*packed) : std::nullopt;
    if (!file) return nullptr;
    std::optional<Image> image = Image::decode(*file);
    return image ? cache->addImage(std::move(*image), key) : nullptr;
}

void ParticleSystem::setTexture(Texture2D* value) {
    texture = value;
    // Back to the whole picture, since a rectangle set for the former texture means nothing on
    // this one.
    texCoords = {0, 0, 1, 1};
}

void ParticleSystem::setTextureWithRect(Texture2D* value, const Rect& rect) {
    // Comes first because it resets texCoords, which are then narrowed below. Null leaves before
    // its size is needed.
    setTexture(value);
    if (!value) return;
    const auto [width, height] = value->getContentSize();
    // Turns lengths into fractions of the texture: x 32 and width 32 on a texture 128 wide both
    // give 0.25.
    texCoords = {rect.origin.x / width, rect.origin.y / height, rect.size.width / width, rect.size.height / height};
}

void ParticleSystem::resetSystem() {
    particles.clear();
    elapsed = birthsDue = 0;
    active = true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate(kUpdatePriority);
}

// Newborns take a full step in the frame of their birth, which also gives those of Radius mode
// their first position. The dead go before draw runs, so the progress it sees stays below 1.
// Leaving the parent comes last, as the parent may be what keeps this node alive.
void ParticleSystem::update(float dt) {
    if (active) _emit(dt);
    for (Particle& particle : particles) particle.advance(config, dt);
    std::erase_if(particles, [](const Particle& particle) { return particle.isDead(); });
    if (autoRemove && !active && particles.empty()) removeFromParent();
}

void ParticleSystem::_emit(float dt) {
    const auto room = static_cast<float>(totalParticles - getParticleCount());
    if (config.emissionRate == ParticleConfig::kFillAtOnce) {
        birthsDue = room;
    } else if (config.emissionRate > 0) {
        // The fraction left over carries to the next frame: 50 a second at 60 frames adds about
        // 0.83, so the first frame bears none and the second one. The cap at the free room keeps a
        // full emitter from saving up births and releasing them in a burst.
        birthsDue = std::min(birthsDue + config.emissionRate * dt, room);
    }
    const Vec2 origin = _toRestingSpace().apply(Vec2());
    for (; birthsDue >= 1; --birthsDue) particles.push_back(Particle::bear(config, origin));

    elapsed += dt;
    // Checked after the births, so even a duration of 0 emits during its first update. A negative
    // duration, such as kForever, has no end.
    if (config.duration >= 0 && elapsed > config.duration) stopSystem();
}

Affine ParticleSystem::_toRestingSpace() const {
    if (positionType == PositionType::Free) return getNodeToWorldTransform();
    // Grouped gets the identity: the origin stays zero and the particles go wherever the emitter
    // goes.
    return positionType == PositionType::Relative ? getNodeToParentTransform() : Affine();
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
    if (!texture || particles.empty()) return;

    // Undoes the emitter's own movement since the birth. A Relative particle born with the emitter
    // at (10, 0) gets the origin (-20, 0) once the emitter, unturned and unscaled, has reached
    // (30, 0). Only the origin is mapped; the particle's position is added along the emitter's
    // present axes.
    const Affine fromRestingSpace = _toRestingSpace().inverse();
    // Gives all quads the same texture coordinates; corners and colours are filled in below.
    quads.assign(particles.size(), Quad::fromRect({}, texCoords, {}));
    for (std::size_t i = 0; i < particles.size(); ++i) {
        const Particle& particle = particles[i];
        const float progress = particle.getProgress();
        placeCorners(quads[i], fromRestingSpace.apply(particle.origin) + particle.position, particle.size.at(progress),
                     particle.spin.at(progress));
        quads[i].setColor(premultipliedColor(particle, getDisplayedColor(), getDisplayedOpacity()));
    }
    renderer.addQuads({.texture = texture, .blend = forPremultiplied(config.blend)}, getGlobalZOrder(), quads, toWorld);
}
