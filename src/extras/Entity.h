#pragma once
// World objects and their registry. An Entity carries a position and, once given one, a frame-animation
// model attached to its parent node. The registry makes entities by type name through registered makers,
// numbers them from 1 and keeps the player. An unknown type makes nothing.
#include "extras/Cameras.h"
#include "extras/Model.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace dl {

class Entity : public Followable {
public:
    int id() const { return id_; }
    const std::string& type() const { return type_; }
    const CameraPoint& position() const { return position_; }
    void setPosition(double x, double y);
    CameraPoint followedPosition() const override { return position_; }
    Model* model() { return model_.get(); }
    /// Gives the entity a model of frame table `name`, attached to the parent and playing at the set speed.
    void setModel(Engine& engine, const std::string& name);
    void setParent(Node* parent) { parent_ = parent; }
    void setPlaySpeed(double seconds) { playSpeed_ = seconds; }
    bool inWorld() const { return inWorld_; }
    void enterWorld();
    void leaveWorld();

private:
    friend class EntityManager;
    int id_ = 0;
    std::string type_;
    CameraPoint position_;
    std::unique_ptr<Model> model_;
    bool inWorld_ = false;
    Node* parent_ = nullptr;
    double playSpeed_ = 0.1;
};

class EntityManager {
public:
    using Maker = std::function<std::shared_ptr<Entity>()>;

    void registerType(const std::string& type, Maker maker) { makers_[type] = std::move(maker); }
    /// A new entity of `type`, numbered and kept; null for a type nobody registered.
    std::shared_ptr<Entity> create(const std::string& type);
    std::shared_ptr<Entity> find(int id) const;
    void remove(int id);
    const std::map<int, std::shared_ptr<Entity>>& entities() const { return entities_; }
    void setPlayer(std::shared_ptr<Entity> player) { player_ = std::move(player); }
    const std::shared_ptr<Entity>& player() const { return player_; }

private:
    std::map<std::string, Maker> makers_;
    std::map<int, std::shared_ptr<Entity>> entities_;
    int lastId_ = 0;
    std::shared_ptr<Entity> player_;
};

} // namespace dl
