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
    explicit Bird(EntityHost& host) : FieldEntity(host) {}
    ~Bird() override;

    void setInfo(const SpawnSet& birth, const AttackLine& attack) override;
    /// Takes the record and starts the flight.
    void setTypeID(int id) override;

    double fullBlood() const override { return record_ ? record_->blood : 0; }
    bool isBeShoot(Point mapPoint) override;
    bool isBeShootHead(Point mapPoint) override;
    void Hurt(const HurtCall& hurt) override;
    void pause() override;
    void Continue() override;
    void Death(int kind);
    void FrameEvent(const std::string& name);

    const MonsterRecord& record() const { return *record_; }
    const std::string& stateName() const { return FieldEntity::stateName(); }
    bool attackOver() const { return attackOver_; }
    Point attackPosition() const { return attackPosition_; }

protected:
    void enter() override;

private:
    void update();
    void readyAttack();
    void Attack();

    const MonsterRecord* record_ = nullptr;
    MonsterShapes shapes_;
    Point birthPoint_, attackPosition_;
    ScaleRow borthScale_, attackScale_;
    std::deque<Point> movePath_;
    std::optional<int> frame_ = 1;
    bool attacking_ = false;
    bool attackOver_ = false;
    Timer* timer_ = nullptr;
};

} // namespace dl
