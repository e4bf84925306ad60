/*
 * Builds an achievement or a mission from one record of its table. The braces fill the structs by
 * position, so the reads must keep the order in which the fields are declared.
 */
#include "data/GoalTables.h"

namespace dl {

AchievementRecord readAchievement(const RecordReader& r) {
    return {r.integer("id"),         r.integer("type"), r.number("value"), r.integer("rewardType"),
            r.number("rewardValue"), r.text("name"),    r.text("info"),    r.text("iconPng")};
}

MissionRecord readMission(const RecordReader& r) {
    MissionRecord m{r.integer("id"),          r.integer("Repeat"),  r.integer("type"),
                    r.texts("info"),          r.numbers("value"),   r.integers("rewardType"),
                    r.numbers("rewardValue"), r.integers("opening")};
    // tiers() is the length of value, so an empty list would make a mission without tiers.
    if (m.value.empty())
        r.fail("value", "a mission needs at least one tier");
    return m;
}

} // namespace dl
