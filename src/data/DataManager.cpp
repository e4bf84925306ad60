/*
 * Loads the configuration in the constructor and throws DataError when it does not hold together,
 * so a finished manager has passed the checks made here. Tables are read first and compared with
 * each other afterwards, because the comparisons need both sides in place. Later, a getter by
 * number throws MissingRecord for an unknown id, while the message and log lookups return null.
 * The stage tables arrive separately through attachStages(); until then the stage getters find no
 * record.
 */
#include "data/DataManager.h"

#include <fmt/format.h>

#include <set>

namespace dl {

namespace {

// A table the game reads records of: a file without any is as broken as one that cannot be read.
template <typename Record>
Table<Record> load(const std::filesystem::path& folder, const char* name,
                   Record (*read)(const RecordReader&)) {
    Table<Record> table = readTable<Record>(folder / (std::string(name) + ".json"), read);
    if (table.empty())
        throw DataError(fmt::format("{}.json: holds no records", name));
    return table;
}

// For a table its readers walk by counting from 1: its ids are exactly 1 to its size.
template <typename Record>
Table<Record> loadNumbered(const std::filesystem::path& folder, const char* name,
                           Record (*read)(const RecordReader&)) {
    Table<Record> table = load(folder, name, read);
    // listLength() stops at the first gap: ids 1, 2 and 4 give a length of 2 against a size of 3,
    // and the error names 3 as missing.
    if (listLength(table) != static_cast<int>(table.size()))
        throw DataError(
            fmt::format("{}.json: records must be numbered from 1 without a gap, and {} is missing", name,
                        listLength(table) + 1));
    return table;
}

// The message is a format string known only at run time, hence fmt::runtime, with the id as its
// argument. The result refers into the table itself, so it lives as long as that record does.
template <typename Record> const Record& find(const Table<Record>& table, int id, const char* message) {
    auto it = table.find(id);
    if (it == table.end())
        throw MissingRecord(fmt::format(fmt::runtime(message), id));
    return it->second;
}

} // namespace

// A throw at any point here leaves no manager behind, so callers never see a half-loaded one.
DataManager::DataManager(const std::filesystem::path& folder) {
    levels_ = loadNumbered(folder, "levels", readLevel);
    // Collects the keys seen so that the loop below can tell which record is absent. Keys other
    // than the three are noted but not read.
    std::set<std::string> tuning;
    forEachRecord(folder / "tuning.json", [&](const std::string& key, const RecordReader& r) {
        if (key == "1")
            general_ = readGeneralTuning(r);
        else if (key == "2")
            burn_ = readBurnTuning(r);
        else if (key == "3")
            endless_ = readEndlessGoals(r);
        tuning.insert(key);
    });
    // Each of the three records feeds its own readers; a missing one would leave them reading zeros.
    for (const char* key : {"1", "2", "3"})
        if (!tuning.count(key))
            throw DataError(fmt::format("tuning.json: record {} is missing", key));
    // load() is used where ids may have gaps, loadNumbered() where readers count from 1. The
    // message and log tables go through neither, so they may be empty without an error from here.
    items_ = load(folder, "items", readItem);
    tips_ = loadNumbered(folder, "tips", readTip);
    achievements_ = loadNumbered(folder, "achievements", readAchievement);
    missions_ = loadNumbered(folder, "missions", readMission);
    loginDays_ = loadNumbered(folder, "login_days", readLoginDay);
    wheels_ = loadNumbered(folder, "prize_wheels", readWheel);
    goldMine_ = loadNumbered(folder, "gold_mine", readGoldMine);
    guns_ = loadNumbered(folder, "guns", readWeapon);
    vehicles_ = loadNumbered(folder, "vehicles", readWeapon);
    armour_ = loadNumbered(folder, "armour", readArmour);
    profileKeys_ = load(folder, "profile_keys", readProfileKey);
    shop_ = loadNumbered(folder, "shop", readShopItem);
    giftBags_ = loadNumbered(folder, "gift_bags", readGiftBag);
    weaponOffers_ = loadNumbered(folder, "weapon_offers", readWeaponOffer);
    prompts_ = load(folder, "prompts", readPrompt);
    windows_ = load(folder, "windows", readWindow);
    messages_ = readTextTable<MessageRow>(folder / "messages.json", readMessage);
    logIds_ = readTextTable<LogIdRecord>(folder / "log_ids.json", readLogId);
    logSlots_ = readTable<LogSlotRecord>(folder / "log_slots.json", readLogSlot);

    // Needs profileKeys_ and the reward tables to be loaded already, as it looks up each prop
    // among the keys.
    checkItems();

    // An unlockGun of 0 means the level unlocks no gun; any other value has to be a gun id.
    for (const auto& [id, level] : levels_)
        if (level.unlockGun != 0 && !guns_.count(level.unlockGun))
            throw DataError(
                fmt::format("levels.json, record {}: unlockGun {} is not a gun", id, level.unlockGun));

    // Guns come in pairs, a class's first gun and the one it evolves into, and the armoury moves a class on
    // by the next id.
    if (guns_.size() % 2)
        throw DataError("guns.json: guns come in pairs, one pair a class");
    // Ids 5 and 6 both give class 3, as (5 + 1) / 2 and (6 + 1) / 2 in whole numbers; 2 - id % 2
    // makes the odd id stage 1 and the even one stage 2. Adding or reordering guns has to keep
    // this pattern.
    for (const auto& [id, gun] : guns_)
        if (gun.weaponClass() != (id + 1) / 2 || gun.type[1] != 2 - id % 2)
            throw DataError(fmt::format("guns.json, record {}: expected class {}, stage {}", id, (id + 1) / 2,
                                        2 - id % 2));

    // The registry's list lengths follow the offer tables' row counts.
    for (const auto& [id, key] : profileKeys_) {
        // Only two keys are tied to a table; for the others rows is 0, which switches the
        // comparison off. The two tables themselves cannot be empty, since loadNumbered() has
        // refused that.
        size_t rows = key.name == "Table_GiftBag"        ? giftBags_.size()
                      : key.name == "Table_WeaponPrompt" ? weaponOffers_.size()
                                                         : 0;
        // A key of kind Tables has as many slots as its initial list has entries; for other kinds
        // the count is in longs.
        size_t length = key.types == KeyKind::Tables ? std::get<std::vector<double>>(key.initNum).size()
                                                     : static_cast<size_t>(key.longs);
        if (rows && rows != length)
            throw DataError(fmt::format("profile_keys.json, record {}: {} has {} slots for {} rows", id,
                                        key.name, length, rows));
    }
}

// Every price, reward and grant must name a registered key, and a slot from 1 when that key is a list.
void DataManager::checkItems() const {
    // The file name and record id serve only the error text, so that a bad entry can be found in
    // the data.
    auto check = [&](const char* file, int id, const PropItems& items) {
        for (const PropItem& item : items) {
            auto key = profileKeys_.find(item.prop);
            if (key == profileKeys_.end())
                throw DataError(
                    fmt::format("{}.json, record {}: prop {} is not a profile key", file, id, item.prop));
            // The slot matters only for a list; for a single-valued key the index is not looked
            // at.
            if (key->second.isList() && item.index < 1)
                throw DataError(fmt::format("{}.json, record {}: {} is a list and needs a slot from 1", file,
                                            id, key->second.name));
        }
    };
    for (const auto& [id, r] : levels_)
        check("levels", id, r.levelReward);
    for (const auto& [id, r] : loginDays_)
        check("login_days", id, r.item);
    // Each wheel prize is a single item, wrapped in a one-element list so that the same check
    // serves it.
    for (const auto& [id, r] : wheels_)
        for (const WheelPrize& p : r.rewardProbability)
            check("prize_wheels", id, {p.prize});
    for (const auto& [id, r] : shop_) {
        check("shop", id, r.Price);
        check("shop", id, r.getProp);
    }
    for (const auto& [id, r] : giftBags_) {
        check("gift_bags", id, r.getProp);
        check("gift_bags", id, r.InitProp);
    }
    for (const auto& [id, r] : weaponOffers_)
        check("weapon_offers", id, r.getProp);
    for (const auto& [id, r] : prompts_) {
        check("prompts", id, r.Price);
        check("prompts", id, r.getProp);
    }
}

void DataManager::attachStages(StageTables stages) {
    // Counts the stages from 1 upward, so stage 0 is left out: ids 0 to 100 give 100, the number
    // of slots the two checkpoint lists must have.
    int count = listLength(stages.normal);
    for (const auto& [id, key] : profileKeys_)
        if ((key.name == "Table_CheckpointMode" || key.name == "Table_CheckpointTime") && key.longs != count)
            throw DataError(fmt::format("profile_keys.json, record {}: {} has {} slots for {} stages", id,
                                        key.name, key.longs, count));
    // Reached only when the lengths agree; a mismatch throws first and leaves the earlier tables
    // in place. Do not hold on to references from the stage getters across this call, as the old
    // records are replaced.
    stages_ = std::move(stages);
}

// This getter and those below differ only in table and message. They return references into the
// manager's own tables, so the manager must outlive their use.
const LevelRecord& DataManager::getLevelID(int level) const {
    return find(levels_, level, "Playlevel[{}] is nil!");
}
const ItemRecord& DataManager::getItemData(int id) const {
    return find(items_, id, "data_itemConfig[id] is nil !");
}
const TipRecord& DataManager::getTipsConfig(int id) const {
    return find(tips_, id, "data_tipsConfig[{}] is nil!");
}
const AchievementRecord& DataManager::getAchievement(int id) const {
    return find(achievements_, id, "data_achievementConfig[{}]");
}
const MissionRecord& DataManager::getMissionConfig(int id) const {
    return find(missions_, id, "data_missionConfig[{}] is nil!");
}
const LoginDayRecord& DataManager::getEveryDayConfig(int day) const {
    return find(loginDays_, day, "data_everydayConfig[{}] is nil");
}
const WheelRecord& DataManager::getLuckWinData(int id) const {
    return find(wheels_, id, "data_luckWinConfig[{}] is nil!");
}
const GoldMineRecord& DataManager::getgoldConfig(int id) const {
    return find(goldMine_, id, "data_goldConfig[{}] is nil");
}
const WeaponRecord& DataManager::getGunData(int id) const {
    return find(guns_, id, "data_gunConfigs[{}] is nil !");
}
const WeaponRecord& DataManager::getAvehicleConfig(int id) const {
    return find(vehicles_, id, " data_Avehicle[{}] is nil");
}
const ArmourRecord& DataManager::getArmorConfigsData(int level) const {
    return find(armour_, level, "data_armorConfigs[{}] is nil");
}
const ProfileKeyRecord& DataManager::getPropConfig(int id) const {
    return find(profileKeys_, id, "PropConfig[{}] is nil");
}
const PromptRecord& DataManager::prompt(int id) const {
    return find(prompts_, id, "data_PromptConfig[{}] is nil");
}
const WindowRecord& DataManager::getUIData(int id) const {
    return find(windows_, id, "data_UI_Configs[{}] is nil !");
}
const StageScoring& DataManager::getRaidData(int id) const {
    return find(stages_.normal, id, "data_raidConfig[{}] is nil !");
}
// The id is looked up as given, with nothing added: the bonus table is keyed by 1000 + stage, so
// stage 3 has to be asked for as 1003.
const StageScoring& DataManager::getJRaidData(int id) const {
    return find(stages_.bonus, id, "data_raid_JConfigs[id] is nil !");
}
const StageScoring& DataManager::getWRaidData(int id) const {
    return find(stages_.endless, id, "data_raid_WConfigs[{}] is nil !");
}

// The map's std::less<> lets a string_view be looked up without building a std::string. The
// pointer stays good for the manager's life, as the table is not changed after loading.
const MessageRow* DataManager::message(std::string_view id) const {
    auto it = messages_.find(id);
    return it == messages_.end() ? nullptr : &it->second;
}

const LogIdRecord* DataManager::logId(std::string_view id) const {
    auto it = logIds_.find(id);
    return it == logIds_.end() ? nullptr : &it->second;
}

// A null result is an ordinary answer here, so callers have to test for it before use.
const LogSlotRecord* DataManager::logSlot(int slot) const {
    auto it = logSlots_.find(slot);
    return it == logSlots_.end() ? nullptr : &it->second;
}

} // namespace dl
