#pragma once

#include <string>
#include <vector>

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/render/Quad.h"
#include "engine/scene/Node.h"

/// An emitter of square particles that share one texture. It runs while it is in the running scene, and draws nothing
/// without a texture.
class ParticleSystem : public Node {
public:
    /// What a living particle follows. The values are those of layout files.
    enum class PositionType {
        Free = 0,      // nothing: it stays in the world where it was born
        Relative = 1,  // the emitter's parent
        Grouped = 2,   // the emitter
    };

    static constexpr int kMaxParticles = 100'000;

    /// From a particle file. A missing or garbled one is logged as an error and gives null.
    static ParticleSystem* create(const std::string& file);
    static ParticleSystem* createWithTotalParticles(int count);

    ParticleSystem();
    ~ParticleSystem() override;

    /// Starts afresh with the default configuration. False for a count below 0 or above `kMaxParticles`.
    virtual bool initWithTotalParticles(int count);
    bool initWithFile(const std::string& file);
    /// Calls `initWithTotalParticles`, reads the configuration, and puts the node at the source position.
    /// The texture is the file "textureFileName", looked for in `folder` ("" or ending in '/'), or else the image
    /// packed in "textureImageData", which is cached under `embeddedKeyPrefix` followed by that file's path. A texture
    /// that cannot be had is no failure, since the caller may bring its own.
    bool initWithDictionary(const ValueMap& dictionary, const std::string& folder = "",
                            const std::string& embeddedKeyPrefix = "");

    /// Changes apply to particles born from then on.
    ParticleConfig& getConfig() { return config; }
    const ParticleConfig& getConfig() const { return config; }
    void setConfig(const ParticleConfig& value) { config = value; }
    int getTotalParticles() const { return totalParticles; }
    int getParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& getParticles() const { return particles; }

    void setTexture(Texture2D* value);
    void setTextureWithRect(Texture2D* value, const Rect& rect);
    Texture2D* getTexture() const { return texture.get(); }
    /// The texture cached under `key`, or else one made from a Base64 text of a zlib or gzip packed image file and
    /// cached there. Null when that fails.
    static Texture2D* textureFromPackedImage(const std::string& key, const std::string& base64);

    void setPositionType(PositionType type) { positionType = type; }
    PositionType getPositionType() const { return positionType; }
    /// The node then leaves its parent once emission has ended and the last particle has died.
    void setAutoRemoveOnFinish(bool on) { autoRemove = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove; }

    /// Ends emission; living particles live on.
    void stopSystem() { active = false; }
    /// Drops all particles and emits from the start.
    void resetSystem();
    bool isActive() const { return active; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void _loadTexture(const ValueMap& dictionary, const std::string& folder, const std::string& embeddedKeyPrefix);
    void _emit(float dt);
    /// From the emitter's space to the one that its particles stay behind in.
    Affine _toRestingSpace() const;

    ParticleConfig config;
    std::vector<Particle> particles;
    std::vector<Quad> quads;  // kept only for its memory
    RefPtr<Texture2D> texture;
    Rect texCoords{0, 0, 1, 1};
    PositionType positionType = PositionType::Free;
    int totalParticles = 0;
    float elapsed = 0;
    float birthsDue = 0;
    bool active = true;
    bool autoRemove = false;
};
