#pragma once
// Timers. A timer first fires one interval after it starts, at most once a frame, and keeps the remainder, so
// a 0.05 s timer fires 20 times a second at 48 frames; an interval shorter than a frame fires every frame
// with no backlog. A timer made during a frame first counts on the next one. The callback gets the time since
// its last call. Scaled timers (the default) run on game time, stretched by the time scale; unscaled ones on
// real frame time.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace dl {

class ErrorReporter;
class Node;

using TimerId = std::uint64_t;

struct TimerOptions {
    static constexpr int kForever = -1;
    int repeat = kForever;         ///< how many calls in all, then the timer ends
    std::optional<double> delay{}; ///< time to the first call; the interval when absent
    bool scaled = true;            ///< false: real frame time, untouched by the time scale
    /// When set, the timer rests while the node is detached and ends when the node is gone.
    std::shared_ptr<Node> owner{};
};

class Scheduler {
public:
    using Callback = std::function<void(double sinceLastCall)>;

    explicit Scheduler(const ErrorReporter& errors);

    TimerId schedule(double interval, Callback fn, TimerOptions options = {});
    /// One call after `delay`.
    TimerId once(double delay, std::function<void()> fn, TimerOptions options = {});
    /// A call every frame.
    TimerId everyFrame(Callback fn, TimerOptions options = {});
    /// Ends a timer; safe inside its own callback and for ids already ended. Returns whether it was live.
    bool unschedule(TimerId id);
    void unscheduleAll();
    bool scheduled(TimerId id) const;
    /// Live timers, for counts in tests and scripts.
    std::size_t count() const;

    /// One frame: `dt` is the real frame time, `scale` the time scale for scaled timers.
    void tick(double dt, double scale);

private:
    struct Timer;
    const ErrorReporter& errors_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Timer>> added_; ///< made during the current frame
    TimerId nextId_ = 1;
    bool ticking_ = false;
};

} // namespace dl
