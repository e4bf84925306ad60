#pragma once
// A key-value store over a small SQL database: one table per store, with a text key of at most 30 characters
// as its primary key and a text value. Keys and values enter each statement only as quoted literals, so no
// key or value can change what a statement does. Errors of the database reach the caller unchanged.
#include "platform/SqlDatabase.h"

#include <optional>
#include <string>

namespace dl {

class KeyValueSql {
public:
    void open(const std::string& name) { db_.open(name); }
    void createTable(const std::string& table);
    void deleTable(const std::string& table);
    void insertData(const std::string& key, const std::string& value, const std::string& table);
    void deleteData(const std::string& key, const std::string& table);
    void updateData(const std::string& key, const std::string& value, const std::string& table);
    std::optional<std::string> getDataInfo(const std::string& key, const std::string& table);
    void close() { db_.close(); }

private:
    SqlDatabase db_;
};

} // namespace dl
