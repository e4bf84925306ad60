/*
 * Turns level and tuning records into plain structs, reading each value by its field name. The
 * level, burn and endless-goal readers fill their structs by position, so the order of the reads
 * must follow the member order in the header. The general tuning is assigned by name and may be
 * reordered freely.
 */
#include "data/LevelTables.h"

namespace dl {

LevelRecord readLevel(const RecordReader& r) {
    // A level without an AchievementName gets the first medal picture, so the name is filled in
    // even when the table omits it.
    LevelRecord l{r.integer("id"), r.number("levelExp"), r.integer("unlockGun"), r.items("levelReward"),
                  r.optText("AchievementName").value_or("Achi_1.png")};
    // The experience bar of a level runs from 0 to this; an empty bar would fill by itself.
    if (l.levelExp <= 0)
        r.fail("levelExp", "expected more than 0");
    return l;
}

GeneralTuning readGeneralTuning(const RecordReader& r) {
    GeneralTuning t;
    t.armorUnlockLevel = r.integer("armorUnlockLevel");
    t.endlessFreeTimes = r.integer("endlessFreeTimes");
    t.endlessUnlockLevel = r.integer("endlessUnlockLevel");
    t.partnerUnlockLevel = r.integer("partnerUnlockLevel");
    t.endlessRewardDollar = r.number("endlessRewardDollar");
    t.endlessRewardGold = r.number("endlessRewardGold");
    t.lostReward = r.number("lostReward");
    t.superheatValueA = r.number("superheatValueA");
    // The lengths of these three lists are not checked here, so code that indexes them has to
    // check the size.
    t.endlessBuyGold = r.numbers("endlessBuyGold");
    t.combo = r.numbers("combo");
    t.comboHurt = r.numbers("comboHurt");
    return t;
}

BurnTuning readBurnTuning(const RecordReader& r) {
    return {r.number("debuffHurt"), r.number("debuffHurtInterval"), r.number("fireLifeTime")};
}

EndlessGoals readEndlessGoals(const RecordReader& r) {
    return {r.numbers("playTime"), r.number("playTimes"), r.texts("path"), r.texts("name")};
}

} // namespace dl
