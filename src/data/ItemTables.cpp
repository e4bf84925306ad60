/*
 * Turns one item or tip record into its struct; the braces fill members in declaration order, so
 * both must change together.
 */
#include "data/ItemTables.h"

namespace dl {

ItemRecord readItem(const RecordReader& r) {
    return {r.integer("id"), r.text("itemName"), r.text("itemInfo"), r.text("iconPng"),
            r.integer("unLockLevel")};
}

TipRecord readTip(const RecordReader& r) {
    return {r.integer("id"), r.text("info")};
}

} // namespace dl
