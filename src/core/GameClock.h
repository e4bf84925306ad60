#pragma once
// The game clock: seconds of scheduler time since the world was built, following the time scale (slow motion
// slows it), never reset. The battle's walkers measure the time between their updates with it.
namespace dl {

class Scheduler;

class GameClock {
public:
    static constexpr double kInterval = 0.01;

    /// Starts counting on `scheduler`, which must outlive the clock.
    explicit GameClock(Scheduler& scheduler);
    ~GameClock();
    GameClock(const GameClock&) = delete;
    GameClock& operator=(const GameClock&) = delete;

    double game_time() const { return gameTime_; }
    /// Kept at 0; nothing counts it.
    double game_addlife_time() const { return 0; }

    void tick(double dt) { gameTime_ += dt; }

private:
    Scheduler& scheduler_;
    unsigned long long timer_ = 0;
    double gameTime_ = 0;
};

} // namespace dl
