#pragma once
// The player's weapons: the loadout gun, a temporary picked-up gun or vehicle, their magazines and
// reserves, reloads (with the unlimited-ammunition and no-reload boosts), saving ammunition, tank
// ammunition carried over, and the fire button. A reload belongs to the weapon it started on: changing
// weapon or leaving ends it with its rounds back in the magazine.
#include "battle/weapon/Hero.h"

#include <functional>
#include <memory>
#include <optional>

namespace dl {

class GameSenceManager;

class WeaponRack {
public:
    explicit WeaponRack(GameSenceManager& battle) : battle_(battle) {}

    void reset();
    Hero* make_hero(int gunId);
    Hero* Create_hero(int gunId, std::optional<int> bullets);
    Hero* Create_Avehicle(int vehicleId, std::optional<int> bullets);
    void Out_Avehicle();
    /// The weapon in use: the temporary one while it is, else the loadout gun.
    Hero* get_hero() { return bAvehicle && m_Avehicle ? m_Avehicle.get() : m_hero.get(); }
    Hero* loadoutGun() { return m_hero.get(); }
    Hero* temporary() { return m_Avehicle.get(); }
    void change_hero();
    void Add_Bullet(int magazines);
    void Add_ProtBullet(int bullets);
    void saveData();
    void Change_Bullet(bool finish);
    void HeroFire(bool pressed);
    /// The ammunition step of one pellet on the weapon in use.
    void spendPellet();
    /// Ends a reload still under way, putting its rounds back in the magazine.
    void cancelReload();
    bool reloading() const { return reloading_ != nullptr; }
    /// Drops every weapon (end of a stage): the temporary one is left first, storing tank ammunition.
    void clear();

    bool bAvehicle = false;
    bool bAvehiclebtn = false;
    bool isExchanging = false;

private:
    std::unique_ptr<Hero> build(int id, Hero::Table table);
    void place(Hero& weapon, Vec2 offset);
    void refill(Hero& weapon);
    void storeTank(Hero& tank, bool addStored);
    bool unlimited() const;
    /// What runs when an incoming temporary weapon is in place.
    std::function<void()> arrival(Hero* incoming);

    GameSenceManager& battle_;
    std::unique_ptr<Hero> m_hero, m_Avehicle;
    /// Weapons on their way out, kept until their exchange ends.
    std::vector<std::unique_ptr<Hero>> leaving_;
    Hero* reloading_ = nullptr;
    // Grenades and medkits as last saved: the profile takes only the battle's own change, so goods granted
    // elsewhere meanwhile (the prize wheel) stay.
    int savedGrenades_ = 0, savedMedkits_ = 0;
    friend class GameSenceManager;
};

} // namespace dl
