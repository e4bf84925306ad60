#pragma once
// A battle entity shown by one armature on a map layer: its map position, blood and stopped flag, the shot
// protocol (hit test, hurt), pause and resume, and a walker that steps it toward a point at a speed in map
// units per 60 frames. Entities are shared; callbacks that outlive one hold a weak handle and find it gone.
#include "battle/EntityHost.h"
#include "core/Timer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace dl {

class Armature;
class Node;

class FieldEntity : public std::enable_shared_from_this<FieldEntity> {
public:
    FieldEntity(EntityHost& host, TimerRegistry& timers);
    virtual ~FieldEntity();
    FieldEntity(const FieldEntity&) = delete;
    FieldEntity& operator=(const FieldEntity&) = delete;

    int id = 0;
    double blood = 100;
    bool instop = false;

    EntityHost& host() { return host_; }
    Point position() const { return position_; }
    /// Places the entity and its armature.
    virtual void setPosition(Point p);
    /// The map position alone, leaving the armature where it is drawn.
    void setMapPosition(Point p) { position_ = p; }
    const std::shared_ptr<Armature>& armature() const { return armature_; }
    Node* layer() const { return layer_.get(); }
    /// The armature's drawn size, mirrored or not.
    double scale() const;
    bool inWorld() const { return inWorld_; }

    /// Puts the entity on `layer`; the armature is made by the subclass in `enter`.
    void enterWorld(std::shared_ptr<Node> layer);
    /// Leaves the world once: a second call does nothing.
    void Destroy();

    /// The full blood of the target bar: the record's; 0 for what has no record of its own.
    virtual double maxBlood() const { return 0; }
    /// How full the target bar stands: full for an entity without a full blood of its own.
    double barFraction() const {
        const double full = maxBlood();
        return full > 0 ? std::clamp(blood / full, 0.0, 1.0) : 1.0;
    }

    virtual bool isBeShoot(Point /*mapPoint*/) { return false; }
    virtual bool isBeShootHead(Point /*mapPoint*/) { return false; }
    virtual void Hurt(const HurtCall& /*hurt*/) {}
    virtual void pause() {}
    /// A thrown pickup becomes vulnerable when it has landed.
    virtual void setInvincible(bool /*on*/) {}
    virtual void Continue() {}
    /// Monsters that a burning patch can set on fire answer true while they are not burning.
    virtual bool canCatchFire() const { return false; }
    virtual void OpenDebuff() {}
    /// True for the ground monsters, which fade during another's ring phase.
    virtual bool isZombie() const { return false; }
    virtual void ringPhaseStarted() {}
    virtual void ringPhaseEnded() {}

    // The walker.
    void setSpeed(double unitsPer60Frames) { speed_ = unitsPer60Frames; }
    void moveTo(Point target);
    bool moving() const { return target_.has_value(); }
    void stopMoving() { target_.reset(); }
    /// Whether the walker sorts the armature by its height while it moves.
    bool autoReorder = true;

protected:
    virtual void enter() {}
    virtual void leave() {}
    /// Called on every step the walker takes (monsters restore their walk state there).
    virtual void walked() {}
    void setArmature(std::shared_ptr<Armature> armature, int z = 10);
    Timer& newTimer();
    /// A weak handle for delayed callbacks.
    std::weak_ptr<FieldEntity> handle() { return weak_from_this(); }

    EntityHost& host_;
    TimerRegistry& timers_;

private:
    void step();

    Point position_;
    std::shared_ptr<Armature> armature_;
    std::shared_ptr<Node> layer_;
    std::optional<Point> target_;
    double speed_ = 10;
    bool inWorld_ = false;
    bool destroyed_ = false;
    std::unique_ptr<Timer> walker_;
    std::vector<std::unique_ptr<Timer>> ownTimers_;
};

/// The depth order of an entity standing at map height y.
int depthOrder(double y);

} // namespace dl

namespace dl {

class Engine;
class Sprite;

/// The armature of that name, loaded from its default file; an empty armature of that name (logged) while its
/// art is not there yet.
std::shared_ptr<Armature> makeArmature(Engine& engine, const std::string& name);
/// A sprite of a picture, or an empty sprite while the picture is not there yet.
std::shared_ptr<Sprite> makeSprite(Engine& engine, const std::string& picture);

} // namespace dl
