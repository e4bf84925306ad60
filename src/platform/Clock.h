#pragma once
// Wall clocks in seconds since the Unix epoch. The system clock reads the real time; the fixed clock stands
// still and moves only when told, by the frame loop's steps or by hand, so that tests and playtest repeat
// exactly.
#include <chrono>

namespace dl {

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual double now() const = 0;
    /// Called once a step with the step's length; only the fixed clock moves on.
    virtual void advanceFrame(double seconds) { (void)seconds; }
};

class SystemClock final : public WallClock {
public:
    double now() const override {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
};

class FixedClock final : public WallClock {
public:
    explicit FixedClock(double epoch) : epoch_(epoch) {}
    double now() const override { return epoch_ + elapsed_; }
    void advanceFrame(double seconds) override { elapsed_ += seconds; }
    void advance(double seconds) { elapsed_ += seconds; }

private:
    // Kept apart so that small steps add up exactly enough: at 1.7e9 a double's spacing is 2e-7 s.
    double epoch_;
    double elapsed_ = 0;
};

} // namespace dl
