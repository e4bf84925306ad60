/*
 * Builds the monster records in three passes over one shared `records` object. Pattern stages are
 * composed from variant codes, stages 31 to 100 repeat a pattern with added blood, and the written
 * records come last. The order matters: the second pass reads `patterns` from the first, and the
 * third copies from `records` and replaces entries with the same id. Helmet quads are expanded to
 * one entry per frame at the end.
 */
#include "bake/tables/TableBakers.h"

#include <sstream>

namespace bake {

namespace {

const char* kTable = "monsterConfig";

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// A variant code "2:B4+4": the look and kind, then the helmet quad table, then the helmet level.
json fromCode(const std::string& code, const json& codes, const std::string& record) {
    // The kind ends at the first colon or plus, so "2:B4+4" looks up "2"; a code with neither is
    // looked up whole.
    std::string kind = code.substr(0, code.find_first_of(":+"));
    if (!codes.contains(kind))
        fail(kTable, record, "modelConfig", "unknown variant code \"" + code + "\"");
    json out = codes[kind];
    std::size_t colon = code.find(':'), plus = code.find('+');
    if (colon != std::string::npos) {
        std::string table = "helmet_";
        // In "2:B4+4" the colon is at 1 and the plus at 4, so 2 characters are taken and the table
        // is "helmet_B4". Without a plus, npos takes the rest of the code.
        table.append(code, colon + 1, plus == std::string::npos ? plus : plus - colon - 1);
        out["headHea"] = table;
        // Defaults for a helmet without a level; a plus part below replaces the level.
        out["headMaskLV"] = 0;
        out["headMaskblood"] = 0;
    }
    if (plus != std::string::npos)
        out["headMaskLV"] = std::stoi(code.substr(plus + 1));
    return out;
}

json helmetFrames(const std::string& name, const json& def) {
    int frames = def.at("$frames").get<int>();
    json out = json::array();
    for (int k = 1; k <= frames; ++k) {
        std::string own = "frame" + std::to_string(k);
        // A frame without its own entry uses "quad": 3 frames with only "frame2" given yield quad,
        // frame2, quad. "quad" may be absent when every frame has its own.
        out.push_back(def.contains(own) ? def[own] : def.at("quad"));
    }
    if (out.empty())
        fail("helmetQuads", name, "$frames", "holds no frame");
    return out;
}

} // namespace

void bakeMonsters(const json& source, Modules& out) {
    Expander expander(kTable, source);
    json modules = expander.modules();
    const json base = expander.resolve(source.at("$base"), "$base");
    const json& codes = source.at("codes");
    json records = json::object();

    std::map<int, std::vector<json>> patterns;
    for (auto it = source.at("patternStages").begin(); it != source.at("patternStages").end(); ++it) {
        int stage = std::stoi(it.key());
        const json& def = it.value();
        std::vector<std::string> variants = words(def.at("variants").get<std::string>());
        std::string where = "stage " + it.key();
        std::vector<json> blood = runs(def.at("blood").get<std::string>(), kTable, where, "blood");
        std::vector<json> move = runs(def.at("move").get<std::string>(), kTable, where, "move");
        // All three lists are read with the same index below, so their lengths must agree.
        if (blood.size() != variants.size() || move.size() != variants.size())
            fail(kTable, where, "blood", "gives a value count unlike the variant count");
        for (std::size_t v = 0; v < variants.size(); ++v) {
            // Each stage has a block of ten ids: stage 12, variant 3 is 10123.
            std::string id = std::to_string(10000 + 10 * stage + int(v));
            json r = layered(base, fromCode(variants[v], codes, id));
            r["blood"] = blood[v];
            // A move value such as "1.5/2" gives speed 1.5 and moveRule [2, 0]. The slash also
            // keeps runs() from turning it into a number, which this string read would refuse.
            std::string sm = move[v].get<std::string>();
            std::size_t slash = sm.find('/');
            r["speed"] = json::parse(sm.substr(0, slash));
            r["moveRule"] = {json::parse(sm.substr(slash + 1)), 0};
            // Tested before "all" and the variant's own fields are laid on, so a level set only
            // there does not bring in the stage's helmet blood.
            if (r.value("headMaskLV", 0) > 0) {
                if (!def.contains("headMaskblood"))
                    fail(kTable, id, "headMaskblood", "the stage gives no helmet blood");
                r["headMaskblood"] = def["headMaskblood"];
            }
            if (def.contains("all"))
                r = layered(r, def["all"]);
            std::string own = std::to_string(v);
            // Variant keys count from zero: "v0" belongs to the first code. They are laid on after
            // "all" and so win over it.
            own.insert(own.begin(), 'v');
            if (def.contains(own))
                r = layered(r, def[own]);
            // Set last, so that no override can change the id.
            r["id"] = std::stoi(id);
            patterns[stage].push_back(r);
            records[id] = r;
        }
    }

    const json& surcharge = source.at("surcharge");
    const json& exceptions = source.at("repeatExceptions");
    for (int stage = 31; stage <= 100; ++stage) {
        std::string key = std::to_string(stage);
        // A pattern stage that was not written yields an empty list here, and the count check
        // below then refuses a surcharge that has values.
        const std::vector<json>& pattern = patterns[patternStage(stage)];
        if (!surcharge.contains(key))
            fail(kTable, "stage " + key, "surcharge", "is missing");
        std::vector<json> extra =
            runs(surcharge[key].get<std::string>(), kTable, "stage " + key, "surcharge");
        if (extra.size() != pattern.size())
            fail(kTable, "stage " + key, "surcharge",
                 "gives " + std::to_string(extra.size()) + " values for " + std::to_string(pattern.size()) +
                     " variants");
        for (std::size_t v = 0; v < pattern.size(); ++v) {
            // Works on a copy, since several stages may repeat the same pattern.
            json r = pattern[v];
            std::string id = std::to_string(10000 + 10 * stage + int(v));
            r["id"] = std::stoi(id);
            // The surcharge counts in thousands: blood 500 with a surcharge of 3 becomes 3500.
            r["blood"] = r["blood"].get<int>() + 1000 * extra[v].get<int>();
            if (exceptions.contains(id))
                for (auto e = exceptions[id].begin(); e != exceptions[id].end(); ++e) {
                    // A null in the exceptions removes the field; other values replace it.
                    if (e.value().is_null())
                        r.erase(e.key());
                    else
                        r[e.key()] = e.value();
                }
            records[id] = r;
        }
    }

    std::map<std::string, json> done;
    // Ids are taken in ascending order, so "$like" can reach a lower written id or a record from
    // the passes above.
    for (const std::string& id : orderedKeys(source.at("$records"))) {
        json own = expander.resolve(source["$records"][id], id);
        json r;
        if (own.contains("$like")) {
            // "$like" has to be a number here: the dump of a text keeps its quotes and would match
            // no id.
            std::string other = own["$like"].dump();
            if (!records.contains(other))
                fail(kTable, id, "$like", "names no earlier record " + other);
            // The copied record is already complete, so "$base" and the variant code are not
            // applied again.
            r = records[other];
            own.erase("$like");
        } else {
            r = layered(base, fromCode(own.at("$code").get<std::string>(), codes, id));
            own.erase("$code");
        }
        r = layered(r, own);
        r["id"] = std::stoi(id);
        records[id] = r;
    }

    json helmets = json::object();
    for (auto it = modules["helmetQuads"].begin(); it != modules["helmetQuads"].end(); ++it)
        helmets[it.key()] = helmetFrames(it.key(), it.value());
    out["modelConfig"] = modules["modelConfig"];
    out["helmetQuads"] = helmets;
    out[kTable] = records;
}

} // namespace bake
