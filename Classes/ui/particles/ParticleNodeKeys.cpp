// The numbered keys under which layout files store an emitter. A missing key reads as 0.
#include <vector>

#include "core/DataCoder.h"
#include "core/VeltoValueMap.h"
#include "ui/particles/ParticleNode.h"

namespace {

// These keys are handled one by one, while the rest stand as plain numbers in the tables below.
// `_tn` turns a key into decimal text, so kBlendSource is looked up as "9". The numbers are the
// stored format: changing one makes existing layouts read another entry.
enum Key {
    kTextureFromParticleFile = 0,
    kExample = 1,
    kParticleFile = 2,
    kExampleTexture = 3,
    kTextureFile = 4,
    kBlendDestination = 8,
    kBlendSource = 9,
    kEmitterMode = 11,
    kTotalParticles = 24,
    kPositionX = 41,
    kPositionY = 42,
};

// Ties a key to a float inside a ParticleConfig. It holds a reference, so a list of fields must
// not outlive the config it was built from.
struct Field {
    int key;
    float& value;
};

std::vector<Field> sharedFields(ParticleConfig& c) {
    return {{5, c.angle.value},
            {6, c.angle.variance},
            {10, c.duration},
            {20, c.endSize.value},
            {21, c.endSize.variance},
            {29, c.life.value},
            {30, c.life.variance},
            {35, c.endSpin.value},
            {36, c.endSpin.variance},
            {37, c.startSpin.value},
            {38, c.startSpin.variance},
            {39, c.sourcePosition.variance.x},
            {40, c.sourcePosition.variance.y},
            {53, c.startSize.value},
            {54, c.startSize.variance},
            {57, c.emissionRate}};
}

// Reads `c.mode` to choose the table, so the mode has to be stored before this is called.
std::vector<Field> modeFields(ParticleConfig& c) {
    if (c.mode == ParticleConfig::Mode::Radius) {
        return {{25, c.startRadius.value},  {26, c.startRadius.variance},  {27, c.endRadius.value},
                {28, c.endRadius.variance}, {33, c.rotatePerSecond.value}, {34, c.rotatePerSecond.variance}};
    }
    // Keys 31 and 55 hold the variance and 32 and 56 the value, the reverse of the other pairs.
    return {{22, c.gravity.x},
            {23, c.gravity.y},
            {31, c.radialAcceleration.variance},
            {32, c.radialAcceleration.value},
            {43, c.speed.value},
            {44, c.speed.variance},
            {55, c.tangentialAcceleration.variance},
            {56, c.tangentialAcceleration.value}};
}

/// Stored as 0 to 255; each colour takes four keys in a row, alpha first.
std::vector<Field> colorFields(ParticleConfig& c) {
    std::vector<Field> fields;
    const auto add = [&fields](int firstKey, Color4F& color) {
        for (float* channel : {&color.a, &color.b, &color.g, &color.r}) fields.push_back({firstKey++, *channel});
    };
    // The end colour's value thus takes 12 for alpha, 13 for blue, 14 for green and 15 for red.
    add(12, c.endColor.value);
    add(16, c.endColor.variance);
    add(45, c.startColor.value);
    add(49, c.startColor.variance);
    return fields;
}

}  // namespace

bool ParticleNode::initWithDataMap(const VeltoValueMap& map) {
    if (!initWithTotalParticles(map[_tn(kTotalParticles)].asInt())) return false;

    ParticleConfig& settings = getConfig();
    settings.mode = static_cast<ParticleConfig::Mode>(map[_tn(kEmitterMode)].asInt());
    // The cast lets any integer through, and modeFields would treat an unknown mode as gravity.
    if (settings.mode != ParticleConfig::Mode::Gravity && settings.mode != ParticleConfig::Mode::Radius) return false;

    settings.blend.src = map[_tn(kBlendSource)].asInt();
    settings.blend.dst = map[_tn(kBlendDestination)].asInt();
    // Each listed field is assigned, so a missing key overwrites the setting with 0 instead of
    // leaving a default.
    for (const auto& fields : {sharedFields(settings), modeFields(settings)}) {
        for (const Field& field : fields) field.value = map[_tn(field.key)].asFloat();
    }
    for (const Field& field : colorFields(settings)) field.value = map[_tn(field.key)].asInt() / 255.f;
    setPosition(map[_tn(kPositionX)].asFloat(), map[_tn(kPositionY)].asFloat());

    // The preset and the file name are only recorded here; the settings come from the keys read
    // above.
    example = static_cast<Example>(map[_tn(kExample)].asInt());
    plistFileName = map[_tn(kParticleFile)].asString();
    return _setTextureFromDataMap(map);
}

// Tries the sources in a fixed order: preset picture, particle file, texture file. Only the last
// can make the set-up fail; an unknown preset leaves the texture as it is and still succeeds.
bool ParticleNode::_setTextureFromDataMap(const VeltoValueMap& map) {
    if (const int preset = map[_tn(kExampleTexture)].asInt(); preset != 0) {
        if (Texture2D* picture = getExampleTexture(static_cast<Example>(preset))) setTexture(picture);
        return true;
    }
    if (map[_tn(kTextureFromParticleFile)].asBool()) {
        _setTextureFromParticleFile();
        return true;
    }
    return setTextureWithFile(map[_tn(kTextureFile)].asString());
}

void ParticleNode::exportToValueMap(ValueMap& map) const {
    const auto writeInt = [&map](int key, int value) {
        if (value != 0) map[_tn(key)] = value;
    };
    const auto writeFloat = [&map](int key, float value) {
        if (value != 0) map[_tn(key)] = DataCoder::getInstance()->fastConvertFloatToString(value, 2);
    };

    // Zeros are skipped below, so an old entry left in the map would pass for a current value.
    map.clear();
    writeInt(kExample, static_cast<int>(example));
    if (!plistFileName.empty()) map[_tn(kParticleFile)] = plistFileName;
    writeInt(kTotalParticles, getTotalParticles());

    // The field tables need references they can write through, which this const method cannot take
    // from the node itself, so they work on a copy.
    ParticleConfig settings = getConfig();
    writeInt(kEmitterMode, static_cast<int>(settings.mode));
    writeInt(kBlendSource, settings.blend.src);
    writeInt(kBlendDestination, settings.blend.dst);
    for (const auto& fields : {sharedFields(settings), modeFields(settings)}) {
        for (const Field& field : fields) writeFloat(field.key, field.value);
    }
    // The cast cuts off the fraction: 0.5 becomes 127.5, is stored as 127 and reads back as about
    // 0.498.
    for (const Field& field : colorFields(settings)) writeInt(field.key, static_cast<int>(field.value * 255));
    writeFloat(kPositionX, settings.sourcePosition.value.x);
    writeFloat(kPositionY, settings.sourcePosition.value.y);
}
