#pragma once
// An explosive oil barrel: a scene item that blows up when destroyed, hurting every entity in a flat box
// around it. Set off by an explosive weapon or a grenade, it also leaves burning patches where the map says;
// a barrel with respawn delays comes back after each of them in turn.
#include "battle/item/SceneItem.h"
#include "data/MapTables.h"

#include <deque>

namespace dl {

class OilBarrel : public SceneItem {
public:
    using SceneItem::SceneItem;

    void applyRecord(bool keepParts) override;
    void CallfirePoint(const std::vector<FirePatch>& points) override { firePoints_ = points; }
    /// The map's respawn delays, copied: the map record stays whole for the next play.
    void Resurrection(const PlacedObject* entry) override;

    void Hurt(const HurtCall& hurt) override;
    void Death(bool cause) override;
    void FrameEvent(const std::string& name) override;

    bool setsFire() const { return bfire_; }
    bool exploding() const { return bend_; }
    bool outlineShown() const;

protected:
    bool is_inBody(Point local) override;
    void leave() override;

private:
    void explode();
    void blast();
    void explosionEnded();
    void comeBack();

    bool bfire_ = false;
    bool bend_ = false;
    bool respawns_ = false;
    bool finalDeath_ = false;
    std::vector<FirePatch> firePoints_;
    std::deque<double> delays_;
    std::shared_ptr<Node> outline_;
    Timer* respawnTimer_ = nullptr;
};

/// A burning patch on the ground: every 0.3 s it sets on fire the monsters standing in its box that are not
/// burning yet; it burns out after its life in unpaused seconds.
class FirePatchEntity {
public:
    FirePatchEntity(EntityHost& host, TimerRegistry& timers, Node& layer, double lifetime, Point at,
                    std::optional<double> scale, std::function<void(FirePatchEntity&)> burntOut);
    ~FirePatchEntity();
    FirePatchEntity(const FirePatchEntity&) = delete;
    FirePatchEntity& operator=(const FirePatchEntity&) = delete;

    void pause();
    void resume();
    void stop();
    double lifetime() const { return lifetime_; }
    Point position() const { return at_; }

private:
    void update();
    void updateLife();

    EntityHost& host_;
    std::shared_ptr<Armature> armature_;
    Point at_;
    double scale_ = 1;
    double lifetime_ = 10;
    bool instop_ = false;
    std::function<void(FirePatchEntity&)> burntOut_;
    std::unique_ptr<Timer> burnTimer_, lifeTimer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace dl
