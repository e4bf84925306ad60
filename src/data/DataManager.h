#pragma once
// Owns every configuration table, loaded once from the baked data folder and never changed afterwards. A
// lookup by id of a record that does not exist is a programming error and throws with the table's own
// message.
#include "data/GoalTables.h"
#include "data/ItemTables.h"
#include "data/LevelTables.h"
#include "data/MessageTable.h"
#include "data/OfferTables.h"
#include "data/ProfileKeyTable.h"
#include "data/RewardTables.h"
#include "data/StageScoring.h"
#include "data/WeaponTables.h"
#include "data/WindowTable.h"

#include <filesystem>
#include <map>
#include <stdexcept>

namespace dl {

/// Thrown by a by-id getter whose record does not exist.
class MissingRecord : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <typename Record> using Table = std::map<int, Record>;

/// The normal (ids 0 to 100), bonus (1000 + stage) and endless (9001) stage tables.
struct StageTables {
    Table<StageScoring> normal, bonus, endless;
};

class DataManager {
public:
    /// Loads every table from `folder` (the baked data folder, or the table sources in tests).
    explicit DataManager(const std::filesystem::path& folder);

    // Stage, map, scene-object and monster tables come from their own loaders and are attached here.
    void attachStages(StageTables stages);

    const LevelRecord& getLevelID(int level) const;
    const Table<LevelRecord>& getAllPlaylevel() const { return levels_; }
    const GeneralTuning& generalTuning() const { return general_; }
    const BurnTuning& burnTuning() const { return burn_; }
    const EndlessGoals& endlessGoals() const { return endless_; }

    const ItemRecord& getItemData(int id) const;
    const Table<ItemRecord>& getAllItemData() const { return items_; }
    const TipRecord& getTipsConfig(int id) const;
    const Table<TipRecord>& getAlltipsConfig() const { return tips_; }

    const AchievementRecord& getAchievement(int id) const;
    const Table<AchievementRecord>& getAllAchievementData() const { return achievements_; }
    const MissionRecord& getMissionConfig(int id) const;
    const Table<MissionRecord>& getAllMissionConfig() const { return missions_; }

    const LoginDayRecord& getEveryDayConfig(int day) const;
    const Table<LoginDayRecord>& getAllEveryDayConfig() const { return loginDays_; }
    const WheelRecord& getLuckWinData(int id) const;
    const Table<WheelRecord>& getAllLuckWinData() const { return wheels_; }
    const GoldMineRecord& getgoldConfig(int id) const;
    const Table<GoldMineRecord>& getAllgoldConfig() const { return goldMine_; }

    const WeaponRecord& getGunData(int id) const;
    const Table<WeaponRecord>& getAllGunData() const { return guns_; }
    const WeaponRecord& getAvehicleConfig(int id) const;
    const Table<WeaponRecord>& getAllAvehicleConfig() const { return vehicles_; }
    const ArmourRecord& getArmorConfigsData(int level) const;
    const Table<ArmourRecord>& getAllArmorConfidData() const { return armour_; }

    const ProfileKeyRecord& getPropConfig(int id) const;
    const Table<ProfileKeyRecord>& getAllPropConfig() const { return profileKeys_; }

    /// Readers index these directly; a missing row is theirs to handle.
    const Table<ShopRecord>& shopConfig() const { return shop_; }
    const Table<GiftBagRecord>& GiftBagConfig() const { return giftBags_; }
    const Table<WeaponOfferRecord>& WeaponPrompt() const { return weaponOffers_; }
    const PromptRecord& prompt(int id) const;
    const Table<PromptRecord>& PromptConfig() const { return prompts_; }

    const WindowRecord& getUIData(int id) const;
    const Table<WindowRecord>& getAllUIData() const { return windows_; }

    /// The message table, by message id; absent when the id has no row.
    const MessageRow* message(std::string_view id) const;
    /// The event log's ids and slots; absent when not configured.
    const LogIdRecord* logId(std::string_view id) const;
    const LogSlotRecord* logSlot(int slot) const;

    const StageScoring& getRaidData(int id) const;
    const StageScoring& getJRaidData(int id) const;
    const StageScoring& getWRaidData(int id) const;
    const Table<StageScoring>& getAllRaidData() const { return stages_.normal; }
    const Table<StageScoring>& getAllJRaidData() const { return stages_.bonus; }
    const Table<StageScoring>& getAllWRaidData() const { return stages_.endless; }

private:
    void checkItems() const;

    Table<LevelRecord> levels_;
    GeneralTuning general_;
    BurnTuning burn_;
    EndlessGoals endless_;
    Table<ItemRecord> items_;
    Table<TipRecord> tips_;
    Table<AchievementRecord> achievements_;
    Table<MissionRecord> missions_;
    Table<LoginDayRecord> loginDays_;
    Table<WheelRecord> wheels_;
    Table<GoldMineRecord> goldMine_;
    Table<WeaponRecord> guns_, vehicles_;
    Table<ArmourRecord> armour_;
    Table<ProfileKeyRecord> profileKeys_;
    Table<ShopRecord> shop_;
    Table<GiftBagRecord> giftBags_;
    Table<WeaponOfferRecord> weaponOffers_;
    Table<PromptRecord> prompts_;
    Table<WindowRecord> windows_;
    std::map<std::string, MessageRow, std::less<>> messages_;
    std::map<std::string, LogIdRecord, std::less<>> logIds_;
    Table<LogSlotRecord> logSlots_;
    StageTables stages_;
};

/// The number of records numbered from 1 upward without a gap: the length of a table's list part.
template <typename Record> int listLength(const Table<Record>& table) {
    int n = 0;
    while (table.count(n + 1))
        ++n;
    return n;
}

} // namespace dl
