/*
 * Checks the three stage tables against the monster, scene-object and map tables, record by
 * record. checkStages gathers the lookup tables in an Ids, runs checkStage on each record and then
 * pairs the bonus stages with the normal ones. checkStage works out the map for each segment;
 * checkSegment walks the waves and returns a Released tally, which checkKills holds against the
 * kill totals. The code relies on fail not returning: pointers and iterators are dereferenced
 * right after the test that rejects a missing one.
 */
#include "bake/tables/Checks.h"
#include "bake/tables/TableBakers.h"

#include <set>

namespace bake {

namespace {

// Holds references to the tables, keyed by id as decimal text, so the tables must outlive it.
struct Ids {
    const json& monsters;
    const json& objects;
    const json& maps;

    // Gives null for an unknown id and leaves the complaint to the caller, who knows the wave
    // entry; map fails by itself instead.
    const json* monster(int id) const {
        auto it = monsters.find(std::to_string(id));
        return it == monsters.end() ? nullptr : &*it;
    }
    const json* object(int id) const {
        auto it = objects.find(std::to_string(id));
        return it == objects.end() ? nullptr : &*it;
    }
    // The key is the id's JSON text: the number 7 finds the key 7, while a string would keep its
    // quotes and match nothing.
    const json& map(const Rec& r, const char* field, const json& id) const {
        auto it = maps.find(id.dump());
        if (it == maps.end())
            r.fail(field, "names no map " + id.dump());
        return *it;
    }
};

// Monster ids are read as 10000 + 10 * stage + slot, and the integer division drops the slot:
// 10123 gives 123 / 10 = 12.
int monsterStage(int id) {
    // These five ids do not follow that scheme, under which 89912 would give 7991. They count as
    // stage 999, so only a wave table with that stage code may hold them.
    if (id >= 89910 && id <= 89914)
        return 999;
    return (id - 10000) / 10;
}

// What one segment releases, checked entry by entry against the map it is played on.
struct Released {
    int monsters = 0;
    int others = 0;
};

// Each map in maps must suit all the waves: a fixed segment comes with its one map, a continuation
// with a whole set. bossStage confines bosses to the first entry of segment 1, and segmentNumber
// counts from 1.
Released checkSegment(const Rec& r, const json& seg, const std::vector<const json*>& maps, const Ids& ids,
                      bool bossStage, int segmentNumber) {
    std::string where = "times";
    if (!seg.is_array() || seg.empty())
        r.fail(where, "segment " + std::to_string(segmentNumber) + " holds no wave entry");
    Released out;
    int last = 0;
    for (std::size_t k = 0; k < seg.size(); ++k) {
        const json& e = seg[k];
        std::string at = "segment " + std::to_string(segmentNumber) + " entry " + std::to_string(k + 1);
        if (!e.is_array() || e.size() < 3 || !e[0].is_number_integer())
            r.fail(where, at + ": expected [second, wave table, spawn type, spawn points?]");
        int second = e[0].get<int>();
        if (k == 0 && second != 2)
            r.fail(where, at + ": a segment starts at second 2, not " + std::to_string(second));
        // Strictly rising, so seconds 2, 5, 9 pass and 2, 5, 5 fails.
        if (k > 0 && second <= last)
            r.fail(where, at + ": seconds must rise, " + std::to_string(second) + " follows " +
                              std::to_string(last));
        last = second;
        int type = e[2].get<int>();
        if (type < 0 || type > 3)
            r.fail(where, at + ": unknown spawn type " + std::to_string(type));
        std::string name = e[1]["name"];
        // The stage code is what follows the first underscore, less its last two characters: a
        // name ending in _1203 gives 1203, then 12. Monsters in the wave must have this
        // monsterStage; scene objects leave the loop before that test.
        auto code = name.substr(name.find('_') + 1);
        int stageCode = std::stoi(code.substr(0, code.size() - 2));
        int count = 0;
        for (const json& idValue : e[1]["ids"]) {
            int id = idValue.get<int>();
            // Zeros are padding, neither looked up nor counted: ids of 10121, 10122, 0, 0 make a
            // wave of 2, and a wave of zeros alone fails the count below.
            if (id == 0)
                continue;
            ++count;
            // The same split as in checkSceneObject and checkMonster: 90000 is still a monster id,
            // 90001 a scene object.
            if (id > 90000) {
                const json* o = ids.object(id);
                if (!o)
                    r.fail(where, at + ": " + name + " names no scene object " + std::to_string(id));
                int kind = (*o)["dropItemType_All"][0].get<int>();
                if (kind != 43 && kind != 44 && kind != 49)
                    r.fail(where, at + ": " + name + " holds " + std::to_string(id) +
                                      ", which no wave can bring (object kind " + std::to_string(kind) + ")");
                if (kind == 49)
                    for (const json* m : maps)
                        if (!m->contains("TrainSet"))
                            r.fail(where, at + ": a supply train on map " + (*m)["id"].dump() +
                                              ", which has no train track");
                // Tallied apart from monsters, since checkKills accepts no scene objects where a
                // kill total applies.
                ++out.others;
                continue;
            }
            const json* m = ids.monster(id);
            if (!m)
                r.fail(where, at + ": " + name + " names no monster " + std::to_string(id));
            if (monsterStage(id) != stageCode)
                r.fail(where,
                       at + ": " + name + " holds " + std::to_string(id) + ", a monster of another stage");
            int kind = (*m)["monsterType"].get<int>();
            // Type 6 is the flying type, tied to the bird look in checkMonster. It is excluded
            // here, so a flyer that attacks needs neither firstAttackPoint2 nor spawn type 0.
            bool ranged = (*m)["attackType"] != 0 && kind != 6;
            for (const json* map : maps) {
                if (ranged && !map->contains("firstAttackPoint2"))
                    r.fail(where, at + ": ranged monster " + std::to_string(id) + " on map " +
                                      (*map)["id"].dump() + ", which has no ranged attack line");
                // checkMap leaves monsterBorthPoint3 optional, so its presence is tested here, for
                // the maps on which a patroller appears.
                if (kind == 7 && !map->contains("monsterBorthPoint3"))
                    r.fail(where, at + ": patroller " + std::to_string(id) + " on map " +
                                      (*map)["id"].dump() + ", which has no patrol path");
            }
            if (ranged && type != 0)
                r.fail(where, at + ": ranged monster " + std::to_string(id) + " with spawn type " +
                                  std::to_string(type) + "; ranged walkers enter with type 0");
            bool boss = (*m)["boss"] != 0;
            bool opening = segmentNumber == 1 && k == 0;
            if (bossStage && boss && !opening)
                r.fail(where, at + ": boss " + std::to_string(id) + " outside the opening wave");
            ++out.monsters;
        }
        if (count < 1 || count > 6)
            r.fail(where, at + ": a wave holds 1 to 6 ids, " + name + " holds " + std::to_string(count));
        if (e.size() > 3)
            for (const json& p : e[3])
                if (!p.contains("borth_info"))
                    r.fail(where, at + ": a spawn-point entry needs borth_info");
    }
    return out;
}

// The surplus table nests table name, stage id and kind, down to a list of numbers counted from 1.
// A missing level means not listed, so a surplus is refused by default. The contains tests must
// come first, because a const json may not be indexed with an absent key.
bool listed(const json& surplus, const std::string& table, const std::string& id, const char* kind, int n) {
    if (!surplus.contains(table) || !surplus[table].contains(id) || !surplus[table][id].contains(kind))
        return false;
    const json& list = surplus[table][id][kind];
    return std::find(list.begin(), list.end(), json(n)) != list.end();
}

// Too few monsters always fail, as the kill total would be out of reach. For 10 kills, 9 fails, 10
// passes and 12 passes only with surplusAllowed.
void checkKills(const Rec& r, const Released& got, int kills, bool surplusAllowed, const std::string& what) {
    if (got.others > 0)
        r.fail("times", what + " must release monsters only, but brings " + std::to_string(got.others) +
                            " scene objects");
    if (got.monsters < kills || (got.monsters > kills && !surplusAllowed))
        r.fail("times", what + " releases " + std::to_string(got.monsters) +
                            " monsters for a kill total of " + std::to_string(kills));
}

// Indexes the entries without testing their shape, so it must run after checkSegment has walked
// the same segments.
bool wavesHold(const json& segments, int id) {
    for (const json& seg : segments)
        for (const json& e : seg)
            for (const json& v : e[1]["ids"])
                if (v == id)
                    return true;
    return false;
}

void checkStage(const Rec& r, const Ids& ids, const json& surplus) {
    r.needs({"MapID", "winMode", "winModeValue", "raidScore", "raidRewardEXP", "raidRewardDollar",
             "difficulty", "weaponId", "raidInfo", "raidInfo1", "raidInfo2", "times", "nextTarget",
             "NextMapID", "warm"});
    int id = r.integer("id");
    int mode = r.oneOf("winMode", {1, 2, 3});
    int goal = r.integer("winModeValue");
    // Only normal stages from id 1 up must carry raidType; checkStages reads it with a default of
    // 0 for the rest.
    if (r.table() == "raidConfig" && id >= 1)
        r.oneOf("raidType", {1, 2, 4});
    if (r.list("raidScore").size() != 4)
        r.fail("raidScore", "needs four bands");
    const json& reward = r.list("raidRewardDollar");
    if (reward.size() != 2 || reward[0][0] != 1 || reward[1][0] != 2)
        r.fail("raidRewardDollar", "lists the gold entry, then the diamond entry");
    int difficulty = r.integer("difficulty");
    if (difficulty < 1 || difficulty > 5)
        r.fail("difficulty", "runs from 1 to 5");
    const json& gun = r.list("weaponId");
    if (gun.size() != 2 || gun[0] < 1 || gun[0] > 8 || gun[1] < 1 || gun[1] > 4)
        r.fail("weaponId", "expected {gun 1 to 8, level 1 to 4}, found " + gun.dump());
    const json& times = r.list("times", true);
    const json& targets = r.list("nextTarget");
    const json& nextMaps = r.list("NextMapID");
    if (targets.size() != nextMaps.size())
        r.fail("NextMapID", "needs one map per kill total");
    bool endless = r.table() == "raid_WConfig";
    // Two kill totals divide a stage into three segments. Endless stages are exempt and may have
    // more segments than totals.
    if (!endless && targets.size() + 1 != times.size())
        r.fail("nextTarget", "needs one kill total per segment boundary");
    for (std::size_t k = 1; k < targets.size(); ++k)
        if (targets[k] <= targets[k - 1])
            r.fail("nextTarget", "kill totals must rise");
    // Index k holds the map of segment k: MapID first, then one map per kill total.
    std::vector<const json*> segmentMaps = {&ids.map(r, "MapID", r["MapID"])};
    for (const json& m : nextMaps)
        segmentMaps.push_back(&ids.map(r, "NextMapID", m));
    bool boss = mode == 3;
    Released total;
    for (std::size_t k = 0; k < times.size(); ++k) {
        // The clamp matters for endless stages, whose later segments stay on the last map: with 3
        // maps, index 5 uses index 2.
        const json* map = segmentMaps[std::min(k, segmentMaps.size() - 1)];
        Released got = checkSegment(r, times[k], {map}, ids, boss, int(k) + 1);
        total.monsters += got.monsters;
        total.others += got.others;
        if (k < targets.size()) {
            // Kill totals are cumulative, so each segment owes the difference: totals of 10 and 25
            // ask for 10 monsters, then 15. A segment past the last total is not checked here.
            int kills = targets[k].get<int>() - (k == 0 ? 0 : targets[k - 1].get<int>());
            checkKills(r, got, kills, listed(surplus, r.table(), r.id(), "segments", int(k) + 1),
                       "segment " + std::to_string(k + 1));
        }
    }
    // In mode 1 the goal is the exact monster count of all segments together. A surplus listed for
    // one segment still counts towards this sum, and scene objects fail in the last segment too.
    if (mode == 1)
        checkKills(r, total, goal, false, "the stage");
    if (boss) {
        const json& opening = times[0][0];
        // The boss has slot 4 of its stage, and the remainder strips the 1000 that bonus ids add:
        // stages 10 and 1010 both give 10104. checkSegment has already made sure that the opening
        // entry exists and starts at second 2.
        int bossId = 10000 + 10 * (id % 1000) + 4;
        const json* m = ids.monster(bossId);
        if (!m || (*m)["boss"] == 0 || opening[1]["ids"][0] != bossId || opening[1]["ids"][1] != 0)
            r.fail("times",
                   "a boss stage opens at second 2 with its boss " + std::to_string(bossId) + " alone");
    }
    if (r.has("fuben_rand_times_info")) {
        std::vector<const json*> drawnMaps;
        for (const json& c : r["fuben_rand_times_info"])
            drawnMaps.push_back(&ids.map(r, "fuben_rand_times_info", c.at("NextMapID")));
        // Each continuation is tested on the maps of all continuations and on the map of the last
        // segment.
        drawnMaps.push_back(segmentMaps.back());
        int n = 0;
        for (const json& c : r["fuben_rand_times_info"]) {
            ++n;
            if (c.at("times").size() != 1)
                r.fail("fuben_rand_times_info", "a continuation holds exactly one segment");
            // Passing false lifts the boss rule. The kill total here belongs to the continuation
            // alone and is not cumulative.
            Released got = checkSegment(r, c["times"][0], drawnMaps, ids, false, 1);
            checkKills(r, got, c.at("nextTarget").get<int>(),
                       listed(surplus, r.table(), r.id(), "continuations", n),
                       "continuation " + std::to_string(n));
        }
    }
    for (const json& w : r["warm"]) {
        if (!w.is_array() || w.size() != 3)
            r.fail("warm", "expected {second, image, sound}");
        // In mode 2 the goal is a time in seconds: with a goal of 60 a warning at 59 passes and
        // one at 60 fails.
        if (mode == 2 && w[0].get<int>() >= goal)
            r.fail("warm", "a warning at " + w[0].dump() + " s comes after the goal of " +
                               std::to_string(goal) + " s");
    }
    if (r.has("tips_times")) {
        r.needs({"monsterInfoID", "monsterInfoName", "monsterInfo1", "monsterWeaponInfo"});
        int subject = r.integer("monsterInfoID");
        for (const json& seg : r["tips_times"])
            for (const json& tip : seg)
                if (tip[1] != subject)
                    r.fail("tips_times", "introduces " + tip[1].dump() + ", not the card's subject");
        // The subject may come from the waves or from the dropItem list of the first map;
        // continuations and later maps do not count.
        bool fielded = wavesHold(times, subject);
        for (const json& item : (*segmentMaps[0])["dropItem"])
            fielded = fielded || item["res"] == subject;
        if (!fielded)
            r.fail("monsterInfoID",
                   "the card's subject " + std::to_string(subject) + " never comes onto the field");
        if (subject < 90000 && !ids.monster(subject))
            r.fail("monsterInfoID", "names no monster");
    }
}

} // namespace

void checkStages(const Modules& tables) {
    Ids ids{tableOf(tables, "monsterConfig"), tableOf(tables, "dropItemConfig"),
            tableOf(tables, "mapConfig")};
    const json& surplus = tableOf(tables, "$stageSurplus");
    for (const char* name : {"raidConfig", "raid_JConfig", "raid_WConfig"})
        for (auto& [id, record] : tableOf(tables, name).items())
            checkStage(Rec(name, id, record), ids, surplus);
    const json& normal = tableOf(tables, "raidConfig");
    const json& bonus = tableOf(tables, "raid_JConfig");
    // Bonus ids are the normal id plus 1000: stage 12 with raidType 4 needs record 1012. The loop
    // after this one tests the opposite direction, so neither side can stand alone.
    for (auto& [id, record] : normal.items())
        if (record.value("raidType", 0) == 4 && !bonus.contains(std::to_string(1000 + std::stoi(id))))
            fail("raid_JConfig", std::to_string(1000 + std::stoi(id)), "",
                 "bonus stage " + id + " has no record");
    for (auto& [id, record] : bonus.items()) {
        std::string stage = std::to_string(std::stoi(id) - 1000);
        if (!normal.contains(stage) || normal[stage].value("raidType", 0) != 4)
            fail("raid_JConfig", id, "id", "stage " + stage + " is no bonus stage");
    }
}

} // namespace bake
