/*
 * Moves a parachuted box, a truck and a train along their routes, and has them release supplies or
 * monsters. Each has a timer calling its `update`, which steps the route until it ends or a hit
 * ends it. The box takes its first step size from its path in `applyRecord`, so the path has to be
 * there by then, while the truck's path setter may read the record and so comes after it. The hit
 * tests also store what was struck, and `Hurt` of the box and the train relies on that, so a hit
 * test has to come first. Yields go through the base item's `getProp` and `throwPickup`, or
 * straight to monster creation.
 */
#include "battle/item/Supplies.h"
#include "battle/BattleArt.h"

#include "data/StageTables.h"
#include "engine/Engine.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <cmath>

namespace dl {

namespace {

// Gives null once the entity is gone. The cast is unchecked, so `Self` has to be the class that
// handed out the handle.
template <typename Self> std::shared_ptr<Self> lockAs(const std::weak_ptr<BattleEntity>& weak) {
    return std::static_pointer_cast<Self>(weak.lock());
}

// Rounds down, also below zero: 120.5 gives 120 and -3.2 gives -4.
std::int64_t whole(double x) {
    return static_cast<std::int64_t>(std::floor(x));
}

} // namespace

// ---- The air-dropped box ----

void SupplyBox::setSupplyPath(const std::vector<FlightWaypoint>& path, const SupplyDepth& depth) {
    // An empty path changes nothing, and `update` then leaves the box where it is.
    if (path.empty())
        return;
    setPosition(path.front().AttackPoint);
    const auto n = static_cast<std::int64_t>(path.size());
    auto& random = host_.random();
    for (std::int64_t i = 0; i < n; ++i) {
        // The scatter shrinks towards the end of the path. With three waypoints `k` is 2, 1 and 0,
        // so the first may shift by 20 in x and height, the second by 10, and the last is exact.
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
    std::weak_ptr<BattleEntity> weak = handle();
    // The callback may fire before a path is set; `update` returns while `vector_` is empty.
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
    // The glow is a yellow copy of the crate's picture, hidden until `is_inBody` finds the crate
    // under the tested point.
    if (auto* box = partAs<Sprite>("Sprite_Box")) {
        auto glow = std::make_shared<Sprite>();
        if (box->texture())
            glow->setFrame(box->texture(), box->frame());
        glow->setScale(box->scaleX(), box->scaleY());
        glow->setColor({255, 255, 0});
        glow->setVisible(false);
        glow->setName("Sprite_Box2");
        // Depth 9 puts it just behind a crate that uses the default part depth of 10, so it does
        // not cover the crate.
        armature()->addChild(glow, 9);
        // Entered under its own name so that `part` finds it like the parts that came from the
        // model.
        parts_["Sprite_Box2"] = glow;
    }
    auto* halo1 = partAs<Armature>("Animation_zhunxing_1");
    auto* halo2 = partAs<Armature>("Animation_zhunxing_2");
    if (halo1 && halo2) {
        // The two halos take turns: the first plays through once, then its completion hides it and
        // starts the second. Without `openguang_` neither is shown.
        if (openguang_) {
            halo2->setVisible(false);
            playIfDrawn(*halo1, "zhunxing_1");
            std::weak_ptr<BattleEntity> weak = handle();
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
    // A step needs two waypoints. `update` works out later steps itself as it passes each one, but
    // not this first.
    if (vector_.size() > 1)
        step_ = legStep(vector_[0], vector_[1], record_->Speed);
}

void SupplyBox::updateShadow() {
    auto* shadow = part("Sprite_Shadow");
    auto* box = part("Sprite_Box");
    if (!shadow || !box)
        return;
    const double top = box->position().y + box->contentSize().height / 2;
    // The height check comes first because the division would hit zero at exactly 1024 and turn
    // negative above it.
    const double k = top >= 1024 ? 0 : std::clamp(1024 / (1024 - top), 0.0, 1.0);
    shadow->setScale(static_cast<float>(k));
    // The shadow follows the crate sideways but stays on the item's ground line.
    shadow->setPosition(box->position().x, 0);
}

void SupplyBox::hangAt(double h) {
    auto* parachute = part("Sprite_Parachute");
    auto* box = part("Sprite_Box");
    // A hidden parachute means the crate is no longer hanging, and moving it here would fight with
    // the fall that `dropCrate` started.
    if (!parachute || !parachute->visible() || !box)
        return;
    // The crate is placed by its centre, so half its height is added to put its bottom at `h`. A
    // crate 100 high at `h` 200 has its centre at 250 and the parachute at 410.
    const float y = static_cast<float>(box->contentSize().height / 2 + h);
    box->setPosition(0, y);
    for (const char* halo : {"Animation_zhunxing_1", "Animation_zhunxing_2"})
        if (auto* node = part(halo))
            node->setPosition(0, y);
    parachute->setPosition(0, y + 160);
}

void SupplyBox::update() {
    // Done before the stop check, so the shadow keeps following a crate that is falling or whose
    // item is stopped.
    updateShadow();
    if (instop)
        return;
    // Once falling, the box leaves its path for good: the waypoints stay unused and the item keeps
    // its map position while the crate jumps within it.
    if (bFall_) {
        if (auto* parachute = part("Sprite_Parachute"))
            parachute->setVisible(false);
        return;
    }
    if (vector_.empty())
        return;
    auto body = armature();
    const FlightState& now = vector_.front();
    body->setScale(1);
    setPosition({now.x, now.y});
    hangAt(now.h);
    body->setLocalZ(static_cast<int>(std::floor(now.z)));
    // Size grows with the distance from the far line. With `centre_.y` at 600, a box at y 300 gets
    // 300 * 0.003 + 0.1 = 1.0, and one on the line gets 0.1. A centre of 0 would divide by zero,
    // so it uses 0.1 too.
    const double scaleAt = centre_.y == 0 ? 0.1 : std::abs(now.y - centre_.y) * (1.8 / centre_.y) + 0.1;
    body->setScale(static_cast<float>(scaleAt));
    if (vector_.size() > 1) {
        if (advanceLeg(vector_[0], step_, vector_[1])) {
            // `now` refers to the front element, so it must not be read after this. The waypoint
            // just reached becomes the new front and start of the next leg.
            vector_.pop_front();
            if (vector_.size() > 1)
                step_ = legStep(vector_[0], vector_[1], record_->Speed);
        }
    } else {
        // At the last waypoint the box has flown its route unopened, so it goes without a yield
        // and without being counted.
        Death(false);
    }
}

// Tests the crate and the canopy apart and keeps the result in `lastHit_`, which `Hurt` reads to
// tell damage from a cut parachute. A test with no hit also resets it.
bool SupplyBox::is_inBody(Point local) {
    if (blood() <= 0 || !frame_)
        return false;
    auto* box = part("Sprite_Box");
    auto* parachute = part("Sprite_Parachute");
    const Polygon* crate =
        box && record_->collisionPoint ? frameEntry(*record_->collisionPoint, frame_) : nullptr;
    // The canopy is a target while it still carries the crate; after the drop, shots pass through
    // where it was.
    const Polygon* canopy = !bFall_ && parachute && parachute->visible() && record_->headshotArea
                                ? frameEntry(*record_->headshotArea, frame_)
                                : nullptr;
    // The polygons are drawn around their own part, so the point is shifted by the part's
    // position: (10, 260) against a crate at (0, 250) is tested as (10, 10).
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
    // A blast has no aimed point, so it damages the crate whatever the last hit test found.
    if (lastHit_ == BoxHit::Crate || w.isBlast()) {
        if (binvincible)
            return;
        if (!w.isBlast()) {
            // Shots are raised by the damage boost: a harm of 20 with a boost of 0.5 takes 30.
            // Blasts below take their plain harm.
            setBlood(blood() - (w.harm * (host_.damageBoost() + 1)));
            if (auto* box = part("Sprite_Box"); box && hurt.point) {
                const double k = scale();
                const Size size = box->contentSize();
                // Takes the map point into the crate's own space, measured from its corner. For an
                // item at (400, 100) with scale 0.5 and a 100 by 100 crate at (0, 250), a hit at
                // (410, 230) becomes (70, 60).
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
        // The crate itself is left out here because it is hidden further down, and then just when
        // there is a burst to take its place.
        for (const char* name :
             {"Sprite_Parachute", "Animation_zhunxing_1", "Animation_zhunxing_2", "Sprite_Box2"})
            if (auto* node = part(name))
                node->setVisible(false);
        playSound("sounds/FightBoom2.mp3");
        if (auto* boom = partAs<Armature>("Animation_Boxboom")) {
            if (auto* box = part("Sprite_Box")) {
                box->setVisible(false);
                // The crate may be hanging or may have jumped aside, so the burst is put where it
                // is now.
                boom->setPosition(box->position());
            }
            boom->setVisible(true);
            playIfDrawn(*boom, "bujiping_1");
        }
        Death(true);
    } else if (lastHit_ == BoxHit::Parachute) {
        dropCrate();
        // Cleared so that a further shot needs a new hit test before it counts. A parachute hit
        // costs no blood.
        lastHit_ = BoxHit::None;
        if (!w.isBlast()) {
            if (!w.fightSoundAt(1).empty())
                playSound("sounds/" + w.fightSoundAt(1));
            playSound("sounds/Shield_hurt.mp3");
        }
    }
}

void SupplyBox::dropCrate() {
    // Set first, so that the next `update` no longer moves the box along its path.
    bFall_ = true;
    if (auto* parachute = part("Sprite_Parachute"))
        parachute->setVisible(false);
    auto& random = host_.random();
    const auto height = static_cast<float>(rollBetween(random, 30, 50));
    // With a drop point at 500 and the box at 379.5, the crate slides between 0 and 120 towards
    // it. Without one it goes up to 80 to either side.
    const double dx = droppoint_
                          ? static_cast<double>(rollBetween(random, 0, whole(*droppoint_ - position().x)))
                          : static_cast<double>(rollBetween(random, -80, 80));
    auto* box = part("Sprite_Box");
    if (!box)
        return;
    // The same resting height that `hangAt` gives for `h` 0: the crate's bottom on the ground
    // line.
    const float ground = box->contentSize().height / 2;
    // Height and distance are rolled once outside the loop, so the halos follow the very same
    // jumps and stay on the crate.
    for (const char* name : {"Sprite_Box", "Animation_zhunxing_1", "Animation_zhunxing_2"})
        if (auto* node = part(name))
            node->runAction(act::sequence(act::jumpTo(0.5, {0, ground}, height, 1),
                                          act::jumpTo(0.5, {static_cast<float>(dx), ground}, height, 1),
                                          act::delay(0.5)));
}

void SupplyBox::Death(bool cause) {
    playDeath();
    setBlood(0);
    instop = true;
    bFall_ = false;
    if (!cause)
        return;
    if (record_->dropItemType > 0) {
        const Point at = position();
        const double k = scale();
        const Node* box = part("Sprite_Box");
        // The pickup starts at the crate, not at the item's foot, because the crate can hang far
        // above it. The part's offset is scaled to map units.
        const Point c = box ? Point{at.x + box->position().x * k, at.y + box->position().y * k} : at;
        auto item = throwPickup(record_->dropItemType, c, k);
        if (item) {
            auto& random = host_.random();
            const Point p1{at.x + static_cast<double>(rollBetween(random, -80, 80)) * k,
                           at.y + static_cast<double>(rollBetween(random, -10, 0)) * k};
            const auto j = static_cast<float>(rollBetween(random, 30, 50));
            // The second hop keeps the first one's y, so the depth taken from `p1` holds for the
            // whole flight.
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

// The yield kind comes from the record's `parameter`, unlike the base item, which uses the
// record's own kind. Kinds other than monsters, gold and diamonds give nothing.
void SupplyBox::giveYield() {
    const auto kind = static_cast<YieldKind>(record_->parameter);
    if (kind == YieldKind::Monsters) {
        const Node* box = part("Sprite_Box");
        const double height = box ? box->position().y : 0;
        for (int id : record_->deathRrewardMonsters) {
            SpawnPointEntry entry;
            // Monsters start at the crate's height, so those from a box opened in the air come
            // down from where it hung.
            entry.high = height;
            const Point p{position().x + static_cast<double>(rollBetween(host_.random(), -80, 80)),
                          position().y};
            entry.borth_info = {scale(), {p, p}};
            host_.createMonster(id, 3, &entry);
        }
        return;
    }
    // No follow-up is passed, since `Death` has already started the death movement. The pair asks
    // for 5 to 8 sprites.
    if (kind == YieldKind::Gold || kind == YieldKind::Diamonds)
        getProp(record_->parameter, record_->deathRrewardDollar, {}, {5, 8}, {});
}

// ---- The supply truck ----

void SupplyTruck::setTruckPath(const std::vector<Point>& path, const SupplyDepth& depth) {
    // Needs the record in place, because a missing drop range is logged with its id. With an empty
    // path the truck has nowhere to go, and `update` ends it without a yield.
    path_.assign(path.begin(), path.end());
    if (!path.empty())
        setPosition(path.front());
    line_ = SupplyLine::of(depth);
    DropZombieScope(depth.SuppliesCarDropZombie);
}

void SupplyTruck::DropZombieScope(const std::optional<std::array<Point, 2>>& range) {
    scope_ = range;
    if (!range)
        logInfo("supply truck {} has no drop range: it releases no monsters", record_->id);
}

// Both ends count as inside, and the first point has to be the left one. Without a range the
// answer is no.
bool SupplyTruck::CallScope() const {
    return scope_ && (*scope_)[0].x <= position().x && position().x <= (*scope_)[1].x;
}

std::string SupplyTruck::carMovement(int n) const {
    const PartEntry* car = record_->model ? record_->model->find("INT_CarID") : nullptr;
    // A car value of "3" with `n` 2 gives "che3_2"; a model without the entry uses car "1". Number
    // 1 is the driving movement and 2 the one played on a hit.
    return "che" + (car ? car->value : std::string("1")) + "_" + std::to_string(n);
}

void SupplyTruck::enter() {
    SceneItem::enter();
    timer_ = &newTimer();
    std::weak_ptr<BattleEntity> weak = handle();
    timer_->start(0, [weak](double) {
        if (auto self = lockAs<SupplyTruck>(weak))
            self->update();
    });
}

void SupplyTruck::applyRecord(bool keepParts) {
    SceneItem::applyRecord(keepParts);
    std::weak_ptr<BattleEntity> weak = handle();
    if (auto* close = partAs<Armature>("Animation_Close")) {
        close->setVisible(false);
        // This part stays hidden until `FrameEvent` shows it for a destroyed truck; its end is
        // what starts the fade and removal.
        close->animation().setMovementEventCallFunc(
            [weak](Armature&, MovementEvent type, const std::string&) {
                if (auto self = lockAs<SupplyTruck>(weak); self && type == MovementEvent::Complete)
                    self->removeAfterFade();
            });
    }
    auto* car = partAs<Armature>("Animation_ACar");
    auto* frame = partAs<Armature>("T_Animation_k_3");
    // When a movement completes, the car and its frame go back to driving, which is how the hit
    // movement started by `Hurt` ends.
    if (car)
        car->animation().setMovementEventCallFunc(
            [weak](Armature& a, MovementEvent type, const std::string&) {
                auto self = lockAs<SupplyTruck>(weak);
                if (!self || type != MovementEvent::Complete)
                    return;
                playIfDrawn(a, self->carMovement(1));
                if (auto* k = self->partAs<Armature>("T_Animation_k_3"))
                    playIfDrawn(*k, "c1");
            });
    if (frame) {
        frame->setScale(1.5f, 1.6f);
        playIfDrawn(*frame, "c1");
    }
    if (car)
        playIfDrawn(*car, carMovement(1));
}

void SupplyTruck::update() {
    if (instop)
        return;
    // A truck still driving has not been shot down. `Hurt` sets the flag, and the stop in `Death`
    // keeps it from being cleared here again.
    bfree_ = false;
    const double s = depthScale(line_.far, line_.near, position().y);
    armature()->setScale(static_cast<float>(s));
    // The base speed shrinks with the depth scale, so a distant truck moves more slowly over the
    // map.
    setSpeed(speedBase * s + record_->Speed);
    if (moving())
        return;
    // The whole route was driven without the truck being destroyed, so it leaves with no yield.
    if (path_.empty()) {
        Death(false);
        return;
    }
    const Point next = path_.front();
    path_.pop_front();
    moveTo(next);
    // Facing is taken from this point and the one after it: going from x 300 to x 200 sets -1.8
    // and mirrors the car. The last point has no successor, so the facing stays.
    if (!path_.empty()) {
        const float v = 1.8f;
        const float sx = next.x > path_.front().x ? -v : v;
        // The frame's name starts with T and gets a fixed height scale; the car keeps its own.
        for (const char* name : {"Animation_ACar", "T_Animation_k_3"})
            if (auto* node = part(name))
                node->setScale(sx, name[0] == 'T' ? v : node->scaleY());
    }
}

bool SupplyTruck::mirrored() const {
    const Node* car = part("Animation_ACar");
    return car && car->scaleX() < 0;
}

bool SupplyTruck::is_inBody(Point local) {
    if (instop)
        return false;
    const bool inside = SceneItem::is_inBody(local);
    // The hit test doubles as the aim marker: the frame shows while the tested point is on the
    // truck.
    if (auto* frame = part("T_Animation_k_3"))
        frame->setVisible(inside);
    return inside;
}

void SupplyTruck::give(int kind, int amount, const std::vector<int>& monsters, std::function<void()> then) {
    // Monsters are held back outside the drop range, but `then` still has to run, or a truck
    // destroyed there would not start its death movement.
    if (static_cast<YieldKind>(kind) == YieldKind::Monsters && !CallScope()) {
        if (then)
            then();
        return;
    }
    getProp(kind, amount, monsters, {5, 8}, std::move(then));
}

void SupplyTruck::Hurt(const HurtCall& hurt) {
    if (blood() <= 0 || binvincible)
        return;
    const HurtWeapon& w = hurt.weapon;
    if (!w.isBlast()) {
        setBlood(blood() - (w.harm * (host_.damageBoost() + 1)));
        if (hurt.point) {
            const double k = scale();
            host_.impactEffect({(hurt.point->x - position().x) / k, (hurt.point->y - position().y) / k},
                               *armature(), 1);
        }
        if (!w.fightSoundAt(1).empty())
            playSound("sounds/" + w.fightSoundAt(1));
        playSound("sounds/Shield_hurt.mp3");
    } else {
        setBlood(blood() - (w.harm));
    }
    if (auto* car = partAs<Armature>("Animation_ACar"))
        playIfDrawn(*car, carMovement(2));
    if (auto* frame = partAs<Armature>("T_Animation_k_3"))
        playIfDrawn(*frame, "c2");
    // `dropItemProbability` just switches drops on; the roll from 0 to 100 picks the row, and no
    // matching row means no drop. This runs before the blood check, so the final hit can drop
    // something on top of the death yield.
    if (record_->dropItemProbability > 0 && !record_->dropItemId.empty()) {
        const int roll = static_cast<int>(host_.random().range(0, 100));
        if (const YieldRow* row = yieldRowFor(record_->dropItemId, roll))
            give(static_cast<int>(row->kind), row->amount, row->monsters, {});
    }
    if (blood() <= 0) {
        playSound("sounds/FightBoom1.mp3");
        // Has to be set before `Death`, because the "remove" event that follows uses it to choose
        // the explosion over a plain fade.
        bfree_ = true;
        Death(true);
        host_.addSupplyTruckCount();
    }
}

void SupplyTruck::Death(bool cause) {
    setBlood(0);
    instop = true;
    stopMoving();
    if (auto* frame = part("T_Animation_k_3"))
        frame->setVisible(false);
    std::weak_ptr<BattleEntity> weak = handle();
    auto death = [weak] {
        if (auto self = lockAs<SupplyTruck>(weak))
            self->playDeath();
    };
    if (!cause) {
        playDeath();
    } else if (record_->dropItemType > 0) {
        CreateProp();
        playDeath();
    } else {
        // The death movement waits on `then`, so it starts when the yield's rule allows. The
        // callback is weak because a prompt may outlast the truck.
        give(record_->parameter, record_->deathRrewardDollar, record_->deathRrewardMonsters, death);
    }
    stopLife();
}

void SupplyTruck::FrameEvent(const std::string& name) {
    if (name != "remove") {
        SceneItem::FrameEvent(name);
        return;
    }
    auto* close = partAs<Armature>("Animation_Close");
    // A truck shot down swaps its car for the explosion, which ends in the fade; one that finished
    // its route fades at once.
    if (bfree_ && close) {
        if (auto* car = part("Animation_ACar"))
            car->setVisible(false);
        close->setVisible(true);
        playIfDrawn(*close, "che_baozha");
    } else {
        removeAfterFade();
    }
}

// ---- The supply train ----

void SupplyTrain::enter() {
    const std::string name =
        properties().animation.empty() ? std::string("dorvanex_train") : properties().animation;
    auto body = makeArmature(host_.engine(), name);
    body->animation().setSpeedScale(0.8);
    setArmature(body);
    playIfDrawn(*body, "head");
    body->setGlobalZ(1.28f);
    // The timer is made here but started in `applyRecord`, since `update` needs the record and the
    // cars.
    timer_ = &newTimer();
    instop = false;
}

void SupplyTrain::leave() {
    for (auto& car : boxlist_)
        car->removeFromParent();
    // Both lists share one index per car, so they are filled and cleared together.
    boxlist_.clear();
    bloodlist_.clear();
}

void SupplyTrain::setTrainTrack(const TrainTrack& track) {
    start_ = track.BorthPoint;
    stop_ = track.StopPoint;
    end_ = track.EndPoint;
    trainScale_ = track.scale;
    // The entity's map position is put at the stop, while the armature starts at the track's
    // beginning and is what `update` moves. `bodyX` therefore tells where the train really is.
    setMapPosition(stop_);
    armature()->setPosition(toVec2(start_));
    armature()->setScale(static_cast<float>(trainScale_));
}

double SupplyTrain::bodyX() const {
    return armature() ? armature()->position().x : 0;
}

void SupplyTrain::applyRecord(bool) {
    setBlood(record_->blood);
    binvincible = record_->monsterType > 0;
    const int cars = record_->num.value_or(0);
    const std::string name = armature()->data().name;
    for (int i = 1; i <= cars; ++i) {
        auto car = makeArmature(host_.engine(), name);
        playIfDrawn(*car, "box_" + std::to_string(host_.random().range(1, 3)));
        // Cars trail behind the head: the first sits at 0, the second at -80, the third at -160.
        car->setPosition(static_cast<float>((i - 1) * -80), 0);
        armature()->addChild(car);
        boxlist_.push_back(car);
        // Each car has its own blood, so one can break while the rest go on.
        bloodlist_.push_back(record_->blood);
    }
    std::weak_ptr<BattleEntity> weak = handle();
    timer_->start(0, [weak](double) {
        if (auto self = lockAs<SupplyTrain>(weak))
            self->update();
    });
    playSound("sounds/train_move.mp3");
}

void SupplyTrain::update() {
    if (instop)
        return;
    auto body = armature();
    const double step = record_->Speed * speedX_;
    const double x = body->position().x + step;
    body->setPosition(static_cast<float>(x), static_cast<float>(start_.y));
    const int cars = static_cast<int>(boxlist_.size());
    // Unloading begins as the train nears the stop and goes on by distance, one car for each 80
    // units of scaled length. At scale 0.5 that is 40, so with steps of 3 a car's turn comes on
    // the 14th.
    if (x + 80 * trainScale_ > stop_.x && boxindex_ <= cars) {
        count_ += step;
        if (count_ >= 80 * trainScale_) {
            count_ = 0;
            // A broken car releases nothing, but its turn still passes, so the cars behind it keep
            // their place.
            if (bloodlist_[static_cast<std::size_t>(boxindex_ - 1)] > 0)
                for (int id : record_->deathRrewardMonsters) {
                    SpawnPointEntry entry;
                    entry.high = 40;
                    const Point p{stop_.x + static_cast<double>(host_.random().range(-40, 40)), stop_.y - 10};
                    entry.borth_info = {trainScale_ * 0.3, {p, p}};
                    host_.createMonster(id, 3, &entry);
                }
            ++boxindex_;
        }
    }
    // The last car has to clear the end point too: with 5 cars the head must be more than 400 past
    // it. Kept last, so nothing uses the train after it is destroyed.
    if (x - 80 * cars > end_.x)
        host_.destroyEntity(*this);
}

bool SupplyTrain::carUnder(Point local) {
    bool any = false;
    for (std::size_t i = 0; i < boxlist_.size(); ++i) {
        const Vec2 c = boxlist_[i]->position();
        // A car covers 80 to the left of its position and 55 up, edges included. On a shared edge
        // such as x -80 both cars match and the later one is kept.
        if (local.x >= c.x - 80 && local.x <= c.x && local.y >= c.y && local.y <= c.y + 55) {
            any = true;
            // Stored counting from 1 for `Hurt`, along with that car's blood as the entity's own.
            // A miss leaves the earlier choice in place.
            bloodindex_ = static_cast<int>(i) + 1;
            setBlood(bloodlist_[i]);
        }
    }
    return any;
}

bool SupplyTrain::isBeShoot(Point p) {
    auto body = armature();
    // A mirrored body has a negative scale, and a zero one would divide by zero. Blood is not
    // checked, so a broken car still stops shots.
    const double k = std::abs(body->scaleX());
    if (k == 0)
        return false;
    return carUnder({(p.x - body->position().x) / k, (p.y - body->position().y) / k});
}

void SupplyTrain::Hurt(const HurtCall& hurt) {
    if (bloodlist_.empty())
        return;
    // Reads `bloodindex_` afresh at each use, because `isBeShoot` below can choose another car.
    auto index = [&] { return static_cast<std::size_t>(bloodindex_ - 1); };
    const int prev = bloodlist_[index()] <= 0 ? bloodindex_ : 0; // a broken car found before this hurt
    if (binvincible)
        return;
    const HurtWeapon& w = hurt.weapon;
    auto body = armature();
    const double k = std::abs(body->scaleX());
    bool tank = false;
    if (hurt.point) {
        // A weapon without shooting bullets makes the sound but takes no blood.
        if (w.shuting_bullets && *w.shuting_bullets != 0) {
            bloodlist_[index()] -= w.harm;
            host_.impactEffect(
                {(hurt.point->x - body->position().x) / k, (hurt.point->y - body->position().y) / k}, *body,
                0.2);
        }
        // An explosion counts when its centre lies on a car, and the test also selects that car.
        playSound("sounds/Shield_hurt.mp3");
    } else if (hurt.areaPoint && w.isExplosive() && isBeShoot(*hurt.areaPoint)) {
        const Point local{(hurt.areaPoint->x - body->position().x) / k,
                          (hurt.areaPoint->y - body->position().y) / k};
        tank = w.name == "TANK1" || w.name == "TANK2";
        // These two weapons break the whole train at once; other explosives take three times their
        // harm from the one car, so 10 costs it 30.
        if (tank) {
            for (auto& b : bloodlist_)
                b = 0;
            host_.impactEffect(local, *body, 1);
        } else {
            bloodlist_[index()] -= 3 * w.harm;
            host_.impactEffect(local, *body, 0.5);
        }
        if (!w.fightSoundAt(3).empty())
            playSound("sounds/" + w.fightSoundAt(3));
    } else {
        return;
    }
    const int cars = static_cast<int>(boxlist_.size());
    if (tank) {
        for (int i = 1; i <= cars; ++i)
            if (bloodlist_[static_cast<std::size_t>(i - 1)] <= 0 && prev != i)
                playIfDrawn(*boxlist_[static_cast<std::size_t>(i - 1)], "bad");
        // With every car broken the train crawls at a fraction of its speed: 5 cars give 0.2. The
        // list is not empty here, so the division holds.
        speedX_ = 1.0 / cars;
    } else if (bloodlist_[index()] <= 0) {
        playIfDrawn(*boxlist_[index()], "bad");
        playSound("sounds/FightBoom1.mp3");
        speedX_ = slowedTrainSpeed(speedX_, cars);
    }
    // Keeps the entity's blood equal to that of the car last selected.
    setBlood(bloodlist_[index()]);
}

void SupplyTrain::pause() {
    instop = true;
    armature()->animation().pause();
    armature()->pauseActions();
}

void SupplyTrain::Continue() {
    // Cleared whatever the blood, unlike the base item: the blood here is that of one car, and a
    // broken one must not hold the train still.
    instop = false;
    armature()->animation().resume();
    armature()->resumeActions();
}

} // namespace dl
