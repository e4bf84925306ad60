/*
 * Holds the player's loadout gun in m_hero and at most one temporary gun or vehicle in m_Avehicle,
 * and swaps between them. A pickup builds the new weapon, pauses the battle and runs an exchange
 * whose callback resumes it; Out_Avehicle parks the temporary weapon in leaving_ until its own
 * exchange ends. spendPellet takes rounds and, when a magazine runs out, asks the display for a
 * reload, whose two halves Change_Bullet carries out. reloading_ is a raw pointer to a weapon
 * owned here, so cancelReload has to clear it before that weapon is destroyed.
 */
#include "battle/controller/WeaponRack.h"

#include "battle/BattleArt.h"
#include "battle/controller/GameSenceManager.h"
#include "battle/scene/GameFireSence.h"
#include "core/Audio.h"
#include "data/DataManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "player/PropManager.h"

#include <algorithm>

namespace dl {
namespace {

constexpr float kScreenW = 1136;
constexpr Vec2 kExchangeOffset{0, -200};

// Slots count from 1, so slot must be at least 1. A short list grows with zeros first: writing
// slot 5 of a two-entry list resizes it to 5 and sets index 4. The work is done on a copy, which
// then replaces the stored list.
void setSlot(PropManager& props, std::string_view key, int slot, double value) {
    std::vector<double> list = *props.list(key);
    if (list.size() < static_cast<std::size_t>(slot))
        list.resize(static_cast<std::size_t>(slot), 0);
    list[static_cast<std::size_t>(slot - 1)] = value;
    props.SaveProp_str(key, makeList(std::move(list)));
}

} // namespace

// Takes the current grenade and medkit counts as the baseline that saveData subtracts from, so it
// has to run before the first save of a battle. It does not drop weapons; clear() does that.
void WeaponRack::reset() {
    bAvehicle = false;
    bAvehiclebtn = false;
    isExchanging = false;
    reloading_ = nullptr;
    auto& props = battle_.props();
    savedGrenades_ = static_cast<int>(props.number("Label_Grenades"));
    savedMedkits_ = static_cast<int>(props.number("Label_Charge"));
}

bool WeaponRack::unlimited() const {
    return battle_.Prop.Infinite == 1;
}

// Creates a weapon and hangs its views in the model layer, but leaves its position and rounds to
// the caller (place, then fill). The callbacks capture this rack and the scene by reference, so
// both must outlive the weapon.
std::unique_ptr<Hero> WeaponRack::build(int id, Hero::Table table) {
    auto& context = battle_.context();
    const WeaponRecord& record =
        table == Hero::Table::Guns ? context.data->getGunData(id) : context.data->getAvehicleConfig(id);
    const int level = slotInt(*battle_.props().list("Table_Gunlevel"), id);
    auto weapon = std::make_unique<Hero>(
        Hero::Services{context.engine, context.timers, context.audio, context.decoration}, record, table,
        level, battle_.scene().armor);
    weapon->set_attack_cb([this](int kind) { battle_.shots().hero_attack_taget(kind); });
    auto& scene = battle_.scene();
    // The gate reads the battle's state at the moment it is asked, so a pause or a boost that
    // changes later reaches weapons already built.
    weapon->setFireGate(
        {[this, &scene] { return battle_.isFinish || scene.clock().SlowMotion_ing || battle_.isPaues; },
         [this] { return battle_.Prop.FiringRate == 1; },
         [&scene](double strength) { scene.FireEff(strength); }});
    battle_.modelLayer()->addChild(weapon->view());
    if (weapon->Armorview()) {
        weapon->Armorview()->setPosition(kScreenW / 2, 320);
        battle_.modelLayer()->addChild(weapon->Armorview());
    }
    return weapon;
}

// Rests the weapon against the bottom right corner: a 200 by 100 weapon with no offset lands at
// (1036, 50). postion keeps this resting place, which reloads move away from and return to.
void WeaponRack::place(Hero& weapon, Vec2 offset) {
    const Vec2 size = weapon.scaledSize();
    weapon.postion = Vec2{kScreenW - size.x / 2, size.y / 2} + offset;
    weapon.setPosition(weapon.postion);
}

// The old gun's rounds are not saved here; saveData has to run before, as change_hero does before
// it hands the swap to the scene.
Hero* WeaponRack::make_hero(int gunId) {
    auto gun = build(gunId, Hero::Table::Guns);
    place(*gun, {0, 0});
    // A reload on the old gun is ended before destroy(), or reloading_ would be left pointing at a
    // freed weapon.
    if (m_hero) {
        if (reloading_ == m_hero.get())
            cancelReload();
        m_hero->destroy();
    }
    m_hero = std::move(gun);
    m_hero->fill(static_cast<int>(slotOf(*battle_.props().list("Table_GunbulletNum"), gunId)));
    if (unlimited())
        m_hero->Bullets = m_hero->bulletPack;
    battle_.display().initAim();
    battle_.display().InitArmor();
    return m_hero.get();
}

// Does nothing unless Vehicle_Int is 2 and the weapon is a tank. With 30 stored, 12 in reserve and
// 5 in the magazine, addStored true saves 47, and false replaces the stored figure with 17.
void WeaponRack::storeTank(Hero& tank, bool addStored) {
    auto& props = battle_.props();
    if (props.number("Vehicle_Int") != 2 || !tank.isTank())
        return;
    const double stored = addStored ? props.number("Vehicle_Buttles") : 0;
    props.SaveProp_str("Vehicle_Buttles", stored + tank.AllBullets + tank.Bullets);
}

// Call it after gamePuse(), because the pause count is read right here. If it is 3 now and 4 when
// the callback runs, isExchanging is cleared but the battle stays paused. The incoming pointer is
// compared and not dereferenced, so a callback for a weapon replaced meanwhile just returns.
std::function<void()> WeaponRack::arrival(Hero* incoming) {
    // The new weapon resumes only the pause its pickup made: another one meanwhile (the pause screen)
    // keeps the battle held.
    const unsigned ownPause = battle_.pauseCount();
    return [this, ownPause, incoming] {
        if (m_Avehicle.get() != incoming)
            return;
        isExchanging = false;
        if (battle_.pauseCount() == ownPause)
            battle_.gameContinue();
    };
}

// A gun whose id is not above the loadout gun's becomes reserve rounds for that gun: holding 5 and
// picking up 3 without a count adds 10 rounds, and nullptr tells the caller that no weapon was
// made.
Hero* WeaponRack::Create_hero(int gunId, std::optional<int> bullets) {
    if (m_hero && gunId <= m_hero->ID) {
        m_hero->AllBullets += bullets.value_or(10);
        battle_.gameContinue();
        return nullptr;
    }
    // The reload may be running on the temporary weapon that is destroyed below, so it ends first.
    cancelReload();
    if (bAvehiclebtn && m_Avehicle) {
        battle_.display().outVehiclefun();
        storeTank(*m_Avehicle, false);
        bAvehiclebtn = false;
    }
    auto gun = build(gunId, Hero::Table::Guns);
    place(*gun, {0, 0});
    if (m_Avehicle)
        m_Avehicle->destroy();
    m_Avehicle = std::move(gun);
    m_Avehicle->fill(bullets.value_or(10));
    if (m_hero)
        m_hero->stop();
    m_Avehicle->stop();
    m_Avehicle->saveID = 14;
    battle_.display().Button_Vasibel(false, 14);
    bAvehicle = true;
    battle_.gamePuse();
    m_Avehicle->view()->setVisible(false);
    isExchanging = true;
    Hero* incoming = m_Avehicle.get();
    auto arrive = arrival(incoming);
    // Without a loadout gun there is nothing to exchange with, so the arrival runs at once and
    // lifts the pause.
    if (m_hero)
        m_Avehicle->Exchange(*m_hero, 0.8, kExchangeOffset, arrive);
    else
        arrive();
    battle_.display().initAim();
    battle_.display().InitArmor();
    return incoming;
}

// Works like Create_hero but with a boarding step before the exchange, and without the comparison
// of ids: a vehicle is always built.
Hero* WeaponRack::Create_Avehicle(int vehicleId, std::optional<int> bullets) {
    cancelReload();
    int given = bullets.value_or(10);
    auto& props = battle_.props();
    if (m_Avehicle) {
        if (bAvehiclebtn) {
            battle_.display().outVehiclefun();
            storeTank(*m_Avehicle, false);
            bAvehiclebtn = false;
        } else if (m_Avehicle->isTank()) {
            const int held = m_Avehicle->AllBullets + m_Avehicle->Bullets;
            if (props.number("Vehicle_Int") == 2)
                props.SaveProp_str("Vehicle_Buttles", props.number("Vehicle_Buttles") + held);
            given += held;
        }
    }
    auto vehicle = build(vehicleId, Hero::Table::Vehicles);
    place(*vehicle, {115, -240});
    if (m_Avehicle)
        m_Avehicle->destroy();
    m_Avehicle = std::move(vehicle);
    m_Avehicle->fill(given);
    bAvehicle = true;
    if (m_hero)
        m_hero->stop();
    battle_.gamePuse();
    m_Avehicle->view()->setVisible(false);
    isExchanging = true;
    Hero* incoming = m_Avehicle.get();
    auto arrive = arrival(incoming);
    auto board = [this, incoming, arrive] {
        // Boarding can be confirmed late; if another weapon has taken the place by then, incoming
        // must not be touched.
        if (m_Avehicle.get() != incoming)
            return;
        if (m_hero)
            incoming->Exchange(*m_hero, 1, kExchangeOffset, arrive);
        else
            arrive();
    };
    // A false result means that no boarding window will call board, so it is called here.
    // Otherwise the battle would stay paused with isExchanging set.
    if (!battle_.windows().showBoarding(board))
        board();
    m_Avehicle->saveID = 42;
    battle_.display().Button_Vasibel(false, 42);
    battle_.display().initAim();
    battle_.display().InitArmor();
    return incoming;
}

void WeaponRack::Out_Avehicle() {
    if (!m_Avehicle)
        return;
    if (reloading_ == m_Avehicle.get())
        cancelReload();
    bAvehicle = false;
    // Read before the move below, which leaves m_Avehicle null.
    const int saveID = m_Avehicle->saveID;
    isExchanging = true;
    storeTank(*m_Avehicle, !bAvehiclebtn);
    bAvehiclebtn = false;
    // The weapon has to live until the exchange has finished with it, while get_hero() already
    // returns the loadout gun. The raw pointer stays valid when the vector grows, because only the
    // unique_ptr moves.
    leaving_.push_back(std::move(m_Avehicle));
    Hero* outgoing = leaving_.back().get();
    auto gone = [this, outgoing] {
        outgoing->stop();
        // destroy() runs inside the predicate, while the weapon still exists; the erase then frees
        // it, and outgoing must not be used afterwards.
        std::erase_if(leaving_, [outgoing](const std::unique_ptr<Hero>& h) {
            if (h.get() != outgoing)
                return false;
            h->destroy();
            return true;
        });
        isExchanging = false;
    };
    if (m_hero) {
        m_hero->view()->setVisible(false);
        m_hero->Exchange(*outgoing, 0.2, kExchangeOffset, [this, gone] {
            if (m_hero)
                m_hero->view()->setVisible(true);
            gone();
        });
    } else {
        gone();
    }
    battle_.display().Button_Vasibel(true, saveID);
    battle_.display().initAim();
}

// Saving comes before the early returns, so the ammunition is stored even when no swap follows. A
// pair of {3, 7} asks the scene for gun 7 and is stored as {7, 3}; a second entry of 0 means there
// is nothing to swap to.
void WeaponRack::change_hero() {
    saveData();
    if (bAvehicle)
        return;
    const auto& pair = *battle_.props().list("Table_Gundeputy");
    if (pair.size() < 2 || pair[1] == 0)
        return;
    const double a = pair[0], b = pair[1];
    battle_.scene().change_hero(static_cast<int>(b));
    battle_.props().SaveProp_str("Table_Gundeputy", makeList({b, a}));
}

// Writes the loadout gun's total and its magazine separately; a temporary weapon's rounds are not
// included. Grenades and medkits go in as differences: 5 at the last save and 3 now adds -2, and
// moving the baseline makes a second save add 0.
void WeaponRack::saveData() {
    auto& props = battle_.props();
    if (m_hero) {
        const int id = m_hero->ID;
        setSlot(props, "Table_GunbulletNum", id, m_hero->AllBullets + m_hero->Bullets);
        setSlot(props, "Table_GunbulletUseNum", id, m_hero->Bullets);
    }
    auto& combat = battle_.combat();
    props.AddProp_str("Label_Charge", combat.medication_num - savedMedkits_, 0);
    props.AddProp_str("Label_Grenades", combat.boom_num - savedGrenades_, 0);
    savedMedkits_ = combat.medication_num;
    savedGrenades_ = combat.boom_num;
}

void WeaponRack::Add_Bullet(int magazines) {
    if (!bAvehicle && m_hero)
        m_hero->AllBullets += magazines * m_hero->bulletPack;
    // Saved after the rounds are in: leaving the stage afterwards keeps what was paid for.
    saveData();
}

// Goes to the weapon in use, temporary or not, whereas Add_Bullet serves only the loadout gun.
void WeaponRack::Add_ProtBullet(int bullets) {
    if (Hero* weapon = get_hero())
        weapon->AllBullets += bullets;
}

// Overwrites the magazine, so its old rounds must already be back in AllBullets. With a pack of 30
// and 12 in reserve the magazine gets 12 and the reserve drops to 0; with unlimited ammunition it
// gets 30 and the reserve is untouched.
void WeaponRack::refill(Hero& weapon) {
    const int magazine = weapon.AllBullets >= weapon.bulletPack ? weapon.bulletPack : weapon.AllBullets;
    if (unlimited()) {
        weapon.Bullets = weapon.bulletPack;
    } else {
        weapon.Bullets = magazine;
        weapon.AllBullets -= magazine;
    }
}

// Called with false to start a reload and with true to finish it. With 5 rounds loaded, 40 in
// reserve and a pack of 30, the start gives 0 and 45 and the finish 30 and 15. The sum does not
// change at the start, so a save in mid-reload still stores the right total.
void WeaponRack::Change_Bullet(bool finish) {
    Hero* weapon = get_hero();
    if (!weapon)
        return;
    if (!finish) {
        if (reloading_)
            return;
        reloading_ = weapon;
        weapon->AllBullets += weapon->Bullets;
        weapon->Bullets = 0;
        weapon->hideShell();
        if (weapon->isTank())
            return;
        playBattleSound(battle_.context().engine, battle_.context().audio, weapon->reloadSound);
        weapon->view()->stopAllActions();
        weapon->view()->runAction(act::moveTo(0.5, weapon->postion - Vec2{0, weapon->scaledSize().y}));
        return;
    }
    // A finish belongs to the reload it ends: none, or one on another weapon, changes nothing here.
    if (reloading_ != weapon)
        return;
    if (weapon->isTank()) {
        reloading_ = nullptr;
        refill(*weapon);
        return;
    }
    weapon->view()->stopAllActions();
    // reloading_ stays set until the weapon is back up, so another start during the raise is
    // ignored and cancelReload can still end it.
    weapon->view()->runAction(act::sequence(act::moveTo(0.5, weapon->postion), act::call([this, weapon] {
                                                if (reloading_ != weapon)
                                                    return;
                                                reloading_ = nullptr;
                                                refill(*weapon);
                                            })));
}

// Stopping the actions also drops the pending call that would have refilled the magazine, so the
// refill is done here at once and the weapon jumps to its resting place.
void WeaponRack::cancelReload() {
    Hero* weapon = reloading_;
    if (!weapon)
        return;
    reloading_ = nullptr;
    if (weapon->view()) {
        weapon->view()->stopAllActions();
        weapon->setPosition(weapon->postion);
    }
    refill(*weapon);
}

void WeaponRack::HeroFire(bool pressed) {
    if (bAvehicle && m_Avehicle) {
        // In a reload the magazine is 0 but its rounds sit in AllBullets, so the weapon is kept.
        // Once both are 0, the next use of the fire button leaves it.
        if (m_Avehicle->Bullets > 0 || m_Avehicle->AllBullets > 0)
            m_Avehicle->fire(pressed);
        else
            Out_Avehicle();
        return;
    }
    if (m_hero)
        m_hero->fire(pressed);
}

void WeaponRack::spendPellet() {
    Hero* weapon = get_hero();
    if (!weapon || weapon->Bullets < 1)
        return;
    --weapon->Bullets;
    ++battle_.rewards().fire_all_indest;
    if (weapon->Bullets > 0)
        return;
    auto reload = [this] { battle_.display().startReload([this](bool finish) { Change_Bullet(finish); }); };
    // A temporary weapon reloads from its own reserve whatever the boosts say. For the loadout
    // gun, InPlay at 1 fills the magazine on the spot: a pack of 30 with 20 in reserve gives 20
    // and 0.
    const bool temporary = bAvehicle && weapon == m_Avehicle.get();
    if (temporary) {
        if (weapon->AllBullets > 0)
            reload();
    } else if (unlimited()) {
        if (battle_.Prop.InPlay == 1)
            weapon->Bullets = weapon->bulletPack;
        else
            reload();
    } else if (weapon->AllBullets > 0) {
        if (battle_.Prop.InPlay == 1) {
            const int magazine = std::min(weapon->bulletPack, weapon->AllBullets);
            weapon->Bullets = magazine;
            weapon->AllBullets -= magazine;
        } else {
            reload();
        }
    }
}

// The order matters: the reload ends while its weapon exists, and tank rounds are stored before
// the tank is destroyed.
void WeaponRack::clear() {
    cancelReload();
    if (m_Avehicle) {
        storeTank(*m_Avehicle, !bAvehiclebtn);
        m_Avehicle->destroy();
        m_Avehicle.reset();
    }
    for (auto& weapon : leaving_)
        weapon->destroy();
    leaving_.clear();
    if (m_hero)
        m_hero->destroy();
    m_hero.reset();
    bAvehicle = false;
}

} // namespace dl
