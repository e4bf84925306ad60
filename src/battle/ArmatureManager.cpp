/*
 * Makes entities through one factory per type, keeps them in a map by id and tears them down.
 * Creation fills in an entity's id, type, properties and context before it enters the world, and
 * destruction drops the map entry before ending the entity, so code run from either hook sees a
 * map that is already up to date.
 */
#include "battle/ArmatureManager.h"

namespace dl {

ArmatureManager::~ArmatureManager() {
    // Entities hold timers and nodes: end them while the game around them still stands.
    for (auto& [id, entity] : armatures_)
        entity->destroy();
}

void ArmatureManager::registerType(EntityType type, Factory factory) {
    factories_[type] = std::move(factory);
}

std::optional<int> ArmatureManager::create(EntityType type, EntityProperties properties) {
    // The id is used up even when creation fails: after 4, an unknown type spends 5 and the next
    // entity gets 6.
    ++lastId_;
    return createById(lastId_, type, std::move(properties));
}

std::optional<int> ArmatureManager::createById(int id, EntityType type, EntityProperties properties) {
    if (armatures_.contains(id))
        return std::nullopt;
    auto factory = factories_.find(type);
    if (factory == factories_.end())
        return std::nullopt;
    auto entity = factory->second();
    if (!entity)
        return std::nullopt;
    entity->id_ = id;
    entity->type_ = type;
    entity->properties_ = std::move(properties);
    entity->context_ = &context_;
    // Registered before it enters, so that onEnterWorld can already find the entity by its id.
    armatures_[id] = entity;
    entity->onEnterWorld();
    return id;
}

void ArmatureManager::destroy(int id) {
    auto found = armatures_.find(id);
    if (found == armatures_.end())
        return;
    // This copy keeps the entity alive after the map lets go of it.
    auto entity = found->second;
    // Forget first: an entity destroyed again from its own teardown finds nothing to do.
    armatures_.erase(found);
    entity->destroy();
}

void ArmatureManager::destroyAll() {
    // The ids are copied first because destroy erases from the map, which would invalidate the
    // iterator of a direct walk.
    std::vector<int> ids;
    for (auto& [id, entity] : armatures_)
        ids.push_back(id);
    for (int id : ids)
        destroy(id);
    lastId_ = 0;
}

std::shared_ptr<BattleEntity> ArmatureManager::find(int id) const {
    auto found = armatures_.find(id);
    return found == armatures_.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<BattleEntity>> ArmatureManager::snapshot() const {
    std::vector<std::shared_ptr<BattleEntity>> all;
    all.reserve(armatures_.size());
    for (auto& [id, entity] : armatures_)
        all.push_back(entity);
    return all;
}

} // namespace dl
