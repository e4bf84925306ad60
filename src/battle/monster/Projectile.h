#pragma once
// What ranged monsters launch at the player: a thrown object lobbed high that drops onto the player, or a
// rocket that flies straight at a point before the player, growing. Either hurts the player when its flight
// ends unless a shot, grenade or blast reaches it first; any hit destroys it.
#include "battle/FieldEntity.h"

namespace dl {

class Projectile : public FieldEntity {
public:
    enum class Kind { Thrown, Rocket };
    /// A rocket's facing, 1 or -1, comes with the creation properties.
    Projectile(EntityHost& host, Kind kind) : FieldEntity(host), kind_(kind) {}
    ~Projectile() override;

    /// Starts the flight from the launch point, away from the monster that launched it.
    void setThrower(std::weak_ptr<BattleEntity> thrower) override;
    void setInfo(double throwerX);

    bool isBeShoot(Point mapPoint) override;
    void Hurt(const HurtCall& hurt) override;
    void pause() override;
    void Continue() override;
    void Death();

    Kind kind() const { return kind_; }
    double harm() const { return kind_ == Kind::Thrown ? 10 : 1; }
    bool dying() const { return dying_; }
    bool hasTip() const { return tip_ != nullptr; }

protected:
    void enter() override;
    void leave() override;

private:
    void update();
    void Attack();

    Kind kind_;
    int direction_ = 1;
    std::shared_ptr<Armature> flame_, tip_;
    double upHigh_ = 200;
    bool uping_ = true;
    double riseSpeed_ = 0;
    bool dying_ = false;
    Timer* timer_ = nullptr;
};

} // namespace dl
