// A boss's ring phase, and the cannon boss's cycle of sitting, summoning, leaping and firing.
#include "battle/BattleArt.h"
#include "battle/monster/RingTarget.h"
#include "battle/monster/Zombie.h"
#include "core/Audio.h"
#include "core/Effect.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "platform/Random.h"

namespace dl {

// Looks the row up by name and starts it through callQTE; the first row with that name wins. True
// means only that the name was found: callQTE may still return without opening a phase when it
// draws no places.
bool Zombie::checkQTE(const std::string& name) {
    if (!record_->modelConfig)
        return false;
    const auto& rows = record_->modelConfig->QTE_point;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].name == name) {
            callQTE(i);
            return true;
        }
    return false;
}

// Needs modelConfig set and a valid row, which checkQTE ensures. Counters and old rings are
// cleared before the draw, so an empty draw leaves no rings and the host's phase untouched.
void Zombie::callQTE(std::size_t row) {
    const RingRow& ringRow = record_->modelConfig->QTE_point[row];
    ringsRunOut_ = 0;
    ringsShot_ = 0;
    for (auto& ring : rings_)
        ring->stop();
    rings_.clear();
    auto places = drawRingPlaces(ringRow.places.size(), ringRow.count, host_.random());
    if (places.empty())
        return;
    // The rings are owned by this monster, so their callbacks hold it weakly; a strong pointer
    // would make a cycle, and a callback that comes after the monster is gone does nothing.
    std::weak_ptr<BattleEntity> weak = handle();
    for (std::size_t k : places) {
        const auto& place = ringRow.places[k];
        auto ring = std::make_shared<RingTarget>(host_.engine(), *armature(), ringRow.speed, [weak] {
            if (auto self = std::static_pointer_cast<Zombie>(weak.lock()))
                self->QTEOver();
        });
        ring->place(place.point, place.size, place.scale);
        rings_.push_back(std::move(ring));
    }
    ownsRingPhase_ = true;
    host_.freezeForRings();
    host_.setRingPhase(true);
    if (bossEffect_) {
        bossEffect_->setVisible(true);
        // The movement name joins the boss kind and the one-based row: kind 2 with row 0 plays
        // "boss2_1".
        playIfDrawn(*bossEffect_,
                    "boss" + std::to_string(static_cast<int>(record_->boss)) + "_" + std::to_string(row + 1));
    }

    beep_ = playSound("sounds/beep5.mp3");
}

// The common way out of the phase, whether the rings were won, broken by a blast or ran out. It
// hands back all that callQTE took: the phase flag, the frozen field, the beep and the boss
// effect. Zeroing beep_ keeps the sound from being stopped twice.
void Zombie::endRingPhase() {
    ownsRingPhase_ = false;
    host_.setRingPhase(false);
    if (auto* audio = host_.audio(); audio && beep_) {
        audio->stopSound(beep_);
        beep_ = 0;
    }
    host_.thawAfterRings();
    if (bossEffect_) {
        bossEffect_->animation().stop();
        bossEffect_->setVisible(false);
    }
}

// Runs once for each ring that calls back. Only the first one plays the attack sound and ends the
// phase, and only while this boss still owns it, so with three rings the second and third just
// raise the count.
void Zombie::QTEOver() {
    ++ringsRunOut_;
    if (ringsRunOut_ == 1 && ownsRingPhase_) {
        playSound("sounds/attackSound3.mp3");
        endRingPhase();
    }
    if (auto* audio = host_.audio(); audio && beep_) {
        audio->stopSound(beep_);
        beep_ = 0;
    }
}

// A direct shot stops at most one ring, hence the break. The result is the running total since
// callQTE, not the number stopped by this shot, because ringHurt compares it with the number of
// rings.
int Zombie::shootQTE(Point local) {
    for (auto& ring : rings_)
        if (ring->covers(local)) {
            ring->stop();
            ++ringsShot_;
            break;
        }
    return ringsShot_;
}

// The blast form of shootQTE: each ring is tested with a margin of 20 and there is no break, so
// one blast may stop several rings at once. It adds to the same running total.
int Zombie::shootQTE2(Point local) {
    for (auto& ring : rings_)
        if (ring->covers(local, 20)) {
            ring->stop();
            ++ringsShot_;
        }
    return ringsShot_;
}

// Called by Hurt while a ring phase is on. A direct shot, or an area hit marked as not from a
// vehicle, has to stop the rings one by one. Any other hit stops them all at once and goes
// straight to damage.
void Zombie::ringHurt(const HurtCall& hurt) {
    if (!ownsRingPhase_)
        return;
    const HurtWeapon& w = hurt.weapon;
    auto hitSound = [&] {
        if (!(w.isBlast() && w.isPenetrating()))
            playSound("sounds/" + w.fightSoundAt(4));
    };
    if (hurt.point || (hurt.areaPoint && hurt.inVehicle == false)) {
        if (hurt.point && stateName() != "Attack_action")
            return;
        const Point local = localPoint(hurt.point ? *hurt.point : *hurt.areaPoint);
        const int shot = hurt.point ? shootQTE(local) : shootQTE2(local);
        // With three rings, the shot that brings the total to 3 wins; totals of 1 or 2 give only
        // the sound and the hit effect.
        if (shot >= static_cast<int>(rings_.size())) {
            ringWon(hurt, local);
        } else if (shot > 0) {
            hitSound();
            if (record_->modelConfig)
                showEffect(record_->modelConfig->headshotEffect1, local, 1, 0.1, 100);
        }
        return;
    }
    for (auto& ring : rings_)
        ring->stop();
    if (hurt.areaPoint) {
        // A tank shell or a shell fired from the vehicle wins the phase outright.
        playSound("sounds/" + w.fightSoundAt(4));
        endRingPhase();
        setBlood(blood() - (w.harm * record_->ringBlowFactor()));
        if (record_->boss == BossKind::Retreating) {
            enterHurt("Hurt_action2");
            boomBackBorth();
        } else {
            // The boss's attack place is pushed back onto its path so that it has somewhere to
            // return to. The leap home is skipped at zero health, because Death below takes over
            // the body.
            movePath_.push_back(attackPosition_);
            bortBackhing_ = true;
            if (blood() > 0)
                cannonLeapHome();
        }
    } else {
        endRingPhase();
        // A hit with neither point costs a fixed share of full health whatever the weapon: 100 for
        // a boss with 2000.
        setBlood(blood() - (record_->blood * 0.05));
        breakOffAttack();
    }
    if (blood() <= 0)
        Death(1);
}

void Zombie::ringWon(const HurtCall& hurt, Point local) {
    const HurtWeapon& w = hurt.weapon;
    if (!(w.isBlast() && w.isPenetrating()))
        playSound("sounds/" + w.fightSoundAt(4));
    nudge();
    if (record_->modelConfig)
        showEffect(record_->modelConfig->headshotEffect1, local, 1, 0.1, 100);
    endRingPhase();
    const double crit = rollCritical(host_.random(), w.Crit) ? 1.5 : 1;
    // The factors multiply: harm 100, blow factor 2, a critical hit and a damage boost of 0.2 take
    // 100 * 2 * 1.5 * 1.2 = 360. Unlike a normal shot in Hurt, the combo bonus plays no part.
    setBlood(blood() - (w.harm * record_->ringBlowFactor() * crit * (host_.damageBoost() + 1)));
    breakOffAttack();
    if (blood() <= 0)
        Death(1);
}

// Stops the attack timer as well as changing state, so the interrupted attack can't go on from the
// timer. A retreating boss backs off; others get their attack place back on the path and set
// bortBackhing_, which keeps later shots in Hurt from making them flinch.
void Zombie::breakOffAttack() {
    enterHurt("Hurt_action1");
    stopAttackTimer();
    if (record_->boss == BossKind::Retreating) {
        backOff();
    } else {
        movePath_.push_back(attackPosition_);
        bortBackhing_ = true;
    }
}

// The wait is an action on the armature, so stopAllActions in Death cancels a step still pending.
// The weak handle covers a monster that is gone by then.
void Zombie::after(double seconds, void (Zombie::*step)()) {
    std::weak_ptr<BattleEntity> weak = handle();
    armature()->runAction(act::sequence(act::delay(seconds), act::call([weak, step] {
                                            if (auto self = std::static_pointer_cast<Zombie>(weak.lock()))
                                                (self.get()->*step)();
                                        })));
}

// Start of the cannon boss's cycle: 3 seconds sitting, 5 summoning and a 1 second leap, so it
// lands 9 seconds after sitting down. bortBackhing_ stays set until cannonLand, so shots hurt it
// without breaking the cycle.
void Zombie::cannonSit() {
    if (blood() <= 0)
        return;
    playState("sit");
    shadow_->setVisible(false);
    bortBackhing_ = true;
    after(3, &Zombie::cannonSummon);
}

void Zombie::cannonSummon() {
    if (blood() <= 0)
        return;
    playState("Attack_action1");
    after(5, &Zombie::cannonLeapIn);
}

void Zombie::cannonLeapIn() {
    if (blood() <= 0)
        return;
    playState("Jump_action");
    // The second birth point is the landing place; with fewer than two the boss jumps on the spot.
    // The scale changes during the leap so that the body already has the size for its new depth
    // when it lands. Hurt ignores the cannon boss while this state plays.
    const Point w = spawn_.BorthPoint.size() > 1 ? spawn_.BorthPoint[1] : position();
    std::weak_ptr<BattleEntity> weak = handle();
    armature()->runAction(act::sequence(
        act::spawn(act::jumpTo(1, toVec2(w), 400, 1), act::scaleTo(1, static_cast<float>(depthScaleAt(w.y)))),
        act::call([weak] {
            if (auto self = std::static_pointer_cast<Zombie>(weak.lock()))
                self->cannonLand();
        })));
}

void Zombie::cannonLand() {
    playState("Walk_action");
    host_.shakeField();
    bortBackhing_ = false;
    shadow_->setVisible(true);
    setPosition(spawn_.BorthPoint.size() > 1 ? spawn_.BorthPoint[1] : position());
}

// The way back after a blast breaks its rings: the same leap, but to the first birth point and
// ending in cannonSit, which starts the cycle again.
void Zombie::cannonLeapHome() {
    if (blood() <= 0)
        return;
    bortBackhing_ = true;
    stopAttackTimer();
    playState("Jump_action");
    const Point s = spawn_.BorthPoint.empty() ? position() : spawn_.BorthPoint.front();
    std::weak_ptr<BattleEntity> weak = handle();
    armature()->runAction(act::sequence(
        act::spawn(act::jumpTo(1, toVec2(s), 400, 1), act::scaleTo(1, static_cast<float>(depthScaleAt(s.y)))),
        act::call([weak, s] {
            auto self = std::static_pointer_cast<Zombie>(weak.lock());
            if (!self)
                return;
            self->setPosition(s);
            self->cannonSit();
        })));
}

// Shots alternate through hitCount_: at 0 it fires flame and sets 1, otherwise it fires ice and
// sets 0.
void Zombie::cannonFire() {
    auto body = armature();
    const Vec2 at = body->position();
    const float sx = body->scaleX();
    // Each effect is built on its first use and kept in its slot, so later shots only show and
    // replay it. Its frame events go to FrameEvent2.
    auto effect = [&](std::shared_ptr<Armature>& slot) {
        if (!slot) {
            slot = makeArmature(host_.engine(), "boss_kaopao");
            std::weak_ptr<BattleEntity> weak = handle();
            routeEvents<Zombie>(*slot, &Zombie::FrameEvent2);
            layer()->addChild(slot, 1024);
        }
        slot->setVisible(true);
        return slot;
    };
    if (hitCount_ == 0) {
        auto fire = effect(fireCannon_);
        fire->setScale(1.5f);
        // Offsets grow with the body: at scale 0.5 the flame sits 35 above the boss instead of 70.
        fire->setPosition(at.x, at.y + 70 * sx);
        playIfDrawn(*fire, "boss_huo_02");
        hitCount_ = 1;
        host_.bossFireHero(record_->harm);
    } else {
        auto ice = effect(iceCannon_);
        ice->setPosition(at.x - 80 * sx, at.y + 80 * sx);
        playIfDrawn(*ice, "boss_bin_01");
        if (fireCannon_)
            fireCannon_->setScale(1.5f);
        hitCount_ = 0;
        host_.bossIceHero(5);
    }
}

} // namespace dl
