#pragma once
// The tables a battle reads: stages, maps, monsters and scene objects, loaded once and shared read-only.
#include "data/DataManager.h"
#include "data/MapTables.h"
#include "data/MonsterTables.h"
#include "data/SceneObjectTables.h"
#include "data/StageTables.h"

#include <filesystem>

namespace dl {

struct BattleTables {
    StageRecords stages;
    MapTables maps;
    MonsterTables monsters;
    SceneObjectTables objects;

    /// Reads them from the baked data folder; a broken table throws DataError naming it.
    static BattleTables load(const std::filesystem::path& dataDir);

    /// The stage record of a table kind (1 normal, 2 bonus, 3 endless), or null.
    const StageRecord* stage(int kind, int id) const;
    /// A map record; throws naming the id when there is none.
    const MapRecord& map(int id) const;
    const MonsterRecord* monster(int id) const;
    const SceneObjectRecord* object(int id) const;
    /// What the stage run scores each stage by.
    StageTables scoring() const;
};

} // namespace dl
