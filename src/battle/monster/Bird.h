#pragma once
// The flying monster: born small and high at the far end of the field, it flies down toward a point before
// the player while it grows, then dives. A dive that ends near the crosshair hurts the player and counts as a
// kill; one that misses fades away, and on a stage that ends on a kill total the battle sends that bird
// again.
#include "battle/FieldEntity.h"
#include "battle/monster/MonsterRules.h"
#include "data/MapTables.h"
#include "data/MonsterTables.h"

#include <deque>
#include <functional>

namespace dl {

class Bird : public FieldEntity {
public:
    Bird(EntityHost& host, TimerRegistry& timers, const MonsterRecord& record, MonsterShapes shapes);
    ~Bird() override;

    void setInfo(const SpawnSet& birth, const AttackLine& attack);
    /// Starts the flight.
    void setTypeID();

    double maxBlood() const override { return record_.blood; }
    bool isBeShoot(Point mapPoint) override;
    bool isBeShootHead(Point mapPoint) override;
    void Hurt(const HurtCall& hurt) override;
    void pause() override;
    void Continue() override;
    void Death(int kind);
    void FrameEvent(const std::string& name);

    const MonsterRecord& record() const { return record_; }
    const std::string& state() const { return state_; }
    bool attackOver() const { return attackOver_; }
    Point attackPosition() const { return attackPosition_; }

protected:
    void enter() override;

private:
    void update();
    void readyAttack();
    void Attack();
    void setState(const std::string& state);
    Point localPoint(Point mapPoint) const;

    const MonsterRecord& record_;
    MonsterShapes shapes_;
    Point birthPoint_, attackPosition_;
    ScaleRow borthScale_, attackScale_;
    std::deque<Point> movePath_;
    std::string state_ = "Walk_action";
    std::optional<int> frame_ = 1;
    bool attacking_ = false;
    bool attackOver_ = false;
    Timer* timer_ = nullptr;
};

} // namespace dl
