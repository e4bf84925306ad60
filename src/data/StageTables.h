#pragma once
// The stage records of the normal (0 to 100), bonus (1000 + stage) and endless (9001) tables: goal, grading,
// rewards, briefing and card texts, stage-map marker, and the timeline of segments and wave entries that the
// battle plays. Points are map coordinates.
#include "data/MapTables.h"
#include "data/StageScoring.h"
#include "data/Types.h"

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dl {

enum class WinMode { Kills = 1, Survival = 2, Bosses = 3 };

/// Puts one monster at a fixed place: the drop height for spawn type 3 (absent: 640) and its own spawn set.
struct SpawnPointEntry {
    std::optional<double> high;
    SpawnSet borth_info;
    double dropHeight() const { return high.value_or(640); }
};

/// One wave entry: at `second` of the segment clock, spawn the wave table's ids in order.
struct WaveEntry {
    int second = 0;
    std::string wave;                         // the wave table's name
    std::vector<int> ids;                     // its non-zero ids; above 90000 a scene object
    std::vector<int> spawnTypes;              // one for all ids, or with spawnTypeList one per id
    bool spawnTypeList = false;               // a list: ids past its end take 0
    std::vector<SpawnPointEntry> spawnPoints; // the k-th id takes entry k, when there is one

    int spawnTypeOf(std::size_t k) const;
    const SpawnPointEntry* spawnPointOf(std::size_t k) const;
};

using StageSegment = std::vector<WaveEntry>;

struct StageWarning {
    int second = 0; // on the stage clock
    std::string image, sound;
};

struct Introduction {
    int second = 0; // on the segment clock
    int id = 0;
};

struct EntryFee {
    int kind = 0; // 0 free, 1 gold, 2 diamonds
    int amount = 0;
};

/// An endless continuation: its segment, how many more kills end it, and the map that follows.
struct Continuation {
    int NextMapID = 0;
    int nextTarget = 0;
    StageSegment segment;
};

struct StageMarker {
    Point emblemOffset;
    Point position;
    int number = 0;
    std::string prefix;
};

struct StageRecord {
    int id = 0;
    int MapID = 0;
    WinMode winMode = WinMode::Kills;
    int winModeValue = 0;
    std::optional<RaidType> raidType;
    std::vector<ScoreBand> raidScore; // s, a, b, c
    double raidRewardEXP = 0;
    PropItems raidRewardDollar; // gold first, then diamonds
    int difficulty = 0;
    std::array<int, 2> weaponId{}; // gun id, level
    std::string raidInfo, raidInfo1, raidInfo2;
    int monsterInfoID = 0; // 0: no card
    std::string monsterInfoName, monsterInfo1, monsterWeaponInfo;
    int GlobalType = 0;
    bool isShowFlyObjTips = false;
    std::optional<StageMarker> mainPonit;
    std::vector<StageSegment> times;
    std::vector<int> nextTarget, NextMapID;
    std::vector<StageWarning> warm;
    std::vector<std::vector<Introduction>> tips_times; // empty: no introduction
    std::vector<EntryFee> pay;
    std::vector<Continuation> fuben_rand_times_info;

    StageScoring scoring() const;
};

template <typename Record> using StageTable = std::map<int, Record>;

/// The battle's table kinds.
enum class StageTableKind { Normal = 1, Bonus = 2, Endless = 3 };

/// The table a config id is read from: 9001 the endless one, any other id above 1000 the bonus one, the rest
/// the normal one.
StageTableKind stageTableOf(int configId);

struct StageRecords {
    StageTable<StageRecord> normal, bonus, endless;

    const StageTable<StageRecord>& table(StageTableKind kind) const;
    /// The record of a config id, or null.
    const StageRecord* find(int configId) const;
};

/// Reads raidConfig.json, raid_JConfig.json and raid_WConfig.json from the baked data folder.
StageRecords loadStageTables(const std::filesystem::path& dataDir);

} // namespace dl
