/*
 * Reads one profile key record and looks up the picture and name of its items. readProfileKey
 * settles the kind first, because the kind decides how the default value is parsed. The lookups
 * share slotOf, which counts slots from 1.
 */
#include "data/ProfileKeyTable.h"

#include <nlohmann/json.hpp>

namespace dl {

static const std::string& slotOf(const std::vector<std::string>& list, int index) {
    static const std::string none;
    // With three entries, index 3 gives list[2], 0 or less gives the first entry, and 4 gives the
    // empty text, which is static so that the returned reference stays valid.
    size_t slot = index > 0 ? static_cast<size_t>(index) : 1;
    return slot <= list.size() ? list[slot - 1] : none;
}

std::string ProfileKeyRecord::picture(int index) const {
    return (path.empty() ? std::string() : path.front()) + slotOf(itemPng, index);
}

std::string ProfileKeyRecord::displayName(int index) const {
    return slotOf(itemName, index);
}

ProfileKeyRecord readProfileKey(const RecordReader& r) {
    ProfileKeyRecord k;
    k.id = r.integer("id");
    k.name = r.text("name");
    std::string kind = r.text("types");
    if (kind == "int")
        k.types = KeyKind::Int;
    else if (kind == "bool")
        k.types = KeyKind::Bool;
    else if (kind == "table")
        k.types = KeyKind::Table;
    else if (kind == "tables")
        k.types = KeyKind::Tables;
    else
        r.fail("types", "unknown kind \"" + kind + "\"");
    // The reader called here fixes which alternative initNum holds: a bool, a list, or a double
    // for both Int and Table.
    switch (k.types) {
    case KeyKind::Bool:
        k.initNum = r.flag("initNum");
        break;
    case KeyKind::Tables:
        k.initNum = r.numbers("initNum");
        break;
    default:
        k.initNum = r.number("initNum");
        break;
    }
    k.longs = r.integer("longs");
    if (r.has("MaxLimitValue"))
        k.MaxLimitValue = r.numbers("MaxLimitValue");
    k.Unlock = r.integers("Unlock");
    k.path = r.texts("path");
    k.itemPng = r.texts("itemPng");
    k.itemName = r.texts("itemName");
    k.itemInfo = r.texts("itemInfo");
    return k;
}

} // namespace dl
