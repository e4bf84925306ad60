/*
 * Loads each .json file of the source folder into a map keyed by file stem, turns the documents
 * into tables in one shared map, checks that map as a whole and then writes it out. Map, drop item
 * and monster documents go to their own bakers, compact ones through the expander, and the rest
 * are copied as they stand. Stages are baked after the loop, once the other sources have filled
 * the map. Writing starts only after the checks return, so a fault thrown there leaves the output
 * folder as it was.
 */
#include "bake/tables/Tables.h"

#include "bake/tables/TableBakers.h"

#include <fstream>
#include <set>

namespace bake {

namespace {

json readSource(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        fail(file.stem().string(), "", "", "cannot be read");
    try {
        return json::parse(in);
    } catch (const json::parse_error& e) {
        fail(file.stem().string(), "", "", std::string("is not valid JSON: ") + e.what());
    }
}

bool isCompact(const json& doc) {
    for (const char* key : {"$lists", "$base", "$records", "$modules"})
        if (doc.contains(key))
            return true;
    return false;
}

// One object, a record a line, in id order; written beside the target and renamed over it.
void writeTable(const std::filesystem::path& dir, const std::string& name, const json& table) {
    std::filesystem::path target = dir / (name + ".json");
    std::filesystem::path temp = dir / (name + ".json.tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            fail(name, "", "", "cannot write " + temp.string());
        out << "{";
        bool first = true;
        for (const std::string& key : orderedKeys(table)) {
            // The separator goes before each record, so none trails the last one; an empty table
            // comes out as "{", a newline and "}".
            out << (first ? "\n" : ",\n") << json(key).dump() << ": " << table[key].dump();
            first = false;
        }
        out << "\n}\n";
        if (!out)
            fail(name, "", "", "cannot write " + temp.string());
    }
    // The inner scope has closed the stream by now, and both paths share a folder, so the rename
    // never has to cross file systems.
    std::filesystem::rename(temp, target);
}

} // namespace

void bakeTables(const std::filesystem::path& tablesDir, const std::filesystem::path& outDataDir) {
    // Sorted by name, so the baking order does not depend on the order in which the folder is
    // listed.
    std::map<std::string, json> sources;
    for (const auto& entry : std::filesystem::directory_iterator(tablesDir))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            sources[entry.path().stem().string()] = readSource(entry.path());

    Modules tables;
    const std::set<std::string> stageSources = {"raidConfig", "raid_JConfig", "raid_WConfig"};
    for (const auto& [name, doc] : sources) {
        if (name == "mapConfig")
            bakeMaps(doc, tables);
        else if (name == "dropItemConfig")
            bakeSceneObjects(doc, tables);
        else if (name == "monsterConfig")
            bakeMonsters(doc, tables);
        else if (stageSources.count(name))
            continue;
        else if (isCompact(doc)) {
            Expander expander(name, doc);
            tables[name] = expander.records();
            json modules = expander.modules();
            for (auto it = modules.begin(); it != modules.end(); ++it)
                tables[it.key()] = it.value();
        } else {
            tables[name] = doc;
        }
    }
    // Without raidConfig the other two stage sources are ignored; with it, a missing one is passed
    // as a null document.
    if (sources.count("raidConfig"))
        bakeStages(sources["raidConfig"], sources.count("raid_JConfig") ? sources["raid_JConfig"] : json(),
                   sources.count("raid_WConfig") ? sources["raid_WConfig"] : json(), tables);

    // Tables whose name starts with '$' are still in the map for the checks, though the loop below
    // leaves them unwritten.
    checkTables(tables);

    std::filesystem::create_directories(outDataDir);
    for (const auto& [name, table] : tables)
        if (name.front() != '$')
            writeTable(outDataDir, name, table);
}

} // namespace bake
