/*
 * Runs a particle emitter as a scene node: advance() gives birth to particles, then ages and moves
 * them, and draw() turns the survivors into one mesh. Each particle draws its random values once,
 * in emit(), and stores rates of change per second, so that move() only has to add them up.
 * Positions are kept relative to the emitter, along with where the emitter stood at the birth.
 * ParticleFactory parses each file once and gives every system it creates a seed of its own.
 */
#include "engine/particle/ParticleSystem.h"

#include "engine/Engine.h"

#include "engine/scene/PictureDraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dl {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

/// A unit vector at `degrees` clockwise from +x, y up.
Vec2 direction(float degrees) {
    // The sine is negated because angles run clockwise while y points up: -90 gives (0, 1).
    return {std::cos(degrees * kDegrees), -std::sin(degrees * kDegrees)};
}

std::uint8_t toByte(float v) {
    // Adding a half rounds to the nearest whole number. Clamping comes first, so the largest sum
    // is 255.5, which still truncates to 255.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

} // namespace

std::shared_ptr<ParticleSystem> ParticleSystem::create(ParticleConfig config,
                                                       std::shared_ptr<Texture> texture,
                                                       const Picture* picture, std::uint64_t seed) {
    return std::make_shared<ParticleSystem>(std::move(config), std::move(texture), picture, seed);
}

ParticleSystem::ParticleSystem(ParticleConfig config, std::shared_ptr<Texture> texture,
                               const Picture* picture, std::uint64_t seed)
    : config_(std::move(config)), texture_(std::move(texture)), seed_(seed), random_(seed) {
    if (picture)
        picture_ = *picture;
    // Emission stops at the limit, so the pool never has to grow beyond this.
    particles_.reserve(config_.limit);
    wantAdvance(true);
}

// Drops the living particles and begins the duration again. The random sequence is not reset, so a
// restart looks different from the first run.
void ParticleSystem::start() {
    particles_.clear();
    active_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
}

// Ends emission only; particles already alive play out their lives in advance().
void ParticleSystem::stop() {
    active_ = false;
    emitDebt_ = 0;
}

float ParticleSystem::vary(Varied v) {
    // Without a spread no random number is used up, so giving one setting a spread shifts the
    // draws of those after it for the same seed.
    if (v.variance == 0)
        return v.value;
    std::uniform_real_distribution<float> spread(-1.0f, 1.0f);
    return v.value + v.variance * spread(random_);
}

void ParticleSystem::emit() {
    Particle p;
    // The floor keeps the divisions by life below finite when a wide spread draws zero or less.
    const float life = std::max(vary(config_.life), 0.01f);
    p.life = life;
    p.position = {vary({0, config_.area.x}), vary({0, config_.area.y})};
    // The emitter's place in its parent at birth, which draw() needs to leave free particles
    // behind when the emitter moves.
    p.origin = position();
    for (int i = 0; i < 4; ++i) {
        float start = std::clamp(vary({config_.color.value[i], config_.color.variance[i]}), 0.0f, 255.0f);
        float end = std::clamp(vary({config_.endColor.value[i], config_.endColor.variance[i]}), 0.0f, 255.0f);
        p.color[i] = start;
        p.colorDelta[i] = (end - start) / life;
    }
    p.size = std::max(vary(config_.size), 0.0f);
    // The configured value decides, not the drawn one: a negative end size reuses this particle's
    // own start size, so its change is zero.
    float endSize = config_.endSize.value < 0 ? p.size : std::max(vary(config_.endSize), 0.0f);
    p.sizeDelta = (endSize - p.size) / life;
    p.spin = vary(config_.spin);
    // An end spin has no "keep" value. With a spin of 90 and no end spin, the particle turns back
    // to 0 over its life.
    p.spinDelta = (vary(config_.endSpin) - p.spin) / life;
    const float angle = vary(config_.direction);
    if (config_.mode == ParticleConfig::Mode::Gravity) {
        p.velocity = direction(angle) * vary(config_.speed);
        p.radialPull = vary(config_.radialPull);
        p.sidePull = vary(config_.sidePull);
    } else {
        p.radius = vary(config_.radius);
        float endRadius = config_.endRadius.value < 0 ? p.radius : vary(config_.endRadius);
        p.radiusDelta = (endRadius - p.radius) / life;
        p.angle = angle;
        p.turn = vary(config_.orbit);
    }
    particles_.push_back(p);
}

void ParticleSystem::move(Particle& p, float dt) const {
    if (config_.mode == ParticleConfig::Mode::Gravity) {
        float length = glm::length(p.position);
        // At the emitter's centre there is no outward direction; a zero vector avoids dividing by
        // almost nothing, and both pulls vanish there.
        Vec2 radial = length > 1e-4f ? p.position / length : Vec2{0, 0};
        // The outward direction turned a quarter counter-clockwise, so a positive side pull on a
        // particle to the right pushes it up.
        Vec2 tangential{-radial.y, radial.x};
        Vec2 accel = config_.gravity + radial * p.radialPull + tangential * p.sidePull;
        // Velocity changes before position, so the new speed already counts in this step.
        p.velocity += accel * dt;
        p.position += p.velocity * dt;
    } else {
        p.angle += p.turn * dt;
        p.radius += p.radiusDelta * dt;
        // Position is worked out anew from angle and radius, so the start area has no effect in
        // radial mode.
        p.position = direction(p.angle) * p.radius;
    }
    for (int i = 0; i < 4; ++i)
        p.color[i] += p.colorDelta[i] * dt;
    p.size = std::max(p.size + p.sizeDelta * dt, 0.0f);
    p.spin += p.spinDelta * dt;
}

void ParticleSystem::advance(double dt) {
    if (active_) {
        elapsed_ += dt;
        double emitting = dt;
        if (config_.duration >= 0 && elapsed_ > config_.duration) {
            // Counts only the part of the step inside the duration. With a duration of 1 second, a
            // step of 0.1 that ends at 1.05 emits for 0.05.
            emitting = std::max(0.0, dt - (elapsed_ - config_.duration));
            active_ = false;
        }
        // Carries fractions of a particle between steps: a rate of 50 over 0.05 seconds owes 2.5,
        // so two are born and 0.5 waits.
        emitDebt_ += emitting * config_.rate;
        while (emitDebt_ >= 1 && static_cast<int>(particles_.size()) < config_.limit) {
            emit();
            emitDebt_ -= 1;
        }
        if (static_cast<int>(particles_.size()) >= config_.limit)
            emitDebt_ = std::min(emitDebt_, 1.0); // a full pool builds no backlog
    }
    // Newborn particles take this full step too, so a very short-lived one may die before it is
    // drawn.
    const float step = static_cast<float>(dt);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.life -= step;
        if (p.life <= 0) {
            // Fills the gap with the last particle instead of shifting the rest. The index stays
            // put, because the one moved in has not been stepped yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        move(p, step);
        ++i;
    }
    // Kept last, because the parent may hold the final reference to this node, and leaving it
    // could then destroy the object.
    if (autoRemove_ && !active_ && particles_.empty() && parent())
        removeFromParent();
}

void ParticleSystem::draw(DrawContext& ctx) {
    if (particles_.empty())
        return;
    Size shape{1, 1};
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (picture_ && texture_ && texture_->width() > 0 && texture_->height() > 0) {
        const Rect& r = picture_->rect;
        float longest = std::max(r.width, r.height);
        // Scales the longer side to 1, so a particle's size is the length of its longer side: a 64
        // by 32 picture gives 1 by 0.5.
        if (longest > 0)
            shape = {r.width / longest, r.height / longest};
        u0 = r.x / texture_->width(), u1 = r.maxX() / texture_->width();
        v0 = r.y / texture_->height(), v1 = r.maxY() / texture_->height();
    }
    // Free particles stay in the parent's space: undo the emitter's travel since each was born.
    const glm::mat2 toLocal = glm::inverse(glm::mat2(Vec2(nodeToParent()[0]), Vec2(nodeToParent()[1])));
    const bool free = config_.positions == ParticleConfig::Positions::Free;
    Mesh mesh;
    for (const Particle& p : particles_) {
        Vec2 centre = p.position;
        // An emitter scaled to zero has no inverse; the test then skips the shift instead of
        // spoiling the vertices.
        if (free && std::isfinite(toLocal[0][0]))
            centre += toLocal * (p.origin - position());
        const Color4 c = displayedColor(
            ctx, {toByte(p.color[0]), toByte(p.color[1]), toByte(p.color[2]), toByte(p.color[3])});
        Vec2 across = direction(p.spin) * (p.size * shape.width / 2);
        Vec2 up = direction(p.spin - 90) * (p.size * shape.height / 2);
        auto at = [&](Vec2 p, float u, float v) {
            Vertex out = corner(p.x, p.y, u, v);
            out.color = c;
            return out;
        };
        // The lower corners take v1 and the upper ones v0, because v runs down the picture while y
        // runs up.
        mesh.addQuad(at(centre - across - up, u0, v1), at(centre + across - up, u1, v1),
                     at(centre + across + up, u1, v0), at(centre - across + up, u0, v0));
    }
    drawMesh(ctx, texture_.get(), mesh, Color4{}, config_.additive ? BlendMode::Additive : BlendMode::Normal);
}

std::shared_ptr<Node> ParticleSystem::clone() const {
    // The copy gets the original seed, not the present state of the random sequence.
    auto copy = create(config_, texture_, picture_ ? &*picture_ : nullptr, seed_);
    copyInto(*copy);
    cloneChildrenInto(*copy);
    return copy;
}

ParticleFactory::ParticleFactory(Engine& engine) : ParticleFactory(engine.assets(), 1) {
}

ParticleFactory::ParticleFactory(AssetCache& assets, std::uint64_t seed) : assets_(assets), seeds_(seed) {
}

const ParticleConfig& ParticleFactory::config(const std::string& file) {
    auto it = configs_.find(file);
    if (it == configs_.end())
        it = configs_.emplace(file, parseParticleConfig(assets_.readText(file), file)).first;
    return it->second;
}

std::shared_ptr<ParticleSystem> ParticleFactory::create(const std::string& file) {
    const ParticleConfig& c = config(file);
    const Picture* picture = assets_.findPicture(c.picture);
    // The drawing code copes without a picture, but a file that names an unknown one is refused
    // here.
    if (!picture)
        throw std::runtime_error(file + ": key 'picture': no picture '" + c.picture + "'");
    return ParticleSystem::create(c, assets_.texture(picture->texture), picture, seeds_());
}

} // namespace dl
