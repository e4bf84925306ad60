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

/// The stage of the first cycle whose waves and monsters stage `stage` repeats: 1-30 stand for themselves,
/// 31-90 repeat them in two cycles, and 91-100 repeat 11-20.
inline int patternStage(int stage) {
    if (stage <= 30)
        return stage;
    if (stage <= 60)
        return stage - 30;
    if (stage <= 90)
        return stage - 60;
    return stage - 80;
}

/// Every rule the tables keep, over every record; throws on the first one broken.
void checkTables(const Modules& tables);

} // namespace bake
