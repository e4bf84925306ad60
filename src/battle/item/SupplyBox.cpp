/*
 * Flies a crate along a queue of waypoints and turns hits on it into a fall, a break and a reward.
 * A timer runs update, which places the parts from the front waypoint, then moves that waypoint
 * toward the next. The hit test is_inBody leaves its result in lastHit_ for Hurt, so it has to run
 * first for anything but a blast. A parachute hit sets bFall_, which ends path movement; a broken
 * crate or a finished path leads to Death, which sets instop. The path must be set before
 * applyRecord, which computes the first step.
 */
#include "battle/BattleArt.h"
#include "battle/item/Supplies.h"
#include "battle/item/SupplyHandle.h"

#include "data/StageTables.h"
#include "engine/Engine.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <cmath>

namespace dl {

namespace {

// Rounds down, also below zero: -2.5 gives -3, where a bare cast would give -2.
std::int64_t whole(double x) {
    return static_cast<std::int64_t>(std::floor(x));
}

} // namespace

// ---- The air-dropped box ----

void SupplyBox::setSupplyPath(const std::vector<FlightWaypoint>& path, const SupplyDepth& depth) {
    if (path.empty())
        return;
    setPosition(path.front().AttackPoint);
    const auto n = static_cast<std::int64_t>(path.size());
    auto& random = host_.random();
    for (std::int64_t i = 0; i < n; ++i) {
        // The random spread of x and height shrinks toward the end of the path: with four
        // waypoints it is up to 30, 20, 10 and 0 either way, so the last point is met exactly.
        const std::int64_t k = n - 1 - i;
        const auto& w = path[static_cast<std::size_t>(i)];
        vector_.push_back({w.AttackPoint.x + static_cast<double>(rollBetween(random, -10 * k, 10 * k)),
                           w.AttackPoint.y, w.z,
                           w.h + static_cast<double>(rollBetween(random, -10 * k, 10 * k)), w.s});
    }
    droppoint_ = depth.Droppoint;
    centre_ = depth.far.AttackPoint;
}

void SupplyBox::enter() {
    SceneItem::enter();
    timer_ = &newTimer();
    // The callback holds a weak handle, so the timer does not keep the box alive, and a tick after
    // its destruction does nothing.
    std::weak_ptr<BattleEntity> weak = handle();
    timer_->start(0, [weak](double) {
        if (auto self = lockAs<SupplyBox>(weak))
            self->update();
    });
}

void SupplyBox::applyRecord(bool keepParts) {
    SceneItem::applyRecord(keepParts);
    bFall_ = false;
    if (auto* boom = part("Animation_Boxboom"))
        boom->setVisible(false);
    if (auto* box = partAs<Sprite>("Sprite_Box")) {
        // The glow is a yellow twin of the crate sprite, hidden until is_inBody finds a point on
        // the crate. Entering it in parts_ lets part() find it by name.
        auto glow = std::make_shared<Sprite>();
        if (box->texture())
            glow->setFrame(box->texture(), box->frame());
        glow->setScale(box->scaleX(), box->scaleY());
        glow->setColor({255, 255, 0});
        glow->setVisible(false);
        glow->setName("Sprite_Box2");
        armature()->addChild(glow, 9);
        parts_["Sprite_Box2"] = glow;
    }
    auto* halo1 = partAs<Armature>("Animation_zhunxing_1");
    auto* halo2 = partAs<Armature>("Animation_zhunxing_2");
    if (halo1 && halo2) {
        if (openguang_) {
            halo2->setVisible(false);
            playIfDrawn(*halo1, "zhunxing_1");
            std::weak_ptr<BattleEntity> weak = handle();
            // The first halo hands over to the second when its movement completes.
            halo1->animation().setMovementEventCallFunc(
                [weak](Armature&, MovementEvent type, const std::string&) {
                    auto self = lockAs<SupplyBox>(weak);
                    if (!self || type != MovementEvent::Complete)
                        return;
                    if (auto* first = self->part("Animation_zhunxing_1"))
                        first->setVisible(false);
                    if (auto* second = self->partAs<Armature>("Animation_zhunxing_2")) {
                        second->setVisible(true);
                        playIfDrawn(*second, "zhunxing_2");
                    }
                });
        } else {
            halo1->setVisible(false);
            halo2->setVisible(false);
        }
    }
    // Needs both the path and the record's speed. Without a step the box would hang at its first
    // waypoint, since a zero step never closes a gap. Update moves the front entry in place, so
    // applying a record in mid-flight computes the step from where the box is now.
    if (vector_.size() > 1)
        step_ = legStep(vector_[0], vector_[1], record_->Speed);
}

void SupplyBox::updateShadow() {
    auto* shadow = part("Sprite_Shadow");
    auto* box = part("Sprite_Box");
    if (!shadow || !box)
        return;
    const double top = box->position().y + box->contentSize().height / 2;
    const double k = top >= 1024 ? 0 : std::clamp(1024 / (1024 - top), 0.0, 1.0);
    shadow->setScale(static_cast<float>(k));
    shadow->setPosition(box->position().x, 0);
}

void SupplyBox::hangAt(double h) {
    auto* parachute = part("Sprite_Parachute");
    auto* box = part("Sprite_Box");
    if (!parachute || !parachute->visible() || !box)
        return;
    // The crate's centre sits half its height above h, so its bottom edge is at h: a crate 100
    // high at h 300 has its centre at 350 and its parachute at 510.
    const float y = static_cast<float>(box->contentSize().height / 2 + h);
    box->setPosition(0, y);
    for (const char* halo : {"Animation_zhunxing_1", "Animation_zhunxing_2"})
        if (auto* node = part(halo))
            node->setPosition(0, y);
    parachute->setPosition(0, y + 160);
}

void SupplyBox::update() {
    // Comes before the early returns so that the shadow keeps following the crate while the drop's
    // jump actions move it.
    updateShadow();
    if (instop)
        return;
    // A falling crate keeps its ground point and leaves the path here. Going on to hangAt could
    // overwrite the positions set by the jump actions.
    if (bFall_) {
        if (auto* parachute = part("Sprite_Parachute"))
            parachute->setVisible(false);
        return;
    }
    if (vector_.empty())
        return;
    auto body = armature();
    // This refers to the queue's front entry, which advanceLeg changes and pop_front destroys, so
    // it must not be used after the leg is advanced.
    const FlightState& now = vector_.front();
    body->setScale(1);
    setPosition({now.x, now.y});
    hangAt(now.h);
    body->setLocalZ(static_cast<int>(std::floor(now.z)));
    // Size grows with the distance from the far line. With centre_.y at 600, a box at y 600 has
    // scale 0.1, at 300 it has 1.0 and at 0 it has 1.9. A far line at 0 would divide by zero,
    // hence the fixed 0.1.
    const double scaleAt = centre_.y == 0 ? 0.1 : std::abs(now.y - centre_.y) * (1.8 / centre_.y) + 0.1;
    body->setScale(static_cast<float>(scaleAt));
    if (vector_.size() > 1) {
        if (advanceLeg(vector_[0], step_, vector_[1])) {
            // The front entry now equals the next waypoint. Dropping it makes that waypoint the
            // start of the next leg, with its own speed factor.
            vector_.pop_front();
            if (vector_.size() > 1)
                step_ = legStep(vector_[0], vector_[1], record_->Speed);
        }
    } else {
        // With one waypoint left the flight is over, and the box goes without a reward.
        Death(false);
    }
}

bool SupplyBox::is_inBody(Point local) {
    if (blood() <= 0 || !frame_)
        return false;
    auto* box = part("Sprite_Box");
    auto* parachute = part("Sprite_Parachute");
    const Polygon* crate =
        box && record_->collisionPoint ? frameEntry(*record_->collisionPoint, frame_) : nullptr;
    // Once the crate is falling the canopy is left out, so only the crate can still be hit.
    const Polygon* canopy = !bFall_ && parachute && parachute->visible() && record_->headshotArea
                                ? frameEntry(*record_->headshotArea, frame_)
                                : nullptr;
    // The outlines are relative to their own sprite, so the point is shifted by that sprite's
    // position before the test.
    auto offset = [&](Node* node) {
        return node ? Point{local.x - node->position().x, local.y - node->position().y} : local;
    };
    lastHit_ = boxHit(crate, offset(box), canopy, offset(parachute));
    if (auto* glow = part("Sprite_Box2")) {
        if (box)
            glow->setPosition(box->position());
        glow->setVisible(lastHit_ == BoxHit::Crate);
    }
    return lastHit_ != BoxHit::None;
}

void SupplyBox::Hurt(const HurtCall& hurt) {
    if (blood() <= 0)
        return;
    const HurtWeapon& w = hurt.weapon;
    // A blast harms the crate whatever the last hit test found, and its harm is not raised by the
    // damage boost. For other weapons, harm 10 with a boost of 0.5 takes 15.
    if (lastHit_ == BoxHit::Crate || w.isBlast()) {
        if (binvincible)
            return;
        if (!w.isBlast()) {
            setBlood(blood() - (w.harm * (host_.damageBoost() + 1)));
            if (auto* box = part("Sprite_Box"); box && hurt.point) {
                const double k = scale();
                const Size size = box->contentSize();
                // Turns the map point into one measured from the crate's corner: undo the scale,
                // subtract the crate's position, add half its size. For x, a hit at 210 with the
                // box at 200, scale 0.5, crate x 0 and width 80 gives 60.
                host_.impactEffect({(hurt.point->x - position().x) / k - box->position().x + size.width / 2,
                                    (hurt.point->y - position().y) / k - box->position().y + size.height / 2},
                                   *box, 0.5);
            }
            if (!w.fightSoundAt(1).empty())
                playSound("sounds/" + w.fightSoundAt(1));
            playSound("sounds/Shield_hurt.mp3");
        } else {
            setBlood(blood() - (w.harm));
        }
        if (blood() > 0)
            return;
        for (const char* name :
             {"Sprite_Parachute", "Animation_zhunxing_1", "Animation_zhunxing_2", "Sprite_Box2"})
            if (auto* node = part(name))
                node->setVisible(false);
        playSound("sounds/FightBoom2.mp3");
        if (auto* boom = partAs<Armature>("Animation_Boxboom")) {
            if (auto* box = part("Sprite_Box")) {
                box->setVisible(false);
                boom->setPosition(box->position());
            }
            boom->setVisible(true);
            playIfDrawn(*boom, "bujiping_1");
        }
        Death(true);
    } else if (lastHit_ == BoxHit::Parachute) {
        // A parachute hit costs no blood and is not stopped by binvincible.
        dropCrate();
        // Clearing the result keeps a second Hurt without a new hit test from dropping the crate
        // again.
        lastHit_ = BoxHit::None;
        if (!w.isBlast()) {
            if (!w.fightSoundAt(1).empty())
                playSound("sounds/" + w.fightSoundAt(1));
            playSound("sounds/Shield_hurt.mp3");
        }
    }
}

void SupplyBox::dropCrate() {
    bFall_ = true;
    if (auto* parachute = part("Sprite_Parachute"))
        parachute->setVisible(false);
    auto& random = host_.random();
    const auto height = static_cast<float>(rollBetween(random, 30, 50));
    // With a drop point at 500 and the box at 420, the sideways travel is drawn from 0 to 80;
    // without one it is up to 80 either way.
    const double dx = droppoint_
                          ? static_cast<double>(rollBetween(random, 0, whole(*droppoint_ - position().x)))
                          : static_cast<double>(rollBetween(random, -80, 80));
    auto* box = part("Sprite_Box");
    if (!box)
        return;
    const float ground = box->contentSize().height / 2;
    // The halos run the same two jumps as the crate, first straight down, then sideways, so they
    // stay on it.
    for (const char* name : {"Sprite_Box", "Animation_zhunxing_1", "Animation_zhunxing_2"})
        if (auto* node = part(name))
            node->runAction(act::sequence(act::jumpTo(0.5, {0, ground}, height, 1),
                                          act::jumpTo(0.5, {static_cast<float>(dx), ground}, height, 1),
                                          act::delay(0.5)));
}

void SupplyBox::Death(bool cause) {
    playDeath();
    setBlood(0);
    // Stops update, which would otherwise call Death again on every tick at the last waypoint.
    instop = true;
    bFall_ = false;
    if (!cause)
        return;
    if (record_->dropItemType > 0) {
        const Point at = position();
        const double k = scale();
        const Node* box = part("Sprite_Box");
        // The crate's position is in the box's own scale: with the box at y 200, scale 0.5 and the
        // crate at 350, the pickup starts at 375.
        const Point c = box ? Point{at.x + box->position().x * k, at.y + box->position().y * k} : at;
        auto item = throwPickup(record_->dropItemType, c, k);
        if (item) {
            auto& random = host_.random();
            const Point p1{at.x + static_cast<double>(rollBetween(random, -80, 80)) * k,
                           at.y + static_cast<double>(rollBetween(random, -10, 0)) * k};
            const auto j = static_cast<float>(rollBetween(random, 30, 50));
            // The second landing keeps the first one's y, so the depth set from p1.y still holds
            // at rest.
            const Point p2{p1.x + static_cast<double>(rollBetween(random, -80, 80)) * k, p1.y};
            item->armature()->setLocalZ(depthOrder(p1.y));
            landPickup(
                *item,
                {act::jumpTo(0.5, toVec2(p1), j, 1), act::jumpTo(0.5, toVec2(p2), j, 2), act::delay(0.5)},
                p2);
        }
    } else {
        giveYield();
    }
    stopLife();
    host_.addSupplyBoxCount();
}

SceneItem::SpriteToss SupplyBox::tossSprite() {
    const Point at = position();
    const double k = scale();
    const Node* box = part("Sprite_Box");
    const Point from = box ? Point{at.x + box->position().x * k, at.y + box->position().y * k} : at;
    auto& random = host_.random();
    auto roll = [&random](int a, int b) { return static_cast<double>(rollBetween(random, a, b)); };
    const Point first{at.x + roll(-80, 80) * k, at.y + roll(-10, 10) * k};
    const auto height = static_cast<float>(roll(30, 50));
    const Point second{first.x + roll(-80, 80) * k, first.y + roll(-10, 10) * k};
    return {from, {act::jumpTo(0.5, toVec2(first), height, 1), act::jumpTo(0.5, toVec2(second), height, 2)}};
}

void SupplyBox::giveYield() {
    const auto kind = static_cast<YieldKind>(record_->parameter);
    if (kind == YieldKind::Monsters) {
        // The crate is already hidden when it breaks, but its position still tells how high the
        // monsters start.
        const Node* box = part("Sprite_Box");
        const double height = box ? box->position().y : 0;
        for (int id : record_->deathRrewardMonsters) {
            SpawnPointEntry entry;
            entry.high = height;
            // Each listed id spawns its own monster with its own sideways offset, so a repeated id
            // spawns again. Both ends of the spawn range are the same point, which fixes the
            // place.
            const Point p{position().x + static_cast<double>(rollBetween(host_.random(), -80, 80)),
                          position().y};
            entry.borth_info = {scale(), {p, p}};
            host_.createMonster(id, 3, &entry);
        }
        return;
    }
    if (kind == YieldKind::Gold || kind == YieldKind::Diamonds)
        getProp(record_->parameter, record_->deathRrewardDollar, {}, {5, 8}, {});
}

} // namespace dl
