/*
 * Copies and prints loosely typed tables by recursing into every nested one, so a table that held
 * itself would never come to an end.
 */
#include "core/DynamicTable.h"

#include "platform/Log.h"

#include <fmt/format.h>

namespace dl::utils {

DynamicTable tableClone(const DynamicTable& table) {
    DynamicTable copy;
    for (const auto& [key, value] : table) {
        // Copying the value alone would share the nested table, and a change made through the copy
        // would show in the source. A null table pointer takes the other branch and stays null.
        if (const DynamicTable* nested = value.table())
            copy.emplace(key, std::make_shared<DynamicTable>(tableClone(*nested)));
        else
            copy.emplace(key, value);
    }
    return copy;
}

std::optional<DynamicTable> tableDeepcopy(const DynamicValue& value) {
    if (const DynamicTable* table = value.table())
        return tableClone(*table);
    return std::nullopt;
}

std::string describe(const DynamicKey& key) {
    if (const double* n = std::get_if<double>(&key))
        return fmt::format("{}", *n);
    return std::get<std::string>(key);
}

std::string describe(const DynamicValue& value) {
    if (const double* n = std::get_if<double>(&value))
        return fmt::format("{}", *n);
    if (const bool* b = std::get_if<bool>(&value))
        return *b ? "true" : "false";
    if (const auto* s = std::get_if<std::string>(&value))
        return *s;
    return "table";
}

void printTableKeyValue(const DynamicTable& table, int level) {
    logInfo("{}====================================", std::string(static_cast<std::size_t>(level), '.'));
    // The map compares keys by variant alternative first, so number keys are printed before text
    // keys.
    for (const auto& [key, value] : table) {
        if (const DynamicTable* nested = value.table())
            printTableKeyValue(*nested, level + 6);
        else
            logInfo("{}\t{}", describe(key), describe(value));
    }
}

} // namespace dl::utils
