/*
 * Keeps each entity's model in step with the entity and looks after the numbered registry that
 * owns them. An entity holds its place, speed and parent itself and passes them on to its model,
 * so they can be set before a model exists and survive a change of model. Making an entity runs
 * from the number through the maker, the player slot and the caller's setup to the registry.
 * Removal goes the other way and ends with the model destroyed.
 */
#include "extras/Entity.h"

#include "platform/Log.h"

namespace dl {

void Entity::setPosition(double x, double y) {
    position_.x = x, position_.y = y;
    if (model_)
        model_->setPosition(float(x), float(y));
}

// The old model is destroyed explicitly because its sprite is also held by the parent node and
// would stay on it. The stored speed, place and parent are then applied to the new one.
void Entity::setModel(Engine& engine, const std::string& name) {
    if (model_)
        model_->destroy();
    model_ = std::make_unique<Model>(engine, name);
    model_->setAnimationPlaySpeed(playSpeed_);
    model_->setPosition(float(position_.x), float(position_.y));
    model_->setParent(parent_);
}

void Entity::setAnimationPlaySpeed(double seconds) {
    playSpeed_ = seconds;
    if (model_)
        model_->setAnimationPlaySpeed(seconds);
}

void Entity::playAnimation(const std::string& action, bool once, std::function<void()> onDone) {
    if (model_)
        model_->play(action, once, std::move(onDone));
}

void Entity::enterWorld() {
    inWorld_ = true;
}

void Entity::leaveWorld() {
    inWorld_ = false;
    if (model_) {
        model_->removeSprite();
        model_->destroy();
        model_.reset();
    }
}

// Registered makers stay, so types need no second registration.
void EntityManager::init() {
    entities_.clear();
    lastId_ = 0;
    player_.reset();
}

// After createById has taken number 1, the first call here uses up 1 and returns null, and the
// second gets 2.
std::shared_ptr<Entity> EntityManager::create(const std::string& type, const Setup& setup) {
    return createById(++lastId_, type, setup);
}

std::shared_ptr<Entity> EntityManager::createById(int id, const std::string& type, const Setup& setup) {
    if (entities_.contains(id))
        return nullptr;
    auto maker = makers_.find(type);
    if (maker == makers_.end())
        return nullptr;
    auto entity = maker->second();
    if (!entity)
        return nullptr;
    if (!player_)
        player_ = entity;
    entity->id_ = id;
    entity->type_ = type;
    // The default parent is filled in before the setup runs, so a setup that calls setModel gets
    // its sprite attached. The entity is not registered yet at that point, so find with its number
    // gives null.
    if (!entity->parent_)
        entity->parent_ = modelLayer_;
    if (setup)
        setup(*entity);
    entities_[id] = entity;
    entity->enterWorld();
    return entity;
}

std::shared_ptr<Entity> EntityManager::find(int id) const {
    auto it = entities_.find(id);
    return it == entities_.end() ? nullptr : it->second;
}

void EntityManager::remove(int id) {
    logInfo("1:{}", id);
    auto it = entities_.find(id);
    if (it == entities_.end())
        return;
    logInfo("2:{}", id);
    // This copy keeps the entity alive after the erase, so leaveWorld still has an object to work
    // on.
    auto entity = it->second;
    entities_.erase(it);
    entity->leaveWorld();
}

void EntityManager::removeAll() {
    // The numbers are gathered first because remove erases from the map that would otherwise be
    // walked.
    std::vector<int> ids;
    for (const auto& [id, entity] : entities_)
        ids.push_back(id);
    for (int id : ids)
        remove(id);
}

void EntityManager::update() {
    // A step may add or remove entities: walk a copy.
    const auto all = entities_;
    // The copy shares ownership, so a monster removed during the round is still stepped in it, and
    // one added waits for the next round.
    for (const auto& [id, entity] : all)
        if (entity->type() == "Monster")
            entity->update();
}

std::vector<int> EntityManager::targetsInCircle(double x, double y, double radius) const {
    std::vector<int> ids;
    for (const auto& [id, entity] : entities_) {
        if (entity == player_)
            continue;
        const double dx = entity->position().x - x, dy = entity->position().y - y;
        // Squares are compared to spare a root: with radius 5, an offset of (3, 4) gives 25 < 25
        // and is left out.
        if (dx * dx + dy * dy < radius * radius)
            ids.push_back(id);
    }
    return ids;
}

} // namespace dl
