#pragma once
// The running battle as the field's entities see it: the controller, the scene, the registry and the
// profile behind one EntityHost. Also registers the entity kinds with the registry and makes the burning
// patches, so that the battle creates the field's monsters, items and patches by type.
#include "battle/EntityHost.h"
#include "battle/item/ObtainedQueue.h"

namespace dl {

class ArmatureManager;
struct BattleContext;
class GameSenceManager;

class FieldHost : public EntityHost {
public:
    FieldHost(BattleContext& context, GameSenceManager& controller);

    /// Teaches the registry every field entity, and the shots their burning patches.
    void registerEntities(ArmatureManager& registry);

    BattleContext& context() { return context_; }
    Engine& engine() override;
    Random& random() override;
    Audio* audio() override;
    bool ringPhase() const override;
    double comboBonus() const override;
    double damageBoost() const override;
    bool showProjectileTips() const override;
    void clearProjectileTips() override;
    bool paused() const override;
    Point aimPoint() const override;

    void attackHero(double harm, const std::string& splat) override;
    void bossFireHero(double harm) override;
    void bossIceHero(double seconds) override;
    void reward(double gold, double experience, double headshot, double diamonds) override;
    void addKill() override;
    void addBossKill() override;
    void addPenetrationKill() override;
    void comboStep() override;
    void addSupplyBoxCount() override;
    void addSupplyTruckCount() override;
    void addBarrelBlastCount() override;
    void flyToCounter(std::shared_ptr<Node> node, FlyKind kind, std::function<void()> arrived,
                      int gunId) override;
    void addBullets(double amount) override;
    void addGrenades(double amount) override;
    void addMedKits(double amount) override;
    void pickUpGun(int gunId, double bullets) override;
    void pickUpVehicle(int vehicleId, double bullets) override;
    bool firstPickupPromptDue(const std::string& key) override;
    void markFirstPickupPromptSeen(const std::string& key) override;
    void showObtained(const ObtainedPrompt& prompt, std::function<void()> confirmed) override;
    void pauseBattle() override;
    void resumeBattle() override;

    void createMonster(int id, int birthType, const SpawnPointEntry* entry) override;
    void createBird(int id, Point at) override;
    void birdMissed(int monsterId) override;
    void launchProjectile(bool missile, Point at, int direction, FieldEntity& thrower) override;
    std::shared_ptr<FieldEntity> createSceneItem(int id, Point at, double scale) override;
    void destroyEntity(FieldEntity& entity) override;
    void checkArea(Point centre, double halfWidth, double halfHeight,
                   const std::function<void(FieldEntity&)>& hurt) override;
    void makeFirePatch(Point at, double scale) override;
    void impactEffect(Point local, Node& parent, double scale) override;
    void shakeField() override;
    void freezeForRings() override;
    void thawAfterRings() override;
    void setRingPhase(bool on) override;

private:
    BattleContext& context_;
    GameSenceManager& controller_;
    ObtainedQueue obtained_;
};

} // namespace dl
