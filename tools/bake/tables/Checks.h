#pragma once
// A record under test: each check names the table, the record and the field when it fails.
#include "bake/tables/Compact.h"

#include <functional>
#include <initializer_list>

namespace bake {

class Rec {
public:
    Rec(std::string table, std::string id, const json& value)
        : table_(std::move(table)), id_(std::move(id)), v_(value) {}

    const json& operator[](const char* field) const;
    bool has(const char* field) const { return v_.is_object() && v_.contains(field); }
    [[noreturn]] void fail(const std::string& field, const std::string& reason) const;

    int integer(const char* field) const;
    double number(const char* field) const;
    const json& list(const char* field, bool nonEmpty = false) const;
    void text(const char* field) const;
    void point(const char* field) const;
    int oneOf(const char* field, std::initializer_list<int> values) const;
    /// Requires every field of `fields`.
    void needs(std::initializer_list<const char*> fields) const;

    const std::string& id() const { return id_; }
    const std::string& table() const { return table_; }
    const json& value() const { return v_; }

private:
    std::string table_, id_;
    const json& v_;
};

bool isPoint(const json& v);

/// A table of the bake by name; an empty one when the bake has none.
const json& tableOf(const Modules& tables, const std::string& name);

} // namespace bake
