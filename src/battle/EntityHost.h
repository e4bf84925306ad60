#pragma once
// What the monsters, projectiles and scene items ask of the battle around them: the player they hurt, the
// rewards and counts they raise, the entities they create, the blasts and patches they set off and the freeze
// of a boss's ring phase. The battle controller implements it; tests implement it with a recorder. Every
// operation has a harmless default so that a host provides only what it has.
#include "data/Types.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dl {

class Engine;
class Node;
class Random;
class Audio;
class FieldEntity;
struct SpawnPointEntry;

/// The weapon record a hurt carries: the player's gun or vehicle, a grenade ({harm} only) or a barrel's blast
/// ({id 48, harm}). Without a pellet count it is a blast.
struct HurtWeapon {
    std::optional<int> id;
    double harm = 0;
    std::optional<double> Crit;
    std::optional<double> headshotDamageValue;
    int ShootingType = 0;
    std::optional<int> shuting_bullets;
    std::vector<std::string> fightSound;
    std::string name;

    bool isBlast() const { return !shuting_bullets; }
    bool isExplosive() const { return shuting_bullets && *shuting_bullets == 0; }
    bool isPenetrating() const { return ShootingType == 1; }
    /// Sound `n` (from 1) of the fight sounds, or empty.
    std::string fightSoundAt(std::size_t n) const {
        return n >= 1 && n <= fightSound.size() ? fightSound[n - 1] : std::string();
    }

    static HurtWeapon grenade(double harm) {
        HurtWeapon w;
        w.harm = harm;
        return w;
    }
    static HurtWeapon barrelBlast(double harm) {
        HurtWeapon w;
        w.id = 48;
        w.harm = harm;
        return w;
    }
};

/// One hurt: a bullet's map point, the weapon, whether the bullet went through cover, and for the
/// controller's blasts the aim point and whether the player sits in the vehicle.
struct HurtCall {
    std::optional<Point> point;
    HurtWeapon weapon;
    bool penetrated = false;
    std::optional<Point> areaPoint;
    std::optional<bool> inVehicle;
};

/// Where a fly-to-counter node goes on the display.
enum class FlyKind { Gold = 1, Grenades = 11, MedKit = 12, Gun = 14, Bullets = 15, BulletToken = 63 };

/// A first-pickup or weapon prompt of the "obtained" box.
struct ObtainedPrompt {
    int title = 2;        // 1 vehicle, 2 item, 3 weapon
    std::string name;     // an item's name; a gun or vehicle is named by its record
    std::string picture;  // a picture below "CUI/" without its extension, or empty
    std::string armature; // an armature and its movement, when no picture
    std::string movement;
    Point offset;     // of the picture or animation from the centre of the box's frame
    double scale = 1; // of the picture or animation
    int weaponId = 0; // the gun or vehicle whose name the box shows
};

class EntityHost {
public:
    virtual ~EntityHost() = default;

    virtual Engine& engine() = 0;
    /// The battle's rule generator.
    virtual Random& random() = 0;
    virtual Audio* audio() { return nullptr; }

    // State of the battle.
    virtual bool ringPhase() const { return false; } // `QTEing`
    virtual double comboBonus() const { return 0; }  // per cent
    virtual double damageBoost() const { return 0; } // `Damage` of the boosts, 0 or 1
    virtual bool showProjectileTips() const { return false; }
    virtual void clearProjectileTips() {}
    virtual bool paused() const { return false; }
    /// The map point under the crosshair (the player's zone is a square around it).
    virtual Point aimPoint() const { return {1024, 512}; }
    /// The map width, for the middle of the field.
    virtual double mapWidth() const { return 2048; }

    // The player.
    virtual void attackHero(double /*harm*/, const std::string& /*splat*/) {}
    virtual void bossFireHero(double /*harm*/) {}
    virtual void bossIceHero(double /*seconds*/) {}

    // Rewards and counts.
    virtual void reward(double /*gold*/, double /*experience*/, double /*headshot*/, double /*diamonds*/) {}
    virtual void addKill() {}
    virtual void addBossKill() {}
    virtual void addPenetrationKill() {}
    virtual void comboStep() {}
    virtual void addSupplyBoxCount() {}
    virtual void addSupplyTruckCount() {}
    virtual void addBarrelBlastCount() {}
    /// Hands a node to the display's fly-to-counter effect; `arrived` runs when it gets there.
    virtual void flyToCounter(std::shared_ptr<Node> /*node*/, FlyKind /*kind*/,
                              std::function<void()> /*arrived*/ = {}, int /*gunId*/ = 0) {}

    // Grants of pickups.
    virtual void addBullets(double /*amount*/) {}
    virtual void addGrenades(double /*amount*/) {}
    virtual void addMedKits(double /*amount*/) {}
    virtual void pickUpGun(int /*gunId*/, double /*bullets*/) {}
    virtual void pickUpVehicle(int /*vehicleId*/, double /*bullets*/) {}
    /// Whether the first-pickup prompt of that profile key is still to come, and marking it seen.
    virtual bool firstPickupPromptDue(const std::string& /*key*/) { return false; }
    virtual void markFirstPickupPromptSeen(const std::string& /*key*/) {}
    /// Pauses the battle and shows the prompt; `confirmed` runs on its OK.
    virtual void showObtained(const ObtainedPrompt& /*prompt*/, std::function<void()> confirmed) {
        confirmed();
    }
    virtual void pauseBattle() {}
    virtual void resumeBattle() {}

    // Creation.
    virtual void createMonster(int /*id*/, int /*birthType*/, const SpawnPointEntry* /*entry*/) {}
    virtual void createBird(int /*id*/, Point /*at*/) {}
    /// A bird's dive missed: it counted no kill, so a stage that ends on a kill total sends it again.
    virtual void birdMissed(int /*monsterId*/) {}
    virtual void launchProjectile(bool /*missile*/, Point /*at*/, int /*direction*/,
                                  FieldEntity& /*thrower*/) {}
    /// A scene item at a map point and scale; null when the id has no record.
    virtual std::shared_ptr<FieldEntity> createSceneItem(int /*id*/, Point /*at*/, double /*scale*/) {
        return nullptr;
    }
    virtual void destroyEntity(FieldEntity& /*entity*/) {}

    // Blasts, patches and effects.
    /// Calls `hurt` on every entity whose map position lies strictly within the box.
    virtual void checkArea(Point /*centre*/, double /*halfWidth*/, double /*halfHeight*/,
                           const std::function<void(FieldEntity&)>& /*hurt*/) {}
    virtual void makeFirePatch(Point /*at*/, double /*scale*/) {}
    virtual void impactEffect(Point /*local*/, Node& /*parent*/, double /*scale*/) {}
    virtual void shakeField() {}

    // The freeze of a ring phase.
    virtual void freezeForRings() {} // `ZombiePausefun`
    virtual void thawAfterRings() {} // `ZombieContinuefun`
    virtual void setRingPhase(bool /*on*/) {}
};

} // namespace dl
