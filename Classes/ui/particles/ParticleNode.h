#pragma once

#include <set>
#include <string>

#include "engine/particles/ParticleSystem.h"

class VeltoValueMap;

/// The framework's particle emitter. It is set up from the numbered keys of a layout record, from a particle file, from
/// a built-in preset or from a bare count. The factories give null when that fails.
class ParticleNode : public ParticleSystem {
public:
    /// The presets. The values are those of layout files.
    enum class Example {
        None = 0,
        Fire = 1,
        Fireworks = 2,
        Sun = 3,
        Galaxy = 4,
        Flower = 5,
        Meteor = 6,
        Spiral = 7,
        Explosion = 8,
        Smoke = 9,
        Snow = 10,
        Rain = 11,
        FiveColor = 12,
        BallFire = 13,
        Upsidedown = 14,
        ExplodingRing = 15,
        BurstPipe = 16,
        Phoenix = 17,
        Tetris = 18,
        LavaFlow = 19,
    };

    static ParticleNode* create(int count);
    /// A count of 0 is the preset's own.
    static ParticleNode* create(Example example, int count = 0);
    static ParticleNode* create(const std::string& path);
    static ParticleNode* create(const VeltoValueMap& map);

    bool initWithTotalParticles(int count) override;
    virtual bool initWithFile(const std::string& path);
    virtual bool initWithExample(Example preset, int count);
    /// The keys are listed in ParticleNodeKeys.cpp.
    virtual bool initWithDataMap(const VeltoValueMap& map);
    /// Writes the same keys, without those that are 0 and without the texture's, so the map alone makes no node.
    virtual void exportToValueMap(ValueMap& map) const;

    Example getExample() const { return example; }
    const std::string& getPlistFileName() const { return plistFileName; }
    /// False when the file cannot be loaded.
    bool setTextureWithFile(const std::string& path);

    static Texture2D* getFireTexture();
    /// Null for `None` and for unknown values.
    static Texture2D* getExampleTexture(Example preset);
    /// The texture cached under `key`, or else one made from `data`: Base64 of a zlib or gzip packed image file.
    static Texture2D* createTextureWithString(const std::string& key, const std::string& data);
    /// Drops from the texture cache all that particle nodes have put there.
    static void clearAllKeysTexture();

protected:
    virtual void _init() { example = Example::None; }

private:
    static inline std::set<std::string> m_alreadyUseKey;

    static std::string _tn(int key) { return std::to_string(key); }
    bool _setTextureFromDataMap(const VeltoValueMap& map);
    void _setTextureFromParticleFile();

    Example example = Example::None;
    std::string plistFileName;
};
