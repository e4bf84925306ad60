#pragma once
// An entity that walks: a state that names the movement it plays, a speed in map pixels per 60 frames, and
// a path driver that moves it one step a frame towards its target while it is not stopped.
#include "battle/BattleEntity.h"
#include "core/Timer.h"

#include <memory>
#include <optional>

namespace dl {

class MobileArmature;

/// Moves its owner towards one target point, one step per frame (not per elapsed time), and keeps the
/// owner's draw order by depth. Arrives within 5 px.
class ArmatureDriver {
public:
    static constexpr double kArrivalDistance = 5;

    ArmatureDriver(MobileArmature& owner, Scheduler& scheduler, TimerRegistry& timers);
    ~ArmatureDriver();
    ArmatureDriver(const ArmatureDriver&) = delete;
    ArmatureDriver& operator=(const ArmatureDriver&) = delete;

    /// One frame's step.
    void update();
    /// Drops the target; the owner stands.
    void stop();
    void moveTo(Point target);
    bool moving() const { return moving_; }
    const std::optional<Point>& target() const { return target_; }
    /// Forgets the owner and stops the timer.
    void destroy();

private:
    MobileArmature* owner_;
    std::optional<Point> target_;
    bool moving_ = false;
    Timer timer_;
};

class MobileArmature : public BattleEntity {
public:
    ~MobileArmature() override;

    /// Makes the driver, whose per-frame timer starts at once.
    void onEnterWorld() override;

    double speed() const { return speed_; }
    void setSpeed(double speed) { speed_ = speed; }
    EntityState state() const { return state_; }
    /// Stores the state and plays its movement; nothing when it is unchanged.
    void setState(EntityState state);
    /// Sends the entity walking to one point.
    void move(Point target);
    ArmatureDriver* driver() const { return driver_.get(); }
    /// The driver keeps the draw order by depth.
    bool autoReorder = true;

protected:
    /// Plays the movement of the current state on the node.
    virtual void updateAnimation();
    void onDestroy() override;

private:
    double speed_ = 50;
    EntityState state_ = EntityState::Stand;
    std::unique_ptr<ArmatureDriver> driver_;
};

} // namespace dl
