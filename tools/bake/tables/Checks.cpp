/*
 * Gives checked reads of one JSON record, throwing with the table, record and field named. The
 * typed readers go through operator[], so a missing field is reported before its type is examined.
 */
#include "bake/tables/Checks.h"

#include <algorithm>

namespace bake {

bool isPoint(const json& v) {
    return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number();
}

const json& tableOf(const Modules& tables, const std::string& name) {
    // Static, so the returned reference stays valid after the call.
    static const json empty = json::object();
    auto it = tables.find(name);
    return it == tables.end() ? empty : it->second;
}

void Rec::fail(const std::string& field, const std::string& reason) const {
    // The qualified name is needed: inside the class, plain fail would find this member.
    bake::fail(table_, id_, field, reason);
}

const json& Rec::operator[](const char* field) const {
    // has() is also false when the record is no object, so that case is reported as a missing
    // field too.
    if (!has(field))
        fail(field, "is missing");
    return v_[field];
}

int Rec::integer(const char* field) const {
    const json& v = (*this)[field];
    // A value written 3.0 is a floating-point number in JSON and is refused here.
    if (!v.is_number_integer())
        fail(field, "expected a whole number, found " + v.dump());
    return v.get<int>();
}

double Rec::number(const char* field) const {
    const json& v = (*this)[field];
    if (!v.is_number())
        fail(field, "expected a number, found " + v.dump());
    return v.get<double>();
}

const json& Rec::list(const char* field, bool nonEmpty) const {
    const json& v = (*this)[field];
    if (!v.is_array())
        fail(field, "expected a list, found " + v.dump());
    if (nonEmpty && v.empty())
        fail(field, "is empty");
    return v;
}

void Rec::text(const char* field) const {
    if (!(*this)[field].is_string())
        fail(field, "expected a text, found " + (*this)[field].dump());
}

void Rec::point(const char* field) const {
    if (!isPoint((*this)[field]))
        fail(field, "expected a point [x, y], found " + (*this)[field].dump());
}

int Rec::oneOf(const char* field, std::initializer_list<int> values) const {
    int v = integer(field);
    if (std::find(values.begin(), values.end(), v) == values.end())
        fail(field, "has the unknown value " + std::to_string(v));
    return v;
}

void Rec::needs(std::initializer_list<const char*> fields) const {
    // The lookup itself does the check by throwing; its value is dropped.
    for (const char* f : fields)
        (void)(*this)[f];
}

} // namespace bake
