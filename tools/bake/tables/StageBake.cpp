/*
 * Bakes the normal, bonus and endless stage tables, turning short wave notations into timelines of
 * monster ids. WavePool maps a wave-table name to its ids, and StageBaker asks it for each
 * timeline entry it builds. The order in run() is essential: stages 0 to 30 are written out, 31 to
 * 100 reuse those definitions with shifted codes, and the bonus and endless stages then read the
 * finished normal records. Names and counts that do not fit stop the bake with an error.
 */
#include "bake/tables/TableBakers.h"

#include <regex>
#include <set>
#include <sstream>

namespace bake {

namespace {

struct WaveName {
    int size = 0;
    int code = 0;
    std::string number;
};

// The last two digits are always the number and the digits before them the code: "M4_3112" is size
// 4, code 31, number "12". The number stays text so that the zero in "01" survives when the name
// is rebuilt.
std::optional<WaveName> parseWaveName(const std::string& name) {
    static const std::regex pattern("M([1-8])_([0-9]+)([0-9][0-9])");
    std::smatch m;
    if (!std::regex_match(name, m, pattern))
        return std::nullopt;
    return WaveName{std::stoi(m[1]), std::stoi(m[2]), m[3]};
}

std::string waveName(int size, int code, const std::string& number) {
    std::string out = "M";
    out += std::to_string(size);
    out += '_';
    out += std::to_string(code);
    out += number;
    return out;
}

std::vector<int> intRuns(const std::string& text, const std::string& table, const std::string& record,
                         const std::string& field) {
    std::vector<int> out;
    for (const json& v : runs(text, table, record, field)) {
        // runs() also yields fractions and words, which are refused here.
        if (!v.is_number_integer())
            fail(table, record, field, "expected whole numbers in \"" + text + "\"");
        out.push_back(v.get<int>());
    }
    return out;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// The wave tables every stage module shares, and those of the repeated stages, derived from their pattern
// stage's tables variant by variant (scene objects move to the groups of the repeat's range of stages).
class WavePool {
public:
    explicit WavePool(const json& source) {
        for (auto it = source.begin(); it != source.end(); ++it) {
            auto name = parseWaveName(it.key());
            if (!name)
                fail("waves", it.key(), "", "is not a wave-table name M<size>_<stage><number>");
            std::string text = it.value().get<std::string>();
            std::vector<int> values;
            // The a/b form names two ids and lets the size choose their order: "ab 3 5" at size 4
            // gives 3 5 5 3.
            if (text.rfind("ab ", 0) == 0) {
                std::vector<int> ab = intRuns(text.substr(3), "waves", it.key(), "");
                if (ab.size() != 2)
                    fail("waves", it.key(), "", "the a/b rule needs two ids");
                static const char* shapes[] = {"", "a", "ab", "aba", "abba", "abbba", "aabbaa"};
                for (const char* c = shapes[name->size]; *c; ++c)
                    values.push_back(*c == 'a' ? ab[0] : ab[1]);
            } else {
                values = intRuns(text, "waves", it.key(), "");
            }
            // Ids below 10 are short for a variant of the table's own stage: 3 under code 12
            // becomes 10123, and under code 999 it becomes 89913. Larger ids are kept. This runs
            // after the a/b expansion, so both forms may use short ids.
            for (int& v : values)
                if (v < 10)
                    v = name->code == 999 ? 89910 + v : 10000 + 10 * name->code + v;
            // The size in the name is a promise that later code relies on when it counts kills or
            // changes sizes.
            if (int(values.size()) != name->size)
                fail("waves", it.key(), "",
                     "holds " + std::to_string(values.size()) + " ids, not " + std::to_string(name->size));
            tables_[it.key()] = values;
        }
    }

    // Written tables win; a missing one for codes 31 to 100 is derived from its pattern stage and
    // then remembered. References handed out earlier stay valid, because std::map does not move
    // its entries when others are added.
    const std::vector<int>& ids(const std::string& name, const std::string& table,
                                const std::string& record) {
        if (auto it = tables_.find(name); it != tables_.end())
            return it->second;
        auto parsed = parseWaveName(name);
        if (!parsed || parsed->code <= 30 || parsed->code > 100)
            fail(table, record, "times", "names no wave table " + name);
        int base = patternStage(parsed->code);
        int shift = parsed->code - base;
        // Asks for the table of the same size and number under the pattern stage. If that one is
        // not written either, the error names the pattern's table.
        const std::vector<int>& from = ids(waveName(parsed->size, base, parsed->number), table, record);
        std::vector<int> out;
        for (int id : from) {
            if (id > 90000) {
                // Codes 31 to 60 are cycle 1, 61 to 90 cycle 2 and 91 to 100 cycle 3, which move
                // the id by 600, 1200 and 1600.
                int cycle = (parsed->code - 1) / 30; // 1 to 3
                out.push_back(id + (cycle == 3 ? 1600 : 600 * cycle));
            } else {
                // Monster ids have ten places per stage, so a shift of 30 stages turns 10013 into
                // 10313.
                out.push_back(id + 10 * shift);
            }
        }
        return tables_[name] = out;
    }

private:
    std::map<std::string, std::vector<int>> tables_;
};

class StageBaker {
public:
    // Holds references, so the three sources must outlive the baker. The wave pool is filled here,
    // which means a bad wave table fails before the first stage is built.
    StageBaker(const json& normal, const json& bonus, const json& endless)
        : normal_(normal), bonus_(bonus), endless_(endless), pool_(normal.at("waves")),
          lists_("raidConfig", normal) {}

    void run(Modules& out) {
        json records = json::object();
        for (int stage = 0; stage <= 30; ++stage)
            records[std::to_string(stage)] = baseStage(stage);
        for (int stage = 31; stage <= 100; ++stage)
            records[std::to_string(stage)] = repeat(stage, records);
        json bonusRecords = json::object();
        // Bonus records exist only for normal stages of raidType 4; stage 25 would become "1025".
        for (int stage = 0; stage <= 100; ++stage)
            if (records[std::to_string(stage)]["raidType"] == 4)
                bonusRecords[std::to_string(1000 + stage)] = bonusStage(stage, records);
        // A difference for a stage that is not a bonus stage would otherwise be ignored without
        // notice.
        if (bonus_.contains("differences"))
            for (auto it = bonus_["differences"].begin(); it != bonus_["differences"].end(); ++it)
                if (!bonusRecords.contains(it.key()))
                    fail("raid_JConfig", it.key(), "", "is no bonus stage");
        out["raidConfig"] = records;
        out["raid_JConfig"] = bonusRecords;
        if (endless_.is_object())
            out["raid_WConfig"] = endlessStages(records);
        out["$stageSurplus"] = surplus();
    }

private:
    // Wave entries as the game reads them: [second, {name, ids}, spawn type, spawn-point list?].
    json entry(int second, const std::string& name, int type, const json& points, const std::string& table,
               const std::string& record) {
        // Takes a copy, so the padding below does not reach the pool's table.
        std::vector<int> ids = pool_.ids(name, table, record);
        // Fills up with zeros to 8 ids. Wave names allow sizes up to 8, so nothing is cut off.
        ids.resize(8, 0);
        json e = {second, {{"name", name}, {"ids", ids}}, type};
        // The points are wrapped in one more array and the element is left out when there are
        // none. Code that rebuilds an entry therefore tests for a size above 3 and reads e[3][0].
        if (!points.is_null())
            e.push_back(json::array({points}));
        return e;
    }

    std::string fullName(const std::string& name, int code) {
        auto parsed = parseWaveName(name);
        if (parsed && name.size() > 5)
            return name;
        // A five-character name lacks the code, which is inserted after the underscore: "M4_12"
        // with code 31 becomes "M4_3112".
        if (name.size() == 5 && name[0] == 'M' && name[2] == '_')
            return name.substr(0, 3) + std::to_string(code) + name.substr(3);
        return name;
    }

    json segment(const json& def, int code, const std::string& table, const std::string& record) {
        std::vector<int> at = intRuns(def.at("at").get<std::string>(), table, record, "times");
        std::vector<std::string> waves = words(def.at("waves").get<std::string>());
        std::vector<int> types = intRuns(def.at("types").get<std::string>(), table, record, "times");
        // Seconds, waves and spawn types are parallel lists read with one index below.
        if (waves.size() != at.size() || types.size() != at.size())
            fail(table, record, "times",
                 "a segment gives " + std::to_string(at.size()) + " seconds, " +
                     std::to_string(waves.size()) + " wave tables and " + std::to_string(types.size()) +
                     " spawn types");
        json points = def.value("points", json::object());
        json out = json::array();
        for (std::size_t k = 0; k < at.size(); ++k) {
            // Points are keyed by the entry's position counted from 1, so "2" belongs to the
            // second entry. An "@name" is looked up in the normal source's lists, even for endless
            // segments.
            json p = points.contains(std::to_string(k + 1))
                         ? lists_.resolve(points[std::to_string(k + 1)], record)
                         : json();
            out.push_back(entry(at[k], fullName(waves[k], code), types[k], p, table, record));
        }
        return out;
    }

    json times(const json& defs, int stage, int shift, const std::string& table, const std::string& record) {
        json out = json::array();
        for (const json& def : defs)
            out.push_back(segment(def, def.value("code", stage) + shift, table, record));
        return out;
    }

    std::string goalLine(const json& r) {
        const json& texts = normal_.at("texts");
        int mode = r.at("winMode").get<int>(), type = r.at("raidType").get<int>();
        // The bonus type is tested first and overrides the win mode; modes other than 1 and 3 get
        // the survival text.
        std::string line = type == 4   ? texts.at("bonus").get<std::string>()
                           : mode == 1 ? texts.at("kill").get<std::string>()
                           : mode == 3 ? texts.at("boss").get<std::string>()
                                       : texts.at("survival").get<std::string>();
        return replaceAll(line, "{winModeValue}", std::to_string(r.at("winModeValue").get<int>()));
    }

    static std::string replaceAll(std::string text, const std::string& key, const std::string& value) {
        // The search restarts at the beginning after each replacement, so the value must not
        // contain the key.
        for (std::size_t at; (at = text.find(key)) != std::string::npos;)
            text.replace(at, key.size(), value);
        return text;
    }

    // The fields that follow from the stage number: title, recommended gun and marker.
    void numbered(json& r, int stage) {
        const json& rep = normal_.at("repeats");
        std::string record = std::to_string(stage);
        r["id"] = stage;
        // Stage 0 is shown as 999.
        r["raidInfo"] = replaceAll(normal_.at("texts").at("raidInfo").get<std::string>(), "{stage}",
                                   std::to_string(stage == 0 ? 999 : stage));
        std::vector<std::string> guns = words(rep.at("weaponId").get<std::string>());
        std::vector<std::string> markers = words(rep.at("markerX").get<std::string>());
        std::vector<int> areas =
            intRuns(rep.at("area").get<std::string>(), "raidConfig", record, "mainPonit");
        // The lists are indexed directly by stage from 0 to 100, hence exactly 101 values.
        if (guns.size() != 101 || markers.size() != 101 || areas.size() != 101)
            fail("raidConfig", "repeats", "", "weaponId, markerX and area need one value per stage 0 to 100");
        const std::string& gun = guns[stage];
        // "12/7" gives [12, 7]. Without a slash both parts read the whole text, so "12" gives [12,
        // 12].
        r["weaponId"] = {std::stoi(gun.substr(0, gun.find('/'))), std::stoi(gun.substr(gun.find('/') + 1))};
        const std::string& x = markers[stage];
        // A trailing star selects the lower marker position: "350*" gives [350, 170], while "350"
        // gives [350, 440].
        bool low = x.back() == '*';
        int number = rep.at("markerNumber").value(record, 0);
        r["mainPonit"] = {{0, 0},
                          {std::stoi(low ? x.substr(0, x.size() - 1) : x), low ? 170 : 440},
                          number,
                          "Area_" + std::to_string(areas[stage]) + "_00"};
        // The reward is looked up by raidType, with 300 when the type is not listed. Only the
        // second value of the first reward entry is replaced.
        std::string gold = std::to_string(r.at("raidType").get<int>());
        r["raidRewardDollar"][0][1] = normal_.at("raidRewardGold").value(gold, 300);
    }

    json warnings(const json& seconds) {
        json out = json::array();
        for (const json& s : seconds)
            out.push_back({s, "warning.png", "warning.mp3"});
        return out;
    }

    // The record as written (lists resolved, base applied), before timelines and numbered fields.
    json def(int stage) {
        std::string id = std::to_string(stage);
        const json& raw = normal_.at("$records");
        if (!raw.contains(id))
            fail("raidConfig", id, "", "stages 0 to 30 must all be written out");
        // Both sides are resolved before layering, so the stage's fields replace whole fields of
        // the base.
        return layered(lists_.resolve(normal_.value("$base", json::object()), id),
                       lists_.resolve(raw[id], id));
    }

    // Expects "times" still in its written form and replaces it with the expanded timeline, so it
    // can run only once on a record. The goal line and the numbered fields need winMode and
    // raidType to be present already.
    json finish(json r, int stage, int code, const std::string& table) {
        std::string record = std::to_string(stage);
        r["times"] = times(r.at("times"), code, 0, table, record);
        r["warm"] = warnings(r.value("warm", json::array()));
        r["raidInfo1"] = goalLine(r);
        numbered(r, stage);
        return r;
    }

    json baseStage(int stage) {
        json r = def(stage);
        // Stage 0 uses wave code 999, so its short name "M4_01" means "M4_99901".
        return finish(r, stage, stage == 0 ? 999 : stage, "raidConfig");
    }

    // Starts again from the pattern stage's written definition, not from its finished record,
    // because the wave names have to be expanded with the shifted code.
    json repeat(int stage, const json& records) {
        int base = patternStage(stage);
        json r = def(base);
        std::string record = std::to_string(stage);
        int shift = stage - base;
        r.erase("tips_times");
        const json& rep = normal_.at("repeats");
        for (const json& blank : rep.at("blankCards"))
            if (blank == stage) {
                r["monsterInfoName"] = "";
                r["monsterWeaponInfo"] = "";
                r["monsterInfo1"] = " ";
            }
        json timeline = times(r.at("times"), base, shift, "raidConfig", record);
        // Each key is a run text of stage numbers. Changes are applied one after another to the
        // same timeline, so a later one sees the result of an earlier one.
        for (auto it = rep.at("changes").begin(); it != rep.at("changes").end(); ++it)
            for (int s : intRuns(it.key(), "raidConfig", "repeats", "changes"))
                if (s == stage)
                    for (const json& change : it.value())
                        applyChange(timeline, change, stage, record);
        (void)records;
        // finish() would expand the definitions again without the shift. It gets an empty list
        // instead, and the prepared timeline is put in afterwards.
        r["times"] = json::array();
        json done = finish(r, stage, stage, "raidConfig");
        done["times"] = timeline;
        return done;
    }

    void applyChange(json& timeline, const json& change, int stage, const std::string& record) {
        // Segments are counted from 1, and a change without "segment" goes to the first.
        json& seg = timeline.at(change.value("segment", 1) - 1);
        bool found = false;
        for (json& e : seg) {
            int second = e[0].get<int>();
            std::string name = e[1]["name"];
            // A change with "from" resizes waves between two seconds, both included; otherwise it
            // addresses the entries at exactly the second "at".
            if (change.contains("from")) {
                if (second < change["from"].get<int>() || second > change["to"].get<int>())
                    continue;
                auto parsed = parseWaveName(name);
                // The name always parses here, since entry() accepts only names the pool could
                // read.
                std::string from = std::to_string(parsed->size);
                if (!change["grow"].contains(from))
                    continue;
                found = true;
                // With "grow" {"4": 6}, "M4_3112" becomes "M6_3112". The second, spawn type and
                // points are carried over, while the ids are fetched anew.
                json fresh =
                    entry(second, waveName(change["grow"][from].get<int>(), parsed->code, parsed->number),
                          e[2].get<int>(), e.size() > 3 ? e[3][0] : json(), "raidConfig", record);
                e = fresh;
                continue;
            }
            if (second != change.at("at").get<int>())
                continue;
            found = true;
            // The wave is replaced first because this rebuilds the whole entry; a type or second
            // set earlier would be lost.
            if (change.contains("wave"))
                e = entry(second, fullName(change["wave"].get<std::string>(), stage), e[2].get<int>(),
                          e.size() > 3 ? e[3][0] : json(), "raidConfig", record);
            if (change.contains("type"))
                e[2] = change["type"];
            if (change.contains("points") && e.size() > 3)
                e.erase(3);
            // Entries are not sorted again, and a later change has to address this one by its new
            // second.
            if (change.contains("second"))
                e[0] = change["second"];
        }
        // A change that matches nothing is an error, so changes cannot silently go stale when the
        // pattern stage is edited.
        if (!found)
            fail("raidConfig", record, "times", "a listed change finds no entry: " + change.dump());
    }

    json bonusStage(int stage, const json& records) {
        std::string id = std::to_string(1000 + stage);
        json r = records[std::to_string(stage)];
        r["id"] = 1000 + stage;
        static const json none = json::object();
        Expander lists("raid_JConfig", bonus_.is_object() ? bonus_ : none);
        if (bonus_.is_object() && bonus_.contains("differences") && bonus_["differences"].contains(id))
            r = layered(r, lists.resolve(bonus_["differences"][id], id));
        return r;
    }

    // Segment 1 of a normal stage, with wave tables swapped and entries added.
    json replay(const json& def, const json& records, const std::string& record) {
        int stage = def.at("replay").get<int>();
        // A copy, so swapping and appending leave the normal stage untouched.
        json seg = records.at(std::to_string(stage)).at("times").at(0);
        if (def.contains("swap"))
            for (json& e : seg) {
                std::string name = e[1]["name"];
                if (def["swap"].contains(name))
                    e = entry(e[0], def["swap"][name].get<std::string>(), e[2],
                              e.size() > 3 ? e[3][0] : json(), "raid_WConfig", record);
            }
        if (def.contains("then"))
            for (const json& e : segment(def["then"], stage, "raid_WConfig", record))
                seg.push_back(e);
        return seg;
    }

    // Entries every few seconds from second 2, taking the listed tables in turn, until the kills are met.
    json fill(const json& def, const std::string& record) {
        int code = def.at("code").get<int>(), left = def.at("kills").get<int>();
        int every = def.value("every", 3);
        std::vector<std::string> names;
        for (const std::string& w : words(def.at("fill").get<std::string>()))
            names.push_back(fullName(w, code));
        json seg = json::array();
        // With sizes 4 and 6 in turn, 18 kills and the default step, seconds 2, 5 and 8 release 4,
        // 6 and 4. At second 11 the turn's size 6 exceeds the 4 left, so the size 4 table is used
        // and the total is met exactly.
        for (std::size_t turn = 0, second = 2; left > 0; ++turn, second += every) {
            std::string pick = names[turn % names.size()];
            int size = parseWaveName(pick)->size;
            if (size > left) {
                pick.clear();
                size = 0;
                // Looks for the largest listed table that still fits; on equal sizes the first one
                // listed stays.
                for (const std::string& n : names)
                    if (int s = parseWaveName(n)->size; s <= left && s > size)
                        pick = n, size = s;
                if (pick.empty())
                    fail("raid_WConfig", record, "times",
                         "no listed wave table fits the last " + std::to_string(left) + " kills");
            }
            seg.push_back(entry(int(second), pick, 0, json(), "raid_WConfig", record));
            left -= size;
        }
        return seg;
    }

    json endlessSegments(const json& defs, const json& records, const std::string& record) {
        json out = json::array();
        for (const json& def : defs) {
            // "replay" is tested before "fill". A plain segment must give its own "code" here, as
            // an endless record has no stage number to fall back on.
            if (def.contains("replay"))
                out.push_back(replay(def, records, record));
            else if (def.contains("fill"))
                out.push_back(fill(def, record));
            else
                out.push_back(segment(def, def.at("code").get<int>(), "raid_WConfig", record));
        }
        return out;
    }

    json endlessStages(const json& records) {
        json out = json::object();
        for (auto it = endless_.at("$records").begin(); it != endless_.at("$records").end(); ++it) {
            // Taken as written: no base is laid under it and only the parts rebuilt below are
            // expanded.
            json r = it.value();
            r["id"] = std::stoi(it.key());
            r["times"] = endlessSegments(r.at("times"), records, it.key());
            r["warm"] = warnings(r.value("warm", json::array()));
            // These timelines accept the same segment forms as the main one and may replay the
            // same normal stages.
            for (json& c : r["fuben_rand_times_info"])
                c["times"] = endlessSegments(c.at("times"), records, it.key());
            out[it.key()] = r;
        }
        return out;
    }

    // Segments allowed to release more monsters than their kill total.
    json surplus() {
        json out = json::object();
        // Normal entries are wrapped in a "segments" object, while the endless value below is
        // passed on unchanged.
        for (auto it = normal_.at("repeats").at("surplus").begin();
             it != normal_.at("repeats").at("surplus").end(); ++it)
            out["raidConfig"][it.key()] = {{"segments", it.value()}};
        if (endless_.is_object() && endless_.contains("surplus"))
            out["raid_WConfig"]["9001"] = endless_["surplus"];
        return out;
    }

    const json& normal_;
    const json& bonus_;
    const json& endless_;
    WavePool pool_;
    Expander lists_;
};

} // namespace

void bakeStages(const json& normal, const json& bonus, const json& endless, Modules& out) {
    StageBaker(normal, bonus, endless).run(out);
}

} // namespace bake
