/*
 * Turns the requests of field entities into calls on the battle's controller and its parts: shots,
 * combat, weapons, profile counters, scene and display. Calls go down to the controller from here,
 * while entities are built the other way round: registerEntities hands the registry a factory for
 * each field type, and every entity made by one keeps a reference to this host. The host therefore
 * has to outlive the registry's factories, the entities and the burning patches. It holds little
 * state of its own, only the queue of pickup prompts; the rest is read from the controller or the
 * context at the moment of the call.
 */
#include "battle/FieldHost.h"

#include "battle/ArmatureManager.h"
#include "battle/BattleTables.h"
#include "battle/controller/GameSenceManager.h"
#include "battle/item/OilBarrel.h"
#include "battle/item/Supplies.h"
#include "battle/monster/Bird.h"
#include "battle/monster/Projectile.h"
#include "battle/monster/Zombie.h"
#include "battle/scene/GameFireSence.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "player/PropManager.h"

#include <cmath>

namespace dl {

namespace {

/// A burning patch of the shots' list, burning with the field's own patch.
class FieldPatch : public BurningPatch {
public:
    explicit FieldPatch(FieldHost& host) : host_(host) {}
    // Place and scale are kept here as well as in the field's patch, so myPoint() and scale()
    // still answer after destroy() has dropped patch_. Starting again replaces the patch that was
    // burning. The removal callback is captured by value because it runs long after this call has
    // returned, and it may be empty.
    void start(std::shared_ptr<Node> parent, double lifetime, Point at, double scale,
               std::function<void()> removal) override {
        at_ = at;
        scale_ = scale;
        patch_ = std::make_unique<FirePatchEntity>(host_, host_.context().timers, *parent, lifetime, at,
                                                   scale, [removal](FirePatchEntity&) {
                                                       if (removal)
                                                           removal();
                                                   });
    }
    void pause() override {
        // Pausing, resuming and destroying are all allowed before start() or after destroy(), when
        // there is no patch to act on.
        if (patch_)
            patch_->pause();
    }
    void resume() override {
        if (patch_)
            patch_->resume();
    }
    void destroy() override { patch_.reset(); }
    Point myPoint() const override { return at_; }
    // Width and height are the unscaled measures of the burning area; the patch's scale is
    // reported separately by scale() and is not multiplied in here.
    double fireW() const override { return 50; }
    double fireH() const override { return 30; }
    double scale() const override { return scale_; }
    void hurtfun(BattleEntity& entity) override {
        // An entity that already carries a debuff is passed over, so standing in the fire through
        // repeated checks does not open it again. Anything but a zombie is left alone.
        if (!entity.haveDeBuff() && entity.isZombie())
            entity.OpenDebuff();
    }

private:
    FieldHost& host_;
    Point at_;
    double scale_ = 1;
    std::unique_ptr<FirePatchEntity> patch_;
};

} // namespace

// The queue's callback captures this host and uses controller_, which is set before obtained_ is
// built. The confirmation is passed to the display as an lvalue, so it is still there to be called
// when the display answers false.
FieldHost::FieldHost(BattleContext& context, GameSenceManager& controller)
    : context_(context), controller_(controller),
      obtained_([this](const ObtainedPrompt& prompt, std::function<void()> ok) {
          // Without a box to show it in, the pickup is granted as if it had been confirmed.
          if (!controller_.display().showObtained(prompt, ok))
              ok();
      }) {
}

void FieldHost::registerEntities(ArmatureManager& registry) {
    // Read once and copied into the zombie factory: all zombies of this registration burn with the
    // same values, even if the tables change later. Without data the fallback 20, 1, 20 applies.
    const BurnTuning burn = context_.data ? context_.data->burnTuning() : BurnTuning{20, 1, 20};
    registry.registerType(EntityType::Zombie, [this, burn] { return std::make_shared<Zombie>(*this, burn); });
    registry.registerType(EntityType::Bird, [this] { return std::make_shared<Bird>(*this); });
    // Thrown weapons and missiles are one class told apart by its Kind, so a change to Projectile
    // touches both entity types.
    registry.registerType(EntityType::FlyWeapon,
                          [this] { return std::make_shared<Projectile>(*this, Projectile::Kind::Thrown); });
    registry.registerType(EntityType::Missile,
                          [this] { return std::make_shared<Projectile>(*this, Projectile::Kind::Rocket); });
    registry.registerType(EntityType::SceneItems, [this] { return std::make_shared<SceneItem>(*this); });
    registry.registerType(EntityType::OilBarrel, [this] { return std::make_shared<OilBarrel>(*this); });
    registry.registerType(EntityType::Supplies, [this] { return std::make_shared<SupplyBox>(*this); });
    registry.registerType(EntityType::SuppliesCar, [this] { return std::make_shared<SupplyTruck>(*this); });
    registry.registerType(EntityType::SuppliesTrain, [this] { return std::make_shared<SupplyTrain>(*this); });
    controller_.shots().setPatchFactory([this] { return std::make_shared<FieldPatch>(*this); });
}

Engine& FieldHost::engine() {
    return context_.engine;
}
Random& FieldHost::random() {
    // Hands out the rules generator. Draws that only affect looks, such as the scatter of a hit
    // effect on the player, use the context's decoration generator and leave this sequence
    // undisturbed.
    return context_.rules;
}
Audio* FieldHost::audio() {
    return context_.audio;
}
bool FieldHost::ringPhase() const {
    return controller_.QTEing;
}
double FieldHost::comboBonus() const {
    return controller_.getComboHarm();
}
double FieldHost::damageBoost() const {
    return controller_.getProp().Damage;
}
bool FieldHost::showProjectileTips() const {
    return controller_.isShowFlyObjTips;
}
void FieldHost::clearProjectileTips() {
    controller_.isShowFlyObjTips = false;
}
bool FieldHost::paused() const {
    return controller_.isPaues;
}
Point FieldHost::aimPoint() const {
    return controller_.shots().aimPoint();
}

void FieldHost::attackHero(double harm, const std::string& splat) {
    controller_.Attack_hero(harm, splat);
}
void FieldHost::bossFireHero(double harm) {
    controller_.combat().boss_fire_hero(harm);
}
// The duration asked for is ignored: boss_bin_hero() passes its own fixed value to the fire
// button.
void FieldHost::bossIceHero(double) {
    controller_.combat().boss_bin_hero();
}
void FieldHost::reward(double gold, double experience, double headshot, double diamonds) {
    // Zero diamonds are passed on as no value at all, so the receiver can tell "none given" from
    // an amount. A reward of 3 arrives as 3, a reward of 0 as nullopt.
    controller_.Destroy_monster_reward(gold, experience, headshot,
                                       diamonds != 0 ? std::optional<double>(diamonds) : std::nullopt);
}
void FieldHost::addKill() {
    controller_.set_destroy_monster_num(controller_.get_destroy_monster_num() + 1);
}
void FieldHost::addBossKill() {
    controller_.rewards().add_kill_boss_num();
}
void FieldHost::addPenetrationKill() {
    controller_.rewards().add_PenetrationKill();
}
void FieldHost::comboStep() {
    controller_.comboEff();
}
void FieldHost::addSupplyBoxCount() {
    // A box raises two profile entries, its slot in the daily task table and its own total. The
    // slot number separates it from the truck: 9 here, 10 there.
    controller_.props().AddProp_str("Table_DailyTaskNum", 1, 9, true);
    controller_.props().AddProp_str("Int_Supplies", 1, 0, true);
}
void FieldHost::addSupplyTruckCount() {
    controller_.props().AddProp_str("Table_DailyTaskNum", 1, 10, true);
    controller_.props().AddProp_str("Int_SuppliesCar", 1, 0, true);
}
void FieldHost::addBarrelBlastCount() {
    controller_.props().AddProp_str("SuperBoom", 1, 0);
}
void FieldHost::flyToCounter(std::shared_ptr<Node> node, FlyKind kind, std::function<void()> arrived, int) {
    // The parent has to be read before FlyProst, which may move the node to another layer.
    // Comparing it with the parent afterwards is the only sign of whether the display took the
    // node. A null node is still handed on, and the fallback below is then skipped.
    Node* field = node ? node->parent() : nullptr;
    controller_.display().FlyProst(node, static_cast<int>(kind), std::move(arrived));
    // A display that flies the node takes it into its own layer; one that does not leaves it on the field,
    // where it fades away instead of piling up.
    if (node && field && node->parent() == field)
        node->runAction(
            act::sequence(act::spawn(act::moveBy(0.4, {0, 60}), act::fadeOut(0.4)), act::removeSelf()));
}
void FieldHost::addBullets(double amount) {
    // Fractions are dropped downwards, so 7.9 bullets count as 7. The same rounding applies to
    // grenades, med kits and the ammunition of guns and vehicles; an amount below 1 adds 0.
    controller_.weapons().Add_ProtBullet(static_cast<int>(std::floor(amount)));
}
void FieldHost::addGrenades(double amount) {
    controller_.combat().setAddboom(static_cast<int>(std::floor(amount)));
}
void FieldHost::addMedKits(double amount) {
    controller_.combat().setAddCharge(static_cast<int>(std::floor(amount)));
}
void FieldHost::pickUpGun(int gunId, double bullets) {
    controller_.weapons().Create_hero(gunId, static_cast<int>(std::floor(bullets)));
}
void FieldHost::pickUpVehicle(int vehicleId, double bullets) {
    controller_.weapons().Create_Avehicle(vehicleId, static_cast<int>(std::floor(bullets)));
}
bool FieldHost::firstPickupPromptDue(const std::string& key) {
    // The stored flag means "still to be shown": true while the prompt is due, and set to false
    // once it has been seen.
    return controller_.props().flag(key);
}
void FieldHost::markFirstPickupPromptSeen(const std::string& key) {
    controller_.props().SaveProp_str(key, false);
}
void FieldHost::showObtained(const ObtainedPrompt& prompt, std::function<void()> confirmed) {
    // Prompts go through the queue and not straight to the display, so pickups taken in quick
    // succession do not have to share the box.
    obtained_.push(prompt, std::move(confirmed));
}
void FieldHost::pauseBattle() {
    controller_.gamePuse();
}
void FieldHost::resumeBattle() {
    controller_.gameContinue();
}

void FieldHost::createMonster(int id, int birthType, const SpawnPointEntry* entry) {
    controller_.Create_monster(id, birthType, entry);
}
void FieldHost::createBird(int, Point at) {
    controller_.createBirdInPoint(at);
}
void FieldHost::birdMissed(int monsterId) {
    // A stage that ends on kills would never end if a missed bird went uncounted: send it again.
    const StageRecord* stage = controller_.m_fuben();
    // Besides stages won by kills, a stage with a next target also counts on the bird. The
    // replacement is created with birth type 0 and no spawn entry; without a stage record nothing
    // is sent.
    if (stage && (stage->winMode == WinMode::Kills || !stage->nextTarget.empty()))
        controller_.Create_monster(monsterId, 0, nullptr);
}
void FieldHost::launchProjectile(bool missile, Point at, int direction, FieldEntity& thrower) {
    // shared_from_this() needs a thrower that is already owned by a shared_ptr, so an entity must
    // not launch from its constructor. The direction only travels with a missile; for a thrown
    // weapon it is dropped and the controller gets nullopt.
    controller_.monster_Projectile(std::static_pointer_cast<BattleEntity>(thrower.shared_from_this()),
                                   missile ? EntityType::Missile : EntityType::FlyWeapon, at,
                                   missile ? std::optional<int>(direction) : std::nullopt);
}
std::shared_ptr<FieldEntity> FieldHost::createSceneItem(int id, Point at, double scale) {
    // The result is null when the scene returns nothing or something that is not a FieldEntity, so
    // callers have to check it.
    return std::dynamic_pointer_cast<FieldEntity>(controller_.scene().CreateSceneItems(id, at, scale));
}
void FieldHost::destroyEntity(FieldEntity& entity) {
    controller_.registry().destroy(entity.id());
}
void FieldHost::checkArea(Point centre, double halfWidth, double halfHeight,
                          const std::function<void(FieldEntity&)>& hurt) {
    // Entities that are not FieldEntity are skipped, since the callback could not take them. It is
    // captured by reference and lives only as long as this call, so checkAOE must run it at once
    // and not store it.
    controller_.shots().checkAOE(centre, halfWidth, halfHeight, [&hurt](BattleEntity& entity) {
        if (auto* field = dynamic_cast<FieldEntity*>(&entity))
            hurt(*field);
    });
}
void FieldHost::makeFirePatch(Point at, double scale) {
    controller_.shots().make_fireEff(at, scale);
}
void FieldHost::impactEffect(Point local, Node& parent, double scale) {
    controller_.shots().Create_Effect(local, parent, scale);
}
void FieldHost::shakeField() {
    controller_.scene().bossshakeEff();
}
void FieldHost::freezeForRings() {
    controller_.ZombiePausefun();
}
void FieldHost::thawAfterRings() {
    controller_.ZombieContinuefun();
}
void FieldHost::setRingPhase(bool on) {
    // The flag changes before the zombies are told, so an entity that asks ringPhase() while it
    // handles the start or stop already sees the new phase.
    controller_.QTEing = on;
    if (on)
        controller_.ZombieQTEStart();
    else
        controller_.ZombieQTEStop();
}

} // namespace dl
