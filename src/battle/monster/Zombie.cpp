/*
 * Runs a ground monster from its birth to the fade that ends in its destruction. update() is the
 * hub: it scales the body by its row on the map, feeds movePath_ to the mover one point at a time
 * and starts the attack timer, while borthing_, bortBackhing_ and flashing_ hand the body over to
 * running actions. The armature's frame events carry the rest, launching attacks, ending hurts and
 * teleports and switching instop with the gait. setInfo() has to come before borthAction() and
 * setTypeID(), which read the spawn data it stores.
 */
#include "battle/monster/Zombie.h"
#include "battle/BattleArt.h"

#include "battle/BattleTables.h"
#include "battle/monster/RingTarget.h"
#include "core/Audio.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/Sprite.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>

namespace dl {

namespace {

constexpr double kAnimationSpeed = 0.8;
constexpr double kDesignHeight = 640;

// Monsters lower on the map get a higher order and are drawn in front, in bands 20 units deep: y
// 640 gives 0, and y 100 gives floor(27) * 0.04 = 1.08.
float globalOrder(double y) {
    return static_cast<float>(std::floor((kDesignHeight - y) / 20) * 0.04);
}

} // namespace

// The registry destroys an entity before it lets it go.
Zombie::~Zombie() = default;

void Zombie::enter() {
    const EntityProperties& p = properties();
    helmetLevel_ = p.headMaskLV.value_or(0);
    helmetBlood_ = p.headMaskblood.value_or(0);
    birth_ = static_cast<BirthType>(p.borthType);
    dropHeight_ = p.valpoint ? p.valpoint->dropHeight() : 640;
    auto body = makeArmature(host_.engine(), p.armatureFile);
    body->animation().setSpeedScale(kAnimationSpeed);
    // The body stays invisible at scale 0 until update() has a record and can work out the real
    // scale.
    body->setScale(0);
    body->setCascadesOpacity(true);
    // Timers and actions hold only this weak handle, so a pending callback neither keeps the
    // monster alive nor touches it after it is gone.
    std::weak_ptr<BattleEntity> weak = handle();
    routeEvents<Zombie>(*body, &Zombie::FrameEvent);
    setArmature(body);
    playIfDrawn(*body, stateName());

    // Only the update and tint timers start here. The attack and teleport timers stay idle, which
    // is the state tested before each is started.
    updateTimer_ = &newTimer();
    tintTimer_ = &newTimer();
    attackTimer_ = &newTimer();
    burnTimer_ = &newTimer();
    teleportTimer_ = &newTimer();
    updateTint();
    updateTimer_->start(0, [weak](double) {
        if (auto self = std::static_pointer_cast<Zombie>(weak.lock()))
            self->update();
    });
    tintTimer_->start(0.3, [weak](double) {
        if (auto self = std::static_pointer_cast<Zombie>(weak.lock()))
            self->updateTint();
    });
    instop = false;

    shadow_ = makeSprite(host_.engine(), "CUI/NewUI/Fight/Shadow.png");
    shadow_->setPosition(armaturePoint(*body, 0, 0));
    body->addChild(shadow_, -1);

    if (helmetLevel_ != 0) {
        if (host_.engine().assets().exists(kHelmetArmatureFile))
            host_.engine().service<ArmatureCache>().load(kHelmetArmatureFile);
        helmet_ = makeArmature(host_.engine(), kHelmetArmature);
        helmet_->animation().setSpeedScale(kAnimationSpeed);
        routeEvents<Zombie>(*helmet_, &Zombie::FrameEvent2);
        helmet_->setPosition(armaturePoint(*body, 0, 0));
        body->addChild(helmet_, 200);
        // Played and stopped at once, so the helmet rests in its walking pose until stateChanged()
        // gives it a movement.
        playIfDrawn(*helmet_, helmetMovement("Walk_action"));
        helmet_->animation().stop();
    }
}

// The birth and teleport effects hang on the layer rather than on the body, so they have to be
// removed by hand. Clearing the frame handlers keeps late animation events from reaching a monster
// that has left.
void Zombie::leave() {
    for (auto& ring : rings_)
        ring->stop();
    rings_.clear();
    for (auto* node : {birthEffect_.get(), teleportEffect_.get(), fireCannon_.get(), iceCannon_.get()})
        if (node)
            node->removeFromParent();
    if (helmet_)
        helmet_->animation().setFrameEventCallFunc({});
    if (armature())
        armature()->animation().setFrameEventCallFunc({});
}

void Zombie::setInfo(const SpawnSet& spawn, const AttackLine& line) {
    spawn_ = spawn;
    const BirthType birth = birth_;
    const Point born = spawn.BorthPoint.empty() ? Point{} : spawn.BorthPoint.front();
    setPosition(born);
    // Only a monster that fades in spreads out along the attack line: with the line at x 500 and
    // size 200 it aims somewhere from 300 to 700. The others come straight down from their birth
    // x.
    const double x =
        birth == BirthType::FadeIn
            ? line.point.x +
                  static_cast<double>(rollBetween(host_.random(), static_cast<std::int64_t>(-line.size),
                                                  static_cast<std::int64_t>(line.size)))
            : born.x;
    attackPosition_ = {x, line.point.y};
    // These two rows, birth and attack, are the anchors from which depthScaleAt() derives the
    // scale for a given y.
    borthScale_ = {born.y, spawn.scale};
    attackScale_ = {attackPosition_.y, line.scale};
}

void Zombie::setInfo2(const std::vector<SpawnSet>& patrols) {
    if (patrols.empty())
        return;
    const SpawnSet& patrol = patrols.front();
    patrol_ = patrol;
    // The type comes from the creation properties, so this works before setTypeID() has set
    // record_. Other monsters keep patrol_ but get no path from it.
    if (properties().monsterType != static_cast<int>(MonsterKind::Patroller) || patrol.BorthPoint.size() < 3)
        return;
    setPosition(patrol.BorthPoint[0]);
    movePath_.push_back(patrol.BorthPoint[1]);
    movePath_.push_back(patrol.BorthPoint[2]);
}

// While borthing_ is set, update() only scales the body for its birth row and leaves its position
// to the actions here. The completion callback settles the position and draw order before it hands
// control back.
void Zombie::borthAction() {
    auto body = armature();
    borthing_ = true;
    body->setOpacity(0);
    const Point born = spawn_.BorthPoint.empty() ? position() : spawn_.BorthPoint.front();
    auto weak = handle();
    auto complete = act::call([weak, born] {
        auto self = std::static_pointer_cast<Zombie>(weak.lock());
        if (!self)
            return;
        // The record is looked up when the birth ends, not when it starts, so it may still be null
        // while this action is being built.
        const bool patrols = self->record_ && self->record_->monsterType == MonsterKind::Patroller &&
                             self->patrol_ && !self->patrol_->BorthPoint.empty();
        self->setPosition(patrols ? self->patrol_->BorthPoint[0] : born);
        self->armature()->setGlobalZ(globalOrder(self->position().y));
        self->borthing_ = false;
        if (self->birthEffect_) {
            self->birthEffect_->removeFromParent();
            self->birthEffect_.reset();
        }
        if (self->birth_ == BirthType::Sky)
            self->playSound("sounds/boxDown.mp3");
    });
    body->setGlobalZ(globalOrder(born.y));
    auto riseFromBelow = [&](const char* movement, double effectScale, double fade, double jump,
                             const char* sound) {
        birthEffect_ = makeArmature(host_.engine(), "xh_zhunxing");
        birthEffect_->setPosition(toVec2(born));
        // The effect's factor multiplies the spawn scale: at a spawn scale of 0.6 the ground
        // effect is drawn at 1.2 and the manhole one at 0.3.
        birthEffect_->setScale(static_cast<float>(effectScale * spawn_.scale));
        layer()->addChild(birthEffect_, depthOrder(born.y));
        playIfDrawn(*birthEffect_, movement);
        body->setLocalZ(depthOrder(born.y));
        body->runAction(
            act::sequence(act::spawn(act::fadeIn(fade), act::jumpBy(jump, {0, 0}, 80, 1)), complete));
        shadow_->setVisible(false);
        shadow_->setOpacity(0);
        // The shadow waits until 0.6 s, then fades in over 0.5 s, so it does not show at the start
        // of the rise.
        shadow_->runAction(act::sequence(act::delay(0.6), act::show(), act::fadeIn(0.5)));
        playSound(sound);
    };
    switch (birth_) {
    case BirthType::Ground:
        riseFromBelow("nitu", 2, 0.1, 0.2, "sounds/Appear1.mp3");
        break;
    case BirthType::Manhole:
        riseFromBelow("jinggai", 0.5, 0.2, 0.9, "sounds/Appear2.mp3");
        break;
    case BirthType::Sky: {
        const double h = dropHeight_;
        body->setLocalZ(depthOrder(born.y));
        body->setPosition(toVec2({born.x, born.y + h}));
        body->runAction(act::sequence(act::fadeIn(0.1), act::moveTo(0.3, toVec2(born)), complete));
        shadow_->setScale(0.5);
        // The shadow is a child of the body and would fall with it. It starts h below the feet and
        // closes that gap in the same 0.3 s, after the same 0.1 s wait as the body.
        shadow_->setPosition(armaturePoint(*body, 0, -h));
        shadow_->runAction(act::sequence(
            act::delay(0.1), act::spawn(act::scaleTo(0.3, 1), act::moveTo(0.3, armaturePoint(*body, 0, 0)))));
        break;
    }
    case BirthType::FadeIn:
        body->runAction(act::fadeIn(0.3));
        // No completion callback runs for this birth: the flag drops at once, so the monster can
        // already walk during its 0.3 s fade.
        borthing_ = false;
        break;
    }
}

// Needs setInfo() first, since the path runs to attackPosition_. An unknown id leaves record_
// null, and update() and FrameEvent() then do nothing.
void Zombie::setTypeID(int id) {
    record_ = adoptMonster(id, shapes_);
    if (!record_)
        return;
    updateTint();
    if (record_->monsterType != MonsterKind::Patroller) {
        // A second spawn point, if there is one, is where the walking path begins; otherwise it
        // begins at the current position.
        const Point start = spawn_.BorthPoint.size() > 1 ? spawn_.BorthPoint[1] : position();
        if (record_->boss == BossKind::Cannon) {
            movePath_.push_back(attackPosition_);
            cannonSit();
        } else {
            auto path = walkPath(start, attackPosition_, record_->moveRule[0],
                                 record_->monsterType == MonsterKind::Teleporter, host_.random());
            movePath_.assign(path.begin(), path.end());
        }
    }
    if (!record_->isBoss())
        return;
    bossMarker_ = makeSprite(host_.engine(), "CUI/NewUI/Fight/Boss.png");
    bossMarker_->setScale(0.5);
    bossMarker_->setPosition(armaturePoint(*armature(), 0, 250));
    armature()->addChild(bossMarker_, 300);
    bossMarker_->runAction(act::forever(act::sequence(act::fadeOut(0.1), act::fadeIn(0.1))));
    bossEffect_ = makeArmature(host_.engine(), "boss_g");
    bossEffect_->setPosition(armaturePoint(*armature(), 0, 0));
    bossEffect_->setVisible(false);
    armature()->addChild(bossEffect_, 150);
    playIfDrawn(*bossEffect_, "boss1_1");
    bossEffect_->animation().stop();
    if (auto* audio = host_.audio(); audio && host_.engine().assets().exists("sounds/mainfightSound_B.mp3"))
        audio->playMusic("sounds/mainfightSound_B.mp3", true);
    playSound("sounds/boss.mp3");
}

// The early returns are ordered by who controls the body: birth, then a held leap, then a
// teleport, and only then normal walking. Moving a check changes which of them may overwrite the
// scale or start a move.
void Zombie::update() {
    auto body = armature();
    if (!body || !record_)
        return;
    if (borthing_) {
        body->setScale(static_cast<float>(depthScaleAt(borthScale_.y)));
        return;
    }
    if (bortBackhing_) {
        // An action is moving the armature here, so the depth order follows the body's own
        // position.
        body->setLocalZ(depthOrder(body->position().y));
        return;
    }
    if (flashing_) {
        body->setLocalZ(depthOrder(body->position().y));
        if (teleportEffect_)
            teleportEffect_->setLocalZ(depthOrder(position().y));
        return;
    }
    const double s = depthScaleAt(position().y);
    body->setScale(static_cast<float>(s));
    // Speed shrinks with distance but keeps a floor of 10: a record speed of 30 at scale 0.5 gives
    // 25.
    setSpeed(record_->speed * s + 10);
    if (instop)
        return;
    // A patroller attacks while it walks, so its timer does not wait for the path to run out.
    if (record_->monsterType == MonsterKind::Patroller)
        startAttackTimer();
    const bool ranged = record_->attackType != AttackKind::Melee;
    // A ranged monster opens fire once it is below its second spawn point: with that point at y
    // 400, it starts as soon as its own y is under 400, even if it is still walking.
    if (ranged && spawn_.BorthPoint.size() > 1 && spawn_.BorthPoint[1].y > position().y)
        startAttackTimer();
    if (moving())
        return;
    // An empty path means the last point has been reached. A patroller gets its two points again
    // and circles for good; the others have arrived and begin to attack.
    if (movePath_.empty()) {
        if (record_->monsterType == MonsterKind::Patroller) {
            if (patrol_ && patrol_->BorthPoint.size() >= 3) {
                movePath_.push_back(patrol_->BorthPoint[1]);
                movePath_.push_back(patrol_->BorthPoint[2]);
            }
        } else {
            startAttackTimer();
        }
        return;
    }
    if (record_->monsterType == MonsterKind::Teleporter) {
        if (teleportTimer_->isIdle()) {
            auto weak = handle();
            // For a teleporter the record's speed is a wait in seconds, so 3 means a jump after
            // three seconds. A tick during a pause returns without stopping the timer or jumping.
            teleportTimer_->start(record_->speed, [weak](double) {
                auto self = std::static_pointer_cast<Zombie>(weak.lock());
                if (!self || self->isPause_)
                    return;
                self->teleportTimer_->stop();
                self->flashMove();
            });
        }
        return;
    }
    const Point next = movePath_.front();
    movePath_.pop_front();
    moveTo(next);
}

// update() calls this over and over while the monster is in range. The idle test keeps those calls
// from restarting the countdown, and the first attack comes only after a full attackTime.
void Zombie::startAttackTimer() {
    if (!attackTimer_ || !attackTimer_->isIdle())
        return;
    auto weak = handle();
    attackTimer_->start(record_->attackTime, [weak](double) {
        auto self = std::static_pointer_cast<Zombie>(weak.lock());
        if (self && !self->isPause_)
            self->Attack();
    });
}

void Zombie::stopAttackTimer() {
    if (attackTimer_)
        attackTimer_->stop();
}

// First half of a teleport: the body fades while the effect plays. The move itself happens in
// FrameEvent2() when "jshi_1_end" arrives, and flashing_ keeps update() from walking or rescaling
// the body until "jshi_2_end".
void Zombie::flashMove() {
    flashing_ = true;
    armature()->runAction(act::fadeOut(0.5));
    // Built on the first jump and reused afterwards; between jumps it is only hidden.
    if (!teleportEffect_) {
        teleportEffect_ = makeArmature(host_.engine(), "xh_zhunxing");
        auto weak = handle();
        routeEvents<Zombie>(*teleportEffect_, &Zombie::FrameEvent2);
        layer()->addChild(teleportEffect_, depthOrder(position().y));
    }
    const double s = scale();
    teleportEffect_->setVisible(true);
    teleportEffect_->setScale(static_cast<float>(s));
    teleportEffect_->setPosition(toVec2({position().x, position().y + 100 * s}));
    playIfDrawn(*teleportEffect_, "jshi_1");
    teleportEffect_->setLocalZ(depthOrder(position().y));
}

std::string Zombie::helmetMovement(const std::string& movement) const {
    return helmetMovementName(properties().headmodelID, helmetLevel_, movement);
}

// The helmet copies the body's movement as long as it has blood left. The second hurt and death
// movements are not copied, except that a level 4 helmet plays its first death movement for the
// body's second.
void Zombie::stateChanged() {
    if (!helmet_ || helmetBlood_ <= 0)
        return;
    const std::string& state = stateName();
    if (state == "Death_action2" || state == "Hurt_action2") {
        if (helmetLevel_ == 4 && state == "Death_action2")
            playIfDrawn(*helmet_, helmetMovement("Death_action1"));
        return;
    }
    playIfDrawn(*helmet_, helmetMovement(state));
}

void Zombie::FrameEvent(const std::string& name) {
    if (!record_)
        return;
    if (name == "Attack_action_callback") {
        if (record_->boss == BossKind::Cannon) {
            cannonFire();
            return;
        }
        const ModelConfig* model = record_->modelConfig;
        const double sx = scale();
        // Launch offsets are scaled with the body: an offset of (20, 100) at scale 0.5 from (300,
        // 200) gives (310, 250). Without a model or that attack point, the shot leaves from the
        // monster's position.
        auto launchFrom = [&](std::size_t k) {
            Point offset = model && k < model->attack_point.size() ? model->attack_point[k] : Point{};
            return Point{position().x + offset.x * sx, position().y + offset.y * sx};
        };
        switch (record_->attackType) {
        case AttackKind::Thrown:
            host_.launchProjectile(false, launchFrom(0), 0, *this);
            break;
        case AttackKind::Missile: {
            // hitCount_ flips between 0 and 1, so rockets alternate: attack point 0 with facing 1,
            // then attack point 1 with facing -1.
            const bool first = hitCount_ == 0;
            hitCount_ = first ? 1 : 0;
            host_.launchProjectile(true, launchFrom(first ? 0 : 1), first ? 1 : -1, *this);
            break;
        }
        case AttackKind::Melee:
            host_.attackHero(record_->harm, model ? model->attackEffect : std::string());
            break;
        }
    } else if (name == "Attack_end") {
        if (record_->boss == BossKind::Cannon) {
            movePath_.push_back(attackPosition_);
            cannonLeapHome();
            return;
        }
        playState("Walk_action");
        if (record_->boss == BossKind::Retreating) {
            // The timer is stopped before the retreat points are queued; otherwise it would keep
            // firing attacks on the way.
            stopAttackTimer();
            backOff();
        }
        // A level 4 helmet comes off when an attack ends, even with blood left.
        if (helmetLevel_ == 4 && helmet_ && helmetBlood_ > 0)
            removeHelmet();
    } else if (name == "Hurt_action1_end") {
        if (record_->boss == BossKind::Cannon && bortBackhing_ && blood() > 0) {
            cannonLeapHome();
            return;
        }
        playState("Walk_action");
        instop = false;
    } else if (name == "Hurt_action2_end") {
        playState("Walk_action");
        instop = false;
    } else if (name == "Death_action1_end" || name == "Death_action2_end") {
        auto weak = handle();
        // The corpse fades for one second and is destroyed only then. The weak handle covers the
        // case where it was destroyed earlier.
        armature()->runAction(act::sequence(act::fadeOut(1), act::call([weak] {
                                                if (auto self =
                                                        std::static_pointer_cast<FieldEntity>(weak.lock()))
                                                    self->host().destroyEntity(*self);
                                            })));
    } else if (name == "Attack_action1_callback") {
        const Point s = spawn_.BorthPoint.empty() ? position() : spawn_.BorthPoint.front();
        host_.createBird(50000, {s.x + static_cast<double>(rollBetween(host_.random(), -50, 50)), s.y + 100});
    } else if (name == "Walk_action_end" || name == "Attack1_end") {
    } else {
        if (record_->isBoss() && checkQTE(name))
            return;
        // Whatever name is left over is taken as the label of the frame now shown, and kept as the
        // current frame.
        eventID_ = name;
        frame_ = frameOfEvent(name);
        const auto& gait =
            record_->modelConfig ? record_->modelConfig->foot_indest : std::vector<std::string>{};
        // Four footstep frames split the walk into bursts: reaching entry 0 or 2 lets the monster
        // move, reaching 1 or 3 halts it. With fewer than four entries the gait never touches
        // instop.
        if (gait.size() >= 4) {
            if (name == gait[0] || name == gait[2])
                instop = false;
            else if (name == gait[1] || name == gait[3])
                instop = true;
        }
    }
}

void Zombie::FrameEvent2(const std::string& name) {
    if (name == "headDeath_end") {
        removeHelmet();
    } else if (name == "jshi_1_end") {
        teleportEffect_->setVisible(false);
        // The body has been faded out, so the jump to the next path point is not seen. An empty
        // path makes it reappear where it was.
        if (!movePath_.empty()) {
            const Point next = movePath_.front();
            movePath_.pop_front();
            setPosition(next);
        }
        playIfDrawn(*teleportEffect_, "jshi_2");
        const double s = depthScaleAt(position().y);
        teleportEffect_->setScale(static_cast<float>(s));
        // Set by hand because update() skips scaling while flashing_ is on; without it the body
        // would fade in at the size of its old row.
        armature()->setScale(static_cast<float>(s));
        teleportEffect_->setPosition(toVec2({position().x, position().y + 100 * s}));
        armature()->runAction(act::fadeIn(0.3));
        teleportEffect_->setVisible(true);
        teleportEffect_->setLocalZ(depthOrder(position().y));
    } else if (name == "jshi_2_end") {
        flashing_ = false;
        teleportEffect_->setVisible(false);
    } else if (name == "bosshit_end") {
        if (fireCannon_)
            fireCannon_->setVisible(false);
        if (iceCannon_)
            iceCannon_->setVisible(false);
    }
}

void Zombie::Attack() {
    playState("Attack_action");
    // From here the cannon boss is held: update() only sorts its depth, and the end of the attack
    // or of a hurt sends it leaping home.
    if (record_->boss == BossKind::Cannon)
        bortBackhing_ = true;
}

// Queues a detour up the map and back. On a map 1000 wide the first point has x from 200 to 800
// and lies 80 to 150 higher, and the second has x from 400 to 600 on the attack row.
void Zombie::backOff() {
    const double middle = host_.mapWidth() / 2;
    auto& r = host_.random();
    movePath_.push_back({middle + static_cast<double>(rollBetween(r, -300, 300)),
                         position().y + static_cast<double>(rollBetween(r, 80, 150))});
    movePath_.push_back({middle + static_cast<double>(rollBetween(r, -100, 100)), attackPosition_.y});
}

void Zombie::boomBackBorth() {
    stopAttackTimer();
    // The hold keeps update() from rescaling or walking the body while the jump and scale actions
    // run.
    bortBackhing_ = true;
    shadow_->setVisible(false);
    const Point born = spawn_.BorthPoint.empty() ? position() : spawn_.BorthPoint.front();
    auto weak = handle();
    armature()->runAction(act::sequence(
        act::spawn(act::jumpTo(1, toVec2(born), 400, 1),
                   act::scaleTo(1, static_cast<float>(depthScaleAt(born.y)))),
        act::call([weak, born] {
            auto self = std::static_pointer_cast<Zombie>(weak.lock());
            if (!self)
                return;
            // The position is settled on the birth point before the hold is released, so the next
            // update() scales from the right row. The path is then refilled, and the monster walks
            // in again.
            self->setPosition(born);
            self->armature()->setGlobalZ(globalOrder(born.y));
            self->shadow_->setVisible(true);
            self->bortBackhing_ = false;
            if (self->spawn_.BorthPoint.size() > 1)
                self->movePath_.push_back(self->spawn_.BorthPoint[1]);
            self->movePath_.push_back({self->host_.mapWidth() / 2 +
                                           static_cast<double>(rollBetween(self->host_.random(), -100, 100)),
                                       self->attackPosition_.y});
        })));
}

void Zombie::updateTint() {
    auto body = armature();
    if (!body)
        return;
    if (record_ && record_->monsterColor) {
        const auto& c = *record_->monsterColor;
        body->setColor(Color3{static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                              static_cast<std::uint8_t>(c[2])});
        return;
    }
    // The grey follows the body's scale, so distant monsters are darker: 65 at scale 0.5, 130 at
    // scale 1. The cap at 255 keeps larger scales from overflowing the byte.
    const auto grey = static_cast<std::uint8_t>(std::min(255.0, 130.0 * body->scaleX()));
    body->setColor(Color3{grey, grey, grey});
}

// Timers are not stopped here; the attack and teleport callbacks check isPause_ themselves and
// skip their work.
void Zombie::pause() {
    isPause_ = true;
    instop = true;
    if (auto body = armature()) {
        body->animation().pause();
        body->pauseActions();
    }
    if (helmet_)
        helmet_->animation().pause();
    if (host_.ringPhase())
        for (auto& ring : rings_)
            ring->pause();
}

void Zombie::Continue() {
    isPause_ = false;
    // During the ring phase only the rings resume. The body and helmet stay frozen, and instop
    // keeps its value.
    if (host_.ringPhase()) {
        for (auto& ring : rings_)
            ring->resume();
        return;
    }
    // A monster without blood stays halted, but its animation resumes so that the death movement
    // can reach its end event.
    instop = blood() <= 0;
    if (auto body = armature()) {
        body->animation().resume();
        body->resumeActions();
    }
    if (helmet_)
        helmet_->animation().resume();
}

// Fades all but bosses to 50 of 255, about a fifth, until ringPhaseEnded() restores full opacity.
// Both read record_ directly, so setTypeID() must have found a record by then.
void Zombie::ringPhaseStarted() {
    if (record_->isBoss())
        return;
    if (auto body = armature())
        body->setOpacity(50);
    if (helmet_)
        helmet_->setOpacity(50);
}

void Zombie::ringPhaseEnded() {
    if (record_->isBoss())
        return;
    if (auto body = armature())
        body->setOpacity(255);
    if (helmet_)
        helmet_->setOpacity(255);
}

} // namespace dl
