#pragma once
// What the stage run reads of a stage record: its kind, its four score bands and the experience for winning
// it. The stage tables' full records carry these fields among many others.
#include <vector>

namespace dl {

/// Both bounds count.
struct ScoreBand {
    double lowest = 0;
    double highest = 0;
    bool holds(double score) const { return lowest <= score && score <= highest; }
};

enum class RaidType { Normal = 1, Boss = 2, Endless = 3, Bonus = 4 };

struct StageScoring {
    int id = 0;
    RaidType raidType = RaidType::Normal; // Bonus: the stage is played in its variant 1000 + id
    std::vector<ScoreBand> raidScore;     // grades s, a, b, c in order
    double raidRewardEXP = 0;
};

} // namespace dl
