#pragma once
// A profile key's value in memory: a number for "int" keys (kept fractional until it is stored), a flag for
// "bool" keys, or a live list for list keys. Lists are shared: whoever reads one holds the profile's own
// list.
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dl {

/// Slots count from 1 for callers: slot k is element k - 1. The length has meaning.
using ProfileList = std::shared_ptr<std::vector<double>>;
using ProfileValue = std::variant<double, bool, ProfileList>;

inline ProfileList makeList(std::vector<double> slots = {}) {
    return std::make_shared<std::vector<double>>(std::move(slots));
}

/// Slot k of a list (from 1); a slot past the end reads 0.
inline double slotOf(const std::vector<double>& list, int slot) {
    return slot >= 1 && static_cast<size_t>(slot) <= list.size() ? list[static_cast<size_t>(slot) - 1] : 0.0;
}

/// The same slot as a whole number, as rules compare flags and levels.
inline int slotInt(const std::vector<double>& list, int slot) {
    return static_cast<int>(slotOf(list, slot));
}

} // namespace dl
