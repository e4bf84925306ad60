/*
 * Tests the rules that PlayManager applies to the profile: endless rewards, the wheel pool, daily
 * resets, free digs, achievements and missions. The tests write a state into the profile through
 * PropManager, call one rule, and read the changed slots back; the rules get their input from the
 * profile, the tables and an injected clock. Slots, stages, guns and missions count from 1, while
 * the vectors written here count from 0.
 */
#include "Fixtures.h"
#include "player/PlayManager.h"

#include <gtest/gtest.h>

using namespace dl;
using namespace dl::test;

namespace {

struct Progression : ::testing::Test {
    MemoryStore store;
    PropManager props{tables(), store};
    RecordingWindows windows;
    // One hour into day 20000, counted in days of 86400 seconds. Adding a multiple of 86400 moves
    // the day and keeps the hour.
    std::int64_t clock = 20000 * 86400LL + 3600;
    std::unique_ptr<PlayManager> play;

    // The profile is initialised before PlayManager is built on it, so the rules find the default
    // lists in place.
    void SetUp() override {
        props.init();
        play = std::make_unique<PlayManager>(tables(), props, windows, [this] { return clock; });
    }
    // Replaces the whole list, its length included, and saves it. A list reference taken earlier
    // should not be expected to follow.
    void setList(const char* name, std::vector<double> slots) {
        props.SaveProp_str(name, makeList(std::move(slots)));
    }
    std::vector<double> list(const char* name) const { return *props.list(name); }
    double at(const char* name, int slot) const { return props.slot(name, slot); }
};

} // namespace

TEST_F(Progression, EndlessRewards) {
    struct Case {
        double best, runs;
        std::vector<double> unlimited;
        double noReload;
    } cases[] = {
        {499, 49, {0, 0, 0, 0, 0, 0, 0, 0}, 1}, // slot 2 keeps its first-run 1 unlock; the count stays 0
        {2000, 49, {1, 1, 1, 1, 1, 1, 0, 0}, 1},
        {3000, 50, {1, 1, 1, 1, 1, 1, 1, 1}, 1},
    };
    for (const Case& c : cases) {
        // The cases share one profile, so the rewards of the case before are cleared first.
        // Table_Propunlock is not cleared, which is why its slot 2 reads 1 throughout.
        setList("GunUnlimitedBullet", std::vector<double>(8, 0));
        setList("Table_Prop", std::vector<double>(6, 0));
        props.SaveProp_str("Label_MaxHistoryTime", c.best);
        props.SaveProp_str("int_Endless_Times", c.runs);
        play->setGunLessButtles();
        // A best of 499 arms no gun, 2000 arms the first six and 3000 arms all eight.
        EXPECT_EQ(list("GunUnlimitedBullet"), c.unlimited) << c.best;
        EXPECT_EQ(at("Table_Propunlock", 2), c.noReload);
        // This reward depends on the number of runs, not on the best result: 49 runs give nothing
        // and 50 give one.
        EXPECT_EQ(at("Table_Prop", 2), c.runs >= 50 ? 1 : 0);
    }
}

TEST_F(Progression, OwnedGunsLeaveTheWheelPool) {
    // Guns 1, 4 and 8 have a level above 0 and so count as owned.
    setList("Table_Gunlevel", {2, 0, 0, 1, 0, 0, 0, 1, 0, 0});
    play->setLuckID();
    EXPECT_EQ(list("LuckID"), (std::vector<double>{2, 3, 4, 6, 7, 8, 9}));
    // A second call must change nothing, since the owned guns are already out of the pool.
    play->setLuckID();
    EXPECT_EQ(list("LuckID"), (std::vector<double>{2, 3, 4, 6, 7, 8, 9}));
    // Gives the position in the pool counted from 1: gun 3 stands second. Gun 1 has left the pool,
    // so the answer is 0.
    EXPECT_EQ(play->returnLuckNum(3), 2);
    EXPECT_EQ(play->returnLuckNum(1), 0);
}

TEST_F(Progression, DailyMissionsResetOnANewDay) {
    play->setTaskLevel(); // the first run only stores the day
    EXPECT_EQ(props.number("int_Daily_Time"), 20000);
    // Tier 3 and counter 7 are what no reset would write, so an untouched slot can be told from a
    // reset one.
    setList("Table_DailyTaskLevel", std::vector<double>(16, 3));
    setList("Table_DailyTaskNum", std::vector<double>(16, 7));
    props.SaveProp_str("int_Day_Endless_Times", 4.0);
    play->setTaskLevel(); // same day
    EXPECT_EQ(at("Table_DailyTaskLevel", 1), 3);

    clock += 86400;
    play->setTaskLevel();
    for (int i = 1; i <= 16; ++i) {
        // Repeating missions go back to tier 1 with counter 0; the others keep their progress
        // across days.
        bool repeats = tables().getMissionConfig(i).Repeat == 1;
        EXPECT_EQ(at("Table_DailyTaskLevel", i), repeats ? 1 : 3) << "mission " << i;
        EXPECT_EQ(at("Table_DailyTaskNum", i), repeats ? 0 : 7) << "mission " << i;
    }
    EXPECT_EQ(props.number("int_Day_Endless_Times"), 0);
    EXPECT_EQ(props.number("int_Daily_Time"), 20001);
}

TEST_F(Progression, DailyLoginWaitsForAnUntakenReward) {
    play->setDailyLogin();
    EXPECT_EQ(props.number("int_DailyLogin_Time"), 20000);
    clock += 5 * 86400;
    play->setDailyLogin(); // not taken yet: nothing resets
    // The stored day stays at 20000 although five days have passed. Moving it on would lose the
    // reward that is still waiting.
    EXPECT_EQ(props.number("int_DailyLogin_Time"), 20000);
    props.SaveProp_str("int_DailyLogin_Get", 1.0);
    play->setDailyLogin();
    EXPECT_EQ(props.number("int_DailyLogin_Get"), 0);
    // Once the reward is taken, the next call clears the flag and jumps straight to today, 20005,
    // without going through the days between.
    EXPECT_EQ(props.number("int_DailyLogin_Time"), 20005);
}

TEST_F(Progression, FreeGoldMineDigs) {
    // Every five cleared stages earn one dig, and a dig is enabled while fewer were used than
    // earned. With 9 cleared one is earned and one is used, so none is left; with 10 cleared two
    // are earned and one remains.
    struct Case {
        int cleared;
        double used;
        double enabled;
    } cases[] = {{4, 0, 0}, {5, 0, 1}, {9, 1, 0}, {10, 1, 1}};
    for (const Case& c : cases) {
        std::vector<double> modes(100, 2);
        // A stage counts as cleared at mode 3, so the first c.cleared entries are raised from 2.
        std::fill(modes.begin(), modes.begin() + c.cleared, 3);
        setList("Table_CheckpointMode", modes);
        props.SaveProp_str("GoldStone_Free", c.used);
        // Cleared for each case, so a 1 left by the case before cannot pass for a result.
        props.SaveProp_str("GoldStone_Enabled", 0.0);
        play->setGoldStoneTimes();
        EXPECT_EQ(props.number("GoldStone_Enabled"), c.enabled) << c.cleared << " cleared";
    }
}

TEST_F(Progression, Achievements) {
    // Guns 1 and 3 are both at level 4, but achievement 1 is already claimed, so just achievement
    // 3 gets marked for them.
    setList("Table_Gunlevel", {4, 0, 4, 0, 0, 0, 0, 0, 0, 0});
    setList("Table_FinishAchievement", [] {
        std::vector<double> v(40, 0);
        v[0] = 1; // achievement 1 already claimed
        return v;
    }());
    props.SaveProp_str("Int_kill", 300.0);
    props.SaveProp_str("Vehicle_Int", 2.0);
    setList("Table_Propunlock", {1, 1, 1, 0, 0, 1});
    setList("GunUnlimitedBullet", {0, 1, 0, 0, 0, 0, 0, 1});
    play->setAchievement();
    std::vector<double> reached = list("Table_Achievement");
    std::vector<int> marked;
    for (int id = 1; id <= 40; ++id)
        if (reached[static_cast<size_t>(id) - 1] == 1)
            marked.push_back(id);
    // 3: the M4 at level 4; 9, 10: kills; 30: the tank; 33 and 36: double damage and double experience
    // unlocked; 37 and 40: unlimited bullets for a pistol and a heavy weapon.
    EXPECT_EQ(marked, (std::vector<int>{3, 9, 10, 30, 33, 36, 37, 40}));
}

TEST_F(Progression, AchievementProgressIsUnevenForGunsAndFloorsCounters) {
    struct Case {
        int id;
        const char* key;
        std::vector<double> value;
        double percent;
    };
    // Gun levels 1, 2, 3 and 4 give 0, 30, 40 and 100 percent. Counters are divided by their
    // target and rounded down: 149 of 150 is 99.3 and shows 99, and 17 of 18 is 94.4 and shows 94.
    // A value past its target stops at 100.
    const Case cases[] = {
        {2, "Table_Gunlevel", {0, 2}, 30},
        {2, "Table_Gunlevel", {0, 3}, 40},
        {2, "Table_Gunlevel", {0, 4}, 100},
        {1, "Table_Gunlevel", {1}, 0},
        {9, "Int_kill", {149}, 99},
        {9, "Int_kill", {150}, 100},
        {14, "Int_kill", {10000}, 100},
        {19, "Int_SuppliesCar", {18}, 100}, // its text says 20
        {19, "Int_SuppliesCar", {17}, 94},
        {30, "Vehicle_Int", {1}, 0},
        {35, "Table_Propunlock", {0, 0, 0, 0, 1, 0}, 100}, // double gold, slot 5
        {35, "Table_Propunlock", {1, 1, 1, 1, 0, 1}, 0},
        {38, "GunUnlimitedBullet", {0, 0, 0, 1, 0, 0, 0, 0}, 100},
    };
    for (const Case& c : cases) {
        // A single value is a plain number, except under Table_Gunlevel, which is a list even with
        // one entry.
        if (c.value.size() == 1 && std::string(c.key) != "Table_Gunlevel")
            props.SaveProp_str(c.key, c.value[0]);
        else
            setList(c.key, c.value);
        EXPECT_EQ(play->achievementPercent(tables().getAchievement(c.id)), c.percent) << c.id << " " << c.key;
    }
}

TEST_F(Progression, DailyTaskClaims) {
    std::vector<double> modes(100, 2);
    setList("Table_CheckpointMode", modes);
    // Index 0 belongs to mission 1, so levels[5], counters[5] and states[5] all describe mission
    // 6.
    std::vector<double> levels(16, 1), counters(16, 0), states(16, 0);
    counters[0] = 60;  // mission 1, tier 1 asks for 60 kills
    counters[1] = 100; // mission 2 is not there yet
    levels[5] = 2;     // mission 6 at tier 2
    counters[5] = 1;   // one of the guns 3, 5, 7
    states[5] = 2;
    levels[2] = 4; // mission 3 past its last tier: skipped
    counters[2] = 99;
    setList("Table_DailyTaskLevel", levels);
    setList("Table_DailyTaskNum", counters);
    setList("Table_DailyTask", states);
    play->setDailyTask();
    std::vector<double> after = list("Table_DailyTask");
    EXPECT_EQ(after[0], 1);
    EXPECT_EQ(after[1], 0);
    EXPECT_EQ(after[2], 0);
    // Tier 2 of mission 6 needs two guns and the counter says 1, so the old state 2 becomes 0, not
    // claimable.
    EXPECT_EQ(after[5], 0); // a claimed state is replaced
    // Missions naming stage 999 never open, and the stage list does not grow.
    EXPECT_EQ(list("Table_CheckpointMode").size(), 100u);

    // Two guns owned at tier 2 make mission 6 claimable.
    setList("Table_Gunlevel", {2, 0, 1, 0, 1, 0, 0, 0, 0, 0});
    // Counts the owned guns among 3, 5 and 7 into mission 6's counter. Guns 3 and 5 are owned,
    // which gives 2; gun 1 is owned too but is not in the set.
    play->setUnlockGunTimes();
    EXPECT_EQ(at("Table_DailyTaskNum", 6), 2);
    play->setDailyTask();
    EXPECT_EQ(at("Table_DailyTask", 6), 1);
}

TEST_F(Progression, MissionProgressByKind) {
    auto mission = [](int id, int type, std::vector<double> value) {
        MissionRecord m;
        m.id = id;
        m.type = type;
        m.value = std::move(value);
        return m;
    };
    // Mission 1 has counter 150 and mission 6 has counter 2. Mission 6 is measured by that
    // counter: the gun list below owns just gun 3 of its three, which would give less than the
    // expected 100 percent at tier 2.
    setList("Table_DailyTaskNum", {150, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    setList("Table_Gunlevel", {1, 0, 4, 2, 0, 0, 0, 0, 0, 0});
    // The 2 stands in slot 16, the achievement that mission 12 asks for at tier 1. Slot 17 is 0,
    // so tier 2 has no percentage.
    setList("Table_Achievement", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0});
    struct Case {
        MissionRecord m;
        int tier;
        std::optional<double> percent;
    };
    // Tiers count from 1 into the value list. For the counter kind the entry is a target, so 150
    // against 60 gives 250 percent with no cap at 100. Mission 9 takes the entry as a gun id: gun
    // 4 at level 2 of 4 gives 50. Two of three guns give 66.7, rounded down to 66. A tier past the
    // list gives no value instead of 0.
    for (const Case& c : {
             Case{mission(1, 1, {60, 100}), 1, 250},          // a counter far past its tier
             Case{mission(1, 1, {60, 100}), 2, 150},          // and the next tier measured at once
             Case{mission(6, 2, {3, 5, 7}), 2, 100},          // two of the three guns owned
             Case{mission(6, 2, {3, 5, 7}), 3, 66},           //
             Case{mission(12, 2, {16, 17}), 1, 100},          // its achievement claimed (2) counts
             Case{mission(12, 2, {16, 17}), 2, std::nullopt}, // not reached: nothing to say
             Case{mission(9, 2, {3, 4}), 1, 100},             // gun 3 at the top level
             Case{mission(9, 2, {3, 4}), 2, 50},              // gun 4 half way
             Case{mission(11, 2, {12, 13}), 1, 0},            // no gun 12: owned by nobody
             Case{mission(1, 1, {60}), 2, std::nullopt},      // past the last tier
         })
        EXPECT_EQ(play->missionPercent(c.m, c.tier), c.percent) << "mission " << c.m.id << " tier " << c.tier;
}
