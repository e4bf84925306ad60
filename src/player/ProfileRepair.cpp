/*
 * Walks the registered profile keys, pulls values that lie out of range back into it, and collects
 * one text line for each repair. Repairs edits the live entries in place, so a later step sees
 * what an earlier one left. Lists and Label_ numbers are handled first, then two single numbers
 * that start at 1. The carried guns come last because they are judged by gun levels that the list
 * pass has already put right.
 */
#include "player/ProfileRepair.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace dl {

namespace {

constexpr int kGunCount = 8;

// A Table key stores one start value and a length, so longs 3 with initNum 0 gives {0, 0, 0}; a
// negative longs gives an empty list. Other list keys carry the whole default list themselves.
std::vector<double> defaultList(const ProfileKeyRecord& key) {
    if (key.types == KeyKind::Table)
        return std::vector<double>(static_cast<size_t>(std::max(key.longs, 0)),
                                   std::get<double>(key.initNum));
    return std::get<std::vector<double>>(key.initNum);
}

class Repairs {
public:
    Repairs(UserManager& users) : users_(users) {}

    void number(const std::string& name, double low, double high) {
        ProfileEntry& e = users_.entry(name);
        double& value = std::get<double>(e.data);
        // Clamping alone would let NaN through, because its comparisons are all false. Infinity
        // also falls to low, even where high is HUGE_VAL.
        const double fixed = std::isfinite(value) ? std::clamp(value, low, high) : low;
        if (fixed == value)
            return;
        note(name, fmt::format("{}", value), fmt::format("{}", fixed));
        value = fixed;
        users_.setKey(name);
    }

    void list(const ProfileKeyRecord& key) {
        ProfileEntry& e = users_.entry(key.name);
        std::vector<double>& slots = *std::get<ProfileList>(e.data);
        // slots is the profile's own list, so a copy is needed to tell afterwards whether anything
        // changed.
        const std::vector<double> before = slots;
        const std::vector<double> defaults = defaultList(key);
        // Fixed-length lists only (a cap for every slot fixes the length too): the others grow and shrink in
        // play. An empty list is a key the save never had, which reads empty.
        const bool fixedLength = key.types == KeyKind::Table || key.MaxLimitValue.size() >= defaults.size();
        if (fixedLength && !slots.empty() && slots.size() < defaults.size())
            slots.insert(slots.end(), defaults.begin() + static_cast<std::ptrdiff_t>(slots.size()),
                         defaults.end());
        // A capped slot lies between its default and its cap: the pistol is always owned, a family's gun
        // never falls below the family's first. Other slots may hold any value (the guide marks a finished
        // module -1).
        for (size_t i = 0; i < slots.size() && i < key.MaxLimitValue.size(); ++i) {
            const double high = key.MaxLimitValue[i];
            // Taking the smaller of default and cap keeps low from passing high, which std::clamp
            // requires. With default 1 and cap 4, a stored 0 becomes 1 and a 9 becomes 4.
            const double low = i < defaults.size() ? std::min(defaults[i], high) : 0;
            slots[i] = std::isfinite(slots[i]) ? std::clamp(slots[i], low, high) : low;
        }
        changed(key.name, before, slots);
    }

    void carriedGuns() {
        const std::vector<double>& levels = *std::get<ProfileList>(users_.entry("Table_Gunlevel").data);
        // The number comes from the save as a double, so 2.5, NaN and 9 must be turned down before
        // it is used as an index.
        auto owned = [&](double gun) {
            return gun >= 1 && gun <= kGunCount && gun == std::floor(gun) &&
                   levels[static_cast<size_t>(gun) - 1] > 0;
        };
        std::vector<double>& slots = *std::get<ProfileList>(users_.entry("Table_Gundeputy").data);
        const std::vector<double> before = slots;
        if (slots.empty() || !owned(slots[0]))
            slots.resize(std::max<size_t>(slots.size(), 1)), slots[0] = 1;
        if (slots.size() > 2)
            slots.resize(2);
        // 0 marks an empty second slot. {3, 3} becomes {3, 0}, and so does {3, 5} while gun 5 has
        // level 0; a list of one slot stays that long.
        if (slots.size() == 2 && (slots[1] == slots[0] || (slots[1] != 0 && !owned(slots[1]))))
            slots[1] = 0;
        changed("Table_Gundeputy", before, slots);

        double& inUse = std::get<double>(users_.entry("Int_GunUse").data);
        // Runs after the slots are settled, because the first carried gun is the fallback.
        if (!owned(inUse)) {
            note("Int_GunUse", fmt::format("{}", inUse), fmt::format("{}", slots[0]));
            inUse = slots[0];
            users_.setKey("Int_GunUse");
        }
    }

    std::vector<std::string> lines;

private:
    void changed(const std::string& name, const std::vector<double>& before,
                 const std::vector<double>& after) {
        if (before == after)
            return;
        note(name, UserManager::listText(before), UserManager::listText(after));
        users_.setKey(name);
    }
    void note(const std::string& name, const std::string& was, const std::string& now) {
        lines.push_back(fmt::format("{}: {} -> {}", name, was.empty() ? "(empty)" : was, now));
    }

    UserManager& users_;
};

} // namespace

std::vector<std::string> repairProfile(UserManager& users, const DataManager& data) {
    Repairs repairs(users);
    for (const auto& [id, key] : data.getAllPropConfig()) {
        if (!users.isRegistered(key.name))
            continue;
        if (key.types == KeyKind::Table || key.types == KeyKind::Tables)
            repairs.list(key);
        else if (key.types == KeyKind::Int && key.name.rfind("Label_", 0) == 0)
            repairs.number(key.name, 0, HUGE_VAL);
    }
    // The level table is ordered by level, so its last key is the top level. The table must have
    // at least one row.
    const double topLevel = data.getAllPlaylevel().rbegin()->first;
    repairs.number("Label_level", 1, topLevel);
    repairs.number("Table_Checkpoint", 1, HUGE_VAL);
    repairs.carriedGuns();
    return repairs.lines;
}

} // namespace dl
