#pragma once
// The result screen's count-up: the stage's statistics and the experience gained climb from nothing (the
// experience from the player's current amount) in small steps, ending exactly on each total, and the
// experience bar raises the level each time it fills, never past the last level.
#include <array>
#include <functional>

namespace dl {

class StageCountUp {
public:
    struct Counter {
        double counted = 0, remaining = 0, step = 0.5, total = 0;
        bool finished = false;
    };
    /// Statistics: shots, hits, headshots, best streak, kills. `levelExp` gives a level's bar length.
    StageCountUp(std::array<double, 5> stats, double experience, double gained, int level, int lastLevel,
                 std::function<double(int)> levelExp);

    /// One tick; false once every counter had finished before it.
    bool tick();
    const Counter& stat(int i) const { return counters_[static_cast<size_t>(i)]; }
    const Counter& experience() const { return counters_[5]; }
    int level() const { return level_; }
    bool levelled() const { return level_ > firstLevel_; }
    /// The experience bar in percent.
    double barPercent() const;

private:
    std::array<Counter, 6> counters_;
    int level_, firstLevel_, lastLevel_;
    double threshold_;
    std::function<double(int)> levelExp_;
};

} // namespace dl
