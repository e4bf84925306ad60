/*
 * Builds the one table set that the player tests share: the shipped tables from the source
 * directory plus generated stage records.
 */
#include "Fixtures.h"

#include <algorithm>

namespace dl::test {

namespace {

DataManager load() {
    DataManager data(DL_SOURCE_DIR "/content/tables");
    const std::vector<ScoreBand> easy{{70, 100}, {40, 69}, {20, 39}, {1, 19}};
    const std::vector<ScoreBand> hard{{90, 100}, {75, 89}, {40, 74}, {1, 39}};
    StageTables stages;
    for (int id = 0; id <= 100; ++id) {
        bool bonus = id == 2 || id == 6;
        double exp = id == 0 ? 510 : id == 1 ? 700 : 600 + id;
        stages.normal[id] = {id, bonus ? RaidType::Bonus : RaidType::Normal, id % 2 && id != 1 ? hard : easy,
                             exp};
        // The bonus variant sits under 1000 plus the stage id, so stage 2 gets record 1002 and
        // stage 6 gets 1006.
        if (bonus)
            stages.bonus[1000 + id] = {1000 + id, RaidType::Normal, easy, id == 2 ? 1300.0 : 1400.0};
    }
    stages.endless[9001] = {9001, RaidType::Endless, {{16, 30}, {9, 15}, {2, 8}, {1, 2}}, 10};
    data.attachStages(std::move(stages));
    return data;
}

} // namespace

const DataManager& tables() {
    // Loaded on the first call and then shared.
    static const DataManager data = load();
    return data;
}

} // namespace dl::test
