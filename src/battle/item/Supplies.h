#pragma once
// The supplies that cross the field: an air-dropped box drifting under its parachute along a supply path
// (shoot the parachute and it drops, shoot the crate and it breaks and gives), a supply truck driving a truck
// path (every hit may give, destroying it gives more), and the supply train whose intact cars unload monsters
// at the stop point.
#include "battle/item/SceneItem.h"
#include "battle/item/SupplyRules.h"
#include "battle/monster/MonsterRules.h"
#include "data/MapTables.h"

#include <array>
#include <deque>

namespace dl {

/// The depth line of the moving supplies, from the map's two rows.
struct SupplyLine {
    ScaleRow far, near;
    static SupplyLine of(const SupplyDepth& depth) {
        return {{depth.far.AttackPoint.y, depth.far.scale}, {depth.near.AttackPoint.y, depth.near.scale}};
    }
};

class SupplyBox : public SceneItem {
public:
    using SceneItem::SceneItem;

    void setSupplyPath(const std::vector<FlightWaypoint>& path, const SupplyDepth& depth) override;
    /// Gives the box its halo (a stage that marks its boxes); before typing.
    void guangquan() override { openguang_ = true; }
    void applyRecord(bool keepParts) override;

    void Hurt(const HurtCall& hurt) override;
    void Death(bool cause) override;

    bool fallen() const { return bFall_; }
    BoxHit lastHit() const { return lastHit_; }
    std::size_t waypointsLeft() const { return vector_.size(); }

protected:
    void enter() override;
    bool is_inBody(Point local) override;
    /// A broken crate's coins fall from where the crate hangs, not from its ground point.
    SpriteToss tossSprite() override;

private:
    void update();
    void hangAt(double h);
    void updateShadow();
    void dropCrate();
    void giveYield();

    std::deque<FlightState> vector_;
    FlightState step_;
    Point centre_;
    std::optional<double> droppoint_;
    bool openguang_ = false;
    bool bFall_ = false;
    BoxHit lastHit_ = BoxHit::None;
    Timer* timer_ = nullptr;
};

class SupplyTruck : public SceneItem {
public:
    using SceneItem::SceneItem;

    /// The path, the depth line and the stretch where it may release monsters.
    void setTruckPath(const std::vector<Point>& path, const SupplyDepth& depth) override;
    /// The stretch of road where the truck may release monsters; none on some maps.
    void DropZombieScope(const std::optional<std::array<Point, 2>>& range);
    void applyRecord(bool keepParts) override;

    void Hurt(const HurtCall& hurt) override;
    void Death(bool cause) override;
    void FrameEvent(const std::string& name) override;
    bool CallScope() const;

    bool mirrored() const;

protected:
    void enter() override;
    bool is_inBody(Point local) override;

private:
    static constexpr double speedBase = 10; // a scene item's own speed, before the record's is added

    void update();
    void give(int kind, int amount, const std::vector<int>& monsters, std::function<void()> then);
    std::string carMovement(int n) const;

    std::deque<Point> path_;
    SupplyLine line_;
    std::optional<std::array<Point, 2>> scope_;
    bool bfree_ = false;
    Timer* timer_ = nullptr;
};

class SupplyTrain : public SceneItem {
public:
    using SceneItem::SceneItem;

    void setTrainTrack(const TrainTrack& track) override;
    void applyRecord(bool keepParts) override;

    bool isBeShoot(Point mapPoint) override;
    void Hurt(const HurtCall& hurt) override;
    void Death(bool) override {}
    void pause() override;
    void Continue() override;

    double speedFactor() const { return speedX_; }
    const std::vector<double>& carBlood() const { return bloodlist_; }
    int nextToUnload() const { return boxindex_; }
    double bodyX() const;

protected:
    void enter() override;
    void leave() override;

private:
    void update();
    bool carUnder(Point local);

    Point start_, stop_, end_;
    double trainScale_ = 1;
    std::vector<std::shared_ptr<Armature>> boxlist_;
    std::vector<double> bloodlist_;
    int bloodindex_ = 1;
    int boxindex_ = 1;
    double count_ = 0;
    double speedX_ = 1;
    Timer* timer_ = nullptr;
};

} // namespace dl
