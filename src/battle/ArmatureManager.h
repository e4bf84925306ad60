#pragma once
// The live entities of the battle by id. Ids run 1, 2, 3 ... and start again after destroyAll (every map
// load and stage end), so anything that outlives a frame holds a weak handle, never an id. Walks go over a
// snapshot in rising id: entities may be created or destroyed while one runs.
#include "battle/BattleEntity.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace dl {

class ArmatureManager {
public:
    using Factory = std::function<std::shared_ptr<BattleEntity>()>;

    explicit ArmatureManager(BattleContext& context) : context_(context) {}
    ~ArmatureManager();
    ArmatureManager(const ArmatureManager&) = delete;
    ArmatureManager& operator=(const ArmatureManager&) = delete;

    /// Says how to construct entities of one type. A type without a factory makes nothing.
    void registerType(EntityType type, Factory factory);
    bool knows(EntityType type) const { return factories_.contains(type); }

    /// The next id, the entity registered under it and entered into the world; none when the type is unknown.
    std::optional<int> create(EntityType type, EntityProperties properties);
    /// As create, under a given id; none (and nothing made) when the id is taken.
    std::optional<int> createById(int id, EntityType type, EntityProperties properties);
    /// Destroys and forgets one entity; nothing for an id that is not registered.
    void destroy(int id);
    /// Destroys every entity, then starts the ids again from 1.
    void destroyAll();

    std::shared_ptr<BattleEntity> find(int id) const;
    template <typename T> std::shared_ptr<T> find(int id) const {
        return std::dynamic_pointer_cast<T>(find(id));
    }
    /// The live entities in rising id, held for the length of a walk.
    std::vector<std::shared_ptr<BattleEntity>> snapshot() const;
    std::size_t size() const { return armatures_.size(); }
    int lastId() const { return lastId_; }

private:
    BattleContext& context_;
    std::map<EntityType, Factory> factories_;
    std::map<int, std::shared_ptr<BattleEntity>> armatures_;
    int lastId_ = 0;
};

} // namespace dl
