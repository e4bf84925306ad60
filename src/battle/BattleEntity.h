#pragma once
// What every object on the battlefield answers: a place in map coordinates, an armature node under its
// parent, a hit test, damage, pause and resume. The registry owns entities from creation to destruction;
// anyone else keeps a weak handle. destroy() may come more than once and acts once.
#include "core/ActionNames.h"
#include "data/MapTables.h"
#include "data/SceneObjectTables.h"
#include "data/StageTables.h"
#include "data/Types.h"

#include <memory>
#include <optional>
#include <string>

namespace dl {

class Audio;
struct BattleTables;
class DataManager;
class Engine;
class GameFireSence;
class GameSenceManager;
class Hero;
class Node;
class Random;
class TimerRegistry;

/// The kinds of entity the registry makes.
enum class EntityType {
    Zombie,
    Bird,
    FlyWeapon,
    Missile,
    SceneItems,
    OilBarrel,
    Supplies,
    SuppliesCar,
    SuppliesTrain
};

/// What an entity may use of the battle and the game around it. In a running battle every pointer is set;
/// tests of the bases may leave them null.
struct BattleContext {
    Engine& engine;
    TimerRegistry& timers;
    Random& rules;
    Random& decoration;
    const DataManager* data = nullptr;
    const BattleTables* tables = nullptr;
    Audio* audio = nullptr;
    GameFireSence* scene = nullptr;
    GameSenceManager* controller = nullptr;
};

/// What a creator hands a new entity before it enters the world.
struct EntityProperties {
    std::string armatureFile{}; ///< the armature (file or name) the entity shows
    std::string animation{};    ///< the armature name inside that file
    std::shared_ptr<Node> parent{};
    // Monsters.
    std::optional<int> headMaskLV{};
    std::optional<double> headMaskblood{};
    std::optional<int> monsterType{};
    std::string headmodelID{};
    int borthType = 0;
    std::optional<SpawnPointEntry> valpoint{};
    // Projectiles.
    std::optional<int> direction{};
};

/// Why an entity is hurt, with what the cause carries.
struct HurtInfo {
    enum class Cause { Bullet, Blast, Grenade, Barrel };
    Cause cause = Cause::Bullet;
    std::optional<Point> point{};      ///< the aim point of a bullet
    const Hero* weapon = nullptr;      ///< bullets and blasts of the player's weapon
    bool penetrated = false;           ///< the bullet passed through cover first
    std::optional<Point> blastPoint{}; ///< the aim point of an explosive shell
    std::optional<bool> inVehicle{};   ///< blasts that found a target: whether the player sits in a vehicle
    double harm = 0;                   ///< grenade and barrel damage
};

class BattleEntity : public std::enable_shared_from_this<BattleEntity> {
public:
    BattleEntity(const BattleEntity&) = delete;
    BattleEntity& operator=(const BattleEntity&) = delete;
    virtual ~BattleEntity();

    int id() const { return id_; }
    EntityType type() const { return type_; }
    const EntityProperties& properties() const { return properties_; }
    BattleContext& context() const { return *context_; }

    /// Makes the node under the parent and starts the entity's timers; called once, after registration.
    virtual void onEnterWorld();
    /// Removes the node from its parent.
    virtual void onLeaveWorld();
    /// Leaves the world and stops the entity's timers; a second call does nothing.
    void destroy();
    bool destroyed() const { return destroyed_; }

    /// Loads the entity's record and its blood.
    virtual void setTypeID(int recordId) { recordId_ = recordId; }
    int recordId() const { return recordId_; }
    /// Remaining blood: above 0 the entity is alive and can be aimed at.
    virtual double blood() const { return blood_; }
    /// Full blood (and full helmet blood) of the entity's record, for the target bar.
    virtual double fullBlood() const { return blood_; }
    virtual double fullHelmetBlood() const { return 0; }

    Point position() const { return position_; }
    virtual void setPosition(Point p);
    const std::shared_ptr<Node>& node() const { return node_; }
    const std::shared_ptr<Node>& parent() const { return properties_.parent; }
    void setParent(std::shared_ptr<Node> parent) { properties_.parent = std::move(parent); }

    /// Whether a map point hits the current hit shape; false once the blood is gone. May change the entity
    /// (it remembers what it was hit on), so the battle calls it on every entity.
    virtual bool isBeShoot(Point) { return false; }
    virtual void hurt(const HurtInfo&) {}
    virtual void pause() { stopped_ = true; }
    virtual void resume() { stopped_ = false; }
    /// True while stopped (paused, hurt, attacking, dying): the driver does not move it.
    virtual bool getInstop() const { return stopped_; }

    // Walking monsters only.
    virtual bool isZombie() const { return false; }
    virtual void QTEstartState() {}
    virtual void QTEstopState() {}
    virtual bool haveDeBuff() const { return false; }
    virtual void OpenDebuff() {}
    /// The helmet's remaining blood and hit test, for monsters that wear one.
    virtual std::optional<double> helmetBlood() const { return std::nullopt; }
    virtual bool isBeShootHead(Point) { return false; }

    // What creators hand each kind after creation; every kind overrides its own.
    /// Monsters: the birth point set and the first attack point; the patrol path where the map has one; go.
    virtual void setInfo(const SpawnSet&, const AttackLine&) {}
    virtual void setInfo2(const std::vector<SpawnSet>&) {}
    virtual void borthAction() {}
    /// Projectiles: the monster that threw or fired it.
    virtual void setThrower(std::weak_ptr<BattleEntity>) {}
    /// Scene items: the object kind, the map entry it came from (none for drops), the burning-patch points.
    virtual void Time_Live(ObjectKind) {}
    virtual void Resurrection(const PlacedObject*) {}
    virtual void CallfirePoint(const std::vector<FirePatch>&) {}
    /// Moving supplies: the route drawn for them, the crate's halo, the train's track.
    virtual void setSupplyPath(const std::vector<FlightWaypoint>&, const SupplyDepth&) {}
    virtual void guangquan() {}
    virtual void setTruckPath(const std::vector<Point>&, const SupplyDepth&) {}
    virtual void setTrainTrack(const TrainTrack&) {}

protected:
    BattleEntity() = default;
    /// The type's own teardown: timers, actions. Runs once, after the node has left the world.
    virtual void onDestroy() {}
    void setNode(std::shared_ptr<Node> node) { node_ = std::move(node); }
    void setBlood(double b) { blood_ = b; }
    bool inWorld() const { return inWorld_; }
    void markInWorld() { inWorld_ = true; }

private:
    friend class ArmatureManager;
    int id_ = 0;
    EntityType type_ = EntityType::SceneItems;
    EntityProperties properties_;
    BattleContext* context_ = nullptr;
    int recordId_ = 0;
    double blood_ = 0;
    Point position_{};
    std::shared_ptr<Node> node_;
    bool inWorld_ = false;
    bool destroyed_ = false;
    bool stopped_ = false;
};

/// The draw order of anything on the map at height y.
int drawOrderAt(double y);

} // namespace dl
