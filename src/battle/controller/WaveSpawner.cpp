/*
 * Feeds monsters into the battle, a wave at a time. manager_monster copies a wave and gives it a
 * timer, whose ticks run spawnNext until the ids are used up. Create_monster looks up the record
 * and the map, chooses a birth place and an attack line, and has the registry make the entity; it
 * returns null when one of these is missing. Single birds and thrown projectiles are also made
 * here, outside the waves.
 */
#include "battle/controller/WaveSpawner.h"

#include "battle/BattleTables.h"
#include "battle/controller/GameSenceManager.h"
#include "battle/scene/GameFireSence.h"
#include "engine/Engine.h"
#include "platform/Random.h"

namespace dl {
namespace {

// The list must not be empty, since that would ask for the range 0 to -1; callers check first.
template <typename List> const auto& pick(Random& rules, const List& list) {
    return list[static_cast<std::size_t>(rules.range(0, static_cast<std::int64_t>(list.size()) - 1))];
}

} // namespace

void WaveSpawner::reset() {
    waves_.clear();
    mapBorthCount = 1;
}

void WaveSpawner::manager_monster(const WaveEntry& entry) {
    // Finished waves go here, never inside their own timer.
    waves_.remove_if([](const Wave& w) { return w.timer->isIdle(); });
    if (entry.ids.empty())
        return;
    auto& wave = waves_.emplace_back();
    wave.entry = entry;
    auto& context = battle_.context();
    wave.timer = std::make_unique<Timer>(context.engine.scheduler(), context.timers);
    // The ids are spread over 0.8 s, so four ids spawn 0.2 s apart. The raw pointer stays good
    // because list elements do not move when others are added or removed.
    Wave* self = &wave;
    wave.timer->start(0.8 / static_cast<double>(entry.ids.size()),
                      [this, self](double) { spawnNext(*self); });
}

void WaveSpawner::spawnNext(Wave& wave) {
    const std::size_t k = wave.next++;
    const int id = wave.entry.ids[k];
    // Ids above 90000 go to the scene instead of the registry; 90000 itself is still looked up as
    // a monster.
    if (id > 90000)
        battle_.scene().CreateMoveDemand(id);
    else
        Create_monster(id, wave.entry.spawnTypeOf(k), wave.entry.spawnPointOf(k));
    if (wave.next < wave.entry.ids.size())
        return;
    wave.timer->stop();
    // A wave that ends during a pause holds its newcomers too. It is no new pause: whatever made the pause
    // (a weapon's arrival, a window) still ends it.
    if (battle_.isPaues)
        battle_.ZombiePausefun();
}

std::shared_ptr<BattleEntity> WaveSpawner::Create_monster(int id, int birthKind,
                                                          const SpawnPointEntry* entry) {
    auto& context = battle_.context();
    const MonsterRecord* record = context.tables->monster(id);
    const MapRecord* map = battle_.scene().m_mapData();
    if (!record || !map || !record->modelConfig)
        return nullptr;
    EntityProperties properties;
    properties.armatureFile = record->modelConfig->model;
    properties.headMaskLV = record->headMaskLV;
    properties.headMaskblood = record->headMaskblood;
    properties.monsterType = static_cast<int>(record->monsterType);
    properties.headmodelID = record->modelConfig->id;
    properties.borthType = birthKind;
    if (entry)
        properties.valpoint = *entry;
    properties.parent = battle_.sence();
    auto& rules = context.rules;
    std::shared_ptr<BattleEntity> monster;
    if (record->monsterType != MonsterKind::Flying) {
        const SpawnSet* birth = nullptr;
        // Kind 0 picks a random place of the map, even when an entry is given. Other kinds use the
        // entry's own place, or without one take turns through monsterBorthPoint2.
        if (birthKind == 0) {
            if (map->monsterBorthPoint.empty())
                return nullptr;
            birth = &pick(rules, map->monsterBorthPoint);
        } else if (!entry) {
            const auto& rotation = map->monsterBorthPoint2;
            if (rotation.empty())
                return nullptr;
            // With three places the count runs 1, 2, 3 and then 4, which is put back to 1 here.
            // Checking before use also keeps the index in range when a new map has fewer places.
            if (mapBorthCount > static_cast<int>(rotation.size()))
                mapBorthCount = 1;
            birth = &rotation[static_cast<std::size_t>(mapBorthCount - 1)];
            ++mapBorthCount;
        } else {
            birth = &entry->borth_info;
        }
        // A ranged monster on a map without its own attack line stops where the melee ones do.
        const auto& lines = record->attackType == AttackKind::Melee || map->firstAttackPoint2.empty()
                                ? map->firstAttackPoint
                                : map->firstAttackPoint2;
        if (lines.empty())
            return nullptr;
        const AttackLine& attack = pick(rules, lines);
        auto made = battle_.registry().create(EntityType::Zombie, std::move(properties));
        if (!made)
            return nullptr;
        monster = battle_.registry().find(*made);
        monster->setInfo(*birth, attack);
        if (map->hasPatrolPath())
            monster->setInfo2(map->monsterBorthPoint3);
        monster->borthAction();
    } else {
        // Checked before the registry creates the bird, so a map without the needed points leaves
        // no half-made entity behind.
        if (map->birdAttackPoint.empty() || (!entry && map->birdBorthPoint.empty()))
            return nullptr;
        const SpawnSet& birth = entry ? entry->borth_info : pick(rules, map->birdBorthPoint);
        const AttackLine& attack = pick(rules, map->birdAttackPoint);
        auto made = battle_.registry().create(EntityType::Bird, std::move(properties));
        if (!made)
            return nullptr;
        monster = battle_.registry().find(*made);
        monster->setInfo(birth, attack);
    }
    monster->setTypeID(id);
    // The sweep that paused the others has already passed, so a newcomer is held on its own.
    if (battle_.isPaues)
        monster->pause();
    return monster;
}

// The given point takes effect when the record is a flying one, which uses any entry it gets; for
// a walking one, kind 0 would choose a place of the map instead.
void WaveSpawner::createBirdInPoint(Point at) {
    SpawnPointEntry entry;
    entry.borth_info.scale = 0.05;
    entry.borth_info.BorthPoint = {at};
    Create_monster(50000, 0, &entry);
}

std::shared_ptr<BattleEntity> WaveSpawner::monster_Projectile(const std::shared_ptr<BattleEntity>& thrower,
                                                              EntityType type, Point at,
                                                              std::optional<int> direction) {
    EntityProperties properties;
    properties.parent = battle_.sence();
    properties.direction = direction;
    auto made = battle_.registry().create(type, std::move(properties));
    if (!made)
        return nullptr;
    auto projectile = battle_.registry().find(*made);
    // Position and thrower are set after creation, so the registry's create cannot rely on either.
    projectile->setPosition(at);
    projectile->setThrower(thrower);
    return projectile;
}

} // namespace dl
