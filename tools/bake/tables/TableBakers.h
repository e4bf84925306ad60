#pragma once
// One expander per compact table source. Each adds the tables it makes to `out`; the checks then look at all
// of them together, since stages name maps and monsters, maps name scene objects, and scene objects monsters.
#include "bake/tables/Compact.h"

namespace bake {

void bakeMaps(const json& source, Modules& out);
void bakeSceneObjects(const json& source, Modules& out);
void bakeMonsters(const json& source, Modules& out);
/// The normal, bonus and endless stage sources, with the wave tables they share.
void bakeStages(const json& normal, const json& bonus, const json& endless, Modules& out);

/// Every rule the tables keep, over every record; throws on the first one broken.
void checkTables(const Modules& tables);

} // namespace bake
