/*
 * Connects the general battle entity to an armature, a state machine and the host. Damage from the
 * battle is turned into one call form and passed to Hurt, and movement names are mapped to states
 * whose change picks the animation. The entity owns the timers it hands out: they stop when it
 * leaves the world and are freed when it is destroyed.
 */
#include "battle/FieldEntity.h"
#include "battle/BattleArt.h"
#include "battle/BattleTables.h"

#include "battle/weapon/Hero.h"
#include "core/Audio.h"
#include "engine/Engine.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace dl {

namespace {

EntityState stateOf(const std::string& movement) {
    static const std::pair<const char*, EntityState> states[] = {
        {"Walk_action", EntityState::Walk},       {"Attack_action", EntityState::Attack},
        {"Attack_action1", EntityState::Attack1}, {"sit", EntityState::Sit},
        {"Jump_action", EntityState::Jump},       {"Hurt_action1", EntityState::Hurt1},
        {"Hurt_action2", EntityState::Hurt2},     {"Death_action1", EntityState::Die1},
        {"Death_action2", EntityState::Die2},
    };
    for (const auto& [name, state] : states)
        if (movement == name)
            return state;
    // A name outside the table counts as walking.
    return EntityState::Walk;
}

} // namespace

FieldEntity::~FieldEntity() = default;

double FieldEntity::scale() const {
    // A mirrored armature has a negative x scale; sizes and local points use its magnitude.
    return armature_ ? std::abs(armature_->scaleX()) : 1;
}

void FieldEntity::setMapPosition(Point p) {
    // The armature is also the entity's node, so the base call moves it along. Putting the drawn
    // position back changes the map position alone.
    const auto drawn = armature_ ? armature_->position() : Vec2{};
    BattleEntity::setPosition(p);
    if (armature_)
        armature_->setPosition(drawn);
}

SoundHandle FieldEntity::playSound(const std::string& file) {
    // Sounds not made yet are skipped quietly, as the art is.
    auto* audio = host_.audio();
    // The path is used as given; unlike playBattleSound, no folder is put in front. A skipped
    // sound returns handle 0.
    if (!audio || file.empty() || !host_.engine().assets().exists(file))
        return 0;
    return audio->playSound(file);
}

double FieldEntity::barFraction() const {
    const double full = maxBlood();
    // 30 blood of 120 gives 0.25. Blood below zero gives 0, and an entity with no full blood shows
    // a full bar instead of dividing by zero.
    return full > 0 ? std::clamp(blood() / full, 0.0, 1.0) : 1.0;
}

HurtWeapon FieldEntity::weaponOf(const Hero& hero) {
    HurtWeapon w;
    w.harm = hero.harm;
    w.Crit = hero.Crit;
    w.headshotDamageValue = hero.headshotDamageValue;
    w.ShootingType = hero.ShootingType;
    // The pellet count decides how the hurt is read later: absent means a blast, 0 an explosive
    // shell. The id is left unset here.
    w.shuting_bullets = hero.shuting_bullets;
    w.fightSound = hero.fightSound;
    w.name = hero.name;
    return w;
}

void FieldEntity::hurt(const HurtInfo& info) {
    HurtCall call;
    switch (info.cause) {
    case HurtInfo::Cause::Bullet:
    case HurtInfo::Cause::Blast:
        // With no weapon the call keeps the default one, which has no harm and, lacking a pellet
        // count, reads as a blast.
        if (info.weapon)
            call.weapon = weaponOf(*info.weapon);
        break;
    case HurtInfo::Cause::Grenade:
        call.weapon = HurtWeapon::grenade(info.harm);
        break;
    case HurtInfo::Cause::Barrel:
        call.weapon = HurtWeapon::barrelBlast(info.harm);
        break;
    }
    call.point = info.point;
    call.penetrated = info.penetrated;
    call.areaPoint = info.blastPoint;
    call.inVehicle = info.inVehicle;
    Hurt(call);
}

void FieldEntity::onEnterWorld() {
    MobileArmature::onEnterWorld();
    enter();
}

void FieldEntity::onLeaveWorld() {
    // The type's own hook runs first, while the node is still attached and the timers still exist.
    leave();
    for (auto& timer : ownTimers_)
        timer->stop();
    if (armature_)
        armature_->stopAllActions();
    BattleEntity::onLeaveWorld();
}

void FieldEntity::onDestroy() {
    MobileArmature::onDestroy();
    // References given out by newTimer end here. They outlast onLeaveWorld, which only stops the
    // timers.
    ownTimers_.clear();
    // Also covers an entity destroyed without having entered the world, for which destroy() skips
    // onLeaveWorld.
    if (armature_)
        armature_->removeFromParent();
}

void FieldEntity::setArmature(std::shared_ptr<Armature> armature, int z) {
    if (armature_)
        armature_->removeFromParent();
    armature_ = std::move(armature);
    setNode(armature_);
    // Without a parent the armature is kept but neither attached nor placed.
    if (armature_ && parent()) {
        parent()->addChild(armature_, z);
        armature_->setPosition(static_cast<float>(position().x), static_cast<float>(position().y));
    }
}

Timer& FieldEntity::newTimer() {
    // Each timer is allocated on its own, so earlier references stay good when the vector grows.
    ownTimers_.push_back(std::make_unique<Timer>(host_.engine().scheduler(), context().timers));
    return *ownTimers_.back();
}

void FieldEntity::playState(const std::string& movement) {
    const EntityState wanted = stateOf(movement);
    if (wanted == state())
        stateChanged(); // a repeated state still refreshes what follows it (a helmet's walk)
    else
        setState(wanted);
}

void FieldEntity::updateAnimation() {
    stateName_ = std::string(movementFor(state()));
    // A movement already playing is not started again, but stateChanged still runs below.
    if (armature_ && armature_->animation().movementName() != stateName_)
        playIfDrawn(*armature_, stateName_);
    stateChanged();
}

std::shared_ptr<Armature> makeArmature(Engine& engine, const std::string& name) {
    auto& cache = engine.service<ArmatureCache>();
    try {
        return cache.create(name);
    } catch (const std::exception& e) {
        logWarning("no armature yet: {}", e.what());
        // An empty armature is registered under the name so that the second create has data to
        // work from. Data already loaded is not replaced; if create failed for another reason, the
        // retry may throw to the caller.
        if (!cache.isLoaded(name)) {
            ArmatureData empty;
            empty.name = name;
            cache.add(std::move(empty));
        }
        return cache.create(name);
    }
}

std::shared_ptr<Sprite> makeSprite(Engine& engine, const std::string& picture) {
    if (engine.assets().findPicture(picture))
        return Sprite::create(engine.assets(), picture);
    // An empty sprite instead of null, so the caller can place and attach it without a check.
    return std::make_shared<Sprite>();
}

Point FieldEntity::localPoint(Point mapPoint) const {
    // When the point has no place in shape space, this stands for one far outside any hit shape,
    // so hit tests simply miss.
    constexpr Point kNowhere{1e9, 1e9};
    return toShapeSpace(mapPoint, position(), scale()).value_or(kNowhere);
}

const MonsterRecord* FieldEntity::adoptMonster(int id, MonsterShapes& shapes) {
    // The id is stored even when no record is found; blood and shapes then stay as they were, and
    // the caller learns of it from the null result.
    BattleEntity::setTypeID(id);
    const BattleTables* tables = context().tables;
    const MonsterRecord* record = tables ? tables->monster(id) : nullptr;
    if (record) {
        setBlood(record->blood);
        shapes = shapesOf(tables->monsters, *record);
    }
    return record;
}

} // namespace dl
