/*
 * Reads and changes profile keys by name or by config id, and checks and charges prices. init
 * registers the config's keys with the user manager and builds the map from name to id that later
 * lookups use. The id forms turn an id into a name and the item forms go through the id forms, so
 * every addition ends in AddProp_str and every subtraction in SubProp_Str. Values change in memory
 * first, and setKey or SilentSave follows as a separate step.
 */
#include "player/PropManager.h"

#include "platform/Log.h"
#include "player/ProfileRepair.h"

#include <fmt/format.h>
#include <stdexcept>

namespace dl {

namespace {

constexpr int kGunCount = 8;

std::string describe(const ProfileValue& v) {
    if (const double* d = std::get_if<double>(&v))
        return fmt::format("{}", *d);
    if (const bool* b = std::get_if<bool>(&v))
        return *b ? "true" : "false";
    return fmt::format("{{{}}}", UserManager::listText(*std::get<ProfileList>(v)));
}

/// The slot of a list, grown with zeros when it lies past the end.
double& slotRef(std::vector<double>& list, int slot) {
    // Slot 0 would wrap around to a huge index below, so it is refused here.
    if (slot < 1)
        throw std::logic_error(fmt::format("list slot {} (slots count from 1)", slot));
    // Asking for slot 5 of a three-slot list adds two zeros. Growing can move the elements, so a
    // reference from an earlier call must not be kept.
    if (static_cast<size_t>(slot) > list.size())
        list.resize(static_cast<size_t>(slot), 0.0);
    return list[static_cast<size_t>(slot) - 1];
}

} // namespace

PropManager::PropManager(const DataManager& data, SaveStore& store) : data_(data), users_(store) {
}

// Registration comes first because the first-run grant and the repair both look entries up by
// name. When Create answers true the function returns at once; otherwise the loaded values are
// repaired before anything else reads them.
bool PropManager::init() {
    for (const auto& [id, key] : data_.getAllPropConfig()) {
        users_.Registered(key);
        listStrChangeID_.insert_or_assign(key.name, id);
    }
    if (users_.Create([this] { grantFirstRun(); }))
        return true;
    for (const std::string& line : repairProfile(users_, data_))
        logWarning("the save held a value the game cannot use; repaired {}", line);
    return false;
}

// The rewards of level 1 are set, not added, so they replace the defaults of those slots.
void PropManager::grantFirstRun() {
    for (const PropItem& item : data_.getLevelID(1).levelReward)
        SavePropItem_Id(item);
}

// The map is filled in init, so a lookup before that throws just as an unknown name does.
const ProfileKeyRecord& PropManager::keyOf(std::string_view name) const {
    auto it = listStrChangeID_.find(name);
    if (it == listStrChangeID_.end())
        throw std::logic_error(fmt::format("危险错误未注册的ID:{}", name));
    return data_.getPropConfig(it->second);
}

const std::string& PropManager::nameOf(int id) const {
    return data_.getPropConfig(id).name;
}

ProfileEntry& PropManager::entryById(int id) {
    return users_.entry(nameOf(id));
}

const ProfileValue& PropManager::getlistdata_str(std::string_view name) const {
    return users_.entry(name).data;
}
const ProfileValue& PropManager::getlistdata(int id) const {
    return getlistdata_str(nameOf(id));
}

// Asking for a key of another kind is a programming error and throws; nothing is converted.
double PropManager::number(std::string_view name) const {
    const ProfileValue& v = getlistdata_str(name);
    if (!std::holds_alternative<double>(v))
        throw std::logic_error(fmt::format("{} is not a number key", name));
    return std::get<double>(v);
}

bool PropManager::flag(std::string_view name) const {
    const ProfileValue& v = getlistdata_str(name);
    if (!std::holds_alternative<bool>(v))
        throw std::logic_error(fmt::format("{} is not a bool key", name));
    return std::get<bool>(v);
}

// Hands out the profile's own list. Writing through it changes the profile at once, but the caller
// still has to save the key.
const ProfileList& PropManager::list(std::string_view name) const {
    const ProfileValue& v = getlistdata_str(name);
    if (!std::holds_alternative<ProfileList>(v))
        throw std::logic_error(fmt::format("{} is not a list key", name));
    return std::get<ProfileList>(v);
}

// Accepts every kind of key, which lets the price checks treat them alike: a list gives the slot,
// or 0 past its end, a flag gives 1 or 0, and a number ignores the slot.
double PropManager::slot(std::string_view name, int slot) const {
    const ProfileValue& v = getlistdata_str(name);
    if (const auto* l = std::get_if<ProfileList>(&v))
        return slotOf(**l, slot);
    if (const bool* b = std::get_if<bool>(&v))
        return *b ? 1 : 0;
    return std::get<double>(v);
}

const ProfileValue& PropManager::SaveProp_str(std::string_view name, ProfileValue value) {
    ProfileEntry& e = users_.entry(name);
    // The value must be of the same kind as the one held. Letting a number replace a list would
    // make later list calls for that key throw.
    if (e.data.index() != value.index())
        throw std::logic_error(fmt::format("{} cannot hold {}", name, describe(value)));
    users_.SilentSave(name, std::move(value));
    return e.data;
}

const ProfileValue& PropManager::SaveProp_Id(int id, double value, int slot) {
    const ProfileValue& result = NoSaveProp_strId(id, value, slot);
    users_.setKey(nameOf(id));
    return result;
}

// Works on list keys only, since list throws for the others; a slot past the end is added.
const ProfileList& PropManager::SaveProp_str_id(std::string_view name, double value, int slot) {
    const ProfileList& l = list(name);
    slotRef(*l, slot) = value;
    users_.setKey(name);
    return l;
}

// The held kind decides the meaning: a list sets one slot, a flag becomes true for any value but
// 0, and a number is replaced whatever the slot. Storing is left to the caller, as SaveProp_Id
// does with setKey.
const ProfileValue& PropManager::NoSaveProp_str(std::string_view name, double value, int slot) {
    ProfileEntry& e = users_.entry(name);
    if (auto* l = std::get_if<ProfileList>(&e.data))
        slotRef(**l, slot) = value;
    else if (std::holds_alternative<bool>(e.data))
        e.data = value != 0;
    else
        e.data = value;
    return e.data;
}

const ProfileValue& PropManager::NoSaveProp_strId(int id, double value, int slot) {
    return NoSaveProp_str(nameOf(id), value, slot);
}

void PropManager::SavePropItem_Id(const PropItem& item) {
    SaveProp_Id(item.prop, item.amount, item.index);
}

void PropManager::SavePropItem_Id_List(const PropItems& items) {
    for (const PropItem& item : items)
        SavePropItem_Id(item);
}

void PropManager::AllSaveProp() {
    for (const auto& [name, id] : listStrChangeID_)
        users_.setKey(name);
}

// Adds to one slot or to a number and holds the result at the key's upper limit. With a limit of
// 99, adding 10 to 95 leaves 99. There is no lower limit, so a negative amount can bring the value
// below zero.
const ProfileValue& PropManager::AddProp_str(std::string_view name, double amount, int slot, bool noSave) {
    ProfileEntry& e = users_.entry(name);
    const ProfileKeyRecord& key = keyOf(name);
    if (auto* l = std::get_if<ProfileList>(&e.data)) {
        double& v = slotRef(**l, slot);
        v += amount;
        // Slots beyond the limit list have no cap.
        if (static_cast<size_t>(slot) <= key.MaxLimitValue.size())
            v = std::min(v, key.MaxLimitValue[static_cast<size_t>(slot) - 1]);
    } else if (double* d = std::get_if<double>(&e.data)) {
        *d += amount;
        // For a number key, a first limit of 0 means there is no cap.
        if (!key.MaxLimitValue.empty() && key.MaxLimitValue.front() != 0)
            *d = std::min(*d, key.MaxLimitValue.front());
    } else {
        throw std::logic_error(fmt::format("cannot add to the bool key {}", name));
    }
    // With noSave the sum stays in memory only, until some other call stores the key.
    if (noSave) {
        logDebug("增加文本不存储结果：{} {}", name, describe(e.data));
    } else {
        users_.setKey(name);
        logDebug("增加文本存储结果：{} {}", name, describe(e.data));
    }
    // However the unlimited-bullets boost is obtained, owning it arms every gun, as buying it in the loadout
    // does.
    if (name == "Table_Prop" && slot == static_cast<int>(Boost::UnlimitedBullets) && amount > 0)
        armUnlimitedBullets();
    return e.data;
}

void PropManager::armUnlimitedBullets() {
    const ProfileList& flags = list("GunUnlimitedBullet");
    // slotRef lengthens a short list, so all eight guns end up with a flag.
    for (int gun = 1; gun <= kGunCount; ++gun)
        slotRef(*flags, gun) = 1;
    SaveProp_str("GunUnlimitedBullet", flags);
}

const ProfileValue& PropManager::AddProp(int id, double amount, int slot) {
    return AddProp_str(nameOf(id), amount, slot);
}

void PropManager::AddPropItem(const PropItem& item) {
    AddProp(item.prop, item.amount, item.index);
}

// The callback runs once, after the last item, and also for an empty list.
void PropManager::AddProp_ALLList(const PropItems& items, const std::function<void(Result)>& callback) {
    for (const PropItem& item : items)
        AddPropItem(item);
    if (callback)
        callback(Result::Done);
}

// Takes the amount without looking at the holding, so the result can fall below zero; UseProp
// checks the price before it gets here.
const ProfileValue& PropManager::SubProp_Str(std::string_view name, double amount, int slot) {
    logDebug("扣除道具:{} {} {}", name, amount, slot);
    ProfileEntry& e = users_.entry(name);
    if (auto* l = std::get_if<ProfileList>(&e.data))
        slotRef(**l, slot) -= amount;
    else if (double* d = std::get_if<double>(&e.data))
        *d -= amount;
    else
        throw std::logic_error(fmt::format("cannot subtract from the bool key {}", name));
    users_.setKey(name);
    return e.data;
}

const ProfileValue& PropManager::SubProp_ID(int id, double amount, int slot) {
    return SubProp_Str(nameOf(id), amount, slot);
}

void PropManager::SubProp_IDALL(const PropItem& item) {
    SubProp_ID(item.prop, item.amount, item.index);
}

void PropManager::SubProp_IDALL_List(const PropItems& items) {
    for (const PropItem& item : items)
        SubProp_IDALL(item);
}

// Answers true when the holding differs from the amount. The comparison is exact, fractions
// included.
bool PropManager::isSame_Str(std::string_view name, double amount, int slot) const {
    double holding = this->slot(name, slot);
    if (holding == amount)
        return false;
    logDebug("道具数量不相同:{} {} {} {}", name, amount, slot, holding);
    return true;
}

bool PropManager::isSame_IDAll(const PropItem& item) const {
    return isSame_Str(nameOf(item.prop), item.amount, item.index);
}

// Gives the position, counted from 1, of the first item whose holding differs, or 0 when all match
// or the list is empty.
int PropManager::SubSame_IDALL_List(const PropItems& items) const {
    for (size_t i = 0; i < items.size(); ++i) {
        logDebug("PropManager:SubSame_IDALL_List2:{}", items.size());
        if (isSame_IDAll(items[i]))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

// True means the holding falls short: 80 asked with 50 held gives true, while 50 asked with 50
// held gives false.
bool PropManager::isEnough_Str(std::string_view name, double amount, int slot) const {
    double holding = this->slot(name, slot);
    if (amount <= holding)
        return false;
    logDebug("道具不足:{} {} {} {}", name, amount, slot, holding);
    return true;
}

bool PropManager::isEnough_ID(int id, double amount, int slot) const {
    return isEnough_Str(nameOf(id), amount, slot);
}

bool PropManager::isEnough_IDAll(const PropItem& item) const {
    return isEnough_ID(item.prop, item.amount, item.index);
}

// Stops at the first item that falls short and passes that item to the callback with Refused. When
// nothing is missing it answers false and leaves the callback alone.
bool PropManager::isEnough_IDALL_List(const PropItems& items, const PriceCallback& callback) const {
    for (const PropItem& item : items) {
        if (isEnough_IDAll(item)) {
            if (callback)
                callback(Result::Refused, item);
            return true;
        }
    }
    return false;
}

void PropManager::UseProp(const PropItems& price, const PriceCallback& callback) {
    // The whole price is checked before anything is taken, so a refusal leaves the profile
    // untouched. The check has already reported the refusal, so calling back here would report it
    // twice.
    if (isEnough_IDALL_List(price, callback))
        return;
    SubProp_IDALL_List(price);
    if (callback)
        callback(Result::Done, std::nullopt);
}

void PropManager::BuyProp(const PropItems& price, int offerId, const PriceCallback& callback) {
    logDebug("PropManager:BuyProp:{}", offerId);
    if (offerId > 0) {
        if (callback)
            callback(Result::Done, std::nullopt);
        return;
    }
    logDebug("游戏币支付方式");
    UseProp(price, callback);
}

// Passes this object as the source from which the window reads its fields.
void PropManager::even(const MessageRow& row, int from, const std::any&) {
    if (row.UIevenType == "PROP_Update" && windows_)
        windows_->updateWindow(from, *this);
}

std::optional<FieldValue> PropManager::field(std::string_view name) const {
    // Unknown names get an empty answer instead of reaching entry, and firstOpen is withheld from
    // windows although it may be registered.
    if (!users_.isRegistered(name) || name == "firstOpen")
        return std::nullopt;
    return std::visit([](const auto& v) -> FieldValue { return v; }, users_.entry(name).data);
}

} // namespace dl
