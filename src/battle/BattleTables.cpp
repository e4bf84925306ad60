/*
 * Loads the four battle tables in parallel and answers lookups by id in them. Optional records
 * come back as null, while a missing map throws.
 */
#include "battle/BattleTables.h"

#include <future>
#include <stdexcept>
#include <string>

namespace dl {
namespace {

template <typename Map> auto* findIn(const Map& map, int id) {
    auto found = map.find(id);
    // The pointer leads into the map itself, so it is good only as long as the tables object lives
    // and the entry stays.
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

BattleTables BattleTables::load(const std::filesystem::path& dataDir) {
    // The four read side by side: they share nothing, and the start waits for the slowest alone.
    auto stages = std::async(std::launch::async, loadStageTables, dataDir);
    auto maps = std::async(std::launch::async, loadMapTables, dataDir);
    auto objects = std::async(std::launch::async, loadSceneObjectTables, dataDir);
    // Read on the calling thread. If it throws, the futures' destructors still wait for the other
    // three reads before the error leaves; an error in one of those is rethrown by its get().
    MonsterTables monsters = loadMonsterTables(dataDir);
    return {stages.get(), maps.get(), std::move(monsters), objects.get()};
}

const StageRecord* BattleTables::stage(int kind, int id) const {
    // Any kind other than 2 or 3 reads the normal table, so 0 does too.
    const auto table = kind == 2   ? StageTableKind::Bonus
                       : kind == 3 ? StageTableKind::Endless
                                   : StageTableKind::Normal;
    return findIn(stages.table(table), id);
}

const MapRecord& BattleTables::map(int id) const {
    if (auto* record = findIn(maps.maps, id))
        return *record;
    throw std::out_of_range("data_mapConfig[id] is nil ! (map " + std::to_string(id) + ")");
}

StageTables BattleTables::scoring() const {
    StageTables out;
    for (const auto& [id, record] : stages.normal)
        out.normal[id] = record.scoring();
    for (const auto& [id, record] : stages.bonus)
        out.bonus[id] = record.scoring();
    for (const auto& [id, record] : stages.endless)
        out.endless[id] = record.scoring();
    return out;
}

const MonsterRecord* BattleTables::monster(int id) const {
    return findIn(monsters.monsters, id);
}

const SceneObjectRecord* BattleTables::object(int id) const {
    return findIn(objects.objects, id);
}

} // namespace dl
