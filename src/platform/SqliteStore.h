#pragma once
// The save store on disk: one SQLite file (WAL) in the user's data folder. Reads come from memory; the writes
// of a frame wait until commit() and go in as one transaction. A commit that fails is logged and kept for the
// next one. A file that cannot be read is moved aside (the player is told where) and a new one begins. A
// second running copy of the game is refused: the store holds a lock beside its file while it is open.
#include "platform/SaveStore.h"

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

struct sqlite3;

namespace dl {

/// The save cannot be used: another copy holds it, or its folder or file cannot be made. The message names
/// the file.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SqliteStore final : public SaveStore {
public:
    /// How long a write waits for a busy file before it counts as failed (and is retried next frame).
    static constexpr int kDefaultBusyMs = 50;

    explicit SqliteStore(std::filesystem::path path, int busyMs = kDefaultBusyMs);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    /// DUSKLINE_SAVE when set, else duskline/save.db in the XDG data folder (~/.local/share by default).
    static std::filesystem::path defaultPath();

    std::optional<bool> getBool(std::string_view key) const override;
    std::optional<std::int64_t> getInt(std::string_view key) const override;
    std::optional<std::string> getText(std::string_view key) const override;
    void setBool(std::string_view key, bool value) override;
    void setInt(std::string_view key, std::int64_t value) override;
    void setText(std::string_view key, std::string_view value) override;
    void remove(std::string_view key) override;
    void commit() override;

    const std::filesystem::path& path() const { return path_; }
    /// Writes waiting for a commit that succeeds.
    std::size_t pendingWrites() const { return pending_.size(); }
    bool failing() const override { return failedCommits_ > 0; }
    /// Where an unreadable file found at opening was kept, if there was one.
    const std::optional<std::filesystem::path>& damagedCopy() const { return damagedCopy_; }
    /// A message for the player about that file; empty when there was none.
    std::string notice() const;

private:
    enum class Kind { Bool = 0, Int = 1, Text = 2 };
    struct Value {
        Kind kind;
        std::int64_t number = 0;
        std::string text;
    };

    void lock();
    /// Opens the file and loads it; false (and closed) when the file is not a readable store.
    bool open();
    void close();
    void set(std::string_view key, Value value);
    const Value* find(std::string_view key) const;
    bool write();

    std::filesystem::path path_;
    int busyMs_;
    int lockFd_ = -1;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, std::optional<Value>, std::less<>> pending_; // nullopt: removed
    std::optional<std::filesystem::path> damagedCopy_;
    int failedCommits_ = 0;
    std::string lastError_;
};

} // namespace dl
