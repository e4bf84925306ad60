#pragma once
// The eight guns, the two tanks and the twenty shield levels. Guns and tanks share one record; the fields
// only a gun has are empty for a tank, and the tank's own field `useCD` is empty for a gun.
#include "data/RecordReader.h"

#include <array>
#include <optional>

namespace dl {

/// The values a weapon fights with at one level, in table column order.
struct WeaponLevelStats {
    double harm = 0, accuracy1 = 0, Frequency = 0, bulletPackChangeTime = 0, Crit = 0, bulletPack = 0;
};

struct WeaponRecord {
    int id = 0;
    std::string name;
    std::vector<int> type; // {class, stage in the class, evolve price in diamonds}; empty for a tank
    std::string Description;
    std::string model;
    int levelMax = 0;
    int unlockLevel = 0;
    double unlockDollar = 0, unlockGold = 0;
    std::vector<double> updateDollarArray;
    std::vector<WeaponLevelStats> updatePropertyArray;
    std::vector<std::array<double, 6>> updateProportion;
    WeaponLevelStats base; // the level-0 values
    double accuracy2 = 0, headshotDamageValue = 0, harmsize = 0, bulletPackDollar = 0, bulletInitialValue = 0;
    int bulletNumber = 0; // 0: an explosive shot
    int ShootingType = 0; // 1: penetrating
    int haveArmor = 0;    // 1: carrying it raises the shield
    Point muzzlePoint;
    std::vector<std::string> fightSound;
    std::string reloadSound, emptyBulletSound;
    std::optional<double> useCD; // tanks only

    int weaponClass() const { return type.empty() ? 0 : type[0]; }
    int evolvePrice() const { return type.size() > 2 ? type[2] : 0; }
    /// The values at gun level `level` (0: the base values).
    const WeaponLevelStats& statsAt(int level) const;
    /// The stat bars at a level: the current display row and, behind it, the next one (the first two rows for
    /// a locked weapon, the top row twice at the top level).
    std::pair<const std::array<double, 6>&, const std::array<double, 6>&> barRows(int level) const;
};

struct ArmourRecord {
    int id = 0;
    double armorValue = 0;
    double levelUpGold = 0; // diamonds, to raise the shield from this level
    double armorRepairDollar = 0;
};

WeaponRecord readWeapon(const RecordReader& r);
ArmourRecord readArmour(const RecordReader& r);

} // namespace dl
