#pragma once
// The one way the game reads and changes the player profile. Loads or creates it at start (granting level 1's
// reward on the first run), keeps every key's value in memory, writes a key to the store whenever it is
// saved, caps additions, tests and spends price lists, and on "PROP_Update" pushes the profile into the
// sending window.
#include "data/DataManager.h"
#include "player/Server.h"
#include "player/UserManager.h"
#include "player/WindowPort.h"

#include <optional>

namespace dl {

/// Prop ids of the item triples that code names; every other key is reached by its registry id from the
/// tables.
namespace Prop {
constexpr int Gold = 1;
constexpr int Diamonds = 2;
constexpr int Grenades = 11;
constexpr int Medkits = 12;
constexpr int Boosts = 13;
constexpr int GunLevels = 14;
constexpr int CarriedGuns = 17;
constexpr int BoostUnlocks = 22;
constexpr int ClassGuns = 45;
} // namespace Prop

/// Boost slots of `Table_Prop`, `Table_PropUse` and `Table_Propunlock`.
enum class Boost {
    UnlimitedBullets = 1,
    NoReload,
    DoubleDamage,
    DoubleFireRate,
    DoubleGold,
    DoubleExperience
};

/// Continuation of a price test or a purchase: refused with the first short item, or done.
using PriceCallback = std::function<void(Result, std::optional<PropItem> shortItem)>;

class PropManager final : public BusSystem, public FieldSource {
public:
    PropManager(const DataManager& data, SaveStore& store);

    /// Registers every key and runs the first-run check; a loaded profile is put back in range. Returns true
    /// on a first run.
    bool init();
    /// Where "PROP_Update" sends the profile; none until the window layer exists.
    void setWindows(WindowPort* windows) { windows_ = windows; }

    // Reading. An unregistered name throws "危险错误未注册的ID:" with the name.
    const ProfileValue& getlistdata_str(std::string_view name) const;
    const ProfileValue& getlistdata(int id) const;
    double number(std::string_view name) const;
    bool flag(std::string_view name) const;
    /// The live list: change its slots, then save it with `SaveProp_str`.
    const ProfileList& list(std::string_view name) const;
    /// Slot `slot` of a list key (0 past its end), or the value of a number key.
    double slot(std::string_view name, int slot) const;
    const std::string& nameOf(int id) const;

    // Setting and saving: the value replaces the old one; no cap applies.
    const ProfileValue& SaveProp_str(std::string_view name, ProfileValue value);
    const ProfileValue& SaveProp_Id(int id, double value, int slot);
    /// Sets one slot of a list key, then saves the key; answers the list.
    const ProfileList& SaveProp_str_id(std::string_view name, double value, int slot);
    /// SaveProp_str by registry id.
    const ProfileValue& SaveProp(int id, ProfileValue value) {
        return SaveProp_str(nameOf(id), std::move(value));
    }
    void SavePropItem_Id(const PropItem& item);
    void SavePropItem_Id_List(const PropItems& items);
    /// Sets a slot of a list key, or a scalar's value, in memory only: the store keeps the old value until
    /// the key is next saved.
    const ProfileValue& NoSaveProp_str(std::string_view name, double value, int slot);
    const ProfileValue& NoSaveProp_strId(int id, double value, int slot);
    /// Writes every key to the store.
    void AllSaveProp();
    /// Takes the values back from the store layer's memory. Values are read from the store layer's own
    /// entries, so they are always current and this has nothing to do.
    void AllLoadProp() {}

    // Adding, with the per-slot caps of the registry.
    const ProfileValue& AddProp_str(std::string_view name, double amount, int slot, bool noSave = false);
    const ProfileValue& AddProp(int id, double amount, int slot);
    void AddPropItem(const PropItem& item);
    void AddProp_ALLList(const PropItems& items, const std::function<void(Result)>& callback = {});

    // Subtracting: no floor.
    const ProfileValue& SubProp_Str(std::string_view name, double amount, int slot);
    const ProfileValue& SubProp_ID(int id, double amount, int slot);
    void SubProp_IDALL(const PropItem& item);
    void SubProp_IDALL_List(const PropItems& items);

    // The tests answer true for different and for short.
    bool isSame_Str(std::string_view name, double amount, int slot) const;
    bool isSame_IDAll(const PropItem& item) const;
    /// The position (from 1) of the first item whose holding differs from its amount; 0 when all match.
    int SubSame_IDALL_List(const PropItems& items) const;
    bool isEnough_Str(std::string_view name, double amount, int slot) const;
    bool isEnough_ID(int id, double amount, int slot) const;
    bool isEnough_IDAll(const PropItem& item) const;
    /// True at the first short item, after handing it to the callback with `Refused`.
    bool isEnough_IDALL_List(const PropItems& items, const PriceCallback& callback = {}) const;

    /// Pays a price in the game's currencies: all of it, or nothing when an item is short.
    void UseProp(const PropItems& price, const PriceCallback& callback = {});
    /// With an offer id above 0 confirms an offer at once (the caller grants its contents); else `UseProp`.
    void BuyProp(const PropItems& price, int offerId, const PriceCallback& callback = {});

    /// Gives every gun unlimited bullets, as owning the unlimited-bullets boost does.
    void armUnlimitedBullets();

    std::string_view sysType() const override { return "PROP"; }
    void even(const MessageRow& row, int from, const std::any& data) override;
    std::optional<FieldValue> field(std::string_view name) const override;

private:
    ProfileEntry& entryById(int id);
    const ProfileKeyRecord& keyOf(std::string_view name) const;
    void grantFirstRun();

    const DataManager& data_;
    UserManager users_;
    WindowPort* windows_ = nullptr;
    std::map<std::string, int, std::less<>> listStrChangeID_;
};

} // namespace dl
