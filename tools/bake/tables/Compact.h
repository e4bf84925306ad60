#pragma once
// The constructs every compact table source may use, and the error and output helpers the table bakers share.
//   "$lists": {name: value}      a value written once; the text "@name" anywhere stands for it
//   "$with": value               inside an object: the object's other fields are laid over that value
//   "$base": {...}               fields every record starts from
//   "$records": {id: {...}}      the records; "$like": id starts a record from another, expanded one
//   "$modules": {name: table}    further tables written beside this one (shared sub-tables)
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace bake {

using nlohmann::json;

/// Throws "table: record: field: reason"; empty parts are left out.
[[noreturn]] void fail(const std::string& table, const std::string& record, const std::string& field,
                       const std::string& reason);

/// The tables of one bake, by module name.
using Modules = std::map<std::string, json>;

class Expander {
public:
    Expander(std::string table, const json& doc);

    /// `value` with every "@name" replaced and every "$with" applied.
    json resolve(const json& value, const std::string& record, const std::string& field = "") const;
    /// The records of "$records", each laid over "$base", with "$like" followed; each gets its "id".
    json records() const;
    /// Every "$modules" table, resolved.
    json modules() const;

    const std::string& table() const { return table_; }

private:
    json resolveAt(const json& value, const std::string& record, const std::string& field, int depth) const;
    json expandRecord(const std::string& id, std::map<std::string, json>& done, int depth) const;

    std::string table_;
    const json& doc_;
    json lists_;
};

/// Merges `top` over `under` field by field (objects only).
json layered(json under, const json& top);

/// Reads "9x6 8 9x25" style runs into the listed values.
std::vector<json> runs(const std::string& text, const std::string& table, const std::string& record,
                       const std::string& field);

/// Sorts numeric keys numerically, others by text.
std::vector<std::string> orderedKeys(const json& table);

} // namespace bake
