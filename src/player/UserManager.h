#pragma once
// The profile's store layer: one in-memory entry per registered key, mirrored into the save store under the
// key's name. Decides at start whether this is the first run (write every default) or a later one (read every
// key back).
#include "data/ProfileKeyTable.h"
#include "platform/SaveStore.h"
#include "player/ProfileValue.h"

#include <map>
#include <optional>

namespace dl {

struct ProfileEntry {
    std::string name;
    KeyKind kind = KeyKind::Int;
    ProfileValue data;
};

class UserManager {
public:
    explicit UserManager(SaveStore& store);

    /// Creates or replaces the entry with its default; "table" defaults become `length` equal slots.
    void Registered(const ProfileKeyRecord& key);
    /// The first-run check. On a first run every default is written, `firstRun` runs (it may save over the
    /// defaults), then `firstOpen` is set and everything is committed as one transaction, so an interrupted
    /// first start leaves no half profile behind. Otherwise every key is read back. Returns true on a first
    /// run.
    bool Create(const std::function<void()>& firstRun = {});

    bool isRegistered(std::string_view name) const { return list_.find(name) != list_.end(); }
    ProfileEntry& entry(std::string_view name);
    const ProfileEntry& entry(std::string_view name) const;
    const std::map<std::string, ProfileEntry, std::less<>>& getlist() const { return list_; }
    /// Replaces every entry at once (the store is not touched).
    void setlist(std::map<std::string, ProfileEntry, std::less<>> list) { list_ = std::move(list); }

    /// Sets the entry and writes it to the store at once.
    void SilentSave(std::string_view name, ProfileValue value);
    void setKey(std::string_view name);
    void getKey(std::string_view name);

    /// A list as stored: each slot as a whole number, joined by ","; the empty list is the empty text.
    static std::string listText(const std::vector<double>& list);
    /// Reads a stored list back. A piece that is not a number is a missing slot: 0 inside the list, dropped
    /// at its end; the empty text is the empty list.
    static std::vector<double> parseList(std::string_view text);
    /// A decimal text as a number; nothing for anything else.
    static std::optional<double> getNUM(std::string_view text);

private:
    SaveStore& store_;
    std::map<std::string, ProfileEntry, std::less<>> list_;
};

} // namespace dl
