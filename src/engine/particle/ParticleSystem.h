#pragma once
// A node that emits and draws particles as its file describes. It draws from its own random generator (seeded
// by whoever makes it, never from the game's rules), emits from start() until stop() or the end
// of its duration, and advances only while attached: a detached system rests and goes on where it was.
#include "engine/particle/ParticleConfig.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace dl {

class Texture;

class ParticleSystem : public Node {
public:
    /// `texture` and `picture` may be null: particles then draw as plain squares.
    static std::shared_ptr<ParticleSystem> create(ParticleConfig config, std::shared_ptr<Texture> texture,
                                                  const Picture* picture, std::uint64_t seed);
    ParticleSystem(ParticleConfig config, std::shared_ptr<Texture> texture, const Picture* picture,
                   std::uint64_t seed);

    const ParticleConfig& config() const { return config_; }

    /// Clears every particle and emits afresh from the start of the duration.
    void start();
    /// Emits no more; live particles run out their lives.
    void stop();
    /// Emitting now.
    bool isActive() const { return active_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Removes the system from its parent once it has stopped and its last particle has died.
    void setRemoveWhenDone(bool on) { autoRemove_ = on; }

    void advance(double dt) override;
    void draw(DrawContext& ctx) override;
    std::shared_ptr<Node> clone() const override;

private:
    struct Particle {
        Vec2 position{0, 0}; ///< from the emitter, in node units
        Vec2 origin{0, 0};   ///< the emitter's position in its parent at birth (free positions)
        Vec2 velocity{0, 0};
        float radialPull = 0, sidePull = 0;
        float angle = 0, turn = 0, radius = 0, radiusDelta = 0; // radial mode
        float color[4] = {}, colorDelta[4] = {};
        float size = 0, sizeDelta = 0;
        float spin = 0, spinDelta = 0;
        float life = 0;
    };

    float vary(Varied v);
    void emit();
    void move(Particle& p, float dt) const;

    ParticleConfig config_;
    std::shared_ptr<Texture> texture_;
    std::optional<Picture> picture_;
    std::uint64_t seed_;
    std::mt19937_64 random_;
    std::vector<Particle> particles_;
    bool active_ = true;
    bool autoRemove_ = false;
    double elapsed_ = 0;
    double emitDebt_ = 0;
};

/// Makes particle systems from their files ("Particles/NAME.plist" and the like), caching what each file
/// says, and seeds each system from the decoration generator it was given.
class ParticleFactory {
public:
    /// The engine's own factory (`engine.service<ParticleFactory>()`); reseed() it from the game's decoration
    /// seed.
    explicit ParticleFactory(Engine& engine);
    ParticleFactory(AssetCache& assets, std::uint64_t seed);
    /// Throws std::runtime_error naming the file when it is missing, truncated or ill-typed.
    std::shared_ptr<ParticleSystem> create(const std::string& file);
    const ParticleConfig& config(const std::string& file);
    void reseed(std::uint64_t seed) { seeds_.seed(seed); }

private:
    AssetCache& assets_;
    std::mt19937_64 seeds_;
    std::map<std::string, ParticleConfig, std::less<>> configs_;
};

} // namespace dl
