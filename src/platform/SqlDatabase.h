#pragma once
// A small SQL database in one SQLite file (":memory:" for none): open, run a statement, read the first column
// of the first row a query answers, close. Failures throw std::runtime_error with SQLite's message.
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace dl {

class SqlDatabase {
public:
    SqlDatabase() = default;
    ~SqlDatabase() { close(); }
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    /// Opens or creates the named database, closing any open one.
    void open(const std::string& name);
    void execute(const std::string& statement);
    /// The first column of the first row, as text; nothing when the query answers no row or a NULL.
    std::optional<std::string> queryText(const std::string& statement);
    void close();
    bool isOpen() const { return db_ != nullptr; }

    /// `text` as an SQL string literal: quoted, with every single quote written twice.
    static std::string literal(std::string_view text);

private:
    sqlite3* handle();
    sqlite3* db_ = nullptr;
};

} // namespace dl
