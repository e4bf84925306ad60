#pragma once
// The player's local store: bools, 64-bit integers and texts under case-sensitive keys. Writes made during one
// frame are committed together by commit(); a write that fails is logged and retried, never dropped.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dl {

class SaveStore {
public:
    virtual ~SaveStore() = default;

    virtual std::optional<bool> getBool(std::string_view key) const = 0;
    virtual std::optional<std::int64_t> getInt(std::string_view key) const = 0;
    virtual std::optional<std::string> getText(std::string_view key) const = 0;

    virtual void setBool(std::string_view key, bool value) = 0;
    virtual void setInt(std::string_view key, std::int64_t value) = 0;
    virtual void setText(std::string_view key, std::string_view value) = 0;
    virtual void remove(std::string_view key) = 0;

    /// Writes everything set since the last commit as one transaction. Called once a frame by the loop.
    virtual void commit() = 0;
};

/// A store held in memory only: for tests, and a fallback the game can run on.
class MemoryStore;

} // namespace dl
