// A ground monster's hit tests, damage, burning and death.
#include "battle/BattleArt.h"
#include "battle/monster/Zombie.h"
#include "core/Audio.h"
#include "core/Effect.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <cmath>

namespace dl {

// The circle is stored in body units, so it is scaled before being added to the position: a centre
// of (10, 120) at scale 0.5 on a monster at (300, 200) gives (305, 260). Empty when the current
// frame has no head circle.
std::optional<Point> Zombie::headCentre() const {
    const HeadCircle* head = shapes_.head ? frameEntry(*shapes_.head, frame_) : nullptr;
    if (!head)
        return std::nullopt;
    const double sx = scale();
    return Point{position().x + head->centre.x * sx, position().y + head->centre.y * sx};
}

// Both hit tests need this, so a monster whose eventID_ is not set yet can't be shot.
bool Zombie::hasFrameEvent() const {
    if (!eventID_)
        logDebug("self.eventID is nil");
    return eventID_.has_value();
}

bool Zombie::isBeShoot(Point mapPoint) {
    if (blood() <= 0 || !hasFrameEvent())
        return false;
    return monsterBodyHit(shapes_, frame_, helmetOn(), localPoint(mapPoint));
}

bool Zombie::isBeShootHead(Point mapPoint) {
    if (blood() <= 0 || !shapes_.helmet || !hasFrameEvent())
        return false;
    return monsterHelmetHit(shapes_, frame_, localPoint(mapPoint));
}

// Knocks the monster up the map while its scale is still below borthScale_.s. The step shrinks
// with height: 5 at y 200, 2 at y 500. The zero test guards the division.
void Zombie::nudge() {
    if (borthScale_.s > scale() && position().y != 0)
        setMapPosition({position().x, position().y + 1000 / position().y});
}

void Zombie::enterHurt(const char* state) {
    instop = true;
    playState(state);
}

// The point is in body coordinates, as localPoint gives it, because the effect is parented to the
// armature. floatPicture, by contrast, takes a map point and draws on the layer.
void Zombie::showEffect(const std::string& name, Point local, double scale, double frameTime, int z) {
    auto effect = Effect::create(host_.engine(), name);
    effect->set_parent(armature().get(), z);
    const Vec2 at = armaturePoint(*armature(), local.x, local.y);
    effect->setPosition(at.x, at.y);
    effect->set_scale(static_cast<float>(scale));
    effect->setAnimationPlaySpeed(frameTime);
    effect->play("playeffect", true);
}

void Zombie::floatPicture(const std::string& picture, Point at) {
    const double sx = scale();
    auto sprite = makeSprite(host_.engine(), picture);
    sprite->setScale(static_cast<float>(sx));
    sprite->setPosition(toVec2({at.x, at.y + 40 * sx}));
    layer()->addChild(sprite, 1000);
    sprite->runAction(act::sequence(act::moveTo(0.5, toVec2({at.x, at.y + 100 * sx})), act::removeSelf()));
}

void Zombie::flyCoins(int count, bool scatterY) {
    const double sx = scale();
    auto& r = host_.random();
    // The host pointer is copied to a local so that the [=] below takes it rather than this: the
    // coins land a second later, when the monster may be gone. The coin is held weakly, since its
    // own action owns the callback.
    EntityHost* host = &host_;
    for (int i = 0; i < count; ++i) {
        auto coin = makeSprite(host_.engine(), "CUI/NewUI/Task/Gold.png");
        coin->setPosition(toVec2({position().x, position().y + 80 * sx}));
        coin->setScale(static_cast<float>(sx));
        layer()->addChild(coin, 1000);
        const Point to{position().x + static_cast<double>(rollBetween(r, -80, 80)) * sx,
                       position().y + (scatterY ? static_cast<double>(rollBetween(r, -10, 10)) * sx : 0)};
        const auto height = static_cast<float>(rollBetween(r, 30, 50));
        std::weak_ptr<Node> weakCoin = coin;
        coin->runAction(
            act::sequence(act::jumpTo(0.5, toVec2(to), height, 2), act::delay(0.5), act::call([=] {
                              if (auto c = weakCoin.lock())
                                  host->flyToCounter(c, FlyKind::Gold);
                          })));
    }
}

// The frame callback is cleared before the animation stops, so nothing can call back into a helmet
// being removed. helmetDeath only plays the break; this drops the armature, after which Hurt
// treats the monster as bare-headed.
void Zombie::removeHelmet() {
    if (!helmet_)
        return;
    helmet_->animation().setFrameEventCallFunc({});
    helmet_->animation().stop();
    helmet_->removeFromParent();
    helmet_.reset();
}

void Zombie::helmetDeath() {
    if (helmet_)
        playIfDrawn(*helmet_, helmetMovement("Death_action1"));
}

void Zombie::dieWithSound(int kind) {
    Death(kind);
    playSound(record_->modelConfig ? "sounds/" + record_->modelConfig->deathSound : std::string());
}

// Entry for hits. The early returns settle who can be hurt at all, then a ring phase goes to
// ringHurt. What is left is either a shot at a point, tested against helmet, head and body in that
// order, or a hit without a point, which damages the whole monster.
void Zombie::Hurt(const HurtCall& hurt) {
    const bool boss = record_->isBoss();
    if (host_.ringPhase() && !boss)
        return;
    if (record_->boss == BossKind::Cannon && stateName() == "Jump_action")
        return;
    if (blood() <= 0)
        return;
    // During a ring phase one case falls through to normal damage: a direct shot at the boss that
    // owns the phase while it is not in Attack_action. The rest goes to ringHurt, which turns away
    // bosses that don't own the phase.
    if (boss && host_.ringPhase() && !(hurt.point && stateName() != "Attack_action" && ownsRingPhase_)) {
        ringHurt(hurt);
        return;
    }
    const HurtWeapon& w = hurt.weapon;
    // comboBonus is a percentage and damageBoost a fraction: 20 and 0.5 become factors of 1.2 and
    // 1.5.
    const double combo = 1 + host_.comboBonus() / 100;
    const double boost = host_.damageBoost() + 1;

    if (hurt.point) {
        const Point p = *hurt.point;
        const Point local = localPoint(p);
        if (boss && stateName() == "Attack_action")
            return;
        const double crit = rollCritical(host_.random(), w.Crit) ? 1.5 : 1;
        const double headFactor = w.headshotDamageValue.value_or(1);
        // The helmet takes the whole hit, with nothing carried over: 10 left and a hit of 40
        // breaks it without touching the head. Only a penetrating weapon goes on to the head and
        // body tests below.
        if (helmetBlood_ > 0 && helmet_ && isBeShootHead(p)) {
            helmetBlood_ -= w.harm * headFactor * record_->headDefenseValue * crit * combo * boost;
            enterHurt("Hurt_action1");
            if (helmetBlood_ <= 0)
                helmetDeath();
            if (!w.isPenetrating()) {
                if (helmetLevel_ == 4) {
                    playSound("sounds/Shield_hurt1.mp3");
                    // At level 4 the spark shows only while the shield still holds, so it doesn't
                    // cover the breaking animation.
                    if (helmetBlood_ > 0)
                        showEffect("effect_dunhurt", local, 1.3, 0.05, 200);
                } else {
                    playSound("sounds/hurt_1.mp3");
                    showEffect("helmet_hurt" + std::to_string(helmetLevel_), local, 2, 0.1, 200);
                }
                return;
            }
        }
        const HeadCircle* head = shapes_.head ? frameEntry(*shapes_.head, frame_) : nullptr;
        const ModelConfig* model = record_->modelConfig;
        int kind = 1;
        if (head && circleContains(*head, local)) {
            // A penetrating headshot also finishes a helmet that still had strength left.
            if (w.isPenetrating() && helmet_) {
                helmetBlood_ = 0;
                helmetDeath();
            }
            host_.reward(record_->headshotDollar, 0, 0, 0);
            host_.comboStep();
            if (!hurt.penetrated)
                floatPicture("CUI/NewUI/Fight/Headshot.png", p);
            flyCoins(static_cast<int>(rollBetween(host_.random(), 2, 4)), true);
            if (!w.isExplosive() && model)
                showEffect(model->headshotEffect2, local, 1, 0.1, 100);
            setBlood(blood() - (w.harm * headFactor * record_->headDefenseValue * crit * combo * boost));
            if (!w.isPenetrating())
                playSound("sounds/" + w.fightSoundAt(4));
            // A monster with bortBackhing_ set takes the damage but is neither pushed nor put in a
            // hurt state, which would cut short its way back or the cannon boss's cycle.
            if (!bortBackhing_) {
                nudge();
                enterHurt("Hurt_action2");
            }
            // Carried to Death, where 2 picks Death_action2; a body shot keeps 1.
            kind = 2;
        } else {
            if (!w.isExplosive() && model) {
                if (model->hurtType == 1)
                    showEffect("effect_nohurt", local, 0.2, 0.1, 100);
                else
                    showEffect(model->headshotEffect1, local, 1, 0.05, 100);
            }
            // Body damage leaves out the headshot factor and uses bodyDefenseValue: harm 40 with
            // defence 0.5 and no bonuses takes 20.
            setBlood(blood() - (w.harm * record_->bodyDefenseValue * crit * combo * boost));
            if (!w.isPenetrating())
                playSound("sounds/" + w.fightSoundAt(3));
            if (!bortBackhing_) {
                nudge();
                enterHurt("Hurt_action1");
            }
        }
        if (blood() <= 0) {
            if (hurt.penetrated) {
                floatPicture("CUI/NewUI/Fight/zhujichuant.png", p);
                playSound("sounds/medal.mp3");
                host_.addPenetrationKill();
            }
            dieWithSound(kind);
        }
    } else {
        // Bosses lose a twentieth of full health whatever the weapon, 500 out of 10000. Other
        // monsters lose the weapon's plain harm, without critical, combo or boost, and the helmet
        // takes the same amount beside the body.
        if (boss) {
            if (record_->boss == BossKind::Retreating)
                enterHurt("Hurt_action1");
            setBlood(blood() - (record_->blood * 0.05));
        } else {
            enterHurt("Hurt_action1");
            setBlood(blood() - (w.harm));
        }
        if (helmetBlood_ > 0) {
            helmetBlood_ -= w.harm;
            if (helmetBlood_ <= 0 && helmet_)
                helmetDeath();
        }
        if (blood() <= 0)
            Death(1);
    }
    if (record_->monsterType == MonsterKind::Teleporter)
        payTeleporterGold();
}

// Asked after a hit has been applied, so payout_ compares full health with what is left now. A hit
// stopped by the helmet returns earlier and never gets here.
void Zombie::payTeleporterGold() {
    if (!payout_.payoutDue(record_->blood, blood(), record_->goldMonsterblood))
        return;
    host_.reward(record_->goldMonsterDollar, 0, 0, 0);
    flyCoins(static_cast<int>(rollBetween(host_.random(), 1, 3)), true);
}

// Catching fire again restarts both counters but keeps the existing flame. The first tick runs at
// once rather than a second later, so a life time of 5 ends on the fifth tick, about 4 seconds in.
void Zombie::OpenDebuff() {
    if (blood() <= 0)
        return;
    haveDeBuff_ = true;
    deBuffTime_ = static_cast<int>(burn_.fireLifeTime);
    burnCounter_ = 0;
    if (!flame_) {
        flame_ = makeArmature(host_.engine(), "xh_zhunxing");
        flame_->setScale(0.6f);
        flame_->setPosition(armaturePoint(*armature(), 0, 0));
        armature()->addChild(flame_, 201);
        playIfDrawn(*flame_, "yt_2");
    }
    burnTimer_->stop();
    auto weak = handle();
    burnTimer_->start(1, [weak](double) {
        if (auto self = std::static_pointer_cast<Zombie>(weak.lock()))
            self->burnTick();
    });
    burnTick();
}

// Damage comes every debuffHurtInterval ticks as a percentage of full health: with 400 health and
// debuffHurt 5, each costs 20. While paused, neither the damage count nor the remaining time
// moves.
void Zombie::burnTick() {
    if (isPause_)
        return;
    if (++burnCounter_ >= burn_.debuffHurtInterval) {
        burnCounter_ = 0;
        setBlood(blood() - (record_->blood * burn_.debuffHurt / 100));
        playSound("sounds/monster_deat1.mp3");
        if (!bortBackhing_)
            enterHurt("Hurt_action1");
        if (blood() <= 0) {
            Death(1);
            return;
        }
    }
    if (deBuffTime_ > 0 && --deBuffTime_ == 0)
        endBurning();
}

void Zombie::endBurning() {
    haveDeBuff_ = false;
    burnTimer_->stop();
    if (flame_) {
        flame_->removeFromParent();
        flame_.reset();
    }
}

// Has no guard of its own, and a second call would count the kill and pay the reward again. Hurt
// therefore turns away monsters with no health, and stopping the burn timer here keeps burnTick
// from returning.
void Zombie::Death(int kind) {
    stopMoving(); // before the death state: a stopping walker stands the entity
    playState(kind == 2 ? "Death_action2" : "Death_action1");
    instop = true;
    stopAttackTimer();
    haveDeBuff_ = false;
    burnTimer_->stop();
    host_.addKill();
    host_.reward(record_->deathRrewardDollar, record_->deathRrewardEXP, 0, 0);
    flyCoins(1, false);
    if (bossMarker_) {
        bossMarker_->removeFromParent();
        bossMarker_.reset();
    }
    // The probability only switches drops on; the odds come from the thresholds in dropItem.
    if (record_->dropItemProbability > 0)
        dropItem();
    if (record_->isBoss())
        host_.addBossKill();
    if (record_->monsterType == MonsterKind::Teleporter) {
        if (teleportEffect_) {
            teleportEffect_->animation().stop();
            teleportEffect_->setVisible(false);
        }
        // Full opacity is restored so that the death shows even if the teleporter was faded when
        // hit.
        armature()->setOpacity(255);
    }
    // Cancels whatever still runs on the body, such as a leap or the next step queued by after.
    armature()->stopAllActions();
}

void Zombie::dropItem() {
    const int roll = static_cast<int>(host_.random().range(0, 100));
    int id = 0;
    // Thresholds are cumulative and need ascending order. With rows at 30 and 70, a roll of 20
    // takes the first, 50 the second, and 90 drops nothing.
    for (const auto& row : record_->dropItemId)
        if (row.threshold >= roll) {
            id = row.sceneObject;
            break;
        }
    const double s = scale();
    auto item = id ? host_.createSceneItem(id, position(), s) : nullptr;
    if (!item || !item->armature())
        return;
    const Point at = position();
    std::weak_ptr<BattleEntity> weak = item;
    Random* random = &host_.random();
    // The callback carries copies and a weak item, as the monster may be gone when it lands. After
    // the hop the item is put at a random spot within 60 scaled units of the death place, and only
    // then loses its invincibility.
    item->armature()->runAction(act::sequence(
        act::jumpTo(0.5, toVec2({at.x + 60 * s, at.y}), 50, 2), act::call([weak, at, s, random] {
            auto it = std::static_pointer_cast<FieldEntity>(weak.lock());
            if (!it)
                return;
            it->setPosition({at.x + static_cast<double>(rollBetween(*random, -60, 60)) * s, at.y});
            it->setInvincible(false);
        })));
}

} // namespace dl
