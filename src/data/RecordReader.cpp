/*
 * Parses a JSON table file and hands out its records through checked, typed lookups. forEachRecord
 * parses the file and calls back once per record name with a RecordReader. The typed readers fetch
 * a field through at, check its type, and throw DataError through fail when a check does not hold.
 * Readers made by child, member and elements extend the location text, so the message leads down
 * to the faulty value.
 */
#include "data/RecordReader.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <vector>

namespace dl {

using nlohmann::json;

// The record is held by address and not copied, so a reader must not be used after the JSON it was
// built from is gone.
RecordReader::RecordReader(const json& record, std::string where)
    : record_(&record), where_(std::move(where)) {
}

void RecordReader::fail(const char* field, const std::string& problem) const {
    // A widget without its path gives, for example: t.json, record 3, field 'Title' 'aSprite',
    // field 'path': is missing. A null field drops the last field part, for problems with the
    // record as a whole.
    throw DataError(where_ + (field ? std::string(", field '") + field + "'" : std::string()) + ": " +
                    problem);
}

const json& RecordReader::at(const char* field) const {
    if (!record_->is_object())
        fail(nullptr, "is not a record");
    auto it = record_->find(field);
    if (it == record_->end())
        fail(field, "is missing");
    return *it;
}

bool RecordReader::has(const char* field) const {
    // A field holding null counts as present, so the opt readers fail on it instead of giving no
    // value; a record that is not an object has no fields.
    return record_->is_object() && record_->contains(field);
}

static double asNumber(const RecordReader& r, const char* field, const json& v) {
    if (!v.is_number())
        r.fail(field, "expected a number, found " + v.dump());
    return v.get<double>();
}

static int asInteger(const RecordReader& r, const char* field, const json& v) {
    double d = asNumber(r, field, v);
    // 3 and 3.0 both pass, since the value is compared as a double; 3.5 is cut to 3 and fails the
    // comparison.
    if (d != static_cast<int>(d))
        r.fail(field, "expected a whole number, found " + v.dump());
    return static_cast<int>(d);
}

static const json& asArray(const RecordReader& r, const char* field, const json& v) {
    if (!v.is_array())
        r.fail(field, "expected a list, found " + v.dump());
    // Hands back its own argument, so the loops below can use the call as their range: the list
    // belongs to the document, and no temporary dies under the loop.
    return v;
}

int RecordReader::integer(const char* field) const {
    return asInteger(*this, field, at(field));
}
double RecordReader::number(const char* field) const {
    return asNumber(*this, field, at(field));
}

bool RecordReader::flag(const char* field) const {
    const json& v = at(field);
    if (!v.is_boolean())
        fail(field, "expected true or false, found " + v.dump());
    return v.get<bool>();
}

std::string RecordReader::text(const char* field) const {
    const json& v = at(field);
    if (!v.is_string())
        fail(field, "expected a text, found " + v.dump());
    return v.get<std::string>();
}

std::vector<int> RecordReader::integers(const char* field) const {
    std::vector<int> out;
    for (const json& v : asArray(*this, field, at(field)))
        out.push_back(asInteger(*this, field, v));
    return out;
}

std::vector<double> RecordReader::numbers(const char* field) const {
    std::vector<double> out;
    for (const json& v : asArray(*this, field, at(field)))
        out.push_back(asNumber(*this, field, v));
    return out;
}

std::vector<std::string> RecordReader::texts(const char* field) const {
    std::vector<std::string> out;
    for (const json& v : asArray(*this, field, at(field))) {
        if (!v.is_string())
            fail(field, "expected texts, found " + v.dump());
        out.push_back(v.get<std::string>());
    }
    return out;
}

std::vector<std::vector<double>> RecordReader::rows(const char* field) const {
    std::vector<std::vector<double>> out;
    // Row lengths are left to the caller, which knows how many columns it expects.
    for (const json& row : asArray(*this, field, at(field))) {
        std::vector<double> values;
        for (const json& v : asArray(*this, field, row))
            values.push_back(asNumber(*this, field, v));
        out.push_back(std::move(values));
    }
    return out;
}

PropItems RecordReader::items(const char* field) const {
    PropItems out;
    for (const json& row : asArray(*this, field, at(field))) {
        // The size is tested before row[0] to row[2] are read, because indexing a const JSON array
        // past its end is undefined.
        if (!row.is_array() || row.size() != 3)
            fail(field, "expected {prop, amount, index} triples, found " + row.dump());
        out.push_back({asInteger(*this, field, row[0]), asNumber(*this, field, row[1]),
                       asInteger(*this, field, row[2])});
    }
    return out;
}

Point RecordReader::point(const char* field) const {
    const json& v = at(field);
    if (!v.is_array() || v.size() != 2)
        fail(field, "expected a point [x, y], found " + v.dump());
    return {asNumber(*this, field, v[0]), asNumber(*this, field, v[1])};
}

std::vector<Point> RecordReader::points(const char* field) const {
    std::vector<Point> out;
    for (const json& v : asArray(*this, field, at(field))) {
        if (!v.is_array() || v.size() != 2)
            fail(field, "expected points [x, y], found " + v.dump());
        out.push_back({asNumber(*this, field, v[0]), asNumber(*this, field, v[1])});
    }
    return out;
}

std::vector<RecordReader> RecordReader::elements(const char* field) const {
    std::vector<RecordReader> out;
    const json& list = asArray(*this, field, at(field));
    // Elements need not be objects; a list of arrays can be read through raw(). Positions in
    // messages count from 1.
    for (std::size_t i = 0; i < list.size(); ++i)
        out.emplace_back(list[i], where_ + ", field '" + field + "' [" + std::to_string(i + 1) + "]");
    return out;
}

std::optional<int> RecordReader::optInteger(const char* field) const {
    // Absence gives no value, but a present field of the wrong type still throws.
    return has(field) ? std::optional(integer(field)) : std::nullopt;
}
std::optional<double> RecordReader::optNumber(const char* field) const {
    return has(field) ? std::optional(number(field)) : std::nullopt;
}
std::optional<std::string> RecordReader::optText(const char* field) const {
    return has(field) ? std::optional(text(field)) : std::nullopt;
}

RecordReader RecordReader::child(const char* field) const {
    return RecordReader(at(field), where_ + ", field '" + field + "'");
}

std::vector<std::string> RecordReader::keys() const {
    std::vector<std::string> out;
    if (!record_->is_object())
        fail(nullptr, "is not a record");
    for (auto it = record_->begin(); it != record_->end(); ++it)
        out.push_back(it.key());
    return out;
}

RecordReader RecordReader::member(const std::string& key) const {
    // Pass a name obtained from keys(): this is the JSON library's own at, not the checked lookup
    // above.
    return RecordReader(record_->at(key), where_ + " '" + key + "'");
}

void forEachRecord(const std::filesystem::path& file,
                   const std::function<void(const std::string&, const RecordReader&)>& each) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw DataError(file.string() + ": cannot be read");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // One pass over the text: the records' names are noted as they come, because some tables are walked in
    // the order they are written.
    std::vector<std::string> order;
    json table;
    try {
        table = json::parse(text, [&order](int depth, json::parse_event_t event, json& parsed) {
            // A key event at depth 1 is a member name of the top-level object; names inside the
            // records arrive at greater depths. Returning true keeps every parsed value.
            if (depth == 1 && event == json::parse_event_t::key)
                order.push_back(parsed.get<std::string>());
            return true;
        });
    } catch (const nlohmann::json::exception& e) {
        throw DataError(file.string() + ": " + e.what());
    }
    if (!table.is_object())
        throw DataError(file.string() + ": expected an object of records");
    // The views point into the strings of order, so order must not change while seen is in use.
    std::set<std::string_view> seen;
    for (const auto& key : order) {
        if (!seen.insert(key).second)
            continue; // a name written twice keeps its first place and its last value
        // With the names 2, 1, 2 written, the calls are for 2 and then 1. table is local, so each
        // must copy out whatever it keeps before this function returns.
        each(key, RecordReader(table.at(key), file.filename().string() + ", record " + key));
    }
}

} // namespace dl
