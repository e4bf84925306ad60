/*
 * Wraps one SQLite connection, held in db_ and null while closed. execute() and queryText() reach
 * it through handle(), which throws when nothing is open, and they turn SQLite's error codes into
 * exceptions. Statements arrive as finished text without bound parameters; literal() quotes a text
 * for use inside one.
 */
#include "platform/SqlDatabase.h"

#include <sqlite3.h>

#include <stdexcept>

namespace dl {

void SqlDatabase::open(const std::string& name) {
    close();
    if (sqlite3_open(name.c_str(), &db_) != SQLITE_OK) {
        // SQLite usually leaves a handle even when opening fails; the message is copied out of it
        // before close() frees it.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        close();
        throw std::runtime_error("cannot open database " + name + ": " + message);
    }
}

sqlite3* SqlDatabase::handle() {
    if (!db_)
        throw std::runtime_error("no database is open");
    return db_;
}

void SqlDatabase::execute(const std::string& statement) {
    char* error = nullptr;
    if (sqlite3_exec(handle(), statement.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

std::optional<std::string> SqlDatabase::queryText(const std::string& statement) {
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(handle(), statement.c_str(), -1, &query, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db_));
    std::optional<std::string> value;
    const int step = sqlite3_step(query);
    if (step == SQLITE_ROW && sqlite3_column_type(query, 0) != SQLITE_NULL)
        value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    // Finalized before the throw below, so that a failed step does not leave the statement holding
    // on to the connection.
    sqlite3_finalize(query);
    if (step != SQLITE_ROW && step != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db_));
    return value;
}

void SqlDatabase::close() {
    if (db_)
        sqlite3_close(db_);
    db_ = nullptr;
}

std::string SqlDatabase::literal(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        // For example, it's becomes 'it''s'.
        if (c == '\'')
            out += '\'';
        out += c;
    }
    return out + "'";
}

} // namespace dl
