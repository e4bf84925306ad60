/*
 * Advances six counters per tick, five statistics and the experience, and turns full experience
 * bars into levels as they fill.
 */
#include "screens/stage/StageCountUp.h"

#include <algorithm>

namespace dl {

namespace {

StageCountUp::Counter counter(double from, double amount) {
    // Amounts up to 30 climb by 0.5, so 30 takes 60 ticks; larger ones use a hundredth, so 500
    // climbs by 5 in 100 ticks.
    return {from, amount, amount > 30 ? amount / 100 : 0.5, from + amount, false};
}

} // namespace

// threshold_ is declared before levelExp_, so the function is called before it is moved from.
StageCountUp::StageCountUp(std::array<double, 5> stats, double experience, double gained, int level,
                           int lastLevel, std::function<double(int)> levelExp)
    : level_(level), firstLevel_(level), lastLevel_(lastLevel), threshold_(levelExp(level)),
      levelExp_(std::move(levelExp)) {
    for (size_t i = 0; i < stats.size(); ++i)
        counters_[i] = counter(0, stats[i]);
    counters_[5] = counter(experience, gained);
}

bool StageCountUp::tick() {
    if (std::all_of(counters_.begin(), counters_.end(), [](const Counter& c) { return c.finished; }))
        return false;
    for (Counter& c : counters_) {
        if (c.remaining <= 0) {
            c.finished = true;
            continue;
        }
        // The last step takes only what is left, so the count ends on the total, never a step past it.
        if (c.step >= c.remaining - 1e-9) {
            c.counted += c.remaining;
            c.remaining = 0;
            // Experience is excluded because level-ups have already subtracted from its count.
            if (&c != &counters_[5])
                c.counted = c.total;
        } else {
            c.counted += c.step;
            c.remaining -= c.step;
        }
    }
    Counter& exp = counters_[5];
    // Loops because one step may fill several bars. The surplus carries over: 130 against a bar of
    // 100 leaves 30 on the next level.
    while (threshold_ > 0 && exp.counted >= threshold_ && level_ < lastLevel_) {
        exp.counted -= threshold_;
        ++level_;
        threshold_ = levelExp_(level_);
    }
    return true;
}

double StageCountUp::barPercent() const {
    return threshold_ > 0 ? std::min(100.0, counters_[5].counted / threshold_ * 100) : 100;
}

} // namespace dl
