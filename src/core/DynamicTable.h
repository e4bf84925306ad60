#pragma once
// A loosely typed table for data whose shape is known only at run time: keys are numbers or texts, values
// numbers, texts, flags or nested tables. Helpers count, deep-copy and print such tables. Nested tables are
// shared until copied; a table must not hold itself.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace dl {

struct DynamicValue;
using DynamicKey = std::variant<double, std::string>;
using DynamicTable = std::map<DynamicKey, DynamicValue>;

struct DynamicValue : std::variant<double, std::string, bool, std::shared_ptr<DynamicTable>> {
    using variant::variant;
    const DynamicTable* table() const {
        const auto* t = std::get_if<std::shared_ptr<DynamicTable>>(this);
        return t ? t->get() : nullptr;
    }
};

namespace utils {

/// The number of entries, whatever their keys.
inline std::size_t tableRealCount(const DynamicTable& table) {
    return table.size();
}
/// A copy in which every nested table is copied the same way; other values are copied as they are.
DynamicTable tableClone(const DynamicTable& table);
/// tableClone of a table value; nothing for any other value.
std::optional<DynamicTable> tableDeepcopy(const DynamicValue& value);
/// Logs a line of `level` dots and a rule, then each key and value tab-separated; a nested table is printed
/// the same way six levels deeper, in place of its key and value.
void printTableKeyValue(const DynamicTable& table, int level = 0);
/// A key or a plain value as text; whole numbers print without decimals.
std::string describe(const DynamicKey& key);
std::string describe(const DynamicValue& value);

} // namespace utils
} // namespace dl
