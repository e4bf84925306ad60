/*
 * Turns each store operation into one SQL statement and passes it to the database held by the
 * object. Table names go in as quoted identifiers, keys and values as literals, and only
 * getDataInfo reads a result back.
 */
#include "extras/KeyValueSql.h"

#include <fmt/format.h>

namespace dl {
namespace {

// A table name as a quoted identifier, with every double quote written twice.
std::string identifier(const std::string& name) {
    // The name a"b comes out as "a""b", which SQL reads as one identifier.
    std::string out = "\"";
    for (char c : name)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

} // namespace

void KeyValueSql::createTable(const std::string& table) {
    // Without an IF NOT EXISTS clause, creating a table that already exists is an error.
    db_.execute(fmt::format("CREATE TABLE {} (key VARCHAR(30) PRIMARY KEY, value TEXT)", identifier(table)));
}

void KeyValueSql::deleTable(const std::string& table) {
    db_.execute(fmt::format("DROP TABLE {}", identifier(table)));
}

void KeyValueSql::insertData(const std::string& key, const std::string& value, const std::string& table) {
    // The key is the primary key, so inserting one already present fails instead of replacing its
    // value.
    db_.execute(fmt::format("INSERT INTO {} (key, value) VALUES ({}, {})", identifier(table),
                            SqlDatabase::literal(key), SqlDatabase::literal(value)));
}

void KeyValueSql::deleteData(const std::string& key, const std::string& table) {
    db_.execute(fmt::format("DELETE FROM {} WHERE key = {}", identifier(table), SqlDatabase::literal(key)));
}

void KeyValueSql::updateData(const std::string& key, const std::string& value, const std::string& table) {
    // A key that is not in the table matches no row, so nothing is inserted.
    db_.execute(fmt::format("UPDATE {} SET value = {} WHERE key = {}", identifier(table),
                            SqlDatabase::literal(value), SqlDatabase::literal(key)));
}

std::optional<std::string> KeyValueSql::getDataInfo(const std::string& key, const std::string& table) {
    return db_.queryText(
        fmt::format("SELECT value FROM {} WHERE key = {}", identifier(table), SqlDatabase::literal(key)));
}

} // namespace dl
