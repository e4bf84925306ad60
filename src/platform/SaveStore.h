#pragma once
// The player's local store: bools, 64-bit integers and texts under case-sensitive keys. Writes made during
// one frame are committed together by commit(); a write that fails is logged and retried, never dropped.
#include <cstdint>
#include <functional>
#include <map>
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
    /// True while the last commit failed and its writes wait for the next (a full disk, a locked file).
    virtual bool failing() const { return false; }
};

/// A store held in memory only: for tests, and a fallback the game can run on.
class MemoryStore final : public SaveStore {
public:
    std::optional<bool> getBool(std::string_view key) const override;
    std::optional<std::int64_t> getInt(std::string_view key) const override;
    std::optional<std::string> getText(std::string_view key) const override;
    void setBool(std::string_view key, bool value) override;
    void setInt(std::string_view key, std::int64_t value) override;
    void setText(std::string_view key, std::string_view value) override;
    void remove(std::string_view key) override;
    void commit() override { ++commits_; }

    int commits() const { return commits_; }

private:
    struct Value {
        enum class Kind { Bool, Int, Text } kind;
        std::int64_t number = 0;
        std::string text;
    };
    const Value* find(std::string_view key) const;
    std::map<std::string, Value, std::less<>> values_;
    int commits_ = 0;
};

} // namespace dl
