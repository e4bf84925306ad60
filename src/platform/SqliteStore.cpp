/*
 * Loads the whole file into values_ at construction and answers reads from there. Setters and
 * remove() change values_ at once and note the latest change of each key in pending_, which
 * commit() passes to write() and empties only on success. The constructor takes the lock, then
 * calls open(), which returns false for a damaged file, so that it can be renamed before a second
 * try, and throws for other failures. The destructor tries a last commit, closes the database and
 * then gives up the lock.
 */
#include "platform/SqliteStore.h"

#include "platform/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

namespace dl {
namespace {

namespace fs = std::filesystem;

// Finalizes its statement on leaving the scope, early returns included. A failed prepare leaves
// stmt null, which write() tests for and sqlite3_finalize() ignores.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

bool damaged(int code) {
    // SQLite keeps the primary code in the low byte: the extended code 267 (256 + 11) becomes 11,
    // SQLITE_CORRUPT.
    code &= 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT;
}

std::string stamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

} // namespace

fs::path SqliteStore::defaultPath() {
    // An empty variable counts as unset, and a relative XDG_DATA_HOME is passed over. With only
    // HOME=/home/u set, the result is /home/u/.local/share/duskline/save.db.
    if (const char* over = std::getenv("DUSKLINE_SAVE"); over && *over)
        return over;
    fs::path data;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        data = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        data = fs::path(home) / ".local" / "share";
    else
        data = fs::current_path();
    return data / "duskline" / "save.db";
}

SqliteStore::SqliteStore(fs::path path, int busyMs) : path_(std::move(path)), busyMs_(busyMs) {
    std::error_code ec;
    if (path_.has_parent_path())
        fs::create_directories(path_.parent_path(), ec);
    if (ec)
        throw SaveError("cannot make the folder of the save file " + path_.string() + ": " + ec.message());
    // Locked before the database is touched, so that a second copy is refused before it could
    // rename a save the first has open.
    lock();
    if (open())
        return;
    // Keep what could not be read beside the new file, so that nothing the player had is thrown away.
    fs::path copy = path_;
    copy += ".damaged-" + stamp();
    // SQLite finds the -wal and -shm files by the name of the main file, so they are renamed to
    // match it. An old -wal left behind would sit beside the new database.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path from = path_.string() + suffix;
        if (fs::exists(from))
            fs::rename(from, copy.string() + suffix, ec);
        if (ec)
            throw SaveError("the save file " + path_.string() +
                            " cannot be read and cannot be moved aside: " + ec.message());
    }
    damagedCopy_ = copy;
    logError("save file {} could not be read; kept it as {} and started a new one", path_.string(),
             copy.string());
    if (!open())
        throw SaveError("cannot make a new save file " + path_.string());
}

SqliteStore::~SqliteStore() {
    if (!pending_.empty())
        commit();
    if (!pending_.empty())
        logError("{} changes could not be written to the save file {}", pending_.size(), path_.string());
    close();
    // Closing the descriptor drops the lock, so this comes after the database is closed. The ::
    // picks the system call over the member close().
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

// The lock belongs to the open descriptor, not to the presence of the .lock file, which stays
// behind. The system drops it when the process ends, even after a crash, so a leftover file does
// not block the next start.
void SqliteStore::lock() {
    std::string lockPath = path_.string() + ".lock";
    lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd_ < 0)
        throw SaveError("cannot open the save file " + path_.string() + ": " + std::strerror(errno));
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(lockFd_);
        lockFd_ = -1;
        throw SaveError("Duskline is already running: another copy of the game is using the save file " +
                        path_.string() + ". Close it and start again.");
    }
}

bool SqliteStore::open() {
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Copies the message before close() gives up the handle it comes from. Damage is answered with
    // false, which makes the constructor move the file aside; anything else, such as a busy file,
    // throws and leaves the file where it is.
    auto fail = [&](int code) -> bool {
        std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        close();
        if (damaged(code))
            return false;
        throw SaveError("cannot open the save file " + path_.string() + ": " + why);
    };
    if (rc != SQLITE_OK)
        return fail(rc);
    // SQLite may open a write-protected file read-only although the flags ask for writing, so the
    // result is checked here.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        close();
        throw SaveError("the save file " + path_.string() + " cannot be written (it is read-only)");
    }
    sqlite3_busy_timeout(db_, busyMs_);
    // The value column has no declared type, so SQLite keeps integers and texts as they were
    // bound.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                            "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
                            "NOT NULL, value)"})
        if (int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); code != SQLITE_OK)
            return fail(code);
    {
        // The check answers a single row "ok", or rows describing the damage, so any other text
        // counts as corruption even though the step itself succeeded.
        Statement check(db_, "PRAGMA quick_check");
        int code = sqlite3_step(check.stmt);
        if (code != SQLITE_ROW)
            return fail(code);
        auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
        if (!result || std::strcmp(result, "ok") != 0)
            return fail(SQLITE_CORRUPT);
    }
    Statement rows(db_, "SELECT key, kind, value FROM entries");
    values_.clear();
    int code;
    while ((code = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
        auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.stmt, 0));
        int kind = sqlite3_column_int(rows.stmt, 1);
        // A kind other than Bool or Int is read as Text.
        Value v{Kind::Text, 0, {}};
        if (kind == static_cast<int>(Kind::Bool) || kind == static_cast<int>(Kind::Int)) {
            v.kind = static_cast<Kind>(kind);
            v.number = sqlite3_column_int64(rows.stmt, 2);
        } else {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows.stmt, 2));
            // The text is fetched before its byte count, so that the count refers to the same
            // UTF-8 form.
            v.text.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(rows.stmt, 2)));
        }
        values_.insert_or_assign(key ? key : "", std::move(v));
    }
    // The loop also ends on an error; only SQLITE_DONE shows that the last row was reached.
    if (code != SQLITE_DONE)
        return fail(code);
    return true;
}

void SqliteStore::close() {
    // The _v2 form accepts statements that are still open, as when fail() runs in open() before
    // check or rows is finalized; the connection is freed once they are.
    if (db_)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::string SqliteStore::notice() const {
    if (!damagedCopy_)
        return {};
    return "存档文件损坏，无法读取。原文件已保留为 " + damagedCopy_->filename().string() +
           "，已为你新建存档。";
}

const SqliteStore::Value* SqliteStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::optional<bool> SqliteStore::getBool(std::string_view key) const {
    const Value* v = find(key);
    if (!v || v->kind != Kind::Bool)
        return std::nullopt;
    return v->number != 0;
}

std::optional<std::int64_t> SqliteStore::getInt(std::string_view key) const {
    const Value* v = find(key);
    if (!v || v->kind != Kind::Int)
        return std::nullopt;
    return v->number;
}

std::optional<std::string> SqliteStore::getText(std::string_view key) const {
    const Value* v = find(key);
    if (!v || v->kind != Kind::Text)
        return std::nullopt;
    return v->text;
}

void SqliteStore::set(std::string_view key, Value value) {
    // Copied here and moved on the next line; in the other order values_ could receive an emptied
    // text.
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
}

void SqliteStore::setBool(std::string_view key, bool value) {
    set(key, {Kind::Bool, value ? 1 : 0, {}});
}
void SqliteStore::setInt(std::string_view key, std::int64_t value) {
    set(key, {Kind::Int, value, {}});
}
void SqliteStore::setText(std::string_view key, std::string_view value) {
    set(key, {Kind::Text, 0, std::string(value)});
}

void SqliteStore::remove(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end())
        values_.erase(it);
    // Marked even when values_ lacks the key, since deleting an absent row is no error. A later
    // set() of the same key replaces the mark.
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

bool SqliteStore::write() {
    // Takes the write lock up front, so a busy file shows here, after waiting up to busyMs_,
    // before any row is changed.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        lastError_ = sqlite3_errmsg(db_);
        return false;
    }
    Statement put(db_, "INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?1, ?2, ?3)");
    Statement drop(db_, "DELETE FROM entries WHERE key = ?1");
    bool ok = put.stmt && drop.stmt;
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* s = value ? put.stmt : drop.stmt;
        // A statement that has been stepped must be reset before it can be bound again.
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value) {
            sqlite3_bind_int(s, 2, static_cast<int>(value->kind));
            if (value->kind == Kind::Text)
                sqlite3_bind_text(s, 3, value->text.data(), static_cast<int>(value->text.size()),
                                  SQLITE_TRANSIENT);
            else
                sqlite3_bind_int64(s, 3, value->number);
        }
        ok = sqlite3_step(s) == SQLITE_DONE;
    }
    if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    // Read before ROLLBACK, which would replace the connection's last error.
    lastError_ = sqlite3_errmsg(db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// Counting failures in a row from zero, the 1st and the 2881st are logged; a success sets the
// count back, so the next failure is logged at once.
void SqliteStore::commit() {
    if (pending_.empty() || !db_)
        return;
    if (write()) {
        if (failedCommits_ > 0)
            logInfo("save file {} written again after {} failed tries", path_.string(), failedCommits_);
        failedCommits_ = 0;
        pending_.clear();
        return;
    }
    // Keep the changes and try again next frame; say so the first time and then about once a minute.
    if (failedCommits_++ % 2880 == 0)
        logError("could not write the save file {} ({}); {} changes kept, will try again", path_.string(),
                 lastError_, pending_.size());
}

} // namespace dl
