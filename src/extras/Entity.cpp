#include "extras/Entity.h"

namespace dl {

void Entity::setPosition(double x, double y) {
    position_.x = x, position_.y = y;
    if (model_)
        model_->setPosition(float(x), float(y));
}

void Entity::setModel(Engine& engine, const std::string& name) {
    if (model_)
        model_->destroy();
    model_ = std::make_unique<Model>(engine, name);
    model_->setAnimationPlaySpeed(playSpeed_);
    model_->setPosition(float(position_.x), float(position_.y));
    if (inWorld_)
        model_->setParent(parent_);
}

void Entity::enterWorld() {
    inWorld_ = true;
    if (model_)
        model_->setParent(parent_);
}

void Entity::leaveWorld() {
    inWorld_ = false;
    if (model_)
        model_->removeSprite();
}

std::shared_ptr<Entity> EntityManager::create(const std::string& type) {
    auto maker = makers_.find(type);
    if (maker == makers_.end())
        return nullptr;
    auto entity = maker->second();
    if (!entity)
        return nullptr;
    entity->id_ = ++lastId_;
    entity->type_ = type;
    entities_[entity->id_] = entity;
    return entity;
}

std::shared_ptr<Entity> EntityManager::find(int id) const {
    auto it = entities_.find(id);
    return it == entities_.end() ? nullptr : it->second;
}

void EntityManager::remove(int id) {
    if (auto it = entities_.find(id); it != entities_.end()) {
        if (player_ == it->second)
            player_.reset();
        it->second->leaveWorld();
        entities_.erase(it);
    }
}

} // namespace dl
