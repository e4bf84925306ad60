/*
 * Holds the clockwork shared by actions: start() resets the state, step() advances it, and time
 * beyond the end is kept as leftover for a containing action.
 */
#include "engine/action/Action.h"

#include <algorithm>

namespace dl {

namespace {
// Sums of frame times fall a hair short of round durations (48 x 1/48 < 1).
constexpr double kTimeEpsilon = 1e-9;
} // namespace

void Action::start(Node& target) {
    target_ = &target;
    stopped_ = false;
}

void Action::stop() {
    stopped_ = true;
}

void TimedAction::start(Node& target) {
    Action::start(target);
    elapsed_ = 0;
    leftover_ = 0;
    finished_ = false;
}

void TimedAction::step(double dt) {
    elapsed_ += dt;
    // A zero duration ends here on its first step, which also keeps it from the division below.
    if (duration_ <= 0 || elapsed_ + kTimeEpsilon >= duration_) {
        // A duration of 1 with 1.25 elapsed leaves 0.25.
        leftover_ = std::max(0.0, elapsed_ - duration_);
        finished_ = true;
        update(1.0);
        return;
    }
    update(elapsed_ / duration_);
}

void InstantAction::start(Node& target) {
    Action::start(target);
    done_ = false;
    leftover_ = 0;
}

void InstantAction::step(double dt) {
    done_ = true;
    // The work takes no time, so the whole step is passed on.
    leftover_ = dt;
    run();
}

} // namespace dl
