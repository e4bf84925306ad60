/*
 * Multiplies slot patterns into dropItemConfig records, one for each allowed pair of group and
 * slot. Shared lists are resolved first, then forGroup() fits the slot definition to the group,
 * and the result is laid over the base record.
 */
#include "bake/tables/TableBakers.h"

namespace bake {

namespace {

// Picks the group's value out of every {"$byGroup": [...]} and turns "slot NN" into the group's own id.
json forGroup(const json& value, std::size_t index, int group, const std::string& record,
              const std::string& field) {
    if (value.is_object() && value.contains("$byGroup")) {
        // The index is the group's position in the pattern, not its number: with groups [3, 7],
        // group 7 takes the second value.
        const json& values = value["$byGroup"];
        if (!values.is_array() || index >= values.size())
            fail("dropItemConfig", record, field,
                 "\"$byGroup\" has no value for group " + std::to_string(group));
        // The chosen value is processed again, so it may itself hold "slot NN" texts or a further
        // choice.
        return forGroup(values[index], index, group, record, field);
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // In group 12, "slot 5" becomes the number 1205.
        if (text.rfind("slot ", 0) == 0)
            return group * 100 + std::stoi(text.substr(5));
        return value;
    }
    if (value.is_object()) {
        json out = json::object();
        for (auto it = value.begin(); it != value.end(); ++it)
            out[it.key()] = forGroup(it.value(), index, group, record, field.empty() ? it.key() : field);
        return out;
    }
    if (value.is_array()) {
        json out = json::array();
        for (const json& item : value)
            out.push_back(forGroup(item, index, group, record, field));
        return out;
    }
    return value;
}

} // namespace

void bakeSceneObjects(const json& source, Modules& out) {
    Expander expander("dropItemConfig", source);
    json modules = expander.modules();
    json records = json::object();
    json base = source.contains("$base") ? expander.resolve(source["$base"], "$base") : json::object();
    for (auto pattern = source["$patterns"].begin(); pattern != source["$patterns"].end(); ++pattern) {
        const json& groups = pattern.value()["groups"];
        for (std::size_t index = 0; index < groups.size(); ++index) {
            int group = groups[index].get<int>();
            for (auto slot = pattern.value()["slots"].begin(); slot != pattern.value()["slots"].end();
                 ++slot) {
                // Slot "03" of group 12 gives id 1203; the leading zero is lost in the conversion.
                std::string id = std::to_string(group * 100 + std::stoi(slot.key()));
                json def = expander.resolve(slot.value(), id);
                // Without "$groups" a slot applies to the whole pattern. Skipping happens before
                // the duplicate check, so two patterns may define the same id if only one of them
                // admits the group.
                if (def.contains("$groups")) {
                    const json& only = def["$groups"];
                    if (std::find(only.begin(), only.end(), json(group)) == only.end())
                        continue;
                    // `only` points into `def`, so the key is erased after the search.
                    def.erase("$groups");
                }
                if (records.contains(id))
                    fail("dropItemConfig", id, "id", "is given by two slot patterns");
                // Only the slot definition passes through forGroup(); "$byGroup" or "slot NN" in
                // the base would stay as written.
                json record = layered(base, forGroup(def, index, group, id, ""));
                record["id"] = std::stoi(id);
                records[id] = record;
            }
        }
    }
    out["hitPolygons"] = modules["hitPolygons"];
    out["partModels"] = modules["partModels"];
    out["dropItemConfig"] = records;
    out["$deadIds"] = source.value("$deadIds", json::array());
}

} // namespace bake
