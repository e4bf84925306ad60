#pragma once
// Small value types shared by the tables and the profile: a point, and the item triple that every price,
// reward and grant list is made of.
#include <vector>

namespace dl {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

/// {x, y, width, height}; where y points depends on the table.
struct TableRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const TableRect&) const = default;
};

/// One item of a price, reward or grant list: which profile key (by its registry id), how much, and for a
/// list key which slot (from 1). Index 0 addresses a single value.
struct PropItem {
    int prop = 0;
    double amount = 0;
    int index = 0;
    bool operator==(const PropItem&) const = default;
};

using PropItems = std::vector<PropItem>;

} // namespace dl
