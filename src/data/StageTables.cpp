/*
 * Turns the three stage JSON files into StageRecord tables and looks records up by config id.
 * loadStageTables runs readStages once per file; that calls readStage for each record, which hands
 * each segment to readSegment. Malformed input is reported through the reader's fail, so the code
 * that plays a stage can rely on the shapes checked here. After loading, stageTableOf picks the
 * table for an id, and find returns a pointer into it.
 */
#include "data/StageTables.h"

#include "data/RecordReader.h"

#include <nlohmann/json.hpp>

#include <future>

namespace dl {

// Without a list, the single type serves each k; with one, k picks its own. Type 3 alone gives 3
// for k = 5, while the list {3, 1} gives 1 for k = 1 and 0 for k = 2.
int WaveEntry::spawnTypeOf(std::size_t k) const {
    if (!spawnTypeList)
        return spawnTypes.empty() ? 0 : spawnTypes.front();
    return k < spawnTypes.size() ? spawnTypes[k] : 0;
}

// The pointer refers into this entry's vector, so it lasts only as long as the entry and its
// spawnPoints stay unchanged. Null means this id has no place of its own.
const SpawnPointEntry* WaveEntry::spawnPointOf(std::size_t k) const {
    return k < spawnPoints.size() ? &spawnPoints[k] : nullptr;
}

// A record without a raidType is scored as Normal. The bands are copied, so the result doesn't
// depend on the record's lifetime.
StageScoring StageRecord::scoring() const {
    return {id, raidType.value_or(RaidType::Normal), raidScore, raidRewardEXP};
}

namespace {

using nlohmann::json;

StageSegment readSegment(const RecordReader& r, const json& seg) {
    StageSegment out;
    if (!seg.is_array())
        r.fail("times", "a segment is a list of wave entries");
    for (const json& e : seg) {
        if (!e.is_array() || e.size() < 2)
            r.fail("times", "expected [second, wave table, spawn type?, spawn points?], found " + e.dump());
        WaveEntry w;
        w.second = e[0].get<int>();
        w.wave = e[1].at("name").get<std::string>();
        // Zero ids are dropped before anything is indexed, so k in spawnTypeOf and spawnPointOf
        // counts the remaining ids: {5, 0, 7} becomes {5, 7}, and 7 has k = 1.
        for (int id : e[1].at("ids").get<std::vector<int>>())
            if (id != 0)
                w.ids.push_back(id);
        // The third element may be a list, a single number, or null or absent. The flag keeps a
        // one-element list apart from a single number: both store one type, but only the number
        // applies to later ids too.
        if (e.size() > 2 && e[2].is_array()) {
            w.spawnTypes = e[2].get<std::vector<int>>();
            w.spawnTypeList = true;
        } else if (e.size() > 2 && !e[2].is_null()) {
            w.spawnTypes = {e[2].get<int>()};
        }
        if (e.size() > 3)
            for (const json& p : e[3]) {
                RecordReader point(p, "spawn-point entry");
                RecordReader set = point.child("borth_info");
                w.spawnPoints.push_back(
                    {point.optNumber("high"), {set.number("scale"), set.points("BorthPoint")}});
            }
        out.push_back(std::move(w));
    }
    return out;
}

StageRecord readStage(const RecordReader& r) {
    StageRecord s;
    s.id = r.integer("id");
    s.MapID = r.integer("MapID");
    int mode = r.integer("winMode");
    // The range is checked before the cast, since static_cast would accept a number that names no
    // enumerator.
    if (mode < 1 || mode > 3)
        r.fail("winMode", "has the unknown value " + std::to_string(mode));
    s.winMode = static_cast<WinMode>(mode);
    s.winModeValue = r.integer("winModeValue");
    if (auto type = r.optInteger("raidType")) {
        if (*type < 1 || *type > 4)
            r.fail("raidType", "has the unknown value " + std::to_string(*type));
        s.raidType = static_cast<RaidType>(*type);
    }
    for (const std::vector<double>& band : r.rows("raidScore")) {
        if (band.size() != 2)
            r.fail("raidScore", "a band is {lowest, highest}");
        s.raidScore.push_back({band[0], band[1]});
    }
    s.raidRewardEXP = r.number("raidRewardEXP");
    s.raidRewardDollar = r.items("raidRewardDollar");
    s.difficulty = r.integer("difficulty");
    std::vector<int> gun = r.integers("weaponId");
    if (gun.size() != 2)
        r.fail("weaponId", "expected {gun id, level}");
    s.weaponId = {gun[0], gun[1]};
    s.raidInfo = r.text("raidInfo");
    s.raidInfo1 = r.text("raidInfo1");
    s.raidInfo2 = r.text("raidInfo2");
    s.monsterInfoID = r.optInteger("monsterInfoID").value_or(0);
    s.monsterInfoName = r.optText("monsterInfoName").value_or("");
    s.monsterInfo1 = r.optText("monsterInfo1").value_or("");
    s.monsterWeaponInfo = r.optText("monsterWeaponInfo").value_or("");
    s.GlobalType = r.optInteger("GlobalType").value_or(0);
    // The has test comes first so that an absent key reads as false without asking flag for it.
    s.isShowFlyObjTips = r.has("isShowFlyObjTips") && r.flag("isShowFlyObjTips");
    if (r.has("mainPonit")) {
        const json& m = r.raw()["mainPonit"];
        if (!m.is_array() || m.size() != 4)
            r.fail("mainPonit", "expected {emblem offset, position, number, prefix}");
        s.mainPonit = StageMarker{{m[0][0].get<double>(), m[0][1].get<double>()},
                                  {m[1][0].get<double>(), m[1][1].get<double>()},
                                  m[2].get<int>(),
                                  m[3].get<std::string>()};
    }
    for (const json& seg : r.raw().at("times"))
        s.times.push_back(readSegment(r, seg));
    // An empty timeline is refused here, so a loaded stage has at least one segment.
    if (s.times.empty())
        r.fail("times", "holds no segment");
    s.nextTarget = r.integers("nextTarget");
    s.NextMapID = r.integers("NextMapID");
    for (const RecordReader& w : r.elements("warm")) {
        const json& v = w.raw();
        s.warm.push_back({v.at(0).get<int>(), v.at(1).get<std::string>(), v.at(2).get<std::string>()});
    }
    if (r.has("tips_times"))
        for (const json& seg : r.raw()["tips_times"]) {
            std::vector<Introduction> intros;
            for (const json& tip : seg)
                intros.push_back({tip.at(0).get<int>(), tip.at(1).get<int>()});
            s.tips_times.push_back(std::move(intros));
        }
    // The rows arrive as doubles and are cut to whole numbers. A row with fewer than two values
    // makes at() throw.
    if (r.has("pay"))
        for (const std::vector<double>& fee : r.rows("pay"))
            s.pay.push_back({static_cast<int>(fee.at(0)), static_cast<int>(fee.at(1))});
    if (r.has("fuben_rand_times_info"))
        for (const RecordReader& c : r.elements("fuben_rand_times_info")) {
            const json& segs = c.raw().at("times");
            // Continuation has room for a single segment, so a longer list can't be stored and is
            // refused rather than shortened.
            if (segs.size() != 1)
                c.fail("times", "a continuation holds exactly one segment");
            s.fuben_rand_times_info.push_back(
                {c.integer("NextMapID"), c.integer("nextTarget"), readSegment(c, segs.at(0))});
        }
    return s;
}

StageTable<StageRecord> readStages(const std::filesystem::path& file) {
    StageTable<StageRecord> table;
    forEachRecord(file, [&](const std::string& key, const RecordReader& r) {
        StageRecord s = readStage(r);
        // The id becomes the map key, so it must spell the same as the JSON key: id 7 under "7"
        // passes, under "07" it fails.
        if (std::to_string(s.id) != key)
            r.fail("id", "does not match the record's key");
        table.emplace(s.id, std::move(s));
    });
    return table;
}

} // namespace

StageTableKind stageTableOf(int configId) {
    constexpr int kEndless = 9001, kBonusOffset = 1000;
    // 9001 is also above 1000, so it has to be tested first. The bonus test is strict: 1001 is a
    // bonus id, 1000 still a normal one.
    return configId == kEndless      ? StageTableKind::Endless
           : configId > kBonusOffset ? StageTableKind::Bonus
                                     : StageTableKind::Normal;
}

const StageTable<StageRecord>& StageRecords::table(StageTableKind kind) const {
    return kind == StageTableKind::Endless ? endless : kind == StageTableKind::Bonus ? bonus : normal;
}

const StageRecord* StageRecords::find(int configId) const {
    const auto& records = table(stageTableOf(configId));
    auto it = records.find(configId);
    return it == records.end() ? nullptr : &it->second;
}

StageRecords loadStageTables(const std::filesystem::path& dataDir) {
    // The normal stages are the largest table: the other two are read beside it.
    auto bonus = std::async(std::launch::async, readStages, dataDir / "raid_JConfig.json");
    auto endless = std::async(std::launch::async, readStages, dataDir / "raid_WConfig.json");
    auto normal = readStages(dataDir / "raidConfig.json");
    // get() waits for each reader and rethrows what it threw. Should the normal table throw first,
    // the futures' destructors still wait for both readers before the exception leaves. The order
    // here must follow the members of StageRecords.
    return {std::move(normal), bonus.get(), endless.get()};
}

} // namespace dl
