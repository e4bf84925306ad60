/*
 * Reads gun, tank and shield records and answers which stats and display rows belong to a weapon
 * level. readWeapon checks the table sizes against levelMax, and statsAt and barRows build on
 * those sizes. Both hand out references into the record, so it must outlive them.
 */
#include "data/WeaponTables.h"

#include <fmt/format.h>

#include <algorithm>

namespace dl {

namespace {

/// Shot, blast or stopped shot, body hit, head hit.
constexpr size_t kFightSounds = 4;

} // namespace

// Level n reads row n - 1. With levelMax 3 there are four rows, so levels 1 to 4 have a row, while
// 0, negative levels and 5 fall back to the base values.
const WeaponLevelStats& WeaponRecord::statsAt(int level) const {
    if (level <= 0 || level > static_cast<int>(updatePropertyArray.size()))
        return base;
    return updatePropertyArray[static_cast<size_t>(level - 1)];
}

std::pair<const std::array<double, 6>&, const std::array<double, 6>&> WeaponRecord::barRows(int level) const {
    const int rows = static_cast<int>(updateProportion.size());
    // clamp needs rows to be at least 1, which readWeapon guarantees. With four rows, level 2
    // gives rows 2 and 3, and level 4 gives row 4 twice.
    const int current = std::clamp(level, 1, rows);
    // Level 0 already shows row 1 as current, so level + 1 would repeat that row; it takes row 2
    // instead.
    const int next = std::min(level == 0 ? 2 : level + 1, rows);
    return {updateProportion[static_cast<size_t>(current - 1)],
            updateProportion[static_cast<size_t>(next - 1)]};
}

// The columns are taken by position, so their order must match the members of WeaponLevelStats.
static WeaponLevelStats statsRow(const RecordReader& r, const std::vector<double>& row) {
    if (row.size() != 6)
        r.fail("updatePropertyArray", "expected rows of six numbers");
    return {row[0], row[1], row[2], row[3], row[4], row[5]};
}

WeaponRecord readWeapon(const RecordReader& r) {
    WeaponRecord w;
    w.id = r.integer("id");
    w.name = r.text("name");
    if (r.has("type")) {
        w.type = r.integers("type");
        if (w.type.size() != 3)
            r.fail("type", "expected {class, stage in the class, evolve price}");
    }
    w.Description = r.text("Description");
    w.model = r.text("model");
    w.levelMax = r.integer("levelMax");
    // One upgrade means two owned levels, so barRows has both a first and a second row.
    if (w.levelMax < 1)
        r.fail("levelMax", "expected at least one upgrade");
    w.unlockLevel = r.integer("unlockLevel");
    w.unlockDollar = r.number("unlockDollar");
    w.unlockGold = r.number("unlockGold");
    w.updateDollarArray = r.numbers("updateDollarArray");
    for (const auto& row : r.rows("updatePropertyArray"))
        w.updatePropertyArray.push_back(statsRow(r, row));
    for (const auto& row : r.rows("updateProportion")) {
        if (row.size() != 6)
            r.fail("updateProportion", "expected rows of six numbers");
        w.updateProportion.push_back({row[0], row[1], row[2], row[3], row[4], row[5]});
    }
    // The armoury, the stat bars and the battle index these by level without looking: one price an upgrade,
    // one row an owned level.
    const auto levels = static_cast<size_t>(w.levelMax);
    if (w.updateDollarArray.size() != levels)
        r.fail("updateDollarArray", fmt::format("expected {} prices, one an upgrade", levels));
    // There is one row more than there are prices, because unlocking gives level 1 before any
    // upgrade: levelMax 3 takes three prices and four rows.
    if (w.updatePropertyArray.size() != levels + 1)
        r.fail("updatePropertyArray", fmt::format("expected {} rows, one an owned level", levels + 1));
    if (w.updateProportion.size() != levels + 1)
        r.fail("updateProportion", fmt::format("expected {} rows, one an owned level", levels + 1));
    // Filled by position like statsRow, but from named fields; the order must stay that of
    // WeaponLevelStats.
    w.base = {r.number("harm"),      r.number("accuracy1"),
              r.number("Frequency"), r.number("bulletPackChangeTime"),
              r.number("Crit"),      r.number("bulletPack")};
    w.accuracy2 = r.number("accuracy2");
    w.headshotDamageValue = r.number("headshotDamageValue");
    w.harmsize = r.number("harmsize");
    w.bulletPackDollar = r.number("bulletPackDollar");
    w.bulletInitialValue = r.number("bulletInitialValue");
    w.bulletNumber = r.integer("bulletNumber");
    w.ShootingType = r.optInteger("ShootingType").value_or(0);
    w.haveArmor = r.optInteger("haveArmor").value_or(0);
    w.muzzlePoint = r.point("muzzlePoint");
    w.fightSound = r.texts("fightSound");
    if (w.fightSound.size() != kFightSounds)
        r.fail("fightSound", fmt::format("expected {} sound names", kFightSounds));
    w.reloadSound = r.text("reloadSound");
    w.emptyBulletSound = r.text("emptyBulletSound");
    // Stays empty when the record has no such field, which keeps "no value" apart from a value of
    // 0.
    w.useCD = r.optNumber("useCD");
    return w;
}

ArmourRecord readArmour(const RecordReader& r) {
    return {r.integer("id"), r.number("armorValue"), r.number("levelUpGold"), r.number("armorRepairDollar")};
}

} // namespace dl
