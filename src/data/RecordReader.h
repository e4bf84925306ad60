#pragma once
// Reads one table file into typed records. Every error names the file, the record and the field, so a broken
// table stops the start with a message that says where to look.
#include "data/Types.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dl {

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A view of one record of a table file.
class RecordReader {
public:
    RecordReader(const nlohmann::json& record, std::string where);

    bool has(const char* field) const;
    int integer(const char* field) const;
    double number(const char* field) const;
    bool flag(const char* field) const;
    std::string text(const char* field) const;
    std::vector<int> integers(const char* field) const;
    std::vector<double> numbers(const char* field) const;
    std::vector<std::string> texts(const char* field) const;
    /// Rows of numbers, such as {lowest, highest} pairs or {slot, prop, amount, index, weight} rows.
    std::vector<std::vector<double>> rows(const char* field) const;
    PropItems items(const char* field) const;
    Point point(const char* field) const;
    std::vector<Point> points(const char* field) const;
    /// The records of a list field, each read with the same reader.
    std::vector<RecordReader> elements(const char* field) const;
    std::optional<int> optInteger(const char* field) const;
    std::optional<double> optNumber(const char* field) const;
    std::optional<std::string> optText(const char* field) const;
    /// A nested record (or map of records), read with the same reader.
    RecordReader child(const char* field) const;
    /// The member names of an object field, in file order.
    std::vector<std::string> keys() const;
    RecordReader member(const std::string& key) const;

    const nlohmann::json& raw() const { return *record_; }
    [[noreturn]] void fail(const char* field, const std::string& problem) const;

private:
    const nlohmann::json& at(const char* field) const;
    const nlohmann::json* record_;
    std::string where_;
};

/// Reads a table file of records keyed by id and hands each record to `read`, which returns the typed record.
template <typename Record>
std::map<int, Record> readTable(const std::filesystem::path& file,
                                const std::function<Record(const RecordReader&)>& read);

/// The same for tables keyed by text.
template <typename Record>
std::map<std::string, Record, std::less<>>
readTextTable(const std::filesystem::path& file, const std::function<Record(const RecordReader&)>& read);

/// Calls `each(key, record)` for every member of the table file's top-level object, in file order.
void forEachRecord(const std::filesystem::path& file,
                   const std::function<void(const std::string&, const RecordReader&)>& each);

template <typename Record>
std::map<int, Record> readTable(const std::filesystem::path& file,
                                const std::function<Record(const RecordReader&)>& read) {
    std::map<int, Record> table;
    forEachRecord(file, [&](const std::string& key, const RecordReader& r) {
        int id = r.integer("id");
        if (std::to_string(id) != key)
            r.fail("id", "does not match the record's key \"" + key + "\"");
        table.emplace(id, read(r));
    });
    return table;
}

template <typename Record>
std::map<std::string, Record, std::less<>>
readTextTable(const std::filesystem::path& file, const std::function<Record(const RecordReader&)>& read) {
    std::map<std::string, Record, std::less<>> table;
    forEachRecord(file, [&](const std::string& key, const RecordReader& r) { table.emplace(key, read(r)); });
    return table;
}

} // namespace dl
