#pragma once
// The profile key registry: every named player value with its kind, default, list length and per-slot caps,
// and the picture and name lists that reward displays use to show an item of that key.
#include "data/RecordReader.h"

#include <string>
#include <variant>
#include <vector>

namespace dl {

/// "int" and "bool" keys hold one value; "table" keys are lists of `longs` equal slots; "tables" keys are
/// lists whose default is written out in full.
enum class KeyKind { Int, Bool, Table, Tables };

struct ProfileKeyRecord {
    int id = 0;
    std::string name;
    KeyKind types = KeyKind::Int;
    /// A number for "int" and "table", a bool for "bool", the whole default list for "tables".
    std::variant<double, bool, std::vector<double>> initNum;
    int longs = 0;
    std::vector<double> MaxLimitValue; // empty: no cap
    std::vector<int> Unlock;
    std::vector<std::string> path, itemPng, itemName, itemInfo;

    bool isList() const { return types == KeyKind::Table || types == KeyKind::Tables; }
    /// The picture of an item of this key: the folder followed by the slot's file (slot 1 for index 0).
    std::string picture(int index) const;
    std::string displayName(int index) const;
};

ProfileKeyRecord readProfileKey(const RecordReader& r);

} // namespace dl
