#pragma once
// The common ground of the monsters, projectiles and scene items: a walking entity of the registry that
// asks the battle for what it needs through an EntityHost, plays its states by name, keeps its own stopped
// flag and takes hurts as one call with the weapon's values copied in.
#include "battle/EntityHost.h"
#include "battle/MobileArmature.h"
#include "core/Timer.h"
#include "data/MonsterTables.h"
#include "engine/armature/Armature.h"
#include "platform/AudioDevice.h"
#include "platform/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dl {

class Armature;
class Node;

class FieldEntity : public MobileArmature {
public:
    explicit FieldEntity(EntityHost& host) : host_(host) {}
    ~FieldEntity() override;

    bool instop = false;

    EntityHost& host() { return host_; }
    const std::shared_ptr<Armature>& armature() const { return armature_; }
    Node* layer() const { return parent().get(); }
    /// The armature's drawn size, mirrored or not.
    double scale() const;
    /// The map position alone, leaving the armature where it is drawn.
    void setMapPosition(Point p);

    /// The full blood of the target bar: the record's; 0 for what has no record of its own.
    double maxBlood() const { return fullBlood(); }
    double fullBlood() const override { return 0; }
    /// How full the target bar stands: full for an entity without a full blood of its own.
    double barFraction() const;

    void hurt(const HurtInfo& info) final;
    virtual void Hurt(const HurtCall& /*hurt*/) {}
    void resume() final { Continue(); }
    virtual void Continue() {}
    bool getInstop() const override { return instop; }
    /// A thrown pickup becomes vulnerable when it has landed.
    virtual void setInvincible(bool /*on*/) {}
    /// Whether a burning patch can set it on fire now.
    virtual bool canCatchFire() const { return false; }
    void QTEstartState() override { ringPhaseStarted(); }
    void QTEstopState() override { ringPhaseEnded(); }
    virtual void ringPhaseStarted() {}
    virtual void ringPhaseEnded() {}

    void onEnterWorld() final;
    void onLeaveWorld() final;
    void Destroy() { destroy(); }

    // The walker.
    void moveTo(Point target) { move(target); }
    bool moving() const { return driver() && driver()->moving(); }
    void stopMoving() {
        if (driver())
            driver()->stop();
    }

    /// Plays a sound file (with its folder) once; nothing for an empty name or without audio.
    SoundHandle playSound(const std::string& file);

    /// The weapon values a hurt of the player's weapon carries.
    static HurtWeapon weaponOf(const Hero& hero);

protected:
    /// Takes on monster `id`: its type, its record's blood and its hit shapes into `shapes`. Null when the
    /// tables hold no such monster (then only the type is set).
    const MonsterRecord* adoptMonster(int id, MonsterShapes& shapes);
    virtual void enter() {}
    virtual void leave() {}
    void onDestroy() override;
    void setArmature(std::shared_ptr<Armature> armature, int z = 10);
    Timer& newTimer();
    /// Sends an armature's frame events to a handler of this entity, for as long as the entity lives.
    template <typename T> void routeEvents(Armature& armature, void (T::*handler)(const std::string&)) {
        std::weak_ptr<BattleEntity> weak = handle();
        armature.animation().setFrameEventCallFunc([weak, handler](Bone*, const std::string& name, int, int) {
            if (auto self = std::static_pointer_cast<T>(weak.lock()))
                (self.get()->*handler)(name);
        });
    }
    /// A map point in this entity's shape space. While it is drawn at scale 0 no shape holds the point.
    Point localPoint(Point mapPoint) const;
    /// A weak handle for delayed callbacks.
    std::weak_ptr<BattleEntity> handle() { return weak_from_this(); }
    /// Plays a state by its movement name.
    void playState(const std::string& movement);
    const std::string& stateName() const { return stateName_; }
    /// Called whenever the state changes, also by the walker; the monsters add their helmet there.
    virtual void stateChanged() {}

    EntityHost& host_;

private:
    void updateAnimation() override;

    std::shared_ptr<Armature> armature_;
    std::vector<std::unique_ptr<Timer>> ownTimers_;
    std::string stateName_ = "Walk_action";
};

inline Vec2 toVec2(Point p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

/// The depth order of an entity standing at map height y.
inline int depthOrder(double y) {
    return drawOrderAt(y);
}

class Engine;
class Sprite;

/// The armature of that name, loaded from its default file; an empty armature of that name (logged) while its
/// art is not there yet.
std::shared_ptr<Armature> makeArmature(Engine& engine, const std::string& name);
/// A sprite of a picture, or an empty sprite while the picture is not there yet.
std::shared_ptr<Sprite> makeSprite(Engine& engine, const std::string& picture);

} // namespace dl
