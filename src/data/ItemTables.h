#pragma once
// The item table (names and pictures of ownable things; the loadout reads the six boost rows) and the loading
// tips.
#include "data/RecordReader.h"

namespace dl {

struct ItemRecord {
    int id = 0;
    std::string itemName, itemInfo, iconPng;
    int unLockLevel = 1;
};

struct TipRecord {
    int id = 0;
    std::string info;
};

/// Boost slot k of the loadout is item k + 4.
constexpr int kFirstBoostItem = 5;

ItemRecord readItem(const RecordReader& r);
TipRecord readTip(const RecordReader& r);

} // namespace dl
