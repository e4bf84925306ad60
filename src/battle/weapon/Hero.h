#pragma once
// The player's weapon as the battle shows it: a loadout gun, a picked-up gun or a tank. Holds the weapon's
// numbers at the player's level, its magazine and reserve, its view (with muzzle flash and shell), an
// optional shield and the fire loop. The controller creates, places, swaps and destroys it; after destroy()
// it holds no view and no timer.
#include "core/Timer.h"
#include "data/WeaponTables.h"
#include "platform/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace dl {

class Armature;
class Audio;
class Engine;
class Node;
class Random;
class Sprite;

/// What the fire loop asks of the battle on each tick.
struct FireGate {
    /// True while the weapon may not shoot (stage finished, a transition running, the battle paused).
    std::function<bool()> blocked;
    /// The fire-rate boost is on.
    std::function<bool()> fastFire;
    /// The recoil kick of one shot, with its strength.
    std::function<void(double)> recoil;
};

class Hero {
public:
    enum class Table { Guns, Vehicles };
    struct Services {
        Engine& engine;
        TimerRegistry& timers;
        Audio* audio;
        Random& decoration;
    };

    /// A weapon of record `record` at gun level `level` (0: base values); `armour` above 0 lets a shield
    /// gun raise its shield.
    Hero(Services services, const WeaponRecord& record, Table table, int level, double armour);
    ~Hero();
    Hero(const Hero&) = delete;
    Hero& operator=(const Hero&) = delete;

    int ID = 1;
    Table table = Table::Guns;
    std::string name;
    double harm = 0, accuracy1 = 0, accuracy2 = 0, Frequency = 0, bulletPackChangeTime = 0, Crit = 0;
    int bulletPack = 0;
    double headshotDamageValue = 0, harmsize = 0;
    int shuting_bullets = 0; ///< pellets a shot; 0: one explosive shell
    int ShootingType = 0;    ///< 1: penetrating
    int haveArmor = 0;
    int level = 0;
    std::vector<std::string> fightSound;
    std::string reloadSound, emptyBulletSound;
    Point muzzlePoint;

    int Bullets = 0;     ///< in the magazine
    int AllBullets = 0;  ///< in reserve
    Vec2 postion{};      ///< where the view rests
    int saveID = 0;      ///< the object kind a temporary weapon came from: 14 gun, 42 vehicle
    double accuracy = 0; ///< current spread in screen pixels
    bool open_or_end = false;

    bool isTank() const { return name == "TANK1" || name == "TANK2"; }
    bool explosive() const { return shuting_bullets == 0; }
    /// Puts r bullets in: the magazine takes what fits, the reserve the rest.
    void fill(int bullets);

    const std::shared_ptr<Node>& view() const { return view_; }
    const std::shared_ptr<Node>& Armorview() const { return armorView_; }
    /// The view's size at its scale.
    Vec2 scaledSize() const;
    void setPosition(Vec2 at);

    /// Sets the callback that resolves one pellet (its argument: the pellet count, 0 for a shell).
    void set_attack_cb(std::function<void(int)> resolve) { resolve_ = std::move(resolve); }
    void setFireGate(FireGate gate) { gate_ = std::move(gate); }
    /// Presses or releases the trigger.
    void fire(bool on);
    /// Ends the fire loop; the spread stays.
    void stop();
    bool firing() const { return !fireTimer_.isIdle(); }
    void stand();
    void hurtArmor();
    void destroyArmor();
    /// Swaps `outgoing` out and this weapon in over `seconds` twice; `done` when this one is in place.
    void Exchange(Hero& outgoing, double seconds, Vec2 offset, std::function<void()> done);
    void destroy();
    /// The shell sprite shown while reloading is hidden.
    void hideShell();

private:
    void tick();
    void shoot();
    void muzzleFlash(bool mirrored);
    void onFrameEvent(const std::string& event);

    Services services_;
    std::shared_ptr<Node> view_;
    std::shared_ptr<Armature> armature_;
    std::shared_ptr<Node> shell_;
    std::shared_ptr<Node> armorView_;
    std::function<void(int)> resolve_;
    FireGate gate_;
    Timer fireTimer_;
};

} // namespace dl
