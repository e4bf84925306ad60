#include "data/LevelTables.h"
#include "screens/stage/DlgSettlementII.h"

#include <gtest/gtest.h>

namespace dl {

TEST(EndlessMilestones, NewBestsRevealEachThresholdPassedAndTheRunGoalOnce) {
    EndlessGoals goals;
    goals.playTime = {500, 1000, 2000, 3000};
    goals.playTimes = 50;
    goals.name = {"t500", "t1000", "t2000", "t3000", "runs"};
    goals.path = {"p", "p", "p", "p", "p"};
    struct Case {
        double best, time, unlimited, noReload, runs;
        std::vector<std::string> reveals;
    };
    const Case cases[] = {
        {0, 3500, 0, 0, 1, {"t500", "t1000", "t2000", "t3000"}},
        {1200, 2500, 0, 0, 1, {"t2000"}},
        {1200, 1200, 0, 0, 1, {}},            // as long as the best: nothing new
        {0, 3500, 1, 0, 1, {}},               // an unlimited-bullets boost held
        {0, 600, 0, 0, 50, {"t500", "runs"}}, // the 50th run, after the time reveals
        {0, 600, 0, 1, 60, {"t500"}},         // the no-reload boost already held
    };
    for (const Case& c : cases) {
        const auto m = endlessMilestones(goals, c.best, c.time, c.unlimited, c.noReload, c.runs);
        std::vector<std::string> names;
        for (const auto& r : m.reveals)
            names.push_back(r.name);
        EXPECT_EQ(names, c.reveals) << c.best << " " << c.time << " " << c.runs;
        EXPECT_EQ(m.grantNoReload, c.noReload <= 0 && c.runs >= 50);
    }
}

} // namespace dl
