#pragma once
// The frame loop: input, then fixed steps of 1/48 s whatever the display does, then one draw, then sleep
// until the next step is due. A stall runs at most four steps of catch-up and forgets the rest, so the game
// slows down rather than racing. runSteps() steps with no real time at all (tests, playtest).
#include <functional>

namespace dl {

struct FrameTimes {
    double fps = 0;    ///< frames drawn per second, over the last second
    double stepMs = 0; ///< mean time of one step over the last second
    double drawMs = 0; ///< mean time of one draw over the last second
};

class FrameLoop {
public:
    static constexpr double kStep = 1.0 / 48.0;
    static constexpr int kMaxCatchUp = 4;

    struct Hooks {
        std::function<void()> poll; ///< once a frame, before the steps
        std::function<void()> step; ///< one fixed step
        std::function<void()> draw; ///< once a frame that stepped
    };
    /// Where real time comes from; the default is the monotonic clock and a real sleep.
    struct Timer {
        std::function<double()> now;
        std::function<void(double)> sleep;
    };
    static Timer realTimer();

    explicit FrameLoop(Hooks hooks, Timer timer = realTimer());

    /// Runs frames until stop() is called (from any hook).
    void run();
    /// Ends run() and skips the rest of the current frame.
    void stop() {
        running_ = false;
        stopRequested_ = true;
    }
    /// One frame; returns the number of steps it ran.
    int runFrame();
    /// `count` steps back to back, reading no clock and never sleeping; draws after the last when asked.
    void runSteps(int count, bool draw = false);

    long long steps() const { return steps_; }
    /// Game time: the steps run so far times the step.
    double gameTime() const { return static_cast<double>(steps_) * kStep; }
    FrameTimes times() const { return times_; }

private:
    void timed(const std::function<void()>& hook, double& total, int& count);

    Hooks hooks_;
    Timer timer_;
    bool running_ = false;
    bool stopRequested_ = false;
    bool started_ = false;
    double last_ = 0;
    double backlog_ = 0;
    long long steps_ = 0;

    // Frame statistics, gathered over a second of real time.
    double windowStart_ = 0;
    int windowFrames_ = 0, windowSteps_ = 0;
    double windowStepTime_ = 0, windowDrawTime_ = 0;
    FrameTimes times_;
};

} // namespace dl
