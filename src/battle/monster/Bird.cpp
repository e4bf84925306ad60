/*
 * Moves the bird through its flight, dive and end, partly from a timer and partly from events in
 * its animation. setInfo must run before setTypeID, which queues the attack position worked out
 * there and starts the timer. update then flies the bird and, once the queue is empty, switches to
 * the attack state; the "Attack_end" event starts the dive, and the dive's last action calls
 * Attack. instop halts the flight in update, while attackOver_ marks a finished dive and shuts out
 * later hurts. Death plays the last animation, whose end event drops, fades and destroys the bird.
 */
#include "battle/monster/Bird.h"
#include "battle/BattleArt.h"

#include "battle/BattleTables.h"
#include "core/Audio.h"
#include "core/Effect.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"
#include "platform/Random.h"

#include <cmath>

namespace dl {

namespace {

constexpr double kHigh = 200; // how far below a flying bird its ground point lies
constexpr double kZone = 640; // the player's zone around the crosshair

} // namespace

// The registry destroys an entity before it lets it go.
Bird::~Bird() = default;

void Bird::enter() {
    autoReorder = false;
    auto body = makeArmature(host_.engine(), properties().armatureFile);
    // The bird is invisible at first in both scale and opacity; update sets the scale from the
    // depth line, and the fade brings in the rest.
    body->setScale(0);
    body->setCascadesOpacity(true);
    std::weak_ptr<BattleEntity> weak = handle();
    routeEvents<Bird>(*body, &Bird::FrameEvent);
    setArmature(body);
    playIfDrawn(*body, stateName());
    timer_ = &newTimer();
    body->setOpacity(0);
    body->runAction(act::fadeIn(0.3));
}

void Bird::setInfo(const SpawnSet& birth, const AttackLine& attack) {
    birthPoint_ = birth.BorthPoint.empty() ? Point{} : birth.BorthPoint.front();
    setPosition(birthPoint_);
    // The goal is spread sideways by up to size on either side: x 400 with size 50 gives a
    // whole-number shift to somewhere from 350 to 450. The height isn't varied.
    attackPosition_ = {attack.point.x + static_cast<double>(rollBetween(
                                            host_.random(), static_cast<std::int64_t>(-attack.size),
                                            static_cast<std::int64_t>(attack.size))),
                       attack.point.y};
    borthScale_ = {birthPoint_.y, birth.scale};
    attackScale_ = {attackPosition_.y, attack.scale};
    // Depth goes by the ground point in bands of 20 units, lower points getting the higher value.
    // A birth height of 600 gives floor(240 / 20) * 0.04 = 0.48.
    armature()->setGlobalZ(static_cast<float>(std::floor((640 - (birthPoint_.y - kHigh)) / 20) * 0.04));
}

void Bird::setTypeID(int id) {
    record_ = adoptMonster(id, shapes_);
    // Without a record the timer isn't started, so update doesn't run for this bird.
    if (!record_)
        return;
    movePath_.push_back(attackPosition_);
    std::weak_ptr<BattleEntity> weak = handle();
    timer_->start(0, [weak](double) {
        if (auto self = std::static_pointer_cast<Bird>(weak.lock()))
            self->update();
    });
}

void Bird::update() {
    auto body = armature();
    if (!record_)
        return;
    body->setLocalZ(attackOver_ ? 1024 : depthOrder(position().y - kHigh));
    // While the bird is stopped, its map position is read back from the armature, which actions
    // such as the death drop move directly.
    if (instop) {
        const Vec2 drawn = body->position();
        setMapPosition({drawn.x, drawn.y});
        return;
    }
    // Outside the flying state the scale is left alone; the dive runs its own scaling to 1, which
    // a new value here would overwrite.
    if (stateName() != "Walk_action")
        return;
    const double s = depthScale(borthScale_, attackScale_, position().y);
    body->setScale(static_cast<float>(s));
    // The bird speeds up as it grows; the constant 10 keeps it moving even where the scale is
    // close to 0.
    setSpeed(record_->speed * s + 10);
    if (moving())
        return;
    // The queue holds a single point, so the first update that finds the bird idle sends it off,
    // and the next idle one means it has arrived.
    if (movePath_.empty()) {
        readyAttack();
        return;
    }
    const Point next = movePath_.front();
    movePath_.pop_front();
    moveTo(next);
}

void Bird::readyAttack() {
    attacking_ = true;
    playState("Attack_action");
}

void Bird::FrameEvent(const std::string& name) {
    if (name == "Attack_end") {
        // The dive is short, 0.2 seconds, and ends 1 to 3 units below the attack position. Attack
        // runs at the end of the sequence, so stopping the armature's actions in Death also
        // cancels the strike.
        const Point to =
            diveTarget(birthPoint_, attackPosition_, static_cast<int>(host_.random().range(1, 3)));
        std::weak_ptr<BattleEntity> weak = handle();
        armature()->runAction(
            act::sequence(act::spawn(act::moveTo(0.2, toVec2(to)), act::scaleTo(0.2, 1)), act::call([weak] {
                              if (auto self = std::static_pointer_cast<Bird>(weak.lock()))
                                  self->Attack();
                          })));
    } else if (name == "Hurt_action1_end") {
        // Both lines are needed to fly on: update moves the bird only in this state and only while
        // instop is false.
        playState("Walk_action");
        instop = false;
    } else if (name == "Death_action1_end" || name == "Death_action2_end") {
        std::weak_ptr<BattleEntity> weak = handle();
        armature()->runAction(
            act::sequence(act::spawn(act::moveBy(0.3, {0, -200}), act::fadeOut(0.3)), act::call([weak] {
                              if (auto self = std::static_pointer_cast<FieldEntity>(weak.lock()))
                                  self->host().destroyEntity(*self);
                          })));
    } else {
        // Other events name the animation frame, which selects the body and head shapes for the
        // hit tests.
        frame_ = frameOfEvent(name);
    }
}

void Bird::Attack() {
    auto body = armature();
    body->setLocalZ(1024);
    const Point aim = host_.aimPoint();
    const Point at = position();
    // The bird must be within 320 units of the crosshair on both axes, the limit included: offsets
    // of 300 and 100 hit, 330 and 0 miss.
    const bool inZone = std::abs(at.x - aim.x) <= kZone / 2 && std::abs(at.y - aim.y) <= kZone / 2;
    instop = true;
    attackOver_ = true;
    if (inZone) {
        host_.attackHero(record_->harm, record_->modelConfig ? record_->modelConfig->attackEffect : "");
        if (record_->modelConfig)
            playSound("sounds/" + record_->modelConfig->attackSound);
        Death(2);
        return;
    }
    std::weak_ptr<BattleEntity> weak = handle();
    body->runAction(act::sequence(act::fadeOut(1), act::call([weak] {
                                      auto self = std::static_pointer_cast<Bird>(weak.lock());
                                      if (!self)
                                          return;
                                      // The miss is reported before the entity is destroyed, while
                                      // its record can still be read through it.
                                      self->host().birdMissed(self->record().id);
                                      self->host().destroyEntity(*self);
                                  })));
}

bool Bird::isBeShoot(Point mapPoint) {
    if (blood() <= 0 || !shapes_.body)
        return false;
    // A frame without an entry in the shape table can't be hit; the point is tested in the bird's
    // local coordinates.
    const Polygon* body = frameEntry(*shapes_.body, frame_);
    return body && polygonContains(*body, localPoint(mapPoint));
}

bool Bird::isBeShootHead(Point mapPoint) {
    if (blood() <= 0 || !shapes_.head)
        return false;
    const HeadCircle* head = frameEntry(*shapes_.head, frame_);
    return head && circleContains(*head, localPoint(mapPoint));
}

void Bird::Hurt(const HurtCall& hurt) {
    if (host_.ringPhase() || stateName() == "Death_action1" || stateName() == "Death_action2" ||
        blood() <= 0 || attackOver_)
        return;
    instop = true;
    // A bird that is already attacking keeps its animation, since "Attack_end" from it is what
    // starts the dive.
    if (!attacking_)
        playState("Hurt_action1");
    const HurtWeapon& w = hurt.weapon;
    const double combo = 1 + host_.comboBonus() / 100;
    const double boost = host_.damageBoost() + 1;
    const double crit = rollCritical(host_.random(), w.Crit) ? 1.5 : 1;
    const double part = w.headshotDamageValue.value_or(1);
    const double k = scale();
    if (hurt.point && record_->modelConfig) {
        const Point local = localPoint(*hurt.point);
        auto effect = Effect::create(host_.engine(), record_->modelConfig->headshotEffect1);
        effect->set_parent(armature().get(), 100);
        const Vec2 at = armaturePoint(*armature(), local.x, local.y);
        effect->setPosition(at.x, at.y);
        effect->set_scale(3);
        effect->play("playeffect", true);
    }
    // All factors multiply. Harm 10 with a headshot value of 2, a critical hit, a combo bonus of
    // 100 and a boost of 1 takes 10 * 2 * 1.5 * 2 * 2 = 120.
    setBlood(blood() - (w.harm * part * crit * combo * boost));
    if (blood() > 0)
        return;
    if (hurt.penetrated && hurt.point) {
        auto sprite = makeSprite(host_.engine(), "CUI/NewUI/Fight/zhujichuant.png");
        sprite->setScale(static_cast<float>(k));
        sprite->setPosition(toVec2({hurt.point->x, hurt.point->y + 40 * k}));
        // The sprite goes on the layer and not on the bird, so it rises and removes itself
        // whatever happens to the bird's armature.
        layer()->addChild(sprite, 1000);
        sprite->runAction(act::sequence(act::moveTo(0.5, toVec2({hurt.point->x, hurt.point->y + 100 * k})),
                                        act::removeSelf()));

        playSound("sounds/medal.mp3");
    }
    Death(1);
    if (record_->modelConfig)
        playSound("sounds/" + record_->modelConfig->deathSound);
}

// Kind 2 is the end of a dive that struck; other kinds play the first death animation. Stopping
// the actions first also drops a dive under way, so a bird shot during it no longer strikes.
void Bird::Death(int kind) {
    armature()->stopAllActions();
    stopMoving(); // before the death state: a stopping walker stands the entity
    playState(kind == 2 ? "Death_action2" : "Death_action1");
    instop = true;
    host_.addKill();
}

void Bird::pause() {
    instop = true;
    armature()->animation().pause();
    // Fades and dives stand still too, and with them the calls at their ends that strike or
    // destroy the bird.
    armature()->pauseActions();
}

void Bird::Continue() {
    armature()->animation().resume();
    armature()->resumeActions();
    // A dying bird, or one whose dive is over, stays stopped, but its resumed actions still run to
    // the end and destroy it.
    if (blood() > 0 && !attackOver_)
        instop = false;
}

} // namespace dl
