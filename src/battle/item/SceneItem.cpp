/*
 * Builds a field object from its record, tests and takes hits on it, and pays out what it holds
 * when it dies. `enter` has to make the armature before `setTypeID` leads through `applyRecord` to
 * `CreateParts`, which hangs the parts on it. A fatal hit or the life counter then leads to
 * `Death`, which throws a chained pickup or goes through `getProp`, while a "remove" frame event
 * fades the body out and destroys the entity. `instop` and blood are the shared gates: a stopped
 * item does not age, and one without blood takes no hits.
 */
#include "battle/item/SceneItem.h"
#include "battle/BattleArt.h"

#include "battle/BattleTables.h"
#include "battle/monster/MonsterRules.h"
#include "core/Audio.h"
#include "data/StageTables.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <cmath>

namespace dl {

namespace {

std::string pictureOf(const PartEntry& entry) {
    return "CUI/" + entry.image + ".png";
}

/// The prompt box shows a pickup's sprite part as the part spec gives it: picture, offset and scale.
void setPromptPicture(ObtainedPrompt& prompt, const PartEntry& entry) {
    // The prompt gets the bare image name, without the folder and extension that `pictureOf` adds
    // for a sprite.
    prompt.picture = entry.image;
    prompt.offset = entry.point;
    prompt.scale = entry.scale;
}

} // namespace

// A new pickup kind has to be listed here, or `Time_Live` returns early and leaves its life
// counter unarmed.
bool isGroundPickup(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::GrenadePickup:
    case ObjectKind::MedKitPickup:
    case ObjectKind::GunPickup:
    case ObjectKind::BulletsPickup:
    case ObjectKind::VehiclePickup:
        return true;
    default:
        return false;
    }
}

// The registry destroys an entity before it lets it go.
SceneItem::~SceneItem() = default;

void SceneItem::enter() {
    // A starting value that `applyRecord` replaces with the record's blood.
    setBlood(100);
    const std::string name =
        properties().animation.empty() ? std::string("dropItem") : properties().animation;
    auto body = makeArmature(host_.engine(), name);
    body->animation().setSpeedScale(0.8);
    // The body starts at scale 0 as well as opacity 0, so the fade-in alone does not show it; a
    // later call has to give it a size.
    body->setScale(0);
    // Lets the fades on the body carry over to the part nodes that `CreateParts` adds as its
    // children.
    body->setCascadesOpacity(true);
    std::weak_ptr<BattleEntity> weak = handle();
    routeEvents<SceneItem>(*body, &SceneItem::FrameEvent);
    setArmature(body);
    playIfDrawn(*body, "Walk_action");
    body->setGlobalZ(1.28f);
    body->setOpacity(0);
    body->runAction(act::fadeIn(0.3));
    instop = false;
}

// The frame callback is emptied so that an armature that outlives the item no longer reports
// frames to it.
void SceneItem::leave() {
    stopLife();
    if (armature())
        armature()->animation().setFrameEventCallFunc({});
}

// An id without a record leaves `record_` null and builds no parts. `is_inBody`, `Death` and
// `getProp` read the record directly, so they need an id that was found.
void SceneItem::setTypeID(int id) {
    BattleEntity::setTypeID(id);
    record_ = context().tables ? context().tables->object(id) : nullptr;
    if (record_)
        applyRecord(false);
}

void SceneItem::applyRecord(bool keepParts) {
    setBlood(record_->blood);
    if (!keepParts)
        CreateParts();
    // `landPickup` clears this flag when the flight ends. With a `monsterType` of 0 or less the
    // item can already be hurt in the air.
    binvincible = record_->monsterType > 0;
}

void SceneItem::CreateParts() {
    if (!record_->model)
        return;
    for (const auto& [name, entry] : record_->model->parts) {
        // Skipping names already built lets the record be applied again without stacking a second
        // node on the first.
        if (parts_.count(name))
            continue;
        std::shared_ptr<Node> node;
        switch (entry.kind) {
        // These entries carry data to be read from the model and have no node of their own.
        case PartEntry::Kind::Body:
        case PartEntry::Kind::Value:
            continue;
        case PartEntry::Kind::Armature: {
            auto child = makeArmature(host_.engine(), entry.armature);
            playIfDrawn(*child, entry.movement);
            // A part that should not play still has its movement set first, then halted, so it
            // holds still until something plays it.
            if (!entry.bplay)
                child->animation().stop();
            node = child;
            break;
        }
        case PartEntry::Kind::Sprite:
            node = makeSprite(host_.engine(), pictureOf(entry));
            break;
        }
        node->setScale(static_cast<float>(entry.scale));
        node->setPosition(toVec2(entry.point));
        node->setName(name);
        armature()->addChild(node, entry.z.value_or(10));
        parts_[name] = node;
    }
}

Node* SceneItem::part(std::string_view name) const {
    auto found = parts_.find(name);
    return found == parts_.end() ? nullptr : found->second.get();
}

void SceneItem::Time_Live(ObjectKind kind) {
    if (!isGroundPickup(kind))
        return;
    // A repeated call refills the count and reuses the timer, so the item never ages from two
    // timers at once.
    timeLive_ = 2;
    if (!lifeTimer_) {
        lifeTimer_ = &newTimer();
        std::weak_ptr<BattleEntity> weak = handle();
        lifeTimer_->start(1, [weak](double) {
            if (auto self = std::static_pointer_cast<SceneItem>(weak.lock()))
                self->ageOneTick();
        });
    }
    btimerLive_ = true;
}

// Runs once a second. From a count of 2 the ticks go 2 to 1, 1 to 0, and the third finds 0 and
// collects the item; seconds spent stopped are not counted.
void SceneItem::ageOneTick() {
    if (instop)
        return;
    if (timeLive_ >= 1) {
        --timeLive_;
        btimerLive_ = true;
    } else if (btimerLive_) {
        // Passing true makes the aged pickup give its yield, just as if it had been shot. `Death`
        // stops the timer, so this happens once.
        Death(true);
    }
}

void SceneItem::stopLife() {
    if (lifeTimer_)
        lifeTimer_->stop();
    // Clearing the flag too keeps a late tick with the count at 0 from reaching `Death`.
    btimerLive_ = false;
}

// An item without blood no longer counts as a target, so shots are not caught by a body that is
// still playing its death.
bool SceneItem::isBeShoot(Point mapPoint) {
    if (blood() <= 0)
        return false;
    return is_inBody(localPoint(mapPoint));
}

bool SceneItem::is_inBody(Point local) {
    if (!record_->collisionPoint)
        return false;
    // The polygon is looked up for the current frame; a frame that has none cannot be hit.
    const Polygon* polygon = frameEntry(*record_->collisionPoint, frame_);
    return polygon && polygonContains(*polygon, local);
}

void SceneItem::FrameEvent(const std::string& name) {
    // Handled before the frame is stored, because "remove" names no frame and must leave the hit
    // polygon as it was.
    if (name == "remove") {
        removeAfterFade();
        return;
    }
    frame_ = frameOfEvent(name);
    // The stop rule of an item's body: its four step names are all "1", so a "1" leaves it stopped.
    if (name == "1")
        instop = true;
}

void SceneItem::removeAfterFade() {
    // The fade takes a second, in which something else may destroy the entity, so the callback
    // holds it weakly and does nothing if it is gone.
    std::weak_ptr<BattleEntity> weak = handle();
    armature()->runAction(act::sequence(act::fadeOut(1), act::call([weak] {
                                            if (auto self =
                                                    std::static_pointer_cast<FieldEntity>(weak.lock()))
                                                self->host().destroyEntity(*self);
                                        })));
}

void SceneItem::Hurt(const HurtCall& hurt) {
    if (binvincible || blood() <= 0)
        return;
    // Blasts leave a plain item untouched. `SupplyBox` and `SupplyTruck` override `Hurt` and do
    // take them.
    if (hurt.weapon.isBlast())
        return;
    setBlood(blood() - (hurt.weapon.harm));
    playSound(hurt.weapon.fightSoundAt(1).empty() ? "" : "sounds/" + hurt.weapon.fightSoundAt(1));
    if (blood() <= 0) {
        // Lets `getProp` open the obtained prompt for an item that was shot. One that ages out
        // arrives with the flag still true, and its grenades, medkits, bullets or gun fly straight
        // to the counter.
        bopenprompt = false;
        Death(true);
    }
}

void SceneItem::playDeath() {
    const std::string death = record_->model ? record_->model->body().death : std::string("Death_action1");
    // Death can be asked for more than once, and restarting the movement would put off its
    // "remove" event.
    if (armature()->animation().movementName() != death)
        playIfDrawn(*armature(), death);
}

void SceneItem::Death(bool cause) {
    // Blood and `instop` are set before any yield is given, so a hit or a life tick that arrives
    // during the payout is turned away.
    setBlood(0);
    instop = true;
    stopLife();
    if (!cause) {
        playDeath();
        return;
    }
    // A chained pickup takes the place of the item's own yield; the two are not both given.
    if (record_->dropItemType > 0) {
        CreateProp();
        playDeath();
        return;
    }
    std::weak_ptr<BattleEntity> weak = handle();
    // The death movement is passed on as `then`, so an item whose yield opens a prompt can stay in
    // place until the player confirms. The pair asks for 2 to 4 sprites.
    getProp(static_cast<int>(record_->kind), record_->deathRrewardDollar, record_->deathRrewardMonsters,
            {2, 4}, [weak] {
                if (auto self = std::static_pointer_cast<SceneItem>(weak.lock()))
                    self->playDeath();
            });
}

void SceneItem::pause() {
    instop = true;
    armature()->animation().pause();
}

void SceneItem::Continue() {
    armature()->animation().resume();
    // A dead item stays stopped after a pause; its animation resumes so that it can still reach
    // "remove".
    if (blood() > 0)
        instop = false;
}

std::shared_ptr<FieldEntity> SceneItem::throwPickup(int id, Point at, double s) {
    auto item = host_.createSceneItem(id, at, s);
    // Covers both a failed creation and an item without a body, so callers can use the armature of
    // a non-null result unchecked.
    if (!item || !item->armature())
        return nullptr;
    return item;
}

void SceneItem::landPickup(FieldEntity& item, std::vector<ActionPtr> flight, Point settle) {
    std::weak_ptr<BattleEntity> weak = item.weak_from_this();
    // The flight moves the armature alone. This last step brings the entity's own position to the
    // landing point and opens it to damage, unless it was destroyed on the way.
    flight.push_back(act::call([weak, settle] {
        if (auto it = std::static_pointer_cast<FieldEntity>(weak.lock())) {
            it->setPosition(settle);
            it->setInvincible(false);
        }
    }));
    item.armature()->runAction(act::sequence(std::move(flight)));
}

void SceneItem::CreateProp() {
    const Point at = position();
    const double s = scale();
    auto item = throwPickup(record_->dropItemType, at, s);
    if (!item)
        return;
    item->armature()->setLocalZ(depthOrder(at.y));
    const double r = static_cast<double>(rollBetween(host_.random(), -10, 0));
    // For an item at (100, 200) with scale 0.5, the pickup makes two hops of height 25 to x 130
    // and y between 195 and 200, then settles at (130, 200).
    landPickup(*item,
               {act::jumpTo(0.5, toVec2({at.x + 60 * s, at.y + r * s}), static_cast<float>(50 * s), 2)},
               {at.x + 60 * s, at.y});
}

SceneItem::SpriteToss SceneItem::tossSprite() {
    const Point at = position();
    const double s = scale();
    auto& random = host_.random();
    // At scale 0.5 a sprite starts 40 above the foot, lands up to 40 to either side and up to 5
    // below it, and hops 15 to 25 high.
    const Point to{at.x + static_cast<double>(rollBetween(random, -80, 80)) * s,
                   at.y + static_cast<double>(rollBetween(random, -10, 0)) * s};
    const auto height = static_cast<float>(static_cast<double>(rollBetween(random, 30, 50)) * s);
    return {{at.x, at.y + 80 * s}, {act::jumpTo(0.5, toVec2(to), height, 2)}};
}

void SceneItem::flySprites(const std::string& picture, int count, FlyKind kind, std::function<void()> each) {
    const double s = scale();
    // The callbacks capture the host and not the item, which may be destroyed before its sprites
    // have come down.
    EntityHost* host = &host_;
    for (int i = 0; i < count; ++i) {
        auto sprite = makeSprite(host_.engine(), picture);
        SpriteToss toss = tossSprite();
        sprite->setPosition(toVec2(toss.from));
        sprite->setScale(static_cast<float>(s));
        layer()->addChild(sprite, 1000);
        // The sprite owns its action, so a strong reference inside that action would keep the
        // sprite alive through itself.
        std::weak_ptr<Node> weakSprite = sprite;
        toss.flight.push_back(act::delay(0.5));
        toss.flight.push_back(act::call([=] {
            // Runs once for each sprite, so whatever it grants is multiplied by the sprite count.
            if (each)
                each();
            if (auto node = weakSprite.lock())
                host->flyToCounter(node, kind);
        }));
        sprite->runAction(act::sequence(std::move(toss.flight)));
    }
}

// `then` runs once because each path either leaves it to `runThen` or hands it to a prompt's
// callback and clears it here. A kind without a case gives nothing but still runs it, so the item
// can finish dying.
void SceneItem::getProp(int kind, int amount, const std::vector<int>& monsters, std::pair<int, int> sprites,
                        std::function<void()> then) {
    auto count = [&] { return static_cast<int>(rollBetween(host_.random(), sprites.first, sprites.second)); };
    auto runThen = [&] {
        if (then)
            then();
        then = nullptr;
    };
    const int parameter = record_->parameter;
    const double s = scale();
    switch (static_cast<YieldKind>(kind)) {
    case YieldKind::Gold:
        // Gold and diamonds are credited at once; the sprites are for show and carry no amount.
        host_.reward(amount, 0, 0, 0);
        flySprites("CUI/NewUI/Task/Gold.png", count(), FlyKind::Gold, {});
        break;
    case YieldKind::Diamonds:
        host_.reward(0, 0, 0, amount);
        flySprites("CUI/NewUI/Task/Diamonds.png", count(), FlyKind::Gold, {});
        break;
    case YieldKind::BulletTokens: {
        EntityHost* host = &host_;
        // Bullets are added as each sprite lands: an amount of 10 with three sprites gives 30.
        flySprites("CUI/NewUI/Weapon/Bullet.png", count(), FlyKind::BulletToken,
                   [host, amount] { host->addBullets(amount); });
        break;
    }
    case YieldKind::Grenades:
    case YieldKind::MedKits:
    case YieldKind::Bullets: {
        struct Rule {
            const char* part;
            const char* key;
            const char* name;
            FlyKind fly;
            const char* missing; // logged when the model lacks the picture
        };
        const YieldKind k = static_cast<YieldKind>(kind);
        const Rule rule =
            k == YieldKind::Grenades ? Rule{"Sprite_Grenades", "bool_FirstGrenadesPrompt", "手雷",
                                            FlyKind::Grenades, "没有手雷圖片"}
            : k == YieldKind::MedKits
                ? Rule{"Sprite_Charge", "bool_FirstChargePrompt", "医疗包", FlyKind::MedKit, "没有医疗包圖片"}
                : Rule{"Sprite_Bullet", "bool_FirstButtlePrompt", "子弹", FlyKind::Bullets, "没有子彈圖片"};
        auto found = parts_.find(rule.part);
        // Without the picture nothing is granted, but the break still reaches `runThen`, so the
        // item dies normally.
        if (found == parts_.end()) {
            logInfo("SceneItems:getProp():{} (scene object {})", rule.missing, record_->id);
            break;
        }
        std::shared_ptr<Node> node = found->second;
        EntityHost* host = &host_;
        auto grant = [host, k, amount] {
            if (k == YieldKind::Grenades)
                host->addGrenades(amount);
            else if (k == YieldKind::MedKits)
                host->addMedKits(amount);
            else
                host->addBullets(amount);
        };
        const bool firstPrompt = host_.firstPickupPromptDue(rule.key);
        // The prompt opens when it is the first for this key and the item was shot; either
        // condition failing sends the pickup straight to its counter.
        if (!firstPrompt)
            bopenprompt = true;
        if (bopenprompt) {
            host_.flyToCounter(node, rule.fly, grant);
            break;
        }
        host_.pauseBattle();
        host_.markFirstPickupPromptSeen(rule.key);
        ObtainedPrompt prompt;
        prompt.title = 2;
        prompt.name = rule.name;
        if (const PartEntry* entry = record_->model ? record_->model->find(rule.part) : nullptr)
            setPromptPicture(prompt, *entry);
        auto confirmed = [host, node, fly = rule.fly, grant, then] {
            host->flyToCounter(node, fly, grant);
            if (then)
                then();
            host->resumeBattle();
        };
        // The callback holds its own copy by now, so clearing this one keeps `runThen` below from
        // playing the death before the player confirms.
        then = nullptr;
        host_.showObtained(prompt, confirmed);
        break;
    }
    case YieldKind::Gun: {
        auto found = parts_.find("Animation_gun");
        if (found == parts_.end()) {
            logInfo("SceneItems:getProp():没有枪支动画 (scene object {})", record_->id);
            break;
        }
        std::shared_ptr<Node> node = found->second;
        EntityHost* host = &host_;
        std::weak_ptr<BattleEntity> weak = handle();
        auto arrived = [weak, host, parameter, amount] {
            // The part is dropped if the item still exists, but the gun is granted either way.
            if (auto self = std::static_pointer_cast<SceneItem>(weak.lock()))
                self->parts_.erase("Animation_gun");
            host->pickUpGun(parameter, amount);
        };
        if (bopenprompt) {
            host_.flyToCounter(node, FlyKind::Gun, arrived, parameter);
            break;
        }
        host_.pauseBattle();
        ObtainedPrompt prompt;
        prompt.title = 3;
        prompt.weaponId = parameter;
        if (const PartEntry* entry = record_->model ? record_->model->find("Animation_gun") : nullptr) {
            prompt.armature = entry->armature;
            prompt.movement = entry->movement;
            prompt.offset = entry->point;
            prompt.scale = entry->scale;
        }
        host_.showObtained(prompt, [host, node, arrived, parameter, then] {
            host->flyToCounter(node, FlyKind::Gun, arrived, parameter);
            if (then)
                then();
        });
        then = nullptr;
        break;
    }
    case YieldKind::Vehicle: {
        host_.pauseBattle();
        ObtainedPrompt prompt;
        prompt.title = 1;
        prompt.weaponId = parameter;
        if (const PartEntry* entry = record_->model ? record_->model->find("Sprite_Tank") : nullptr)
            setPromptPicture(prompt, *entry);
        EntityHost* host = &host_;
        // Copied now because `runThen` starts the item's death before the prompt is confirmed, and
        // the callback must not read the record through the item.
        const int bullets = record_->bulletValue;
        runThen();
        host_.showObtained(prompt, [host, parameter, bullets] { host->pickUpVehicle(parameter, bullets); });
        break;
    }
    case YieldKind::Monsters: {
        const Point at = position();
        for (int id : monsters) {
            // Each id makes one monster, so a repeated id makes several and an empty list none.
            // Start and end of its birth path are the same point.
            SpawnPointEntry entry;
            entry.high = 4;
            const Point p{at.x + static_cast<double>(rollBetween(host_.random(), -80, 80)), at.y - 5};
            entry.borth_info = {s, {p, p}};
            host_.createMonster(id, 3, &entry);
        }
        break;
    }
    default:
        break;
    }
    // Reached by each case that breaks; it does nothing where `then` was already run or handed
    // over.
    runThen();
}

} // namespace dl
